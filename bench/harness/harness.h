// The benchmarks of what a user meets: the program itself, each run a process of its own started
// as the program starts (this executable again, with keepFreedMemory first), its window on an
// Xvfb of the benchmark's own, from the click on a button to the job's closing box. Every
// benchmark runs on the largest data set the tables take (db/generate) and on the seed
// (db/seed.sql), in a database server and a folder under TMPDIR of its own run.
//
//   int main(int argc, char **argv) { return bench::downloadBench(argc, argv, {LIST_BOU_AS_CH}); }
#pragma once
#include <vector>

namespace bench {

// "Download Data" against the floor of its connector (bench/download_floor.cpp) and the mariadb
// client on the statements the program sent, whole processes in turn, for each list type of LISTS
// (T_cfgStruct.list).
//   bench_download... [pairs]   (9 without)
int downloadBench(int argc, char **argv, const std::vector<int> &lists);

// The first download in a process, clicked as soon as the window maps, against the third in the
// same process, for each list type on the largest data set.
//   bench_download_first [rounds]   (9 without)
int firstDownloadBench(int argc, char **argv);

// "Generate File" after a download, for each format named (by its caption on the page), the
// dialogs answered at once.
//   bench_generate [runs [format...]]   (9 runs of Enigma2 and NDF HD without)
int generateBench(int argc, char **argv);

// The start of a job as the user meets it, on the seed: from the click on "Download Data" to the
// window's first change, and on "Generate File" to its folder dialog, in pairs.
//   bench_job_start [pairs]   (9 without)
int jobStartBench(int argc, char **argv);

// The window at rest, fresh, after a download and with the download's closing box left open: the
// context switches of the program's threads.
//   bench_rest [pairs]   (9 without)
int restBench(int argc, char **argv);

}  // namespace bench

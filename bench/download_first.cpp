// "Download Data" first in a process, clicked as soon as the window maps, against the third in
// the same process, every list type on the largest list; see bench/harness/harness.h.
//   bench_download_first [rounds]
#include "bench/harness/harness.h"

int main(int argc, char **argv) { return bench::firstDownloadBench(argc, argv); }

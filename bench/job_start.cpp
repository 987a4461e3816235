// The start of a job, from the click through the X server: "Download Data" to the window's first
// change, "Generate File" to its folder dialog; see bench/harness/harness.h.
//   bench_job_start [pairs]
#include "bench/harness/harness.h"

int main(int argc, char **argv) { return bench::jobStartBench(argc, argv); }

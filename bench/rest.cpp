// The window at rest: the context switches of the program's threads in ten seconds, fresh, after
// a download and with its closing box left open; see bench/harness/harness.h.
//   bench_rest [pairs]
#include "bench/harness/harness.h"

int main(int argc, char **argv) { return bench::restBench(argc, argv); }

// "Generate File" after a download, the program from the click to its closing box with the
// dialogs answered at once; see bench/harness/harness.h.
//   bench_generate [runs [format...]]
#include "bench/harness/harness.h"

int main(int argc, char **argv) { return bench::generateBench(argc, argv); }

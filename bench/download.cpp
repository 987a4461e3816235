// "Download Data" of the channel list (bouquets as channels), the program from the click to its
// closing box against the floor of its connector and the mariadb client on the same statements;
// see bench/harness/harness.h.
//   bench_download [pairs]
#include "bench/harness/harness.h"
#include "core/codes.h"

int main(int argc, char **argv) { return bench::downloadBench(argc, argv, {LIST_BOU_AS_CH}); }

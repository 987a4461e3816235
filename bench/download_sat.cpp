// "Download Data" of the two satellite lists (bouquets and favourites as satellites), the program
// from the click to its closing box against the floor of its connector and the mariadb client on
// the same statements; see bench/harness/harness.h.
//   bench_download_sat [pairs]
#include "bench/harness/harness.h"
#include "core/codes.h"

int main(int argc, char **argv) { return bench::downloadBench(argc, argv, {LIST_BOU_AS_SAT, LIST_FAV_AS_SAT}); }

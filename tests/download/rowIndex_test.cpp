// The row index: each key gives back its rows in the order they were added, and keys that differ
// in any part, the service id text's case and length included, stay apart.
#include <gtest/gtest.h>

#include <vector>

#include "download/rowIndex.h"

namespace {

std::vector<int> rowsOf(const RowIndex &index, const RowKey &key) {
  std::vector<int> rows;
  for (int r = index.first(key); r; r = index.next(r)) rows.push_back(r);
  return rows;
}

}  // namespace

TEST(RowIndex, EachKeyKeepsItsRowsInOrder) {
  const RowKey keys[] = {{130, 1, 0, "ab1f"}, {130, 1, 0, "AB1F"}, {130, 1, 0, "ab1"}, {130, 1, 7, "ab1f"},
                         {130, 2, 0, "ab1f"}, {192, 1, 0, "ab1f"}, {130, 1, 0, "ab1f000"}, {130, 1, 0, ""}};
  constexpr int N = sizeof keys / sizeof keys[0], ROUNDS = 3000;
  RowIndex index;
  ASSERT_TRUE(index.init(N * ROUNDS));
  // Rows of all keys interleaved, far more than one slot table's first pages hold.
  for (int r = 1; r <= N * ROUNDS; r++) index.add(r, keys[(r - 1) % N]);
  for (int k = 0; k < N; k++) {
    const std::vector<int> rows = rowsOf(index, keys[k]);
    ASSERT_EQ(rows.size(), size_t(ROUNDS)) << k;
    for (int i = 0; i < ROUNDS; i++) EXPECT_EQ(rows[i], k + 1 + i * N) << k;
  }
  EXPECT_EQ(index.first(RowKey(130, 1, 0, "ab1e")), 0);
  EXPECT_EQ(index.first(RowKey(131, 1, 0, "ab1f")), 0);
}

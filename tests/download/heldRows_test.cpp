// The rows of a result held whole: each comes back as it came, across the blocks it is held in,
// and the bound refuses the row past it, not one before.
#include "download/heldRows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

using Row = std::vector<std::optional<std::string>>;

HeldRows::Added add(HeldRows &held, const Row &row) {
  std::vector<char *> values;
  std::vector<unsigned long> lengths;
  for (const auto &v : row) {
    values.push_back(v ? const_cast<char *>(v->data()) : nullptr);
    lengths.push_back(v ? v->size() : 0);
  }
  return held.add(values.data(), lengths.data(), static_cast<unsigned>(row.size()));
}

// A row of the channel query at its widest: every column as long as the server gives it.
Row widestChannelRow() {
  const size_t widths[] = {10, 10, 10, 20, 1, 24, 4, 4, 4, 4, 4, 1, 1, 1, 1, 1, 1, 1, 10, 1, 1, 10, 19};
  Row row;
  for (size_t w : widths) row.push_back(std::string(w, '7'));
  return row;
}

}  // namespace

TEST(HeldRows, GivesBackEveryRowAsItCame) {
  std::vector<Row> rows;
  // Null, empty and a zero byte inside a value; enough rows for several blocks, and rows wider
  // than a block (within the bound of a row) between them.
  for (int i = 0; i < 40000; i++) {
    rows.push_back({std::to_string(i), std::nullopt, "", std::string("a\0b", 3), std::string(i % 100, 'x')});
    if (i % 15000 == 7) rows.push_back({std::string(1048560, 'w'), std::nullopt, "", "wide", std::string(3, 'y')});
  }
  HeldRows held;
  for (const Row &row : rows) ASSERT_EQ(add(held, row), HeldRows::ADDED);
  EXPECT_EQ(held.count(), rows.size());
  for (size_t r = 0; r < rows.size(); r++) {
    MYSQL_ROW got = held.next();
    ASSERT_NE(got, nullptr) << r;
    for (size_t c = 0; c < rows[r].size(); c++) {
      const auto &want = rows[r][c];
      if (!want) {
        EXPECT_EQ(got[c], nullptr) << r << "," << c;
        continue;
      }
      ASSERT_NE(got[c], nullptr) << r << "," << c;
      EXPECT_EQ(std::string(got[c], want->size()), *want) << r << "," << c;
      EXPECT_EQ(got[c][want->size()], '\0') << r << "," << c;
    }
  }
  EXPECT_EQ(held.next(), nullptr);
}

TEST(HeldRows, HoldsTheRowsOfTheWidestResultAListReadsAndNotOneMore) {
  HeldRows held;
  const Row row = widestChannelRow();
  for (uint64_t r = 0; r < HELD_ROWS_MAX; r++) ASSERT_EQ(add(held, row), HeldRows::ADDED) << r;
  EXPECT_EQ(add(held, row), HeldRows::PAST_BOUND);
  EXPECT_EQ(held.count(), HELD_ROWS_MAX);
}

TEST(HeldRows, RefusesTheRowThatWouldPassItsBytes) {
  HeldRows held;
  const Row row = {std::string(64000, 'z')};
  uint64_t added = 0;
  while (add(held, row) == HeldRows::ADDED) added++;
  EXPECT_EQ(held.count(), added);
  EXPECT_LE(added * 64000, HELD_BYTES_MAX);
  // Not refused early: less than two blocks' worth is left unused.
  EXPECT_GT(added * 64000, HELD_BYTES_MAX - (size_t(2) << 20));
}

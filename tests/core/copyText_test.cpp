#include "core/copyText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

namespace {

// A field of five bytes holds four characters and its NUL.
TEST(CopyText, CutsToTheFieldAndEndsItWithANul) {
  struct Row {
    const char *src;
    const char *field;
  };
  const Row rows[] = {{"", ""}, {"abc", "abc"}, {"abcd", "abcd"}, {"abcdefgh", "abcd"}};
  for (const Row &row : rows) {
    char field[5];
    std::fill(std::begin(field), std::end(field), 'x');
    copyText(field, row.src);
    EXPECT_STREQ(field, row.field) << row.src;
    copyText(field, std::string(row.src));
    EXPECT_STREQ(field, row.field) << "std::string " << row.src;
  }
}

TEST(CopyText, TakesAtMostItsCharactersOfTheSource) {
  char field[8];
  copyText(field, sizeof field, "abcdef", 3);
  EXPECT_STREQ(field, "abc");
  // A source array without a NUL of its own is read no further than the characters asked for.
  const char unended[3] = {'x', 'y', 'z'};
  copyText(field, sizeof field, unended, sizeof unended);
  EXPECT_STREQ(field, "xyz");
}

}  // namespace

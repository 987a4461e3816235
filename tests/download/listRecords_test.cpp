// The rule for the ids of a row that a list can hold: one to four hexadecimal digits, at most
// the field's largest value.
#include <gtest/gtest.h>

#include "download/listRecords.h"

TEST(IdRule, OneToFourHexDigitsUpToTheFieldsLargestValue) {
  struct Case {
    const char *text;
    unsigned max;
    bool fits;
  };
  const Case cases[] = {
      {nullptr, MAX_ID, false},    {"", MAX_ID, false},       {"0", MAX_ID, true},
      {"a8", MAX_ID, true},        {"ffff", MAX_ID, true},    {"FFFF", MAX_ID, true},
      {"0FFFF", MAX_ID, false},    {"10000", MAX_ID, false},  {"FFFFFFFF", MAX_ID, false},
      {"0x12", MAX_ID, false},     {" 12", MAX_ID, false},    {"12 ", MAX_ID, false},
      {"-1", MAX_ID, false},       {"01G3", MAX_ID, false},   {"1FFF", MAX_AUDIO_PID, true},
      {"2000", MAX_AUDIO_PID, false},
  };
  for (const Case &c : cases) EXPECT_EQ(idFits(c.text, c.max), c.fits) << (c.text ? c.text : "NULL") << " " << c.max;

  // A refused id is named as the server gave it, a NULL as such, control bytes shown as '?'.
  char null[] = "", *row[] = {nullptr, null, const_cast<char *>("1\n2\x7F" "3456789abcdefghijk")};
  Refusal why;
  ASSERT_TRUE(idRefused(row, 0, "tid", MAX_ID, &why));
  EXPECT_EQ(why.text(), "tid NULL");
  ASSERT_TRUE(idRefused(row, 1, "nid", MAX_ID, &why));
  EXPECT_EQ(why.text(), "nid \"\"");
  ASSERT_TRUE(idRefused(row, 2, "sid", MAX_ID, &why));
  EXPECT_EQ(why.text(), "sid \"1?2?3456789abcde...\"");
}

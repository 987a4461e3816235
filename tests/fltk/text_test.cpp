// Texts between the program's Windows-1252 bytes and FLTK's UTF-8, and the dialog filter form.
#include <gtest/gtest.h>

#include "platform/fltk/dialogs.h"
#include "platform/fltk/text.h"

using namespace platform::fltk;

TEST(FltkText, ConvertsWindows1252BothWays) {
  const struct {
    std::string cp1252, utf8;
  } cases[] = {
      {"abc", "abc"},
      {"\x80", "\xE2\x82\xAC"},          // euro sign
      {"\xE8", "\xC3\xA8"},              // e grave
      {"\x93x\x94", "\xE2\x80\x9Cx\xE2\x80\x9D"},
      {"\x81", "\xC2\x81"},              // unassigned: kept as its own code point
  };
  for (const auto &c : cases) {
    EXPECT_EQ(toUtf8(c.cp1252), c.utf8) << c.cp1252;
    EXPECT_EQ(fromUtf8(c.utf8), c.cp1252) << c.cp1252;
  }
  std::string all;
  for (int b = 1; b < 256; b++) all += (char)b;
  EXPECT_EQ(fromUtf8(toUtf8(all)), all);
  EXPECT_EQ(fromUtf8("\xE4\xB8\xAD"), "?");  // no such character in Windows-1252
  EXPECT_EQ(fromUtf8("a\xC3"), "a\xC3");     // a cut sequence stays as it is
}

TEST(FltkText, MapsOffsetsBetweenTheForms) {
  std::string text = "a\xE8\x80z";
  EXPECT_EQ(utf8Offset(text, 0), 0);
  EXPECT_EQ(utf8Offset(text, 2), 3);
  EXPECT_EQ(utf8Offset(text, 4), 7);
  EXPECT_EQ(cp1252Offset(toUtf8(text), 3), 2u);
  EXPECT_EQ(cp1252Offset(toUtf8(text), 7), 4u);
}

TEST(FltkText, LabelsShowTextsAsTheyAre) {
  EXPECT_EQ(labelText("a@b\r\nc"), "a@@b\nc");
  EXPECT_EQ(labelText("&File"), "&File");
  EXPECT_EQ(itemText("R&B @home"), "R&&B @@home");
}

TEST(FltkText, FileFiltersTakeFltkForm) {
  EXPECT_EQ(fileFilter("Text (*.txt)|*.txt;*.csv|All files|*.*"), "Text (*.txt)\t{*.txt,*.csv}\nAll files\t*");
  EXPECT_EQ(fileFilter("Lists|*.xml"), "Lists\t*.xml");
  EXPECT_EQ(fileFilter(""), "");
}

// Texts between the program's Windows-1252 bytes, the file system's bytes and FLTK's UTF-8, and
// the dialog filter form.
#include <gtest/gtest.h>

#include "platform/fltk/dialogs.h"
#include "platform/fltk/text.h"
#include "platform/platform.h"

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

// Paths are the file system's bytes: shown as they are, also inside a text of the program, and
// never read as Windows-1252, whatever their letters.
TEST(FltkText, ShowsPathsAsTheFileSystemHasThem) {
  const std::string accents = "/tmp/dossier \xC3\xA9t\xC3\xA9 x", cyrillic = "/home/\xD0\x97\xD0\xB0\xD0\xB3";
  EXPECT_EQ(shown(accents, Form::FILE_SYSTEM), accents);
  EXPECT_EQ(shown(cyrillic, Form::FILE_SYSTEM), cyrillic);
  // A name that is no UTF-8 (a Latin-1 "\xE9") stays legible.
  EXPECT_EQ(shown("caf\xE9", Form::FILE_SYSTEM), "caf\xC3\xA9");
  EXPECT_EQ(shown("\xC0\xAF\xED\xA0\x80", Form::FILE_SYSTEM), toUtf8("\xC0\xAF\xED\xA0\x80"));
  EXPECT_EQ(typed(cyrillic, Form::FILE_SYSTEM), cyrillic);
  EXPECT_EQ(typed(cyrillic, Form::WINDOWS_1252), "/home/???");

  // In a text of the program, a marked path keeps its bytes and the rest is Windows-1252.
  EXPECT_EQ(shownText("\xC9" "crit: " + platform::markPath(accents) + " \x80"),
            "\xC3\x89" "crit: " + accents + " \xE2\x82\xAC");
  EXPECT_EQ(shownText("caf\xC3\xA9"), "caf\xC3\x83\xC2\xA9");  // unmarked, the bytes are Windows-1252

  std::string out;
  EXPECT_EQ(showChar(cyrillic, 6, Form::FILE_SYSTEM, out), 2u);
  EXPECT_EQ(showChar(cyrillic, 6, Form::WINDOWS_1252, out), 1u);
  EXPECT_EQ(out, "\xD0\x97\xC3\x90");
}

TEST(FltkText, LabelsShowTextsAsTheyAre) {
  EXPECT_EQ(labelText("a@b\r\nc"), "a@@b\nc");
  EXPECT_EQ(labelText("Cin\xE9ma & S\xE9ries"), "Cin\xC3\xA9ma & S\xC3\xA9ries");
  EXPECT_EQ(itemText("R&B @home"), "R&&B @@home");
}

// FLTK shows the pattern behind the name itself; a pattern in the name would match no file.
TEST(FltkText, FileFiltersTakeFltkForm) {
  EXPECT_EQ(fileFilter("Text (*.txt)|*.txt;*.csv|All files|*.*"), "Text\t{*.txt,*.csv}\nAll files\t*");
  EXPECT_EQ(fileFilter("Cfg Files (*.cfg)|*.cfg|All Files (*.*)|*.*"), "Cfg Files\t*.cfg\nAll Files\t*");
  EXPECT_EQ(fileFilter("Lists|*.xml"), "Lists\t*.xml");
  EXPECT_EQ(fileFilter(""), "");
}

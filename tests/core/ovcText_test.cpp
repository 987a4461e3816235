// The text of "OVconfig.ovc" as the configuration reader takes it back, and its replacement on disk.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/ovcFile.h"
#include "core/replaceFile.h"

namespace {

template <size_t N>
void fill(char (&dst)[N], const std::string &text) {
  // snprintf cuts the text to N - 1 characters and always ends it with a NUL.
  std::snprintf(dst, N, "%s", text.c_str());
}

struct Tables {
  T_idxCat cat{};
  T_idxFav fav{};
  T_idxBou bou{};
  T_idxNat nat{};
};

// Reads TEXT back as loadCfg does.
Tables readBack(const std::string &text) {
  Tables t;
  // fmemopen reads the string's own bytes; the cast only meets its signature, as the mode never
  // writes.
  FILE *f = fmemopen(const_cast<char *>(text.data()), text.size(), "rb");
  readOvc(f, &t.cat, &t.fav, &t.bou, &t.nat);
  std::fclose(f);
  return t;
}

// As the application configuration update writes the file.
bool replaceOvcFile(const std::string &path, const std::string &text) {
  StagedFile staged;
  // place runs only after a successful write.
  return staged.write(path, text.data(), text.size(), OVC_NEW_FILE_MODE) && staged.place();
}

std::string tempDir() {
  char dir[] = "/tmp/ovcTextXXXXXX";
  // mkdtemp fills in the X's of dir itself; the name is copied into the string before dir goes
  // away.
  return mkdtemp(dir);
}

}  // namespace

TEST(OvcText, ReadsBackAsWritten) {
  Tables in;
  // The tables given to ovcText are filled from index 0, yet bouquets and nations read back from
  // index 1, as the checks below show.
  in.cat.item[0] = T_catItem{0, "Unknown"};
  // Bytes above 0x7F pass through unchanged both ways.
  in.cat.item[1] = T_catItem{3, "Cin\xE9ma"};
  in.cat.count = 2;
  in.fav.item[0] = T_favItem{2, "Sport #1", 1};
  in.fav.count = 1;
  in.bou.item[0] = T_bouItem{15, "Calcio Premium", 1, "Italia"};
  in.bou.item[1] = T_bouItem{7, "T\xE9l\xE9", 2, "France"};
  in.bou.count = 2;
  in.nat.item[0] = T_natItem{1, "Italia"};
  in.nat.count = 1;

  std::string text = ovcText(in.cat, in.fav, in.bou, in.nat);
  // rfind from 0 can only match at the start, so this checks the whole prefix.
  EXPECT_EQ(text.rfind("# Kelvaro Team\r\n# Ostravell Global Application Config\r\n# Non modificare questo file!\r\n\r\n[CAT]\r\n0#Unknown#\r\n", 0), 0u) << text;
  EXPECT_NE(text.find("\r\n[BOU]\r\n15#Calcio Premium#1#Italia#\r\n7#T\xE9l\xE9#2#France#\r\n[/BOU]\r\n\r\n[NAT]"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 8), "[/NAT]\r\n");

  Tables out = readBack(text);
  ASSERT_EQ(out.cat.count, 2);
  EXPECT_EQ(out.cat.item[1].catId, 3);
  EXPECT_STREQ(out.cat.item[1].catName, "Cin\xE9ma");
  ASSERT_EQ(out.fav.count, 1);
  // The field separator in a name is written as a blank, so the fields after it stay in place.
  EXPECT_STREQ(out.fav.item[0].favName, "Sport  1");
  ASSERT_EQ(out.bou.count, 2);
  EXPECT_EQ(out.bou.item[2].bouId, 7);
  EXPECT_EQ(out.bou.item[2].natId, 2);
  EXPECT_STREQ(out.bou.item[2].natName, "France");
  ASSERT_EQ(out.nat.count, 1);
  EXPECT_STREQ(out.nat.item[1].natName, "Italia");
}

// Each table at its limit, with names as wide as their fields, still reads back whole.
TEST(OvcText, FullTablesWithFullWidthNamesReadBackWhole) {
  Tables in;
  for (int i = 0; i < CAT_LIMIT; ++i) in.cat.item[in.cat.count++] = T_catItem{i, {}};
  for (int i = 0; i < FAV_LIMIT; ++i) in.fav.item[in.fav.count++] = T_favItem{i + 1, {}, 0};
  for (int i = 0; i < BOU_LIMIT; ++i) in.bou.item[in.bou.count++] = T_bouItem{i + 1, {}, i % 9, {}};
  for (int i = 0; i < NAT_LIMIT; ++i) in.nat.item[in.nat.count++] = T_natItem{i + 1, {}};
  // Fills every slot, counted or not; fill cuts each name to its field.
  for (auto &c : in.cat.item) fill(c.catName, std::string(40, 'c'));
  for (auto &f : in.fav.item) fill(f.favName, std::string(40, 'f'));
  for (auto &b : in.bou.item) fill(b.bouName, std::string(40, 'b')), fill(b.natName, std::string(60, 'n'));
  for (auto &n : in.nat.item) fill(n.natName, std::string(60, 'n'));

  Tables out = readBack(ovcText(in.cat, in.fav, in.bou, in.nat));
  EXPECT_EQ(out.cat.count, CAT_LIMIT);
  EXPECT_EQ(out.fav.count, FAV_LIMIT);
  EXPECT_EQ(out.bou.count, BOU_LIMIT);
  EXPECT_EQ(out.nat.count, NAT_LIMIT);
  // The bouquet nation name reads back as 51 characters, however many were filled in.
  EXPECT_STREQ(out.bou.item[BOU_LIMIT].natName, std::string(51, 'n').c_str());
  EXPECT_EQ(out.bou.item[BOU_LIMIT].bouId, BOU_LIMIT);
}

TEST(ReplaceOvcFile, ReplacesWholeOrLeavesTheOldFile) {
  std::string dir = tempDir();
  std::string path = dir + "/OVconfig.ovc";
  ASSERT_TRUE(replaceOvcFile(path, "first\r\n"));
  ASSERT_TRUE(replaceOvcFile(path, "second\r\n"));
  FILE *f = std::fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  char buf[32] = "";
  std::fread(buf, 1, sizeof buf - 1, f);
  std::fclose(f);
  EXPECT_STREQ(buf, "second\r\n");
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  // The placed file has mode 0644.
  EXPECT_EQ(st.st_mode & 0777, 0644u);

  // A missing directory makes the write fail.
  EXPECT_FALSE(replaceOvcFile(dir + "/missing/OVconfig.ovc", "text"));
  // A target that cannot be replaced leaves no temporary file behind.
  std::string blocked = dir + "/blocked";
  // A directory with an entry in it cannot be replaced by a file, so placing fails.
  ASSERT_EQ(mkdir(blocked.c_str(), 0755), 0);
  ASSERT_EQ(mkdir((blocked + "/inside").c_str(), 0755), 0);
  EXPECT_FALSE(replaceOvcFile(blocked, "text"));
  // Only OVconfig.ovc and blocked remain in dir.
  EXPECT_EQ(std::system(("test $(ls " + dir + " | wc -l) -eq 2").c_str()), 0);
  std::system(("rm -rf " + dir).c_str());
}

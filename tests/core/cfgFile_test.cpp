/*
 * These tests cover the configuration text format in both directions, through the writer
 * buildCfgText and the reader readUserCfg. They also run a whole save and load through saveCfg and
 * loadCfg in a scratch folder that holds an ovc file. fillSample builds known tables. cfgText and
 * readCfgText wrap the writer and reader in memory, so a round trip needs no file. The reader
 * tests feed single lines or blocks and check field widths, cutting, refusal with notices and
 * capacity limits. The writer tests check that counts are clamped and that separators inside names
 * cannot break the format.
 */
#include "core/cfgFile.h"
#include "core/ovcFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "cfgFileTestUtil.h"
#include "core/codes.h"
#include "core/lang.h"

using namespace cfgtest;

namespace {

// v must hold at least 18 values, one for each field in the pointer list and in that order,
// because p moves forward with no bound check. Each string must also fit its destination for
// strcpy.
void setSat(T_satItem &s, int type, int satId, const char *name, std::initializer_list<int> v,
            const char *r, const char *t, const char *cat) {
  s.type = type;
  s.satId = satId;
  std::strcpy(s.name, name);
  const int *p = v.begin();
  for (int *f : {&s.enable, &s.lnb, &s.frqLo, &s.frqHi, &s.frqUn, &s.power, &s.khz22, &s.volt12,
                 &s.swMode, &s.sw10, &s.sw11, &s.swComb, &s.diseqc, &s.posId, &s.skew,
                 &s.tpFeed, &s.tpS2, &s.pc})
    *f = *p++;
  std::strcpy(s.rCfg, r);
  std::strcpy(s.tCfg, t);
  std::strcpy(s.catCfg, cat);
}

// The tables that cfgFile_golden.cfg holds: a satellite with every dish field away from its
// default, the DVB-T record last, two zones, one excluded group and two excluded bouquets.
void fillSample(Tables &t) {
  T_cfgStruct &c = t.cfg;
  c.lang = 2, c.list = 1, c.file = 4, c.chFake = 1, c.logFile = 1;
  c.latDeg = 45, c.latDec = 5, c.longDeg = 7, c.longDec = 3, c.longWE = 1;
  c.e1Type = 0, c.e2Type = 2, c.maxBou = 50, c.maxCtv = 1200, c.maxCra = 300;
  c.gHd = 1, c.g3d = 0, c.gRad = 1, c.tpOf = 0, c.tpS2 = 1, c.gPc = 1;
  std::strcpy(c.ip, "192.168.1.20");
  std::strcpy(c.usr, "root");
  std::strcpy(c.pwd, "my secret");
  std::strcpy(c.path, "/etc/enigma2/");
  std::strcpy(c.pVer, "1.3.2");
  // Records are used from index 1 up to count, so this sample fills item[1] and item[2].
  t.sat.count = 2;
  setSat(t.sat.item[1], 0, 130, "13.0E Hot Bird",
         {1, 1, 3, 6, 0, 3, 0, 0, 1, 2, 15, 1, 0, 123, 1, 0, 1, 0}, "101", "11010", "1101");
  setSat(t.sat.item[2], 1, 201, "DVB-T", {1, 0, 3, 6, 7, 2, 1, 1, 3, 0, 0, 0, 2, 0, 0, 1, 1, 1},
         "111", "11111", "11111111111111111111111111111111111111");
  t.dtt.count = 2;
  // The dtt fields, as the tests read them, are satId, satName and selected.
  t.dtt.item[1] = {200, "Italia", 0};
  t.dtt.item[2] = {201, "Milano", 1};
  t.favE.count = 1;
  t.favE.item[1] = {12, "Sport", 0};
  t.bouE.count = 2;
  // The bouE fields, as the tests read them, are bouId, bouName, natId and natName.
  t.bouE.item[1] = {5, "Sky Italia", 380, "Italia"};
  t.bouE.item[2] = {9, "Canal+", 250, "France"};
}

// The buffer starts as CFG_TEXT_SIZE zero bytes. buildCfgText returns the number of bytes it
// wrote, and the string is cut down to exactly that text.
std::string cfgText(const Tables &t) {
  std::string buf(CFG_TEXT_SIZE, '\0');
  buf.resize(buildCfgText(buf.data(), &t.cfg, &t.sat, &t.dtt, &t.favE, &t.bouE));
  return buf;
}

// Feeds the text to the reader through a memory stream, with no notices collector.
void readCfgText(const std::string &text, Tables &t) {
  readText(text, [&](FILE *f) { readUserCfg(f, &t.cfg, &t.sat, &t.dtt, &t.favE, &t.bouE); });
}

// Bouquet 5 appears here and also in the sample's excluded list, so after a load only bouquet 7
// ends up among the included ones.
const std::string OVC_TEXT = crlf(
    "[CAT]\n0#Unknown#\n[/CAT]\n[FAV]\n1#News#\n[/FAV]\n"
    "[BOU]\n5#Sky Italia#380#Italia#\n7#Rai#380#Italia#\n[/BOU]\n[NAT]\n380#Italia#\n[/NAT]\n");

class CfgFileTest : public ::testing::Test {
 protected:
  TempDir dir;
  std::unique_ptr<Tables> t = newTables();
  std::string cfgPath = dir.file("Default.cfg");

  bool load(Tables &into) {
    return loadCfg(cfgPath.data(), const_cast<char *>(dir.path().c_str()), &into.cfg, &into.sat,
                   &into.dtt, &into.bouI, &into.bouE, &into.cat, &into.fav, &into.favE, &into.nat);
  }
};

}  // namespace

// This is a byte-for-byte comparison, so any change in key order, number format or line end in the
// writer breaks it.
TEST(CfgFileText, MatchesTheGoldenFileByteForByte) {
  auto t = newTables();
  fillSample(*t);
  EXPECT_EQ(cfgText(*t), readFile(dataPath("cfgFile_golden.cfg")));
}

TEST_F(CfgFileTest, SaveThenLoadGivesTheSameTables) {
  fillSample(*t);
  writeAll(dir.file(OVC_FILE_NAME), OVC_TEXT);
  T_Widget widget{};
  T_FnPARAM p{};
  p.cfgFile = cfgPath.data();
  p.cfgParam = &t->cfg, p.satParam = &t->sat, p.dttParam = &t->dtt;
  p.bouEParam = &t->bouE, p.favEParam = &t->favE, p.Widget = &widget;
  ASSERT_TRUE(saveCfg(&p));
  EXPECT_EQ(readFile(cfgPath), readFile(dataPath("cfgFile_golden.cfg")));

  auto back = newTables();
  // The tables are loaded into a fresh set so that nothing left in the sample can hide a field
  // that was not read back.
  ASSERT_TRUE(load(*back));
  // Every field the file holds comes back; the text of both is the golden file.
  EXPECT_EQ(cfgText(*back), cfgText(*t));
  EXPECT_STREQ(back->cfg.pwd, "my secret");
  EXPECT_EQ(back->sat.item[1].sw11, 15);
  EXPECT_STREQ(back->sat.item[1].catCfg, "1101");
  EXPECT_EQ(back->sat.count, 2);
  EXPECT_EQ(back->dtt.item[2].selected, 1);
  EXPECT_STREQ(back->bouE.item[2].natName, "France");
  // Bouquet 5 is excluded, so only Rai is included.
  ASSERT_EQ(back->bouI.count, 1);
  EXPECT_EQ(back->bouI.item[1].bouId, 7);
}

// The load sets the satellite, DTT, excluded bouquet and excluded group counts to 0, and sets
// showForum to 0. Fields that have no key in the file, such as lang and ip, keep their values.
// Both bouquets from the ovc file count as included because none is excluded.
TEST_F(CfgFileTest, LoadResetsTheCountsAndShowForumButKeepsFieldsWithoutKeys) {
  writeAll(dir.file(OVC_FILE_NAME), OVC_TEXT);
  writeAll(cfgPath, crlf("LIST=2\n"));
  t->cfg.lang = 5;
  t->cfg.showForum = 2;
  std::strcpy(t->cfg.ip, "10.0.0.1");
  t->sat.count = t->dtt.count = t->bouE.count = t->favE.count = 3;
  ASSERT_TRUE(load(*t));
  EXPECT_EQ(t->cfg.lang, 5);
  EXPECT_EQ(t->cfg.list, 2);
  EXPECT_STREQ(t->cfg.ip, "10.0.0.1");
  EXPECT_EQ(t->cfg.showForum, 0);
  EXPECT_EQ(t->sat.count, 0);
  EXPECT_EQ(t->dtt.count, 0);
  EXPECT_EQ(t->bouE.count, 0);
  EXPECT_EQ(t->bouI.count, 2);
  EXPECT_EQ(t->cat.count, 1);
}

// Each line alone in a file, and what the reader makes of it.
struct KeyCase {
  const char *line;
  // A pointer to a member, so that one table of cases can check a different int field for each
  // line.
  int T_cfgStruct::*field;
  int want;
};

// The traces show width-limited reading. LANG reads one digit, so "34" gives 3. FILE reads two
// digits, so "123" gives 12. MAXBOU reads three, so "1000" gives 100. MAXCRA stops at the x and
// gives 12. LONGWE does not set longDeg. A lowercase key is ignored.
TEST(CfgFileReader, ReadsNumbersFromTheirWidth) {
  const KeyCase cases[] = {
      {"LANG = 3", &T_cfgStruct::lang, 3},        {"LANG=34", &T_cfgStruct::lang, 3},
      {"FILE=5", &T_cfgStruct::file, 5},           {"FILE=123", &T_cfgStruct::file, 12},
      {"MAXBOU=1000", &T_cfgStruct::maxBou, 100},  {"MAXCTV=99999", &T_cfgStruct::maxCtv, 99999},
      {"MAXCRA=12x45", &T_cfgStruct::maxCra, 12},  {"LAT=45.5", &T_cfgStruct::latDeg, 45},
      {"LAT=45.5", &T_cfgStruct::latDec, 5},       {"LAT=5.5", &T_cfgStruct::latDeg, 5},
      {"LAT=5.5", &T_cfgStruct::latDec, 0},        {"LAT=4", &T_cfgStruct::latDec, 0},
      {"LONG=07.3", &T_cfgStruct::longDeg, 7},     {"LONGWE=1", &T_cfgStruct::longWE, 1},
      {"LONGWE=1", &T_cfgStruct::longDeg, -1},     {"GHD=x", &T_cfgStruct::gHd, 0},
      {"TPS2=1", &T_cfgStruct::tpS2, 1},           {"lang=3", &T_cfgStruct::lang, -1},
  };
  for (const KeyCase &c : cases) {
    auto t = newTables();
    // The field starts at -1 so that a line the reader ignores shows up as -1.
    t->cfg.*c.field = -1;
    readCfgText(crlf(std::string(c.line) + "\n"), *t);
    EXPECT_EQ(t->cfg.*c.field, c.want) << c.line;
  }
}

TEST(CfgFileReader, CutsTextsAndKeepsLoginBlanksOnlyAsWritten) {
  auto t = newTables();
  readCfgText(crlf("USR=my user\n"
                   "PATH=/media/my disk/list \n"
                   "PVER=1.2.3.4.5\n"),
              *t);
  EXPECT_STREQ(t->cfg.usr, "my user");
  EXPECT_STREQ(t->cfg.path, "/media/my disk/list ");
  // PVER is cut to six characters, so "1.2.3.4.5" becomes "1.2.3.".
  EXPECT_STREQ(t->cfg.pVer, "1.2.3.");

  // A hand-edited line with blanks around the sign reads as it always did.
  readCfgText(crlf("PATH = /media/my disk\nPWD =a b\n"), *t);
  // When there are blanks around the sign, every blank in the value is dropped, so "my disk"
  // becomes "mydisk" and "a b" becomes "ab".
  EXPECT_STREQ(t->cfg.path, "/media/mydisk");
  EXPECT_STREQ(t->cfg.pwd, "ab");
}

// The receiver's address, login and folder are never cut: a longer value is refused, the field
// is left empty (what it held came from another configuration), and the key is noted for the
// user. A value of full length is taken.
TEST(CfgFileReader, RefusesOverlongLoginValuesAndNamesTheirKeys) {
  auto t = newTables();
  std::strcpy(t->cfg.ip, "10.0.0.1");
  std::strcpy(t->cfg.usr, "root");
  std::strcpy(t->cfg.pwd, "old");
  std::strcpy(t->cfg.path, "/etc/enigma2/");
  CfgNotices notices;
  // Each value is just over its limit. IP has 19 characters against 15, USR 32 against 31, PWD 36
  // against 31 and PATH 132 against 131. The notices follow the order of the lines in the file.
  readText(crlf("IP=192.168.100.200.300\n"
                "USR=" + std::string(32, 'u') + "\n"
                "PWD=abcdefghijklmnopqrstuvwxyz0123456789\n"
                "PATH=/" + std::string(131, 'p') + "\n"),
           [&](FILE *f) { readUserCfg(f, &t->cfg, &t->sat, &t->dtt, &t->favE, &t->bouE, &notices); });
  EXPECT_STREQ(t->cfg.ip, "");
  EXPECT_STREQ(t->cfg.usr, "");
  EXPECT_STREQ(t->cfg.pwd, "");
  EXPECT_STREQ(t->cfg.path, "");
  ASSERT_EQ(notices.longValues.size(), 4u);
  const std::pair<const char *, int> expected[] = {{"IP", 15}, {"USR", 31}, {"PWD", 31}, {"PATH", 131}};
  for (size_t i = 0; i < 4; i++) {
    EXPECT_EQ(notices.longValues[i].name, expected[i].first);
    EXPECT_EQ(notices.longValues[i].limit, expected[i].second);
  }
  EXPECT_TRUE(notices.cutBlocks.empty());

  notices = {};
  // A 15-character IP and a 31-character password are taken whole, and no notice is recorded.
  readText(crlf("IP=192.168.100.200\nPWD=" + std::string(31, 'p') + "\n"),
           [&](FILE *f) { readUserCfg(f, &t->cfg, &t->sat, &t->dtt, &t->favE, &t->bouE, &notices); });
  EXPECT_STREQ(t->cfg.ip, "192.168.100.200");
  EXPECT_EQ(std::string(t->cfg.pwd), std::string(31, 'p'));
  EXPECT_TRUE(notices.empty());
}

TEST(CfgFileReader, TakesLfAndCrLfLinesAlike) {
  auto lf = newTables(), cr = newTables();
  std::string text = readFile(dataPath("cfgFile_golden.cfg"));
  std::string lfText;
  for (char ch : text)
    if (ch != '\r') lfText += ch;
  readCfgText(text, *cr);
  readCfgText(lfText, *lf);
  // Both table sets start zeroed, so a byte-wise comparison of the whole struct shows that the
  // reader ignores CR entirely.
  EXPECT_EQ(0, std::memcmp(cr.get(), lf.get(), sizeof(Tables)));
  EXPECT_EQ(cr->sat.count, 2);
}

// The line is a '#' followed by x characters, with LANG starting at offset prefix. Only when
// prefix is 199 does LANG begin the second piece and get read. At 197 or 198 it stays inside the
// comment piece. At 200 the second piece begins with an x.
TEST(CfgFileReader, ReadsLongLinesIn199CharacterPieces) {
  // The rest of a line past 199 characters is a line of its own.
  for (int prefix : {197, 198, 199, 200}) {
    auto t = newTables();
    t->cfg.lang = 1;
    readCfgText("#" + std::string(prefix - 1, 'x') + "LANG=4\r\n", *t);
    EXPECT_EQ(t->cfg.lang, prefix == 199 ? 4 : 1) << prefix;
  }
}

// A record takes defaults for its fields, but name and lnb keep what the slot held before. enable
// goes back to 0 even though the slot held 1.
TEST(CfgFileReader, SatRecordStartsFromDefaultsAndKeepsNameAndLnb) {
  auto t = newTables();
  std::strcpy(t->sat.item[1].name, "19.2E Astra");
  t->sat.item[1].lnb = 2;
  t->sat.item[1].enable = 1;
  readCfgText(crlf("<SATS>\n[SAT]\nSATID=192\nSW11=15\nPOSID=123\n[/SAT]\n</SATS>\n"), *t);
  ASSERT_EQ(t->sat.count, 1);
  const T_satItem &s = t->sat.item[1];
  EXPECT_EQ(s.satId, 192);
  EXPECT_EQ(s.sw11, 15);
  EXPECT_EQ(s.posId, 123);
  EXPECT_STREQ(s.name, "19.2E Astra");
  EXPECT_EQ(s.lnb, 2);
  EXPECT_EQ(s.enable, 0);
  EXPECT_EQ(s.frqLo, 3);
  EXPECT_EQ(s.frqHi, 6);
  EXPECT_EQ(s.power, 3);
  EXPECT_EQ(s.diseqc, 2);
  EXPECT_EQ(s.tpFeed + s.tpS2 + s.pc, 3);
  EXPECT_STREQ(s.rCfg, "111");
  EXPECT_STREQ(s.tCfg, "11111");
  EXPECT_EQ(std::string(s.catCfg), std::string(38, '1'));
}

// The trace covers each rule. A "</SATS>" inside a record does not end the block. NAME is cut to
// 31 characters. Comment and blank lines in DTT are skipped. A missing name or selected value
// stays empty or 0. Blanks around -7 are allowed. The second [DTT] block is not read, so the count
// stays at 3.
TEST(CfgFileReader, BlockLinesFollowTheBlockRules) {
  auto t = newTables();
  readCfgText(crlf("<SATS>\n"
                   "[SAT]\n"
                   "NAME=A very long satellite name that goes past its field\n"
                   "CATCFG=10\n"
                   "</SATS>\n"  // inside a record: not the end of the block
                   "[/SAT]\n"
                   "</SATS>\n"
                   "[DTT]\n"
                   "# a comment\n"
                   "; another\n"
                   "\n"
                   "200#Italia\n"
                   "201\n"
                   "  -7 #\n"
                   "[/DTT]\n"
                   "[FAVI]\n"
                   "12#Sport#\n"
                   "[/FAVI]\n"
                   "[BOUI]\n"
                   "5#A bouquet name longer than thirty-one#380#Italia#\n"
                   "[/BOUI]\n"
                   "[DTT]\n"
                   "300#Lost#0#\n"
                   "[/DTT]\n"),
              *t);
  ASSERT_EQ(t->sat.count, 1);
  EXPECT_STREQ(t->sat.item[1].name, "A very long satellite name that");
  EXPECT_STREQ(t->sat.item[1].catCfg, "10");
  ASSERT_EQ(t->dtt.count, 3);
  EXPECT_EQ(t->dtt.item[1].satId, 200);
  EXPECT_STREQ(t->dtt.item[1].satName, "Italia");
  EXPECT_EQ(t->dtt.item[1].selected, 0);
  EXPECT_EQ(t->dtt.item[2].satId, 201);
  EXPECT_STREQ(t->dtt.item[2].satName, "");
  EXPECT_EQ(t->dtt.item[3].satId, -7);
  EXPECT_EQ(t->favE.count, 1);
  ASSERT_EQ(t->bouE.count, 1);
  EXPECT_STREQ(t->bouE.item[1].bouName, "A bouquet name longer than thir");
  EXPECT_EQ(t->bouE.item[1].natId, 380);
}

// Only the first records are kept: the satellite at the limit has id SAT_LIMIT and the slot after
// it is left untouched. The DTT table holds one record fewer than its slots.
TEST(CfgFileReader, SkipsRecordsPastEachTablesCapacity) {
  std::string text = "<SATS>\r\n";
  for (int i = 1; i <= 70; i++) text += "[SAT]\r\nSATID=" + std::to_string(i) + "\r\n[/SAT]\r\n";
  text += "</SATS>\r\n[DTT]\r\n";
  for (int i = 1; i <= 200; i++) text += std::to_string(i) + "#z#0#\r\n";
  text += "[/DTT]\r\n[FAVI]\r\n";
  for (int i = 1; i <= 60; i++) text += std::to_string(i) + "#g#\r\n";
  text += "[/FAVI]\r\n[BOUI]\r\n";
  for (int i = 1; i <= 600; i++) text += std::to_string(i) + "#b#1#n#\r\n";
  text += "[/BOUI]\r\n";
  auto t = newTables();
  readCfgText(text, *t);
  EXPECT_EQ(t->sat.count, SAT_LIMIT);
  EXPECT_EQ(t->sat.item[SAT_LIMIT].satId, SAT_LIMIT);
  EXPECT_EQ(t->sat.item[SAT_LIMIT + 1].satId, 0);
  EXPECT_EQ(t->dtt.count, DTT_SLOTS - 1);
  EXPECT_EQ(t->favE.count, FAV_EXCL_LIMIT);
  EXPECT_EQ(t->bouE.count, BOU_LIMIT);
  EXPECT_EQ(t->bouE.item[BOU_LIMIT].bouId, BOU_LIMIT);
}

// The writer clamps counts. 100000 is written as the table's limit, -5 as no records, and the text
// stays smaller than the buffer.
TEST(CfgFileWriter, NeverWritesPastATablesCapacity) {
  auto t = newTables();
  t->sat.count = 100000;
  t->bouE.count = 100000;
  t->dtt.count = -5;
  std::string text = cfgText(*t);
  auto back = newTables();
  readCfgText(text, *back);
  EXPECT_EQ(back->sat.count, SAT_LIMIT);
  EXPECT_EQ(back->bouE.count, BOU_LIMIT);
  EXPECT_EQ(back->dtt.count, 0);
  EXPECT_LT(text.size(), CFG_TEXT_SIZE);
}


// Names come from the server; a separator or a line end inside one must not shift the fields,
// close a block or start a key of its own.
TEST(CfgFileWriter, NamesWithSeparatorsReadBackInTheirFields) {
  auto t = newTables();
  t->sat.count = 2;
  // Each CR and each LF in a name becomes one blank, so "Evil\r\n[/SAT]" reads back as "Evil
  // [/SAT]". A '#' in a block field also becomes a blank, which keeps the fields from shifting.
  std::strcpy(t->sat.item[1].name, "Evil\r\n[/SAT]\r\n</SATS>\r\n[BOUI]");
  std::strcpy(t->sat.item[2].name, "After");
  std::strcpy(t->cfg.path, "/etc/\r\nPWD=x\nIP=1");
  t->dtt.count = 1;
  t->dtt.item[1] = {200, "Zone\r\n[/DTT]", 1};
  t->favE.count = 1;
  t->favE.item[1] = {12, "Sport #1", 0};
  t->bouE.count = 1;
  t->bouE.item[1] = {5, "Sky #2", 380, "It#alia"};
  auto back = newTables();
  readCfgText(cfgText(*t), *back);
  ASSERT_EQ(back->sat.count, 2);
  EXPECT_STREQ(back->sat.item[1].name, "Evil  [/SAT]  </SATS>  [BOUI]");
  EXPECT_STREQ(back->sat.item[2].name, "After");
  EXPECT_STREQ(back->cfg.path, "/etc/  PWD=x IP=1");
  EXPECT_STREQ(back->cfg.pwd, "");
  EXPECT_STREQ(back->cfg.ip, "");
  ASSERT_EQ(back->dtt.count, 1);
  EXPECT_EQ(back->dtt.item[1].selected, 1);
  ASSERT_EQ(back->favE.count, 1);
  EXPECT_STREQ(back->favE.item[1].favName, "Sport  1");
  ASSERT_EQ(back->bouE.count, 1);
  EXPECT_STREQ(back->bouE.item[1].bouName, "Sky  2");
  EXPECT_EQ(back->bouE.item[1].natId, 380);
  EXPECT_STREQ(back->bouE.item[1].natName, "It alia");
}
// Besides loading with these counts, the shipped file must rebuild into identical text, which
// shows that it is already in the exact format saveCfg writes.
TEST_F(CfgFileTest, ShippedDefaultsLoadAndStandAsSaveCfgWritesThem) {
  const std::string defaults = std::string(OV_SOURCE_DIR) + "/scripts/run-defaults/";
  std::filesystem::copy_file(defaults + DEFAULT_CFG_NAME, cfgPath);
  std::filesystem::copy_file(defaults + OVC_FILE_NAME, dir.file(OVC_FILE_NAME));
  ASSERT_TRUE(load(*t));
  EXPECT_EQ(t->sat.count, 7);
  EXPECT_EQ(t->sat.item[7].type, SATTYPE_DTT);
  EXPECT_EQ(t->dtt.count, 5);
  EXPECT_EQ(t->cat.count, 8);
  EXPECT_EQ(t->fav.count, 4);
  EXPECT_EQ(t->nat.count, 9);
  EXPECT_EQ(t->bouE.count, 2);
  EXPECT_EQ(t->bouI.count, 11);
  EXPECT_EQ(cfgText(*t), readFile(cfgPath));
}

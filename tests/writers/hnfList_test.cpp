// The Humax ".hnf" list: the file decoded with the independent LZHUF decoder, the text row by
// row against the format, the golden files, the limits the text and the provider table keep,
// and the job.
#include "writers/binary/hnfList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/codes.h"
#include "core/langTexts.h"
#include "platform/headlessHost.h"
#include "tests/core/lzhufDecoder.h"
#include "tests/listRecords.h"
#include "tests/writers/codeSample.h"
#include "tests/writers/goldenFiles.h"
#include "tests/writers/listFile.h"
#include "tests/writers/readField.h"
#include "tests/writers/sampleList.h"
#include "tests/writers/writerJobFixture.h"
#include "writers/writerTable.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

const char MENU_EN[] =
    "0\t0\t0\t0\t0\t1\t2\t1\t0\t0\t0\t3\t0\t0\t0\t0\t2\t0\t0\t63\t2\t27\t36\t0\t0\t0\t0\t0\t11200\t-"
    "16749716\t3700\t8320\t"
    "3255\t6111\t1\t1\t3\t0\t0\t0\t2801\t2802\t2800\t0";

// The text inside a ".hnf" file, decoded apart from our encoder; "" (and a failure) when the file
// is not one.
std::string decoded(const Bytes &file) {
  if (file.size() < 8 || std::string(file.begin(), file.begin() + 4) != "!HZL") {
    ADD_FAILURE() << "no \"!HZL\" file";
    return "";
  }
  const LzhufResult r = lzhufDecode(file.data() + 4, file.size() - 4);
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(readField(file, 4, 4, LE), r.data.size()) << "the text length, little-endian";
  return std::string(r.data.begin(), r.data.end());
}

std::string builtText() { return decoded(listFileBytes(buildFiles(FMT_HNF))); }

// The rows of a section, without their CR LF.
std::vector<std::string> rowsOf(const std::string &text, const std::string &section) {
  std::vector<std::string> rows;
  size_t at = text.find(section + "\r\n");
  if (at == std::string::npos) {
    ADD_FAILURE() << "no section " << section;
    return rows;
  }
  at += section.size() + 2;
  while (at < text.size() && text[at] != '[') {
    const size_t end = text.find("\r\n", at);
    if (end == std::string::npos) {
      ADD_FAILURE() << "a row without CR LF";
      break;
    }
    rows.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return rows;
}

std::vector<std::string> fields(const std::string &row) {
  std::vector<std::string> f;
  size_t at = 0;
  for (size_t tab; (tab = row.find('\t', at)) != std::string::npos; at = tab + 1) f.push_back(row.substr(at, tab - at));
  f.push_back(row.substr(at));
  return f;
}

std::string filler(int n) { return std::to_string(n) + "\t4294967295\t0\t0\t17\t8\t0\t0\t"; }

using HnfList = CodeSampleTest;

TEST_F(HnfList, GoldenFileAndItsText) {
  // The sample (tests/writers/codeSample.h): satellites of every LO and antenna flag, the zone
  // without a number; transponders of every polarity and FEC code (one outside the table);
  // services of every category (one above 37), locked, skipped and scrambled ones, one without
  // audio; providers named from the included bouquets, the zone's without a name; a favourite
  // group of both kinds and one whose DVB-T entry is left out.
  const FileSet files = buildFiles(FMT_HNF);
  expectGoldenFiles(files, "hnf");
  expectGolden("hnf.txt", decoded(listFileBytes(files)));
}

TEST_F(HnfList, TheFileIsTheMagicAndTheCompressorsOutput) {
  const Bytes f = listFileBytes(buildFiles(FMT_HNF));
  ASSERT_GT(f.size(), 8u);
  EXPECT_EQ(std::string(f.begin(), f.begin() + 4), "!HZL");
  const std::string text = decoded(f);
  EXPECT_EQ(text.rfind("[FORMULA V3 FILE]\r\n[ANTENNA]\r\n", 0), 0u);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

TEST_F(HnfList, AnEmptyList) {
  clearList();
  std::string expected = "[FORMULA V3 FILE]\r\n[ANTENNA]\r\n";
  for (int n = 0; n < 32; n++) expected += filler(n) + "\r\n";
  expected += "[TS]\r\n[NETWORK]\r\nKelvaro Team\r\n[PROVIDER]\r\n[FAVORITE]\r\n[SERVICE]\r\n[MENU]\r\n";
  expected += std::string(MENU_EN) + "\r\n";
  EXPECT_EQ(builtText(), expected);
}

TEST_F(HnfList, AntennaRows) {
  const std::vector<std::string> rows = rowsOf(builtText(), "[ANTENNA]");
  ASSERT_EQ(rows.size(), 32u);
  EXPECT_EQ(rows[0], "0\t4294967295\t0\t0\t17\t8\t0\t0\t13.0E Hot Bird");
  // 12 V, tone, DiSEqC 1.0 port C: 128 + 64 + 4.
  EXPECT_EQ(rows[1], "1\t10750\t0\t0\t17\t196\t0\t0\t19.2E Astra \xE9toil\xE9");
  // A C-band low LO with the default high LO: the high LO; a motor and port B: 32 + 2.
  EXPECT_EQ(rows[2], "2\t10600\t7\t0\t17\t34\t0\t0\t4.0W Amos & Co");
  EXPECT_EQ(rows[3], "3\t4294967295\t255\t0\t17\t70\t0\t0\t Combined Switch");
  EXPECT_EQ(rows[4], "4\t11475\t1\t0\t17\t40\t0\t0\t Usals West");
  // The zone, the last satellite record, takes no number.
  EXPECT_EQ(rows[7], filler(7));
  EXPECT_EQ(rows[31], filler(31));
}

TEST_F(HnfList, AntennaFlags) {
  struct Row {
    int volt12, khz22, diseqc, swMode, sw10, flags;
  };
  const Row rows[] = {
      {0, 0, MOTOR_OFF, SW_OFF, 0, 8},   {0, 0, MOTOR_OFF, SW_10, 1, 2},       {1, 1, MOTOR_12, SW_10, 1, 226},
      {1, 0, MOTOR_OFF, SW_OFF, 3, 136}, {0, 1, MOTOR_USALS, SW_COMB, 3, 102}, {0, 0, MOTOR_OFF, SW_11, 7, 0},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.flags);
    clearList();
    T_dbSatItem &s = addSat(SATTYPE_SAT, 1, 1, "S", "", 0);
    s.volt12 = row.volt12;
    s.khz22 = row.khz22;
    s.diseqc = row.diseqc;
    s.swMode = row.swMode;
    s.sw10 = row.sw10;
    EXPECT_EQ(fields(rowsOf(builtText(), "[ANTENNA]")[0])[5], std::to_string(row.flags));
  }
}

TEST_F(HnfList, TransponderRows) {
  const std::vector<std::string> rows = rowsOf(builtText(), "[TS]");
  ASSERT_EQ(rows.size(), 11u) << "the zone's transponders are left out";
  // By FEC: AUTO, 2/3, 1/2, 3/4, 5/6, 7/8, 8/9, 3/5, 4/5, 9/10 and one outside the table.
  const char *expected[] = {
      "0\t0\t10719\t27500\t1\t2\t318\t6699", "0\t0\t11495\t22000\t0\t1\t318\t1110",
      "0\t0\t11766\t27500\t1\t0\t0\t0",      "0\t0\t12000\t29900\t0\t2\t4369\t1",
      "0\t0\t12111\t27500\t1\t3\t318\t2457", "1\t0\t11170\t22000\t0\t4\t1\t1010",
      "1\t0\t11200\t22000\t1\t2\t1\t1011",   "2\t0\t10800\t30000\t0\t2\t177\t176",
      "2\t0\t10900\t30000\t1\t2\t65280\t16", "2\t0\t11000\t30000\t0\t2\t0\t51",
      "2\t0\t11100\t30000\t1\t2\t34\t52",
  };
  for (size_t t = 0; t < rows.size(); t++) EXPECT_EQ(rows[t], expected[t]) << t;
}

TEST_F(HnfList, ProvidersInOrderOfFirstUse) {
  const std::string text = builtText();
  // The first included bouquet of an id names it; the zone's bouquet has no name.
  EXPECT_EQ(rowsOf(text, "[PROVIDER]"), (std::vector<std::string>{"Rai", "Sky Italia", "Yes & No", "Themes", ""}));
  // With favourite groups as satellites the channels' own bouquets are the providers.
  cfgParam.list = LIST_FAV_AS_SAT;
  for (int c = 1; c <= chDB.count; c++) chDB.item[c].bouId = chDB.item[c].grpId == 10 ? 12 : 10;
  const std::string fav = builtText();
  EXPECT_EQ(rowsOf(fav, "[PROVIDER]"), (std::vector<std::string>{"Yes & No", "Rai"}));
  EXPECT_EQ(fields(rowsOf(fav, "[SERVICE]")[0])[11], "0");
  EXPECT_EQ(fields(rowsOf(fav, "[SERVICE]")[3])[11], "1");
}

TEST_F(HnfList, ServiceRows) {
  const std::vector<std::string> rows = rowsOf(builtText(), "[SERVICE]");
  ASSERT_EQ(rows.size(), 42u);
  EXPECT_EQ(rows[0], "V\t3401\t256\t512\t640\t513\t2\tFALSE\tFALSE\tFALSE\t0\t0\tRai 1\t1");
  // Locked, skipped, scrambled; category 2.
  EXPECT_EQ(rows[1], "V\t3658\t256\t4096\t4097\t4096\t0\tTRUE\tTRUE\tTRUE\t1\t0\tRai HD\t2");
  // A fake channel, skipped, category 0.
  EXPECT_EQ(rows[2], "V\t65524\t512\t512\t0\t512\t0\tFALSE\tTRUE\tFALSE\t2\t1\t@ Sky @\t3");
  // Without audio.
  EXPECT_EQ(fields(rows[3])[4], "0");
  // Category 38 has no code: an empty field, its TAB kept.
  EXPECT_EQ(rows[38], "V\t294\t256\t1792\t1794\t1793\t\tFALSE\tFALSE\tFALSE\t10\t3\tA Theme Name Of 24 Chars\t39");
  // The radio pass numbers its own rows.
  EXPECT_EQ(rows[39], "A\t3841\t256\t0\t769\t768\t5\tFALSE\tFALSE\tFALSE\t1\t0\tRadio 1\t1");
  EXPECT_EQ(fields(rows[41])[13], "3");
}

TEST_F(HnfList, CategoryCodes) {
  // The Humax category codes by catId 0 to 37.
  const int codes[] = {0,  2, 0, 5,  1,  9, 7, 8, 3,  11, 9, 0,  8, 0,  9, 1,  6, 2, 2,
                       11, 0, 4, 14, 14, 1, 4, 3, 10, 8,  0, 10, 2, 15, 3, 10, 8, 0, 3};
  const std::vector<std::string> rows = rowsOf(builtText(), "[SERVICE]");
  for (const std::string &row : rows) {
    const std::vector<std::string> f = fields(row);
    ASSERT_GT(f.size(), 12u) << row;
    const std::string name = f[12];
    int catId = -1;
    for (int c = 1; c <= chDB.count; c++)
      if (name == chDB.item[c].chName) catId = chDB.item[c].catId;
    ASSERT_GE(catId, 0) << name;
    EXPECT_EQ(f[6], catId <= 37 ? std::to_string(codes[catId]) : "") << name << " category " << catId;
  }
}

TEST_F(HnfList, FavouriteRowsTvPassThenRadioPass) {
  // Sport: Rai 1, Rai HD, Sky Cinema HD (TV 0, 1, 6), then Radio 1 and Sky Radio (radio 0, 1);
  // Cinema: Sky Atlantic (TV 7), its DVB-T entry left out.
  EXPECT_EQ(rowsOf(builtText(), "[FAVORITE]"),
            (std::vector<std::string>{"0\t0\t0", "0\t0\t1", "0\t0\t6", "0\t1\t7", "1\t0\t0", "1\t0\t1"}));
}

// 120 members, 70 TV and 50 radio: one warning, 70 TV rows and 29 radio rows.
TEST_F(HnfList, AGroupGivesNinetyNineRows) {
  fillBigGroup(70, 50, true);
  bool built;
  const FileSet files = buildAllowingRefusal(FMT_HNF, built);
  ASSERT_TRUE(built);
  EXPECT_EQ(notices(files), std::vector<std::string>{std::string(langEnglish.tooManyFavCh99) + " Big"});
  const std::vector<std::string> rows = rowsOf(decoded(listFileBytes(files)), "[FAVORITE]");
  ASSERT_EQ(rows.size(), 99u);
  EXPECT_EQ(rows[0], "0\t0\t69");
  EXPECT_EQ(rows[69], "0\t0\t0");
  EXPECT_EQ(rows[70], "1\t0\t49");
  EXPECT_EQ(rows[98], "1\t0\t21");
}

TEST_F(HnfList, MenuRowByLanguage) {
  // The menu row's first five fields by language, Italian to Catalan.
  const char *starts[] = {"3\t3\t0\t3\t100", "0\t0\t0\t0\t0",   "2\t2\t0\t2\t100",
                          "1\t1\t0\t1\t100", "4\t4\t0\t4\t100", "4\t4\t0\t4\t100"};
  for (int lang = LANG_ITALIAN; lang <= LANG_CATALAN; lang++) {
    SCOPED_TRACE(lang);
    cfgParam.lang = lang;
    const std::string text = builtText();
    const std::vector<std::string> rows = rowsOf(text, "[MENU]");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(fields(rows[0]).size(), 44u);
    EXPECT_EQ(rows[0], starts[lang - 1] + std::string(MENU_EN).substr(9));
    EXPECT_EQ(text.substr(text.size() - rows[0].size() - 2), rows[0] + "\r\n") << "the last row";
  }
}

// Missing links: the channel and the transponder that cannot be named are left out.
TEST_F(HnfList, MissingLinksLeaveRowsOut) {
  fillListWithMissingLinks();
  const std::string text = builtText();
  EXPECT_EQ(rowsOf(text, "[TS]").size(), 1u);
  EXPECT_EQ(rowsOf(text, "[SERVICE]"),
            (std::vector<std::string>{"V\t1\t256\t512\t640\t512\t0\tTRUE\tFALSE\tFALSE\t0\t0\tGood\t1"}));
  EXPECT_EQ(rowsOf(text, "[FAVORITE]"), (std::vector<std::string>{"0\t0\t0"}));
}

// A list at the format's limits: 32 satellites, 3950 channels on 499 bouquets, four groups of 99
// and as many transponders as the text holds. Its text is what the decoder gives back.
void fillAtTheLimits(int transponders) {
  clearList();
  char text[32];
  for (int s = 1; s <= 32; s++) {
    snprintf(text, sizeof text, "Satellite number %d", s);
    addSat(SATTYPE_SAT, s, s, text, "180.0W", 1800 + s);
  }
  for (int t = 1; t <= transponders; t++)
    addTp(1 + (t - 1) % 32, 1 + (t - 1) % 32, t, 10700 + t % 2000, t % 4, 27500 + t % 1000, t % 10, t % 3, "FFFE",
          "FFFD", 0);
  for (int c = 1; c <= 3950; c++) {
    const int t = 1 + (c - 1) % transponders;
    snprintf(text, sizeof text, "Channel %016d", c);
    char sid[8];
    snprintf(sid, sizeof sid, "%04X", 0xF000 + c);
    addCh({tpDB.item[t].satKey, tpDB.item[t].satKey, t, c % 499, "B", c % 5 == 0 ? CH_RADIO : CH_TV, 0, text, sid,
           "FFF0", "FFF1", "0000", "FFF2", 0, 1, 1, 0, 0, 0});
    chDB.item[c].catId = c % 40;
    chDB.item[c].scrambled = 1;
  }
  bouIParam.count = 0;
  for (int b = 0; b < 499; b++) {
    T_bouItem &bou = bouIParam.item[++bouIParam.count];
    bou.bouId = b;
    snprintf(bou.bouName, sizeof bou.bouName, "Bouquet with a long name %05d", b);
  }
  for (int g = 1; g <= 4; g++) {
    addFavGroup(g, "Group");
    for (int c = 1; c <= 99; c++) addFav(g, c * 10 + g);
  }
}

// How many transponders the text of that list has room for, as the refusal of 4,999 names them.
int transpondersThatFit() {
  fillAtTheLimits(DBTP_SLOTS - 1);
  bool built;
  const FileSet files = buildAllowingRefusal(FMT_HNF, built);
  EXPECT_FALSE(built);
  EXPECT_TRUE(files.files().empty());
  const std::vector<std::string> refused = refusals(files);
  const std::string prefix = std::string(langEnglish.tooManyTp) + " (";
  if (refused.size() != 1 || refused[0].rfind(prefix, 0) != 0) {
    ADD_FAILURE() << "not refused with the transponders";
    return 0;
  }
  const int fit = std::stoi(refused[0].substr(prefix.size()));
  EXPECT_EQ(refused[0], prefix + std::to_string(fit) + " max)");
  return fit;
}

// A text longer than the receiver's buffer is refused, naming how many transponders fit (it
// was written past the buffer before). With that many the text fits, byte for byte what the
// decoder gives back; with one more it is refused again.
TEST_F(HnfList, AtTheLimitsTheTextFitsItsBufferOrIsRefused) {
  const int fit = transpondersThatFit();
  ASSERT_GT(fit, 3950);
  fillAtTheLimits(fit);
  bool built;
  const FileSet files = buildAllowingRefusal(FMT_HNF, built);
  ASSERT_TRUE(built) << (refusals(files).empty() ? "" : refusals(files)[0]);
  ByteImage text;
  FileSet again;
  T_FnPARAM p = listRecords::globalParams();
  p.MsgLang = const_cast<LangStruct *>(&langEnglish);
  const ListView view(p, BY_SAT_KEY, sampleStamp(), langEnglish);
  ASSERT_TRUE(buildHnfText(view, again, text));
  EXPECT_GT(text.size(), HNF_TEXT_CAPACITY - 64);
  const std::string got = decoded(listFileBytes(files));
  EXPECT_TRUE(got == text.str()) << "the decoded text differs from the built one";
  EXPECT_EQ(rowsOf(got, "[SERVICE]").size(), 3950u);
  EXPECT_EQ(rowsOf(got, "[PROVIDER]").size(), 499u);
  EXPECT_EQ(rowsOf(got, "[FAVORITE]").size(), 4u * 99);
  EXPECT_EQ(rowsOf(got, "[TS]").size(), size_t(fit));

  fillAtTheLimits(fit + 1);
  const FileSet refused = buildAllowingRefusal(FMT_HNF, built);
  EXPECT_FALSE(built);
  EXPECT_EQ(refusals(refused),
            std::vector<std::string>{std::string(langEnglish.tooManyTp) + " (" + std::to_string(fit) + " max)"});
}

// The provider table holds 499 bouquets; one more is refused, before the provider table overran.
TEST_F(HnfList, FiveHundredBouquetsAreRefused) {
  clearList();
  addSat(SATTYPE_SAT, 1, 1, "Sat", "", 130);
  addTp(1, 1, 1, 11000, POL_H, 27500, FEC_3_4, 0, "0001", "0002", 0);
  for (int c = 1; c <= 500; c++)
    addCh({1, 1, 1, c, "B", CH_TV, 0, "C", "0001", "0100", "0101", "0000", "0102", 0, 0, 0, 0, 0, 0});
  bool built;
  FileSet files = buildAllowingRefusal(FMT_HNF, built);
  EXPECT_FALSE(built);
  EXPECT_EQ(refusals(files),
            std::vector<std::string>{"Too many bouquets for this format. (499 max)"});
  EXPECT_TRUE(files.files().empty());
  chDB.count = 499;
  files = buildAllowingRefusal(FMT_HNF, built);
  EXPECT_TRUE(built);
  EXPECT_EQ(rowsOf(decoded(listFileBytes(files)), "[PROVIDER]").size(), 499u);
}

// The compressor is given the receiver's buffer; a text that would not fit adds no file.
TEST_F(HnfList, ACompressedTextTooLongAddsNoFile) {
  const std::string text(1000, 'x');
  FileSet out;
  EXPECT_FALSE(packHnfList(text, 8, out));
  EXPECT_TRUE(out.files().empty());
  EXPECT_TRUE(packHnfList(text, HNF_OUTPUT_CAPACITY, out));
  EXPECT_EQ(decoded(listFileBytes(out)), text);
}

// A text too long: the refusal's box, nothing saved, no Save dialog.
TEST(HnfJob, ATextTooLongIsRefusedBeforeTheSaveDialog) {
  WriterJobWindow w;
  fillAtTheLimits(DBTP_SLOTS - 1);
  Report.tv = 3950;
  platform::headless().answerMessageBox("transponders", IDOK);
  EXPECT_EQ(w.runFormat(FMT_HNF), 1u);
  EXPECT_EQ(w.status(0), " Error");
  EXPECT_EQ(w.status(1).rfind(langEnglish.tooManyTp, 0), 0u);
  EXPECT_TRUE(w.ui.fileDialogs().empty());
  EXPECT_TRUE(fs::is_empty(w.tmp));
  EXPECT_TRUE(w.inputsRestored());
}

}  // namespace

// The 9701s channel list: the sample list's ".xch" file byte for byte (the sample list says which
// case each record covers), the list-type and limit checks in their order, the channel table's
// slots and groups, the LNB letters, and every line of a list with hostile names against the
// line forms of the format.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/codes.h"
#include "core/langTexts.h"
#include "tests/writers/goldenFiles.h"
#include "tests/writers/sampleList.h"
#include "writers/writerTable.h"

namespace {

constexpr int TV_SLOTS = 3998;

std::string xch() {
  const FileSet files = buildFiles(FMT_NOKIA9701S);
  EXPECT_EQ(files.files().size(), 1u);
  return files.files().empty() ? "" : std::string(files.files()[0]->bytes.str());
}

std::vector<std::string> lines(const std::string &text) {
  std::vector<std::string> all;
  size_t at = 0;
  for (size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2) all.push_back(text.substr(at, end - at));
  EXPECT_EQ(at, text.size()) << "every line ends with CR LF";
  return all;
}

int count(const std::vector<std::string> &all, const std::string &line) {
  int n = 0;
  for (const std::string &l : all) n += l == line ? 1 : 0;
  return n;
}

// A list of one satellite and one transponder; tv and radio channels on it.
void smallList(int tv, int radio) {
  clearList();
  cfgParam.list = LIST_BOU_AS_CH;
  addSat(SATTYPE_SAT, 1, 1, "Sat", "1.0E", 10);
  addTp(1, 1, 1, 11000, POL_H, 27500, FEC_3_4, MOD_DVBS_QPSK, "0001", "0002", 0);
  for (int k = 0; k < tv + radio; k++) {
    char sid[12];
    snprintf(sid, sizeof sid, "%04X", k + 1);
    addCh({1, 1, 1, 1, "B", k < tv ? CH_TV : CH_RADIO, 0, "Ch", sid, "0200", "0201", "0000", "0280", 0, 0, 0, 0, 0, 0});
  }
  Report.tp = tpDB.count;
  Report.tv = tv;
  Report.radio = radio;
}

TEST(Nokia9701s, SampleFileMatchesItsGoldenFile) {
  fillSampleList();
  cfgParam.list = LIST_BOU_AS_CH;
  const FileSet files = buildFiles(FMT_NOKIA9701S);
  EXPECT_TRUE(progressPoints(files).empty()) << "the bar follows the bytes";
  expectGoldenFiles(files, "9701s");
}

struct CheckCase {
  const char *what;
  void (*change)();
  const char *refusal;  // null: the list passes
};

// The checks the job runs after greying the inputs, in their order: the list type before any
// limit, then the limits, the Unicable LNB and the room of the symbol-rate table.
TEST(Nokia9701s, ListTypeAndLimits) {
  const CheckCase cases[] = {
      {"bouquets as satellites, before any limit",
       [] {
         cfgParam.list = LIST_BOU_AS_SAT;
         Report.tp = 5000;
       },
       "List Type not allowed for this format.\n Use \"Bouquet as Channels\""},
      {"favourites as satellites", [] { cfgParam.list = LIST_FAV_AS_SAT; },
       "List Type not allowed for this format.\n Use \"Bouquet as Channels\""},
      {"8 satellites, the DVB-T zone among them",
       [] {
         for (int s = 2; s <= 7; s++) addSat(SATTYPE_SAT, s, s, "Sat", "1.0E", s);
         addSat(SATTYPE_DTT, 9, 9, "Zone", "Here", 0);
       },
       nullptr},
      {"9 satellites",
       [] {
         for (int s = 2; s <= 8; s++) addSat(SATTYPE_SAT, s, s, "Sat", "1.0E", s);
         addSat(SATTYPE_DTT, 9, 9, "Zone", "Here", 0);
       },
       "Excessive number of satellites for this format. (8 max)"},
      {"1000 transponders", [] { Report.tp = 1000; }, nullptr},
      {"1001 transponders", [] { Report.tp = 1001; }, "Excessive number of transponders for this format. (1000 max)"},
      {"3998 TV channels, fake ones among them",
       [] {
         Report.tv = 3990;
         Report.tvFake = 8;
       },
       nullptr},
      {"3999 TV channels",
       [] {
         Report.tv = 3990;
         Report.tvFake = 9;
       },
       "Excessive number of TV channels for this format. (3998 max)"},
      {"1999 radio channels", [] { Report.radio = 1999; }, nullptr},
      {"2000 radio channels", [] { Report.radio = 2000; },
       "Excessive number of RADIO channels for this format. (1999 max)"},
      {"4 favourite groups", [] { Report.favGrp = 4; }, nullptr},
      {"5 favourite groups", [] { Report.favGrp = 5; },
       "Excessive number of favorite groups for this format. (4 max)"},
      {"a Unicable LNB on a satellite without channels",
       [] { addSat(SATTYPE_SAT, 2, 2, "Other", "2.0E", 20).lnb = LNB_UNICABLE; },
       "Satellite parameter not valid for this format (LNB: UNICABLE)."},
      {"99 symbol rates",
       [] {
         for (int k = 2; k <= 99; k++) addTp(1, 1, k, 11000, POL_H, 20000 + k, FEC_3_4, 0, "0001", "0002", 0);
       },
       nullptr},
      {"100 symbol rates",
       [] {
         for (int k = 2; k <= 100; k++) addTp(1, 1, k, 11000, POL_H, 20000 + k, FEC_3_4, 0, "0001", "0002", 0);
       },
       "Excessive number of transponders for this format. (99 max)"},
  };
  const WriterForm *form = writerFormOf(FMT_NOKIA9701S);
  ASSERT_TRUE(form && form->checks);
  T_FnPARAM p = listRecords::globalParams();
  for (const CheckCase &c : cases) {
    SCOPED_TRACE(c.what);
    smallList(1, 0);
    c.change();
    Verdict v;
    const ListView view(p, form->lookup, sampleStamp(), langEnglish);
    EXPECT_EQ(form->checks(view, v), c.refusal == nullptr);
    if (c.refusal) {
      ASSERT_EQ(v.messages().size(), 1u);
      EXPECT_TRUE(v.messages()[0].refusal);
      EXPECT_EQ(v.messages()[0].notice.text, c.refusal);
    } else {
      EXPECT_TRUE(v.messages().empty());
    }
  }
}

TEST(Nokia9701s, TvSlotsAreFilledUpToTheirNumber) {
  const struct {
    int tv, radio, voids;
  } cases[] = {{TV_SLOTS, 1, 0}, {0, 2, TV_SLOTS}, {10, 0, TV_SLOTS - 10}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.tv);
    smallList(c.tv, c.radio);
    const std::vector<std::string> all = lines(xch());
    EXPECT_EQ(count(all, "  <VOID/>"), c.voids);
    ASSERT_GE(all.size(), size_t(TV_SLOTS + c.radio + 2));
    EXPECT_EQ(all[TV_SLOTS], c.tv == TV_SLOTS ? "  <CH Name=\"Ch\" Sid=\"3998\" TP=\"1\" VideoPid=\"512\" AudioPid=\"640\" "
                                                "TeletextPid=\"0\" PcrPid=\"513\" PmtPid=\"256\" Locked=\"False\"/>"
                                              : "  <VOID/>")
        << "the last TV slot";
    EXPECT_EQ(all[TV_SLOTS + c.radio + 1], "</TCS>");
  }
}

// The first of the first four groups that holds a channel names it; the fifth group is not looked at.
TEST(Nokia9701s, GroupNumbers) {
  smallList(4, 1);
  for (int g = 1; g <= 5; g++) addFavGroup(10 + g, "G");
  addFav(13, 1);  // channel 1 in groups 3 and 2: Lists 2
  addFav(12, 1);
  addFav(15, 2);  // channel 2 only in the fifth group: no group
  addFav(14, 5);  // the radio channel in group 4
  addFav(11, 3);  // channel 3 in group 1
  const std::vector<std::string> all = lines(xch());
  const std::regex lists(" Favorite=\"True\" Lists=\"(\\d)\"/>$");
  std::vector<std::string> found;
  for (const std::string &l : all) {
    std::smatch m;
    found.push_back(std::regex_search(l, m, lists) ? m[1].str() : "-");
    if (l == "  <VOID/>") break;
  }
  EXPECT_EQ(found, (std::vector<std::string>{"-", "2", "-", "1", "-", "-"}));
  EXPECT_EQ(all[TV_SLOTS + 1], "  <CH Name=\"Ch\" Sid=\"5\" TP=\"1\" AudioPid=\"640\" PcrPid=\"513\" PmtPid=\"256\" "
                               "Favorite=\"True\" Lists=\"4\"/>");
}

TEST(Nokia9701s, LnbLetters) {
  const struct {
    const char *what;
    void (*list)();
    std::vector<std::string> letters;
  } cases[] = {
      {"satellites in table order, the zone's transponder with the last satellite's letter",
       [] {
         addSat(SATTYPE_SAT, 2, 2, "Two", "2.0E", 20);
         addSat(SATTYPE_DTT, 9, 9, "Zone", "Here", 0);
         addTp(9, 9, 1, 5060, 0, 0, 0, 0, "217C", "0001", 0);
         addTp(2, 2, 1, 11000, POL_H, 27500, FEC_3_4, 0, "0001", "0002", 0);
       },
       {"A", "B", "B"}},
      {"a zone alone",
       [] {
         clearList();
         addSat(SATTYPE_DTT, 9, 9, "Zone", "Here", 0);
         addTp(9, 9, 1, 5060, 0, 0, 0, 0, "217C", "0001", 0);
       },
       {"A"}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    smallList(0, 0);
    c.list();
    std::vector<std::string> letters;
    const std::regex lnb(" Lnb=\"(.)\" ");
    for (const std::string &l : lines(xch())) {
      std::smatch m;
      if (std::regex_search(l, m, lnb)) letters.push_back(m[1]);
    }
    EXPECT_EQ(letters, c.letters);
  }
}

// Names with & < > " ' and accented letters, and line ends and other control characters that
// would break a channel's line: every line of the file has one of the forms of the format, and
// the names come back from their escaping, without the control characters.
TEST(Nokia9701s, EveryLineHasTheFormatsForm) {
  fillSampleList();
  cfgParam.list = LIST_BOU_AS_CH;
  const char *hostile = "A&B\r\n<C> \"D\"\x01 'E' \xE9\xE0\x80";
  for (int c = 1; c <= chDB.count; c++) listRecords::put(chDB.item[c].chName, hostile);
  const std::string name = "A&amp;B&lt;C&gt; &quot;D&quot; &apos;E&apos; &#233;&#224;&#8364;";
  const std::string n = "\\d+";
  const std::regex forms[] = {
      std::regex("<TCS Size=\"5997\">|</TCS>|<TPT Size=\"1000\">|</TPT>|<TSR>|</TSR>|  <VOID/>|"),
      std::regex("  <CH Name=\"([^\"]*)\" Sid=\"" + n + "\" TP=\"" + n + "\" VideoPid=\"" + n + "\" AudioPid=\"" + n +
                 "\" TeletextPid=\"" + n + "\" PcrPid=\"" + n + "\" PmtPid=\"" + n +
                 "\" Locked=\"(True|False)\"( Favorite=\"True\" Lists=\"[1-4]\")?/>"),
      std::regex("  <CH Name=\"([^\"]*)\" Sid=\"" + n + "\" TP=\"" + n + "\" AudioPid=\"" + n + "\" PcrPid=\"" + n +
                 "\" PmtPid=\"" + n + "\"( Favorite=\"True\" Lists=\"[1-4]\")?/>"),
      std::regex("  <TP Frequency=\"" + n + "\\.00\" Polarity=\"[VH]\" SR=\"" + n +
                 "\" Fec=\"(1/2|2/3|3/4|5/6|7/8)\" Band=\"Low\" Lnb=\"[A-H]\" Tid=\"" + n + "\" Nid=\"" + n +
                 "\" Channels=\"" + n + "\" Spectrum=\"Direct\"/>"),
      std::regex("  <SR Value=\"" + n + "\"/>"),
  };
  int channels = 0;
  for (const std::string &l : lines(xch())) {
    bool matched = false;
    for (const std::regex &form : forms) {
      std::smatch m;
      if (!std::regex_match(l, m, form)) continue;
      matched = true;
      if (l.rfind("  <CH ", 0) == 0) {
        EXPECT_EQ(m[1].str(), name);
        channels++;
      }
    }
    EXPECT_TRUE(matched) << l;
  }
  EXPECT_EQ(channels, chDB.count);
}

}  // namespace

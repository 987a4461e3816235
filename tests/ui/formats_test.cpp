// The output-format radios: the stored format, the Enigma options and plug-in buttons they
// enable, the capacity panel, the Enigma content radios, and where each radio stands with its
// tooltip. The captions, panels, rows and tooltips below are the format table as the user knows
// it, written out here so that a row swapped in a writer's registration fails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/codes.h"
#include "core/tables.h"
#include "core/widgetTable.h"
#include "mainWindowFixture.h"
#include "platform/platform.h"
#include "ui/formatTable.h"
#include "writers/writerTable.h"

namespace {

// One row of the format table as the user sees it: the radio's caption, the capacity group's
// caption, the six capacity texts in the order of the controls read at 397, and the radio's
// tooltip.
struct Shown {
  int format;
  const char *caption, *infoCaption;
  std::vector<std::string> capacity;  // MaxSat, MaxTP, MaxChTv, MaxChRa, MaxFavGrp, MaxFavCh
  const char *tooltip;                // null: none
};

// Both AZbox rows point at this one string, so their tooltips must match exactly.
const char AZBOX_TIP[] = "Firmware Opensat\r\n0.9.4923 >> 0.9.5xxx";

// Rows are looked up by format number at 437, 444 and 453, so row k must hold format k; 425 checks
// this before the window is built.
const Shown SHOWN[] = {
    {FMT_NDF_SD, "NDF SD", " NDF SD List Info ", {"60", "?", "5K/10K", "^", "16", "120"},
     "Clarke Tech: \r\n1500, 2000, 2100, 1500p, 2100p, 2500, 3100"},
    {FMT_NDF_HD, "NDF HD", " NDF HD List Info ", {"60", "?", "?", "?", "16", "120"}, "Clarke Tech: HD3100, HD5000-S"},
    {FMT_NDF_HD_DTT, "NDF HD+DTT", " NDF HD List Info ", {"60", "?", "?", "?", "16", "120"},
     "Clarke Tech: HD5000-C, HD5100-C, HD6600 SST"},
    {FMT_ENIGMA1, "Enigma1", " Enigma1 List Info ", {"255", "?", "~10000", "~5000", "?", "?"}, nullptr},
    {FMT_ENIGMA2, "Enigma2", " Enigma2 List Info ", {"255", "?", "10000", "5000", "?", "?"}, nullptr},
    {FMT_AZBOX_09, "AZbox (09)", " AZBox List Info ", {"240", "?", "10000", "5000", "50", "200"}, AZBOX_TIP},
    {FMT_NEUTRINO_API3, "Neutrino+HD (API3)", " Neutrino List Info ", {"255", "?", "~10000", "~5000", "?", "?"},
     "Coolstream ..."},
    {FMT_SB5, "SB-5", " SB-5 List Info ", {"32", "1000", "4000", "1000", "8", "100"}, "Jepssen SB-5"},
    {FMT_S2_HD, "S2 HD", " S2-HD List Info ", {"32", "1000", "4000", "1000", "8", "100"}, "Jepssen Pvr S2 HD"},
    {FMT_PVR_ST1, "Pvr-ST1", " Pvr-ST1 List Info ", {"64", "2048", "4199", "719", "16", "4918"}, "Jepssen Pvr ST-1"},
    {FMT_PVR_JS1, "Pvr-JS1", " Pvr-JS1 List Info ", {"64", "2048", "4199", "719", "16", "4918"}, "Jepssen Pvr JS-1"},
    {FMT_ST4HD, "ST-4HD", " ST-4HD List Info ", {"255", "16384", "6000", "^", "8", "500"}, "Jepssen Mediabox ST-4 HD"},
    {FMT_ST5HD, "ST-5HD", " ST-5HD List Info ", {"255", "16384", "6000", "^", "8", "500"}, "Jepssen Mediabox ST-5 HD"},
    {FMT_MV300HD, "MV300HD", " HD300 List Info ", {"100", "3000", "7633", "^", "8", "200"}, "mVision HD-300CN"},
    {FMT_ALI, "ALI", " ALI List Info ", {"255", "1500", "6000", "^", "32", "200"}, "Golden Media 9055HD"},
    {FMT_ALI_DTT, "ALI+DTT", " ALI List Info ", {"255", "1500", "6000", "^", "32", "200"},
     "Edision Argus Mini (+ Highspeed), Golden Media, Opticum, Amiko, Orton ..."},
    {FMT_HNF, "Humax HNF", " HNF List Info ", {"32", "?", "3950", "^", "4", "99"}, "Humax 5x00"},
    {FMT_NOKIA9701S, "Nokia9701s", " 9701s List Info ", {"8", "1000", "3998", "1999", "4", "-"}, "GoldBox Nokia 9701s"},
    {FMT_HD9090X, "Hivion HD-9090x Ultima", " HD-9090x List Info ", {"32", "1000", "4000", "1000", "8", "100"},
     "Hivion HD-9090x Ultima"},
    {FMT_AZBOX_0A, "AZbox (0A)", " AZBox List Info ", {"240", "?", "10000", "5000", "50", "200"}, AZBOX_TIP},
    {FMT_DVBVIEWER, "DVBViewer", " DVBViewer List Info ", {"?", "?", "?", "?", "?", "?"},
     "Hauppauge, Technotrend, Technisat, Twinhan ..."},
    {FMT_MV200HD, "MV200HD", " MV200HD List Info ", {"100", "3000", "4700", "^", "8", "200"}, "mVision HD-200"},
    {FMT_SPARK, "Spark", " Spark List Info ", {"255", "?", "10000", "5000", "32", "300"},
     "GM Triplex, Amiko Alien2, Edision Pingulux Spark, SAB Unix F+ Solo (S902)"},
    {FMT_GM776, "GM776", " GM 776 Info ", {"255", "1500", "6000", "^", "32", "200"}, "Golden Media 776"},
    {FMT_MV270HD, "MV270HD", " HD270CN List Info ", {"100", "3000", "7633", "^", "8", "200"}, "mVision HD-270CN"},
    {FMT_FERGUS120, "Ferguson 120", " Ferguson 120 Info ", {"255", "1500", "6000", "^", "32", "200"},
     "Ferguson Ariva 120"},
    {FMT_S1HD, "S-1HD", " S-1 HD List Info ", {"255", "16384", "6000", "^", "8", "500"}, "Jepssen Mediabox S-1 HD"},
    {FMT_OPTICUM9600, "Opticum TS9600", " Opricum TS9600 Prima ", {"255", "16384", "5000", "^", "8", "500"},
     "Opticum TS 9600 HD Prima"},
    {FMT_EXPORT_TXT, "Export TXT", " Export TXT List Info ", {"500", "3000", "15000", "5000", "50", "?"},
     "Export TXT(csv)"},
};
// This catches a format added or removed without its row, but not rows that are out of order; the
// check at 425 catches those.
static_assert(std::size(SHOWN) == FMT_COUNT);

// The radios row by row, in the order they are made: the left frame, then the right frame, the
// export's radio lower in it.
const std::vector<std::vector<int>> LEFT_ROWS = {
    {FMT_NDF_SD, FMT_NDF_HD, FMT_NDF_HD_DTT},
    {FMT_ENIGMA1},
    {FMT_ENIGMA2},
    {FMT_AZBOX_09, FMT_AZBOX_0A},
    {FMT_NEUTRINO_API3},
    {FMT_SB5, FMT_S2_HD, FMT_PVR_ST1, FMT_PVR_JS1},
    {FMT_ST4HD, FMT_ST5HD, FMT_S1HD, FMT_OPTICUM9600},
    {FMT_ALI, FMT_ALI_DTT, FMT_GM776, FMT_FERGUS120},
};
// Appended after LEFT_ROWS, these rows give the full order in which the radios are expected to be
// made (429).
const std::vector<std::vector<int>> RIGHT_ROWS = {
    {FMT_MV300HD, FMT_MV200HD, FMT_MV270HD}, {FMT_HNF}, {FMT_NOKIA9701S}, {FMT_HD9090X}, {FMT_DVBVIEWER},
    {FMT_SPARK},                             {FMT_EXPORT_TXT},
};

// Maps both corners of the control's screen rectangle into the main window's client coordinates,
// so that radios and frames are compared in one space. If GetWindowRect fails, the rectangle stays
// all zeros.
RECT rectIn(HWND main, HWND control) {
  RECT r{};
  GetWindowRect(control, &r);
  MapWindowPoints(nullptr, main, reinterpret_cast<POINT *>(&r), 2);
  return r;
}

// Finds the first registered tooltip whose id is the control's handle. "(none)" is the text that a
// null tooltip in SHOWN is compared against.
std::string tooltipOf(HWND control) {
  for (const platform::ToolTip &t : platform::toolTips())
    if ((HWND)t.id == control) return t.text;
  return "(none)";
}

// The format radios of the window in the order they were made.
std::vector<HWND> formatRadiosMade(HWND main) {
  std::vector<HWND> radios;
  // Walks only the main window's direct children, in sibling order, which the tests take as the
  // order the radios were made. Other controls are skipped by id: FMT_RADIO_ID0 + k is the radio
  // of format k.
  for (HWND c = GetWindow(main, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    const int id = GetDlgCtrlID(c);
    if (id >= FMT_RADIO_ID0 && id < FMT_RADIO_ID0 + FMT_COUNT) radios.push_back(c);
  }
  return radios;
}

TEST(Formats, EachRadioStoresItsFormatAndShowsItsPanel) {
  inFreshProcess([] {
    MainWindow w({}, {"ostravell", "-exportTXT"}, "Export TXT");
    ASSERT_NE(w.main, nullptr);
    CppWnd &a = w.app;
    w.page(PAGE_GENERATE);
    // These are the six capacity controls, in the order of Shown::capacity, so that one vector
    // comparison at 409 checks the whole panel.
    const CppCntrl *values[] = {&a.capSat, &a.capTp, &a.capTv, &a.capRadio, &a.capFavGrp, &a.capFavCh};
    for (const Shown &s : SHOWN) {
      SCOPED_TRACE(s.caption);
      const int k = s.format;
      EXPECT_EQ(w.text(a.file[k]), s.caption);
      // The list is made ready and the progress bar set to 60 before each click. This lets 416 see
      // that the click reset the bar to 0, and 417 see that the list stayed valid.
      w.listReady();
      SendMessage(a.hProgGen, PBM_SETPOS, 60, 0);
      ASSERT_TRUE(w.click(a.file[k])) << w.ui.dump();
      EXPECT_EQ(cfgParam.file, k);
      EXPECT_EQ(w.text(a.capGroup), s.infoCaption);
      std::vector<std::string> shown;
      for (const CppCntrl *v : values) shown.push_back(w.text(*v));
      EXPECT_EQ(shown, s.capacity);
      // Each Enigma content radio is enabled only while its own format is selected, and for every
      // other format both sets are disabled.
      for (int i = 0; i < 3; i++) {
        EXPECT_EQ(w.enabled(a.e1Type[i]), k == FMT_ENIGMA1);
        EXPECT_EQ(w.enabled(a.e2Type[i]), k == FMT_ENIGMA2);
      }
      EXPECT_EQ(w.enabled(a.sendCfg), k == FMT_ENIGMA2) << "the fixture's folder is /etc/enigma2/";
      EXPECT_TRUE(Widget.cfgModified);
      EXPECT_EQ(w.ui.progress(a.hProgGen), 0);
      EXPECT_TRUE(w.listValid()) << "a format change keeps the list";
    }
  });
}

// Made row by row, each row level and left to right, the rows downwards, each frame's radios
// inside it; every radio with its tooltip.
TEST(Formats, RadiosStandInTheirRowsWithTheirTooltips) {
  for (int k = 0; k < FMT_COUNT; k++) ASSERT_EQ(SHOWN[k].format, k) << "the table above runs in format order";
  inMainWindow([](MainWindow &w) {
    std::vector<int> made, expected;
    // The control id minus FMT_RADIO_ID0 turns each radio made into its format number.
    for (HWND r : formatRadiosMade(w.main)) made.push_back(GetDlgCtrlID(r) - FMT_RADIO_ID0);
    for (const auto *rows : {&LEFT_ROWS, &RIGHT_ROWS})
      for (const auto &row : *rows) expected.insert(expected.end(), row.begin(), row.end());
    EXPECT_EQ(made, expected);

    const RECT left = rectIn(w.main, w.app.fileFrameLeft.hwnd), right = rectIn(w.main, w.app.fileFrameRight.hwnd);
    // In each frame the rows must move strictly downwards, starting below the frame's top edge.
    // Within a row every radio shares the first radio's top. Each radio's left edge is at or past
    // the previous radio's right edge, starting from the frame's left edge, and each ends inside
    // the frame's right and bottom edges.
    for (const auto &[rows, frame] : {std::pair{&LEFT_ROWS, left}, std::pair{&RIGHT_ROWS, right}}) {
      LONG above = frame.top;
      for (const auto &row : *rows) {
        SCOPED_TRACE(SHOWN[row[0]].caption);
        const LONG top = rectIn(w.main, w.app.file[row[0]].hwnd).top;
        EXPECT_GT(top, above);
        above = top;
        LONG before = frame.left;
        for (int k : row) {
          const RECT r = rectIn(w.main, w.app.file[k].hwnd);
          EXPECT_EQ(r.top, top) << SHOWN[k].caption;
          EXPECT_GE(r.left, before) << SHOWN[k].caption;
          EXPECT_LE(r.right, frame.right) << SHOWN[k].caption;
          EXPECT_LE(r.bottom, frame.bottom) << SHOWN[k].caption;
          before = r.right;
        }
      }
    }
    // A format without a tooltip must have none registered, not an empty one.
    for (const Shown &s : SHOWN)
      EXPECT_EQ(tooltipOf(w.app.file[s.format].hwnd), s.tooltip ? s.tooltip : "(none)") << s.caption;
  });
}

// The layout reads nothing but the registrations it is given.
TEST(FormatTable, RadiosAndTooltipsFollowTheRegistrations) {
  // Builds a registration in which only the layout facts are set and the other members are null or
  // empty. The layout must work from these facts alone.
  auto entry = [](int format, const char *caption, RadioPlace place, const char *tip) {
    WriterEntry e{format, nullptr, nullptr, {}};
    e.facts.caption = caption;
    e.facts.place = place;
    e.facts.tooltip = tip;
    return e;
  };
  // The registrations are given out of order. The expected order is by frame, then row, then
  // column: format 3 (left, row 0, column 0), then 7 (row 0, column 1), then 2 (row 1), then 5
  // (right frame). The fourth value of 2's place is, as the message at 481 has it, nine columns
  // wide.
  const std::vector<WriterEntry> made = {entry(5, "right", {RIGHT_FRAME, 0, 0}, "tip 5"),
                                         entry(2, "wide", {LEFT_FRAME, 1, 0, 9}, nullptr),
                                         entry(7, "second", {LEFT_FRAME, 0, 1}, "tip 7"),
                                         entry(3, "first", {LEFT_FRAME, 0, 0}, nullptr)};
  const std::vector<FormatRadio> radios = formatRadios(made);
  ASSERT_EQ(radios.size(), 4u);
  std::vector<std::string> order;
  for (const FormatRadio &r : radios) order.push_back(std::to_string(r.format) + " " + r.caption);
  EXPECT_EQ(order, (std::vector<std::string>{"3 first", "7 second", "2 wide", "5 right"}));
  const FormatRadio &first = radios[0], &second = radios[1], &wide = radios[2], &right = radios[3];
  EXPECT_EQ(second.y, first.y);
  // The comparison is strict, so the second radio must start past the first's right edge rather
  // than touch it.
  EXPECT_GT(second.x, first.x + first.w);
  EXPECT_EQ(wide.x, first.x);
  // formatRowY is the layout's own row formula, so row 1 is checked against it and not against a
  // fixed number.
  EXPECT_EQ(wide.y, formatRowY(1));
  const FrameRect &leftFrame = formatFrames[LEFT_FRAME], &rightFrame = formatFrames[RIGHT_FRAME];
  EXPECT_LT(wide.x + wide.w, leftFrame.x + leftFrame.w) << "nine columns end inside the frame";
  EXPECT_GT(right.x, rightFrame.x);
  // Row 0 has the same height in both frames.
  EXPECT_EQ(right.y, first.y);

  // Only the registrations with a tooltip yield one (formats 5 and 7 here); null tips produce no
  // entry.
  const std::vector<FormatTip> tips = formatTooltips(made);
  ASSERT_EQ(tips.size(), 2u);
  EXPECT_EQ(tips[0].format, 5);
  EXPECT_STREQ(tips[0].text, "tip 5");
  EXPECT_EQ(tips[1].format, 7);
}

// The window is the registrations laid out: each registered format's radio where the layout
// puts it, with the registration's caption and tooltip.
TEST(FormatTable, TheWindowShowsTheRegistrations) {
  inMainWindow([](MainWindow &w) {
    // The same layout function is run on the real registrations, so the window must match it
    // control for control.
    const std::vector<FormatRadio> radios = formatRadios(registeredWriters());
    ASSERT_EQ(radios.size(), size_t(FMT_COUNT));
    const std::vector<HWND> made = formatRadiosMade(w.main);
    ASSERT_EQ(made.size(), radios.size());
    // made[i] is compared with radios[i] by position, so the window must create the radios in the
    // order formatRadios returns them.
    for (size_t i = 0; i < radios.size(); i++) {
      const FormatRadio &r = radios[i];
      SCOPED_TRACE(r.caption);
      EXPECT_EQ(made[i], w.app.file[r.format].hwnd);
      EXPECT_EQ(GetDlgCtrlID(made[i]), FMT_RADIO_ID0 + r.format);
      EXPECT_EQ(w.ui.text(made[i]), r.caption);
      const RECT rect = rectIn(w.main, made[i]);
      // The rectangle is compared as x, y, width and height in client coordinates, the form in
      // which FormatRadio gives the layout.
      EXPECT_EQ((std::vector<LONG>{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top}),
                (std::vector<LONG>{r.x, r.y, r.w, r.h}));
    }
    for (const FormatTip &tip : formatTooltips(registeredWriters()))
      EXPECT_EQ(tooltipOf(w.app.file[tip.format].hwnd), tip.text);
  });
}

TEST(Formats, ContentRadiosStoreTheEnigmaContent) {
  inMainWindow([](MainWindow &w) {
    CppWnd &a = w.app;
    w.page(PAGE_GENERATE);
    // The Enigma1 content radios are enabled only while Enigma1 is the format (411), so it is
    // selected first.
    ASSERT_TRUE(w.click(a.file[FMT_ENIGMA1]));
    for (int k : {CONTENT_BOU, CONTENT_FAV_BOU, CONTENT_FAV}) {
      // The list is marked ready before each click so that 525 can show the content change kept
      // it.
      w.listReady();
      ASSERT_TRUE(w.click(a.e1Type[k]));
      EXPECT_EQ(cfgParam.e1Type, k);
      EXPECT_TRUE(Widget.cfgModified);
      EXPECT_TRUE(w.listValid());
    }
    EXPECT_EQ(cfgParam.e2Type, CONTENT_BOU) << "the other content keeps its value";
    // Switching to Enigma2 enables its content radios. CONTENT_BOU is left out of the loop
    // because, as checked above, it is already the stored value, so each click here changes the
    // value.
    ASSERT_TRUE(w.click(a.file[FMT_ENIGMA2]));
    for (int k : {CONTENT_FAV_BOU, CONTENT_FAV}) {
      ASSERT_TRUE(w.click(a.e2Type[k]));
      EXPECT_EQ(cfgParam.e2Type, k);
    }
    EXPECT_TRUE(w.checked(a.e1Type[CONTENT_FAV])) << "the Enigma1 radios keep their state";
  });
}

}  // namespace

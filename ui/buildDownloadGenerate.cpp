// Page 3: download and generate buttons, the report and capacity panels, the format radios and
// the Enigma content choices.
#include "core/lang.h"
#include "ui/CntrlSpec.h"
#include "ui/Ostravell.h"
#include "ui/codeTables.h"
#include "ui/formatTable.h"
#include "ui/uiGlobals.h"

namespace {

// The height of every row label in the report and capacity panels and of the Enigma content
// radios.
constexpr int ROW_H = 16;
// The report's seven rows start at REPORT_Y + 18 = 122 and step by 20, so the last starts at 242
// and ends at 258, inside the report group that ends at 104 + 170 = 274.
constexpr int REPORT_PITCH = 20, CAPACITY_PITCH = 22;
// The page's groups from the top, within the page frame: the progress groups hold the progress
// bars at the places the frame gives them.
constexpr int DOWNLOAD_Y = 52, REPORT_Y = 104, GENERATE_Y = 276;
// The gap from each group's top edge to its first row, which keeps the rows clear of the group
// caption.
constexpr int ROWS_BELOW_CAPTION = 18, CAPACITY_BELOW_CAPTION = 20;

}  // namespace

void CppWnd::buildDownloadGenerate() {
  build({
      {&download, K_PUSH, "Download Data", 20, DOWNLOAD_Y, 150, 40, 900},
      {&downProgGroup, K_GROUP, " Download Progress ", 175, DOWNLOAD_Y, 560, 50, ID_GROUP},
      {&reportGroup, K_GROUP, " Report ", 175, REPORT_Y, 560, 170, ID_GROUP},
  });
  // Pairs each report caption with the label that shows its number, so that one loop can lay out
  // every row.
  const struct {
    CppCntrl *label, *value;
    const char *caption;
  } reportRows[] = {
      {&repSatLabel, &repSat, "Satelliti:"},         {&repTpLabel, &repTp, "Transponder:"},
      {&repBouLabel, &repBou, "Bouquets:"},          {&repTvLabel, &repTv, "Canali TV:"},
      {&repRadioLabel, &repRadio, "Canali Radio:"},  {&repFavGrpLabel, &repFavGrp, "Gruppi Favoriti:"},
      {&repFavChLabel, &repFavCh, "Canali Favoriti:"},
  };
  // The first row starts at 104 + 18 = 122.
  int y = REPORT_Y + ROWS_BELOW_CAPTION;
  for (const auto &row : reportRows) {
    build({row.label, K_LABEL, row.caption, 190, y, 120, ROW_H, ID_LABEL});
    // The value starts five pixels right of its 120-wide caption (190 + 120 = 310, value at 315)
    // and shows "0" when it is built.
    build({row.value, K_LABEL, "0", 315, y, 400, ROW_H, ID_GROUP});
    y += REPORT_PITCH;
  }
  // The log check box sits at GENERATE_Y + 15 = 291, level with the middle of the 50-high progress
  // group. The capacity group at FORMATS_Y is built with no caption text.
  build({
      {&generate, K_PUSH, "Generate File", 20, GENERATE_Y, 150, 40, 901},
      {&genProgGroup, K_GROUP, " Generate Progress ", 175, GENERATE_Y, 560, 50, ID_GROUP},
      {&logFile, K_CHECK, MsgLang.writeLogChk, 740, GENERATE_Y + 15, 165, 18, 902, F_BOLD},
      {&capGroup, K_GROUP, nullptr, 740, FORMATS_Y, 165, 168, ID_GROUP},
  });
  // Each row pairs a caption label with a value label; the captions come from capacityLabels in
  // the same order.
  CppCntrl *capRows[CAPACITY_ROWS][2] = {
      {&capSatLabel, &capSat},       {&capTpLabel, &capTp},         {&capTvLabel, &capTv},
      {&capRadioLabel, &capRadio},   {&capFavGrpLabel, &capFavGrp}, {&capFavChLabel, &capFavCh},
  };
  for (int k = 0; k < CAPACITY_ROWS; k++) {
    // Example: for k = 2, the row starts at FORMATS_Y + 20 + 44. If there are six rows, the last
    // ends at FORMATS_Y + 146, inside the 168-high group.
    int rowY = FORMATS_Y + CAPACITY_BELOW_CAPTION + k * CAPACITY_PITCH;
    build({capRows[k][0], K_LABEL, capacityLabels[k], 750, rowY, 75, ROW_H, ID_LABEL});
    // The value is right-aligned and has no text when it is built.
    build({capRows[k][1], K_LABEL_RIGHT, nullptr, 830, rowY, 65, ROW_H, ID_GROUP});
  }
  const FrameRect &left = formatFrames[LEFT_FRAME], &right = formatFrames[RIGHT_FRAME];
  build({
      {&fileFrameLeft, K_GROUP, nullptr, left.x, left.y, left.w, left.h, ID_GROUP},
      {&fileFrameRight, K_GROUP, nullptr, right.x, right.y, right.w, right.h, ID_GROUP},
  });
  // Only the first radio built gets K_RADIO_FIRST, as in every other radio set on these pages.
  bool first = true;
  for (const FormatRadio &r : formatRadios(registeredWriters())) {
    // Each radio is stored at file[r.format] and has the id FMT_RADIO_ID0 + r.format.
    // formatCommand subtracts FMT_RADIO_ID0 from that id to get the format back.
    build({&file[r.format], first ? K_RADIO_FIRST : K_RADIO, r.caption, r.x, r.y, r.w, r.h, FMT_RADIO_ID0 + r.format});
    first = false;
  }
  // The content frames stand beside the Enigma radios.
  const int e1y = formatRowY(formatFactsOf(FMT_ENIGMA1)->place.row);
  const int e2y = formatRowY(formatFactsOf(FMT_ENIGMA2)->place.row);
  // Each frame starts 7 pixels above its row and is 26 high, so it spans e1y - 7 to e1y + 19
  // around the 16-high radios.
  build({
      {&e1Frame, K_GROUP, nullptr, 125, e1y - 7, 290, 26, ID_GROUP},
      {&e1Type[0], K_RADIO_FIRST, e1TypeItems[0], 130, e1y, 95, ROW_H, 853, F_NORMAL},
      {&e1Type[1], K_RADIO, e1TypeItems[1], 225, e1y, 90, ROW_H, 854, F_NORMAL},
      {&e1Type[2], K_RADIO, e1TypeItems[2], 315, e1y, 95, ROW_H, 855, F_NORMAL},
      {&e2Frame, K_GROUP, nullptr, 125, e2y - 7, 290, 26, ID_GROUP},
      {&e2Type[0], K_RADIO_FIRST, e2TypeItems[0], 130, e2y, 95, ROW_H, 858, F_NORMAL},
      {&e2Type[1], K_RADIO, e2TypeItems[1], 225, e2y, 90, ROW_H, 859, F_NORMAL},
      {&e2Type[2], K_RADIO, e2TypeItems[2], 315, e2y, 95, ROW_H, 860, F_NORMAL},
  });
}

// Page 3: download and generate buttons, the report and capacity panels, the format radios and
// the Enigma content choices.
#include <algorithm>

#include "core/lang.h"
#include "ui/CntrlSpec.h"
#include "ui/Ostravell.h"
#include "ui/codeTables.h"
#include "ui/formatTable.h"
#include "ui/uiGlobals.h"

namespace {

constexpr int ROW_H = 16;
constexpr int REPORT_PITCH = 20, CAPACITY_PITCH = 22;
constexpr int FORMAT_PITCH_X = 95, FORMAT_PITCH_Y = 25, FORMAT_GAP = 3;
// The page's groups from the top, within the page frame: the progress groups hold the progress
// bars at the places the frame gives them.
constexpr int DOWNLOAD_Y = 52, REPORT_Y = 104, GENERATE_Y = 276, FORMATS_Y = 330;
constexpr int ROWS_BELOW_CAPTION = 18, CAPACITY_BELOW_CAPTION = 20;
constexpr int FRAME_W_LEFT = 400, FRAME_W_RIGHT = 298, FRAME_H = 220, FRAME_INSET = 5;
constexpr int LEFT_FRAME_X = 20, RIGHT_FRAME_X = 425, FORMAT_X_IN_FRAME = 10;
constexpr int FORMAT_Y = FORMATS_Y + 12;

// Where each format radio stands: frame, row and column within the frame's grid, and how many
// columns its caption takes (never past the frame).
struct FormatPlace {
  int format;
  bool right;
  int row, column;
  int columns = 1;
};
const FormatPlace formatPlaces[] = {
    {FMT_NDF_SD, false, 0, 0},      {FMT_NDF_HD, false, 0, 1},           {FMT_NDF_HD_DTT, false, 0, 2},
    {FMT_ENIGMA1, false, 1, 0},     {FMT_ENIGMA2, false, 2, 0},          {FMT_AZBOX_09, false, 3, 0},
    {FMT_AZBOX_0A, false, 3, 1},    {FMT_NEUTRINO_API3, false, 4, 0, 4}, {FMT_SB5, false, 5, 0},
    {FMT_S2_HD, false, 5, 1},       {FMT_PVR_ST1, false, 5, 2},          {FMT_PVR_JS1, false, 5, 3, 2},
    {FMT_ST4HD, false, 6, 0},       {FMT_ST5HD, false, 6, 1},            {FMT_S1HD, false, 6, 2},
    {FMT_OPTICUM9600, false, 6, 3, 2}, {FMT_ALI, false, 7, 0},           {FMT_ALI_DTT, false, 7, 1},
    {FMT_GM776, false, 7, 2},       {FMT_FERGUS120, false, 7, 3, 2},     {FMT_MV300HD, true, 0, 0},
    {FMT_MV200HD, true, 0, 1},      {FMT_MV270HD, true, 0, 2},           {FMT_HNF, true, 1, 0, 3},
    {FMT_NOKIA9701S, true, 2, 0, 3}, {FMT_HD9090X, true, 3, 0, 3},       {FMT_DVBVIEWER, true, 4, 0, 3},
    {FMT_SPARK, true, 5, 0, 3},     {FMT_EXPORT_TXT, true, 7, 0, 3},
};

}  // namespace

void CppWnd::buildDownloadGenerate() {
  build({
      {&download, K_PUSH, "Download Data", 20, DOWNLOAD_Y, 150, 40, 900},
      {&downProgGroup, K_GROUP, " Download Progress ", 175, DOWNLOAD_Y, 560, 50, ID_GROUP},
      {&reportGroup, K_GROUP, " Report ", 175, REPORT_Y, 560, 170, ID_GROUP},
  });
  const struct {
    CppCntrl *label, *value;
    const char *caption;
  } reportRows[] = {
      {&repSatLabel, &repSat, "Satelliti:"},         {&repTpLabel, &repTp, "Transponder:"},
      {&repBouLabel, &repBou, "Bouquets:"},          {&repTvLabel, &repTv, "Canali TV:"},
      {&repRadioLabel, &repRadio, "Canali Radio:"},  {&repFavGrpLabel, &repFavGrp, "Gruppi Favoriti:"},
      {&repFavChLabel, &repFavCh, "Canali Favoriti:"},
  };
  int y = REPORT_Y + ROWS_BELOW_CAPTION;
  for (const auto &row : reportRows) {
    build({row.label, K_LABEL, row.caption, 190, y, 120, ROW_H, ID_LABEL});
    build({row.value, K_LABEL, "0", 315, y, 400, ROW_H, ID_GROUP});
    y += REPORT_PITCH;
  }
  build({
      {&generate, K_PUSH, "Generate File", 20, GENERATE_Y, 150, 40, 901},
      {&genProgGroup, K_GROUP, " Generate Progress ", 175, GENERATE_Y, 560, 50, ID_GROUP},
      {&logFile, K_CHECK, MsgLang.writeLogChk, 740, GENERATE_Y + 15, 165, 18, 902, F_BOLD},
      {&capGroup, K_GROUP, nullptr, 740, FORMATS_Y, 165, 168, ID_GROUP},
  });
  CppCntrl *capRows[CAPACITY_ROWS][2] = {
      {&capSatLabel, &capSat},       {&capTpLabel, &capTp},         {&capTvLabel, &capTv},
      {&capRadioLabel, &capRadio},   {&capFavGrpLabel, &capFavGrp}, {&capFavChLabel, &capFavCh},
  };
  for (int k = 0; k < CAPACITY_ROWS; k++) {
    int rowY = FORMATS_Y + CAPACITY_BELOW_CAPTION + k * CAPACITY_PITCH;
    build({capRows[k][0], K_LABEL, capacityLabels[k], 750, rowY, 75, ROW_H, ID_LABEL});
    build({capRows[k][1], K_LABEL_RIGHT, nullptr, 830, rowY, 65, ROW_H, ID_GROUP});
  }
  build({
      {&fileFrameLeft, K_GROUP, nullptr, LEFT_FRAME_X, FORMATS_Y, FRAME_W_LEFT, FRAME_H, ID_GROUP},
      {&fileFrameRight, K_GROUP, nullptr, RIGHT_FRAME_X, FORMATS_Y, FRAME_W_RIGHT, FRAME_H, ID_GROUP},
  });
  bool first = true;
  for (const FormatPlace &p : formatPlaces) {
    int frameX = p.right ? RIGHT_FRAME_X : LEFT_FRAME_X;
    int frameRight = frameX + (p.right ? FRAME_W_RIGHT : FRAME_W_LEFT) - FRAME_INSET;
    int x = frameX + FORMAT_X_IN_FRAME + p.column * FORMAT_PITCH_X;
    int w = std::min(p.columns * FORMAT_PITCH_X - FORMAT_GAP, frameRight - x);
    build({&file[p.format], first ? K_RADIO_FIRST : K_RADIO, formatInfo[p.format].caption, x,
           FORMAT_Y + p.row * FORMAT_PITCH_Y, w, ROW_H + 2, FMT_RADIO_ID0 + p.format});
    first = false;
  }
  const int e1y = FORMAT_Y + FORMAT_PITCH_Y, e2y = FORMAT_Y + 2 * FORMAT_PITCH_Y;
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

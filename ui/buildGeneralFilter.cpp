// Page 2: bouquet lists, favourite groups, limits, list type and the general filters, inside
// the frame shared with page 3.
#include <array>

#include "core/lang.h"
#include "core/tables.h"
#include "ui/CntrlSpec.h"
#include "ui/Ostravell.h"
#include "ui/uiGlobals.h"

namespace {
// Example: if favParam.count is 20, boxes 0 to 19 are built, 20 to 31 are skipped, and every box
// from 32 up to FAV_LIMIT - 1 is built.
constexpr int FAV_ON_DEMAND = 32;  // the first two columns exist only for groups known at start
// Sixteen boxes per column, 20 apart; columns are 120 apart from x 545, and the ids are counted
// from 780.
constexpr CheckGrid FAV_GRID{
    .perColumn = 16, .x = 545, .y = 58, .pitch = 20, .columnPitch = 120, .width = 115, .id = 780};
// The limit labels sit at 300, 328 and 356, and each edit sits 2 pixels above its label.
constexpr int LIMIT_PITCH = 28;

// One of the two bouquet lists with its caption, count and sort buttons.
struct BouquetColumn {
  // sort points at a pair of radios: sort[0] sorts by name and sort[1] by nation.
  CppCntrl *label, *count, *sortLabel, *sort, *list;
  const char *caption;
  int x;
  // The sort radios take firstId and firstId + 1, and the list takes firstId + 2. That gives 770
  // to 772 for the included column and 777 to 779 for the excluded one.
  int firstId;
};

// Returns the six specs of one column, which the caller builds one by one. Both columns share the
// same y positions and differ only in x, captions, controls and ids.
std::array<CntrlSpec, 6> bouquetColumn(const BouquetColumn &c) {
  return {{
      {c.label, K_LABEL_CENTER, c.caption, c.x, 58, 180, 16, ID_LABEL},
      {c.count, K_LABEL, nullptr, c.x + 180, 58, 40, 16, ID_LABEL},
      {c.sortLabel, K_LABEL_CENTER, MsgLang.sortByLbl, c.x, 76, 60, 16, ID_LABEL, F_BOLD},
      {&c.sort[0], K_RADIO_FIRST, MsgLang.sortName, c.x + 65, 76, 60, 16, c.firstId, F_BOLD},
      {&c.sort[1], K_RADIO, MsgLang.sortNation, c.x + 130, 76, 70, 16, c.firstId + 1, F_BOLD},
      {c.list, K_LIST, nullptr, c.x, 95, 215, 170, c.firstId + 2, F_NORMAL},
  }};
}

}  // namespace

void CppWnd::buildGeneralFilter() {
  // The filter frame also encloses page 3's controls, which are placed inside it.
  build({
      {&filterFrame, K_GROUP, nullptr, 5, 28, 905, 525, ID_GROUP},
      {&bouGroup, K_GROUP, " Bouquet ", 15, 40, 510, 235, ID_GROUP},
  });
  // The included column starts at x 25 and ends at 240; the arrows stand at 250, and the excluded
  // column starts at 300.
  for (const CntrlSpec &spec : bouquetColumn({&bouILabel, &bouICount, &bouISortLabel, bouISort,
                                               &bouIList, MsgLang.bouInclLbl, 25, 770}))
    build(spec);
  build({
      {&bouToE, K_PUSH, "->", 250, 110, 40, 25, 773},
      {&bouToI, K_PUSH, "<-", 250, 140, 40, 25, 774},
      {&bouAllToE, K_PUSH, "->>", 250, 180, 40, 25, 775},
      {&bouAllToI, K_PUSH, "<<-", 250, 210, 40, 25, 776},
  });
  for (const CntrlSpec &spec : bouquetColumn({&bouELabel, &bouECount, &bouESortLabel, bouESort,
                                               &bouEList, MsgLang.bouExclLbl, 300, 777}))
    build(spec);
  build({
      {&favGroup, K_GROUP, nullptr, 535, 40, 370, 365, ID_GROUP},
  });
  // A box is skipped only when it is in the first 32 and has no group known at start; every box
  // from 32 up is always built.
  for (int i = 0; i < FAV_LIMIT; i++) {
    if (i < FAV_ON_DEMAND && i >= favParam.count) continue;
    build(FAV_GRID.at(&favCheck[i], i));
  }
  // The third field after the id caps how many characters each numeric edit takes. 3 and 5 match
  // the upper limits 999 and 99999 that cmdEdits accepts for these values. chFake shares the y of
  // the first list-type radio and stands to its right.
  build({
      {&favAll, K_PUSH, "Select All", 545, 378, 90, 22, 781, F_NORMAL},
      {&favNone, K_PUSH, "Unselect All", 645, 378, 90, 22, 782, F_NORMAL},
      {&limitGroup, K_GROUP, MsgLang.limitsGrp, 15, 280, 510, 115, ID_GROUP},
      {&maxBouLabel, K_LABEL, MsgLang.maxBouLbl, 25, 300, 200, 16, ID_LABEL},
      {&maxBou, K_EDIT_NUM, nullptr, 230, 298, 60, 20, 783, F_SYSTEM, 3},
      {&maxCtvLabel, K_LABEL, MsgLang.maxTvLbl, 25, 300 + LIMIT_PITCH, 200, 16, ID_LABEL},
      {&maxCtv, K_EDIT_NUM, nullptr, 230, 298 + LIMIT_PITCH, 60, 20, 784, F_SYSTEM, 5},
      {&maxCraLabel, K_LABEL, MsgLang.maxRadioLbl, 25, 300 + 2 * LIMIT_PITCH, 200, 16, ID_LABEL},
      {&maxCra, K_EDIT_NUM, nullptr, 230, 298 + 2 * LIMIT_PITCH, 60, 20, 785, F_SYSTEM, 5},
      {&listGroup, K_GROUP, MsgLang.listTypeGrp, 15, 400, 510, 115, ID_GROUP},
      {&listType[0], K_RADIO_FIRST, MsgLang.listTypeCh, 25, 420, 200, 18, 786},
      {&chFake, K_CHECK, MsgLang.writeFakeChk, 240, 420, 200, 18, 789, F_BOLD},
      {&listType[1], K_RADIO, MsgLang.listTypeBSat, 25, 445, 200, 18, 787},
      {&listType[2], K_RADIO, MsgLang.listTypeFSat, 25, 470, 200, 18, 788},
      {&gTpGroup, K_GROUP, " Transponders ", 535, 410, 180, 55, ID_GROUP},
      {&gTpOf, K_CHECK, MsgLang.tpFeedChk, 545, 428, 165, 16, 793, F_BOLD},
      {&gTpS2, K_CHECK, "DVB-S2", 545, 445, 165, 16, 794, F_BOLD},
      {&gPcGroup, K_GROUP, " Parental Control ", 720, 410, 185, 55, ID_GROUP},
      {&gPc, K_CHECK, MsgLang.parentalChk, 730, 430, 170, 18, 795, F_BOLD},
      {&gHdGroup, K_GROUP, " HD / 3D / Radio ", 535, 470, 370, 45, ID_GROUP},
      {&gHd, K_CHECK, "HD", 545, 488, 60, 18, 790, F_BOLD},
      {&g3d, K_CHECK, "3D", 615, 488, 60, 18, 791, F_BOLD},
      {&gRad, K_CHECK, "Radio ", 685, 488, 70, 18, 792, F_BOLD},
  });
}

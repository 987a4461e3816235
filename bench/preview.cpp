// Building each preview of a full list (19,999 channels on 20 satellites, 4,999 transponders,
// bouquet runs with fake channels, 47 favourite groups, 19,999 memberships) through the headless
// tree view, and moving and deleting in it. Target: under 0.5 s per preview; moves and deletes
// linear in the list size.
#include <chrono>
#include <cstdio>
#include <cstring>

#include "core/codes.h"
#include "core/fnParam.h"
#include "core/lang.h"
#include "core/tables.h"
#include "platform/platform.h"
#include "tests/listRecords.h"
#include "ui/ListPreview.h"
#include "ui/TreeEdit.h"
#include "ui/uiGlobals.h"

namespace {

// The satellite and transponder loops below add SATS × TPS_PER_SAT = 20 × 249 = 4,980 transponder
// records.
constexpr int SATS = 20, TPS_PER_SAT = 249, BOUQUETS_PER_SAT = 12, CATEGORIES = 40;

// Rebuilds every global table from empty, so each call gives the same list.
void buildFullList() {
  std::memset(&chDB, 0, sizeof chDB);
  satDB.count = tpDB.count = chDB.count = favDB.count = chFavDB.count = 0;
  for (int s = 1; s <= SATS; s++) {
    char name[20], location[10];
    std::snprintf(name, sizeof name, "Satellite %d", s);
    std::snprintf(location, sizeof location, "%d.0E", s);
    listRecords::addSat(SATTYPE_SAT, 100 + s, 100 + s, name, location, 0);
    for (int t = 1; t <= TPS_PER_SAT; t++)
      listRecords::addTp(100 + s, 100 + s, t, 10700 + t * 8, 0, 27500, 0, 0, "0001", "0001", 0);
  }
  // Ceiling division spreads DBCH_SLOTS - 1 channels over the satellites; were that 19,999, perSat
  // would be 1,000 and the last satellite would stop short at the slot limit.
  int perSat = (DBCH_SLOTS - 1 + SATS - 1) / SATS;
  for (int s = 1; s <= SATS && chDB.count < DBCH_SLOTS - 1; s++) {
    int satKey = 100 + s;
    for (int i = 0; i < perSat && chDB.count < DBCH_SLOTS - 1; i++) {
      // Maps i = 0..perSat-1 onto bouquets 1..12 in equal runs; with perSat 1,000, i = 83 gives 1
      // + 996/1000 = 1 and i = 84 gives 1 + 1008/1000 = 2.
      int bouId = 1 + i * BOUQUETS_PER_SAT / perSat;
      bool runStart = i == 0 || bouId != 1 + (i - 1) * BOUQUETS_PER_SAT / perSat;
      // Each run start takes its slot for a fake channel named after the bouquet instead of a real
      // channel. The first run of the whole list, at count 0, gets none.
      if (runStart && chDB.count > 0) {
        char name[20];
        std::snprintf(name, sizeof name, "Bouquet %d", bouId);
        makeFakeChannel(chDB.item[++chDB.count], satKey, 1, bouId, name, 0);
        continue;
      }
      // Records are filled from index 1; slot 0 stays zeroed by the memset.
      T_dbChItem &c = chDB.item[++chDB.count];
      c.satKey = c.satId = satKey;
      c.stpId = 1 + i % TPS_PER_SAT;
      c.grpId = bouId;
      std::snprintf(c.grpName, sizeof c.grpName, "Bouquet %d", bouId);
      std::snprintf(c.chName, sizeof c.chName, "Channel %d", chDB.count);
      std::snprintf(c.sid, sizeof c.sid, "%04X", chDB.count);
      std::strcpy(c.vpid, "0200");
      std::strcpy(c.pmtPid, "0100");
      std::strcpy(c.audio[1].apid, "0280");
      c.catId = chDB.count % CATEGORIES;
      c.chType = i % 5 == 0 ? CH_RADIO : CH_TV;
      c.hd = i % 3 == 0;
      c.scrambled = i % 2;
    }
  }
  for (int g = 1; g < DBFAV_SLOTS; g++) {
    char name[20];
    std::snprintf(name, sizeof name, "Favourite %d", g);
    listRecords::addFavGroup(g, name);
  }
  // Real channels go round-robin into the favourite groups, 1 + j % groups, until the membership
  // table is full; fake ones are skipped.
  for (int j = 1; j <= chDB.count && chFavDB.count < DBCHFAV_SLOTS - 1; j++)
    if (!chDB.item[j].fake) listRecords::addFav(1 + j % (DBFAV_SLOTS - 1), j);
  bouIParam.count = 0;
  for (int b = 1; b <= BOUQUETS_PER_SAT; b++) {
    // count starts at 0, so ++count equals b, and the next line names the same entry.
    bouIParam.item[++bouIParam.count].bouId = b;
    std::snprintf(bouIParam.item[b].bouName, sizeof bouIParam.item[b].bouName, "Bouquet %d", b);
  }
  catParam.count = CATEGORIES;
  for (int c = 0; c < CATEGORIES; c++) {
    catParam.item[c].catId = c;
    std::snprintf(catParam.item[c].catName, sizeof catParam.item[c].catName, "Category %d", c);
  }
  Report = T_Report{};
  Report.favCh = chFavDB.count;
  Report.favGrp = favDB.count;
}

// Wall time of one call of F, on the steady clock.
template <typename F>
double seconds(F f) {
  auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Walks the siblings to the end; nullptr when PARENT has no child.
HTREEITEM lastChild(HWND tree, HTREEITEM parent) {
  HTREEITEM last = nullptr;
  for (HTREEITEM h = TreeView_GetChild(tree, parent); h; h = TreeView_GetNextSibling(tree, h)) last = h;
  return last;
}

}  // namespace

int main() {
  platform::reset();
  LangStruct lang{};
  setLang(&lang, LANG_ENGLISH, nullptr, nullptr);
  T_Widget widget{};
  HWND main = CreateWindowEx(0, WC_STATIC, "", WS_OVERLAPPEDWINDOW, 0, 0, 931, 645, nullptr, nullptr, nullptr, nullptr);
  HWND tree = CreateWindowEx(0, WC_TREEVIEW, "", WS_CHILD | WS_VISIBLE, 0, 0, 835, 450, main, nullptr, nullptr, nullptr);
  widget.hPreviewGroup = CreateWindowEx(0, WC_BUTTON, "", WS_CHILD, 0, 0, 9, 9, main, nullptr, nullptr, nullptr);
  widget.hStatusBar = CreateWindowEx(0, STATUSCLASSNAME, "", WS_CHILD, 0, 0, 9, 9, main, nullptr, nullptr, nullptr);
  T_FnPARAM fn = listRecords::globalParams();
  fn.MsgLang = &lang;
  fn.Widget = &widget;
  cfgParam.list = LIST_BOU_AS_CH;
  buildFullList();
  std::printf("list: %d satellites, %d transponders, %d channels, %d favourite groups, %d memberships\n", satDB.count,
              tpDB.count, chDB.count, favDB.count, chFavDB.count);
  const char *names[] = {"satellite with fake channels", "satellite", "favourite", "bouquet", "category"};
  bool ok = true;
  for (int p = PREVIEW_SAT_FAKE; p <= PREVIEW_CAT; p++) {
    double s = seconds([&] { showPreview(tree, &fn, p); });
    std::printf("preview %-30s %6.3f s, %u nodes%s\n", names[p], s, TreeView_GetCount(tree), s < 0.5 ? "" : "  SLOW");
    // Only the previews decide the exit status; the timed moves and deletes below are printed
    // only.
    ok = ok && s < 0.5;
  }
  // A channel moved over a whole group of the first satellite, in the satellite preview.
  showPreview(tree, &fn, PREVIEW_SAT_FAKE);
  HTREEITEM sat1 = TreeView_GetRoot(tree);
  HTREEITEM group = TreeView_GetNextSibling(tree, TreeView_GetChild(tree, sat1));
  double move = seconds([&] { TVmoveItem(tree, &fn, TreeView_GetChild(tree, group), lastChild(tree, group)); });
  std::printf("channel moved over its group (%s)          %6.3f s\n", "fake preview", move);
  double groupMove = seconds([&] {
    TVmoveGroupItem(tree, &fn, TreeView_GetChild(tree, sat1), lastChild(tree, sat1));
  });
  std::printf("first group moved to the satellite's end           %6.3f s\n", groupMove);
  // Compared afterwards: exactly one channel fewer means the delete happened.
  int before = chDB.count;
  double del = seconds([&] {
    HTREEITEM firstGroup = TreeView_GetChild(tree, TreeView_GetRoot(tree));
    // TVdeleteItem is given no item, so the selection made here names the one it deletes.
    TreeView_SelectItem(tree, TreeView_GetChild(tree, firstGroup));
    TVdeleteItem(tree, &fn);
  });
  std::printf("first channel deleted                              %6.3f s%s\n", del,
              chDB.count == before - 1 ? "" : "  NOT DELETED");
  showPreview(tree, &fn, PREVIEW_FAV);
  HTREEITEM fav1 = TreeView_GetRoot(tree);
  HTREEITEM lastFav = fav1;
  for (HTREEITEM h = fav1; h; h = TreeView_GetNextSibling(tree, h)) lastFav = h;
  double favGroups = seconds([&] { TVmoveGroupItem(tree, &fn, fav1, lastFav); });
  std::printf("favourite group moved over all groups              %6.3f s\n", favGroups);
  // The worst case of one level: every channel in one run of one satellite.
  for (int j = 1; j <= chDB.count; j++) {
    chDB.item[j].fake = 0;
    chDB.item[j].satKey = chDB.item[j].satId = 101;
    chDB.item[j].grpId = 1;
  }
  showPreview(tree, &fn, PREVIEW_SAT);
  sat1 = TreeView_GetRoot(tree);
  // Copied before the move; moving the first child over all siblings should leave its name on the
  // last record, or NOT MOVED is printed.
  T_dbChItem firstChannel = chDB.item[1];
  double longMove = seconds([&] { TVmoveItem(tree, &fn, TreeView_GetChild(tree, sat1), lastChild(tree, sat1)); });
  std::printf("channel moved over %d siblings                  %6.3f s%s\n", chDB.count, longMove,
              std::strcmp(chDB.item[chDB.count].chName, firstChannel.chName) == 0 ? "" : "  NOT MOVED");
  DestroyWindow(main);
  return ok ? 0 : 1;
}

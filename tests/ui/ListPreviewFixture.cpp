/*
 * Fills the global list tables with a fixed test list and gives the editor a real main window with
 * a tree view to work on. SetUp registers a window class whose procedure passes the tree's
 * notifications and the mouse messages to the editor's functions. It then creates the tree and the
 * labels and status bar the editor writes to, builds the list, and points the globals hTreeView,
 * pFnData and currPreview at the fixture. TearDown clears those globals again. ListBuilder appends
 * one record per call, so table records start at 1. treeShape and pointOf read the tree back as
 * text lines and as window points for tests and mouse messages.
 */
#include "ListPreviewFixture.h"

#include <cstdio>
#include <cstring>

#include "core/codes.h"
#include "core/tables.h"
#include "tests/listRecords.h"
#include "ui/ListPreview.h"
#include "ui/TreeEdit.h"
#include "ui/treeGlobals.h"
#include "ui/uiGlobals.h"

namespace {

using listRecords::put;

constexpr const char *editorClass = "PreviewTestMain";

// The routing of the program's main window.
LRESULT CALLBACK editorProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
  // Worked out again for each message, so switching to the category preview blocks Delete and
  // dragging at once. Capture changes are still handled in every preview.
  bool editable = currPreview != PREVIEW_CAT;
  switch (m) {
    case WM_NOTIFY: {
      auto *nm = (NMHDR *)lp;
      // A Delete key press on the tree reaches its parent only as a TVN_KEYDOWN notification. It
      // acts on the globals that SetUp sets.
      if (editable && nm->code == TVN_KEYDOWN && ((NMTVKEYDOWN *)lp)->wVKey == VK_DELETE)
        TVdeleteItem(hTreeView, pFnData);
      if (editable && nm->code == TVN_BEGINDRAG) Main_OnBeginDrag(hTreeView, (NMTREEVIEWA *)lp);
      return 0;
    }
    // A drag carries on through the main window's own mouse messages, whose coordinates are in the
    // main window's client area.
    case WM_MOUSEMOVE:
      if (editable) Main_OnMouseMove(h, hTreeView, GET_X_LPARAM(lp), GET_Y_LPARAM(lp));
      return 0;
    case WM_LBUTTONUP:
      if (editable) Main_OnLButtonUp(hTreeView, pFnData);
      return 0;
    case WM_CAPTURECHANGED:
      Main_OnCaptureChanged(hTreeView);
      return 0;
  }
  return DefWindowProc(h, m, wp, lp);
}

}  // namespace

// Zeroing leaves every count at 0, so the next appended record lands at index 1. LIST_BOU_AS_CH
// with chFake 1 is the setting under which the satellite button picks PREVIEW_SAT_FAKE.
void ListBuilder::clear() {
  std::memset(&satDB, 0, sizeof satDB);
  std::memset(&tpDB, 0, sizeof tpDB);
  std::memset(&chDB, 0, sizeof chDB);
  std::memset(&favDB, 0, sizeof favDB);
  std::memset(&chFavDB, 0, sizeof chFavDB);
  std::memset(&Report, 0, sizeof Report);
  std::memset(&bouIParam, 0, sizeof bouIParam);
  std::memset(&catParam, 0, sizeof catParam);
  cfgParam.list = LIST_BOU_AS_CH;
  cfgParam.chFake = 1;
}

int ListBuilder::sat(int type, int satKey, const char *name, const char *location) {
  listRecords::addSat(type, satKey, satKey, name, location, 0);
  return satDB.count;
}

int ListBuilder::tp(int satKey, int stpId, int frequency, int polarity, int sr, int fec, const char *nid,
                    const char *tid, int bandwidth) {
  listRecords::addTp(satKey, satKey, stpId, frequency, polarity, sr, fec, 0, nid, tid, 0, bandwidth);
  return tpDB.count;
}

int ListBuilder::ch(int satKey, int stpId, int grpId, const char *grpName, const char *name, const char *sid,
                    int catId, bool hd, bool scrambled, bool radio, bool d3) {
  // The count is pre-incremented, so item[0] is never written and the new record's index is the
  // returned count.
  T_dbChItem &c = chDB.item[++chDB.count];
  c.satKey = c.satId = satKey;
  c.stpId = stpId;
  c.grpId = grpId;
  put(c.grpName, grpName);
  put(c.chName, name);
  put(c.sid, sid);
  // Radio channels get a zero video PID and TV channels "0200". Node texts show this as vpid.
  put(c.vpid, radio ? "0000" : "0200");
  put(c.pmtPid, "0100");
  c.catId = catId;
  c.chType = radio ? CH_RADIO : CH_TV;
  c.hd = hd;
  c.d3 = d3;
  c.scrambled = scrambled;
  c.audioCount = 1;
  // The audio array is indexed from 1, like the tables.
  put(c.audio[1].apid, "0280");
  return chDB.count;
}

int ListBuilder::fake(int satKey, int stpId, int bouId, const char *bouName) {
  listRecords::addFake(satKey, stpId, bouId, bouName);
  return chDB.count;
}

int ListBuilder::fav(int favId, const char *name) {
  listRecords::addFavGroup(favId, name);
  return favDB.count;
}

int ListBuilder::member(int favId, int chIdx) {
  listRecords::addFav(favId, chIdx);
  return chFavDB.count;
}

// Rebuilds Report from nothing. A fake channel counts only as tvFake, whatever its type. For the
// test list this gives tv 9 (Fta 5, Cod 4, HD 4, 3D 1), tvFake 5 and radio 2 (Fta 1, Cod 1).
void ListBuilder::countReport() {
  T_Report &r = Report;
  r = T_Report{};
  r.satReal = satDB.count;
  r.tp = tpDB.count;
  for (int j = 1; j <= chDB.count; j++) {
    const T_dbChItem &c = chDB.item[j];
    if (c.fake) {
      r.tvFake++;
    } else if (c.chType == CH_RADIO) {
      r.radio++;
      (c.scrambled ? r.radioCod : r.radioFta)++;
    } else {
      r.tv++;
      (c.scrambled ? r.tvCod : r.tvFta)++;
      if (c.hd) r.tvHd++;
      if (c.d3) r.tv3d++;
    }
  }
  r.favGrp = favDB.count;
  r.favCh = chFavDB.count;
}

// Clears first, so tests can call it again to get a fresh list in the middle of a test.
void buildTestList() {
  ListBuilder b;
  b.clear();
  b.sat(SATTYPE_SAT, 130, "Hot Bird", "13.0E");
  b.sat(SATTYPE_SAT, 192, "Astra", "19.2E");
  b.sat(SATTYPE_DTT, 200, "DVB-T Lazio", "Lazio");
  b.tp(130, 1, 11034, POL_V, 27500, FEC_3_4, "013E", "2AF8");
  b.tp(130, 2, 11200, POL_H, 27500, FEC_5_6, "013E", "1B58");
  b.tp(192, 1, 11700, POL_H, 22000, FEC_2_3, "0001", "0403");
  b.tp(200, 1, 4820, 0, 0, 0, "217C", "0001", BW_7MHZ);
  // The Rai run on 130 has no fake channel before it. The satellite preview builds its group from
  // record 1's bouquet name.
  b.ch(130, 1, 11, "Rai", "Rai 1", "0D49", 1);
  b.ch(130, 1, 11, "Rai", "Rai 2", "0D4A", 1, true);
  b.ch(130, 2, 11, "Rai", "Radio 1", "0D4B", 0, false, false, true);
  b.fake(130, 2, 12, "Mediaset");
  b.ch(130, 2, 12, "Mediaset", "Canale 5", "1389", 1, false, true);
  b.ch(130, 2, 12, "Mediaset", "Italia 1", "138A", 2, true, true, false, true);
  b.ch(130, 2, 12, "Mediaset", "Rete 4", "138B", 1);
  // Removes the audio PID of the record just added (Rete 4), so its node text shows "apid1:none".
  chDB.item[chDB.count].audio[1].apid[0] = 0;
  b.ch(130, 2, 12, "Mediaset", "R101", "138C", 0, false, true, true);
  b.fake(130, 1, 13, "Sky");
  b.ch(130, 1, 13, "Sky", "Sky Sport", "2AF9", 2, true, true);
  b.fake(192, 1, 20, "Canal+");
  b.ch(192, 1, 20, "Canal+", "Canal+", "1F41", 2, false, true);
  b.fake(192, 1, 11, "Rai");
  b.ch(192, 1, 11, "Rai", "Rai 1", "0D49", 1);
  b.fake(200, 1, 30, "Rai DTT");
  b.ch(200, 1, 30, "Rai DTT", "Rai 1 HD", "0201", 1, true);
  b.fav(5, "Sport");
  b.fav(6, "News");
  b.fav(7, "Empty");
  // Entries are stored in call order, so Sport's members are not contiguous: entry 5 (Canal+)
  // comes after News's entries 3 and 4.
  b.member(5, 5);
  b.member(5, 10);
  b.member(6, 1);
  b.member(6, 2);
  b.member(5, 12);
  b.member(6, 14);
  b.member(6, 16);
  // Only the first column is read. Bouquet 99 has no channels, so the bouquet preview shows no
  // node for it.
  int bouquets[][2] = {{11, 0}, {12, 0}, {13, 0}, {20, 0}, {30, 0}, {99, 0}};
  const char *bouNames[] = {"Rai", "Mediaset", "Sky", "Canal+", "Rai DTT", "Empty"};
  for (size_t i = 0; i < 6; i++) {
    T_bouItem &bou = bouIParam.item[++bouIParam.count];
    bou.bouId = bouquets[i][0];
    put(bou.bouName, bouNames[i]);
  }
  const char *catNames[] = {"No category", "General", "Sport", "Kids"};
  // Unlike the other tables, categories start at index 0, with catId equal to the index.
  for (int c = 0; c < 4; c++) {
    catParam.item[c].catId = c;
    put(catParam.item[c].catName, catNames[c]);
  }
  catParam.count = 4;
  b.countReport();
}

std::vector<std::string> treeShape(const uitest::Driver &ui, HWND tree) {
  std::vector<std::string> out;
  for (const uitest::TreeRow &row : ui.treeRows(tree)) {
    std::string text = row.text;
    size_t ids = text.find(" sid:");
    // Cuts from " sid:" up to the last '[' and keeps the name and the index. For example, "Rai 1
    // sid:0D49 ... (13.0E ...) [0001]" becomes "Rai 1 [0001]".
    if (ids != std::string::npos) text = text.substr(0, ids) + " " + text.substr(text.rfind('['));
    // Each depth level adds two spaces of indent, and the image index goes at the end after " #".
    out.push_back(std::string((size_t)row.depth * 2, ' ') + text + " #" + std::to_string(row.image));
  }
  return out;
}

void PreviewTest::SetUp() {
  UiTest::SetUp();
  WNDCLASSEX wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = editorProc;
  wc.lpszClassName = editorClass;
  ASSERT_NE(RegisterClassEx(&wc), 0);
  main = CreateWindowEx(0, editorClass, "Ostravell", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 931, 645, nullptr,
                        nullptr, nullptr, nullptr);
  tree = CreateWindowEx(WS_EX_CLIENTEDGE, WC_TREEVIEW, "",
                        WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT, 40, 100, 835, 450,
                        main, nullptr, nullptr, nullptr);
  auto make = [this](const char *cls, DWORD style) {
    return CreateWindowEx(0, cls, "", WS_CHILD | WS_VISIBLE | style, 0, 0, 10, 10, main, nullptr, nullptr, nullptr);
  };
  widget.hMainWnd = main;
  widget.hTreeView = tree;
  widget.hStatusBar = make(STATUSCLASSNAME, 0);
  int edges[] = {80, -1};
  // Two parts: the first ends at 80 pixels and the second (-1) runs to the right edge. status(0)
  // and status(1) read them.
  SendMessage(widget.hStatusBar, SB_SETPARTS, 2, (LPARAM)edges);
  widget.hPreviewGroup = make(WC_BUTTON, BS_GROUPBOX);
  for (HWND *h : {&widget.hRepTv, &widget.hRepRadio, &widget.hRepFavGrp, &widget.hRepFavCh})
    *h = make(WC_STATIC, SS_LEFT);
  setLang(&lang, LANG_ENGLISH, nullptr, nullptr);
  buildTestList();
  // lang is set up before this point because fn only keeps pointers to the fixture's lang and
  // widget.
  fn = listRecords::globalParams();
  fn.MsgLang = &lang;
  fn.Widget = &widget;
  hTreeView = tree;
  pFnData = &fn;
  // Clears g_fDragging so that a drag left unfinished by an earlier test does not carry over.
  currPreview = PREVIEW_SAT_FAKE;
  g_fDragging = false;
}

void PreviewTest::TearDown() {
  // Clears the globals so they no longer point at fixture members once the test ends.
  pFnData = nullptr;
  hTreeView = nullptr;
  DestroyWindow(main);
  UiTest::TearDown();
}

void PreviewTest::expandAll() {
  for (const uitest::TreeRow &row : ui.treeRows(tree)) TreeView_Expand(tree, row.item, TVE_EXPAND);
}

std::vector<std::string> PreviewTest::chNames() const {
  std::vector<std::string> out;
  for (int j = 1; j <= chDB.count; j++) out.push_back(std::string(chDB.item[j].fake ? "*" : "") + chDB.item[j].chName);
  return out;
}

void PreviewTest::expectFavPointsRight() const {
  for (int k = 1; k <= chFavDB.count; k++) {
    const T_dbChFavItem &e = chFavDB.item[k];
    ASSERT_GE(e.chIdx, 0) << "entry " << k;
    ASSERT_LT(e.chIdx, chDB.count) << "entry " << k;
    // chIdx is stored from 0, so entry chIdx names record chIdx + 1. The asserts above keep that
    // record within 1..count.
    const T_dbChItem &c = chDB.item[e.chIdx + 1];
    EXPECT_TRUE(c.satKey == e.satKey && c.stpId == e.stpId && c.grpId == e.grpId && std::strcmp(c.sid, e.sid) == 0)
        << "entry " << k << " points to " << c.chName;
  }
}

bool PreviewTest::drag(const std::string &from, const std::string &to, int toNth) {
  expandAll();
  // Both nodes are looked up after expanding, so nodes below closed parents can be found and hit.
  HTREEITEM source = node(from), destination = node(to, toNth);
  EXPECT_TRUE(source && destination) << from << " / " << to;
  return ui.drag(tree, source, destination);
}

bool PreviewTest::dragInFreshList(const std::string &from, const std::string &to) {
  buildTestList();
  showSatPreviewChFake(tree, &fn);
  return drag(from, to);
}

std::vector<std::string> PreviewTest::rebuiltShape() {
  showPreview(tree, &fn, currPreview);
  return shape();
}

POINT PreviewTest::pointOf(HTREEITEM item) const {
  RECT rect{};
  std::memcpy(&rect, &item, sizeof item);  // TVM_GETITEMRECT takes the item in the rectangle
  EXPECT_TRUE(SendMessage(tree, TVM_GETITEMRECT, TRUE, (LPARAM)&rect));
  // A point 2 pixels inside the left edge, halfway down. With TRUE the rectangle covers only the
  // label, so the point lands on the text.
  POINT pt{rect.left + 2, (rect.top + rect.bottom) / 2};
  // Mapped to the main window's coordinates because editorProc, not the tree, gets these mouse
  // messages.
  MapWindowPoints(tree, main, &pt, 1);
  return pt;
}

void PreviewTest::mouseTo(UINT msg, HTREEITEM item) {
  POINT pt = pointOf(item);
  // Sent straight to the main window procedure, so no real mouse input is involved. MAKELPARAM
  // packs x low and y high, as GET_X_LPARAM and GET_Y_LPARAM unpack them.
  SendMessage(main, msg, 0, MAKELPARAM(pt.x, pt.y));
}

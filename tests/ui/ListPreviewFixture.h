// A small realistic list (two satellites and a DVB-T zone, transponders, bouquet runs with fake
// channels, favourites, categories) in the global list tables, a main window that routes the tree
// view's messages to the editor as the program's main window does, and readers of the tree.
#pragma once
#include <string>
#include <vector>

#include "core/fnParam.h"
#include "core/lang.h"
#include "platform/testing/uiTest.h"

// Builds list tables record by record.
struct ListBuilder {
  void clear();
  int sat(int type, int satKey, const char *name, const char *location);
  int tp(int satKey, int stpId, int frequency, int polarity, int sr, int fec, const char *nid, const char *tid,
         int bandwidth = 0);
  // A real channel; flags: hd, scrambled, radio, d3.
  int ch(int satKey, int stpId, int grpId, const char *grpName, const char *name, const char *sid, int catId,
         bool hd = false, bool scrambled = false, bool radio = false, bool d3 = false);
  int fake(int satKey, int stpId, int bouId, const char *bouName);
  int fav(int favId, const char *name);
  int member(int favId, int chIdx);
  // The counters of the tables as a download leaves them.
  void countReport();
};

// The list of the tests, record by record:
//  satDB  1 Hot Bird 130, 2 Astra 192, 3 DVB-T Lazio 200
//  chDB   1-3   Rai (130): Rai 1, Rai 2 (HD), Radio 1 (radio)       the list's first run, no fake
//         4-8   fake Mediaset (130), Canale 5 (cod), Italia 1 (cod HD 3D), Rete 4 (no audio), R101 (radio cod)
//         9-10  fake Sky (130), Sky Sport (cod HD)
//         11-12 fake Canal+ (192), Canal+ (cod)
//         13-14 fake Rai (192), Rai 1
//         15-16 fake Rai DTT (200), Rai 1 HD
//  favDB  1 Sport (5), 2 News (6), 3 Empty (7)
//  chFavDB 1 Sport/Canale 5, 2 Sport/Sky Sport, 3 News/Rai 1, 4 News/Rai 2, 5 Sport/Canal+,
//          6 News/Rai 1 (192), 7 News/Rai 1 HD
void buildTestList();

// One row of the tree as "<indent>name [index] #image": the channel name without its ids, or the
// whole text of a satellite, group, bouquet or category node.
std::vector<std::string> treeShape(const uitest::Driver &ui, HWND tree);

class PreviewTest : public uitest::UiTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::vector<std::string> shape() const { return treeShape(ui, tree); }
  // The node whose text contains `part` (nth match, depth first).
  HTREEITEM node(const std::string &part, int nth = 0) const { return ui.treeItem(tree, part, nth); }
  // Opens every node so that every node can be hit.
  void expandAll();
  // Drags the node holding `from` onto the node holding `to` through the driver (opens the tree).
  bool drag(const std::string &from, const std::string &to, int toNth = 0);
  // Builds the list and its satellite preview with fake channels afresh, then drags as above.
  bool dragInFreshList(const std::string &from, const std::string &to);
  // The tree as the preview builds it from the tables now (rebuilds the tree).
  std::vector<std::string> rebuiltShape();
  // The point of a node in the main window's client coordinates.
  POINT pointOf(HTREEITEM item) const;
  void mouseTo(UINT msg, HTREEITEM item);
  std::string text(HWND label) const { return ui.text(label); }
  std::string status(int part) const { return ui.statusText(widget.hStatusBar, part); }
  // The channel names of chDB records 1..count, "*" in front of fake channels.
  std::vector<std::string> chNames() const;
  // Every favourite entry's chIdx names a channel with the entry's keys.
  void expectFavPointsRight() const;

  HWND main = nullptr;
  HWND tree = nullptr;
  T_Widget widget{};
  T_FnPARAM fn{};
  LangStruct lang{};
};

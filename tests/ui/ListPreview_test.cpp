// The four previews of the list: node texts with their record index, images, levels and the
// caption of the preview group box.
#include <cstring>

#include "ListPreviewFixture.h"
#include "core/codes.h"
#include "core/tables.h"
#include "ui/ListPreview.h"
#include "ui/uiGlobals.h"

namespace {

using Shape = std::vector<std::string>;

class ListPreview : public PreviewTest {
 protected:
  // Builds one preview: it becomes the current one, names the group box and shows `expected`.
  void expectPreview(int (*show)(HWND, T_FnPARAM *), int preview, const char *caption, const Shape &expected) {
    show(tree, &fn);
    EXPECT_EQ(currPreview, preview);
    EXPECT_EQ(ui.text(widget.hPreviewGroup), caption);
    EXPECT_EQ(shape(), expected);
  }
};

TEST_F(ListPreview, SatellitesWithFakeChannelsAsGroups) {
  // The first run has no fake channel: its group is made from record 1's bouquet name.
  expectPreview(showSatPreviewChFake, PREVIEW_SAT_FAKE, lang.satellitesCap,
                Shape{
                  "13.0E Hot Bird #0",
                  "  @ Rai @ [130] #8",
                  "    Rai 1 [0001] #2",
                  "    Rai 2 [0002] #4",
                  "    Radio 1 [0003] #6",
                  "  @ Mediaset @ [130] #8",
                  "    Canale 5 [0005] #3",
                  "    Italia 1 [0006] #5",
                  "    Rete 4 [0007] #2",
                  "    R101 [0008] #7",
                  "  @ Sky @ [130] #8",
                  "    Sky Sport [000A] #5",
                  "19.2E Astra #0",
                  "  @ Canal+ @ [192] #8",
                  "    Canal+ [000C] #3",
                  "  @ Rai @ [192] #8",
                  "    Rai 1 [000E] #2",
                  "DVB-T Lazio #1",
                  "  @ Rai DTT @ [200] #8",
                  "    Rai 1 HD [0010] #4",
                });
  for (const uitest::TreeRow &row : ui.treeRows(tree)) {
    EXPECT_FALSE(row.expanded) << row.text;
    EXPECT_FALSE(row.selected) << row.text;
  }
}

// A run the download left without a fake channel (TV not wanted, or the TV limit reached) gets a
// group of its own, never one of another run or another satellite.
TEST_F(ListPreview, RunWithoutFakeChannelGetsItsOwnGroup) {
  // Drop the fake channels of Astra's two runs.
  std::memmove(&chDB.item[13], &chDB.item[14], sizeof(T_dbChItem) * 3);
  std::memmove(&chDB.item[11], &chDB.item[12], sizeof(T_dbChItem) * 4);
  chDB.count -= 2;
  showSatPreviewChFake(tree, &fn);
  Shape s = shape();
  Shape astra(s.begin() + 12, s.begin() + 17);
  EXPECT_EQ(astra, (Shape{"19.2E Astra #0", "  @ Canal+ @ [192] #8", "    Canal+ [000B] #3", "  @ Rai @ [192] #8",
                          "    Rai 1 [000C] #2"}));
}

TEST_F(ListPreview, SatellitesWithoutFakeChannels) {
  showSatPreviewNoChFake(tree, &fn);
  EXPECT_EQ(currPreview, PREVIEW_SAT);
  Shape s = shape();
  ASSERT_EQ(s.size(), 3u + 16u);
  EXPECT_EQ(s[0], "13.0E Hot Bird #0");
  EXPECT_EQ(s[4], "  @ Mediaset @ [0004] #2");  // the fake channel is a channel node here
  EXPECT_EQ(s[10], "  Sky Sport [000A] #5");
  EXPECT_EQ(s[11], "19.2E Astra #0");
  EXPECT_EQ(s[16], "DVB-T Lazio #1");
  EXPECT_EQ(s[18], "  Rai 1 HD [0010] #4");
}

// With the other list types a list satellite's name already holds group and location.
TEST_F(ListPreview, ListSatellitesShowTheirNameOnly) {
  cfgParam.list = LIST_BOU_AS_SAT;
  std::strcpy(satDB.item[1].name, "Rai 13.0E");
  showSatPreviewNoChFake(tree, &fn);
  EXPECT_EQ(ui.treeRows(tree).at(0).text, "Rai 13.0E");
}

TEST_F(ListPreview, NodeTexts) {
  currPreview = PREVIEW_SAT;
  char text[NODE_TEXT_LEN];
  struct Case {
    int sat, tp, favCh, rec, preview;
    const char *expected;
  } cases[] = {
      {1, 1, 0, 1, PREVIEW_SAT, "Rai 1 sid:0D49 vpid:0200 apid1:0280 pmt:0100 (13.0E 11034V27500 3/4 nid:013E tid:2AF8) [0001]"},
      {1, 2, 0, 7, PREVIEW_BOU, "Rete 4 sid:138B vpid:0200 apid1:none pmt:0100 (13.0E 11200H27500 5/6 nid:013E tid:1B58) [0007]"},
      {3, 4, 0, 16, PREVIEW_SAT, "Rai 1 HD sid:0201 vpid:0200 apid1:0280 pmt:0100 (Lazio 4820 7MHz nid:217C tid:0001) [0010]"},
      {1, 1, 2, 3, PREVIEW_FAV, "Rai 2 sid:0D4A vpid:0200 apid1:0280 pmt:0100 (13.0E 11034V27500 3/4 nid:013E tid:2AF8) [0002-0003]"},
      {1, 0, 0, 1, PREVIEW_SAT, "Rai 1 sid:0D49 vpid:0200 apid1:0280 pmt:0100 (13.0E) [0001]"},  // no transponder
  };
  for (const Case &c : cases) {
    currPreview = c.preview;
    getChInfo(&fn, c.sat, c.tp, c.favCh, c.rec, text);
    EXPECT_STREQ(text, c.expected);
  }
  chDB.item[255] = chDB.item[1];
  currPreview = PREVIEW_SAT;
  getChInfo(&fn, 1, 1, 0, 255, text);
  EXPECT_TRUE(std::strstr(text, "[00FF]") && text[std::strlen(text) - 1] == ']') << text;
  currPreview = PREVIEW_FAV;
  getChInfo(&fn, 1, 1, 255, 3, text);
  EXPECT_TRUE(std::strstr(text, "[00FF-0003]")) << text;
  // Codes outside the tables give empty texts.
  tpDB.item[1].polarity = 9;
  tpDB.item[1].fec = 12;
  currPreview = PREVIEW_SAT;
  getChInfo(&fn, 1, 1, 0, 1, text);
  EXPECT_TRUE(std::strstr(text, "(13.0E 1103427500  nid:013E")) << text;
}

TEST_F(ListPreview, FavouriteGroups) {
  expectPreview(showFavPreview, PREVIEW_FAV, lang.favoriteCap,
                Shape{
                  "Sport #9",
                  "  Canale 5 [0005-0001] #3",
                  "  Sky Sport [000A-0002] #5",
                  "  Canal+ [000C-0005] #3",
                  "News #9",
                  "  Rai 1 [0001-0003] #2",
                  "  Rai 2 [0002-0004] #4",
                  "  Rai 1 [000E-0006] #2",
                  "  Rai 1 HD [0010-0007] #4",
                  "Empty #9",
                });
  // The transponder of a member is looked up by its own satellite key.
  EXPECT_NE(ui.treeRows(tree).at(7).text.find("(19.2E 11700H22000 2/3"), std::string::npos);
}

TEST_F(ListPreview, FavouriteEntryWithoutChannelGetsNoNode) {
  std::strcpy(chFavDB.item[1].sid, "1389 ");  // no exact match
  showFavPreview(tree, &fn);
  EXPECT_EQ(shape().at(1), "  Sky Sport [000A-0002] #5");
}

TEST_F(ListPreview, Bouquets) {
  // Rai holds its runs of both satellites; the bouquet without channels has no node.
  expectPreview(showBouPreview, PREVIEW_BOU, lang.bouquetsCap,
                Shape{
                  "Rai #10",
                  "  Rai 1 [0001] #2",
                  "  Rai 2 [0002] #4",
                  "  Radio 1 [0003] #6",
                  "  Rai 1 [000E] #2",
                  "Mediaset #10",
                  "  Canale 5 [0005] #3",
                  "  Italia 1 [0006] #5",
                  "  Rete 4 [0007] #2",
                  "  R101 [0008] #7",
                  "Sky #10",
                  "  Sky Sport [000A] #5",
                  "Canal+ #10",
                  "  Canal+ [000C] #3",
                  "Rai DTT #10",
                  "  Rai 1 HD [0010] #4",
                });
  EXPECT_NE(ui.treeRows(tree).at(4).text.find("(19.2E 11700H"), std::string::npos);
}

// With favourite groups as satellites a channel's bouquet is its bouId.
TEST_F(ListPreview, BouquetsOfAFavouriteList) {
  cfgParam.list = LIST_FAV_AS_SAT;
  for (int j = 1; j <= chDB.count; j++) chDB.item[j].bouId = chDB.item[j].grpId == 11 ? 12 : 0;
  showBouPreview(tree, &fn);
  Shape s = shape();
  ASSERT_FALSE(s.empty());
  EXPECT_EQ(s[0], "Mediaset #10");
  EXPECT_EQ(s.size(), 5u);
}

TEST_F(ListPreview, Categories) {
  expectPreview(showCatPreview, PREVIEW_CAT, lang.categoriesCap,
                Shape{
                  "No category #11",
                  "  Radio 1 [0003] #6",
                  "  R101 [0008] #7",
                  "General #11",
                  "  Rai 1 [0001] #2",
                  "  Rai 2 [0002] #4",
                  "  Canale 5 [0005] #3",
                  "  Rete 4 [0007] #2",
                  "  Rai 1 [000E] #2",
                  "  Rai 1 HD [0010] #4",
                  "Sport #11",
                  "  Italia 1 [0006] #5",
                  "  Sky Sport [000A] #5",
                  "  Canal+ [000C] #3",
                });
}

TEST_F(ListPreview, SatelliteButtonChoosesByListTypeAndFakeChannels) {
  struct Case {
    int list, chFake, preview;
  } cases[] = {{LIST_BOU_AS_CH, 1, PREVIEW_SAT_FAKE},
               {LIST_BOU_AS_CH, 0, PREVIEW_SAT},
               {LIST_BOU_AS_SAT, 1, PREVIEW_SAT},
               {LIST_FAV_AS_SAT, 1, PREVIEW_SAT}};
  for (const Case &c : cases) {
    cfgParam.list = c.list;
    cfgParam.chFake = c.chFake;
    showPreviewOfButton(tree, &fn, ID_PREVIEW_SAT);
    EXPECT_EQ(currPreview, c.preview) << c.list << " " << c.chFake;
  }
}

TEST_F(ListPreview, NoJobYetBuildsNothing) {
  showFavPreview(tree, &fn);
  showSatPreviewChFake(tree, nullptr);
  EXPECT_EQ(currPreview, PREVIEW_FAV);
  EXPECT_FALSE(ui.treeRows(tree).empty());
}

}  // namespace

// The output-format radios: the stored format, the Enigma options and plug-in buttons they
// enable, the capacity panel, and the Enigma content radios.
#include <gtest/gtest.h>

#include "core/codes.h"
#include "core/tables.h"
#include "core/widgetTable.h"
#include "mainWindowFixture.h"
#include "ui/formatTable.h"

TEST(Formats, EachRadioStoresItsFormatAndShowsItsPanel) {
  inFreshProcess([] {
    MainWindow w({}, {"ostravell", "-exportTXT"}, "Export TXT");
    ASSERT_NE(w.main, nullptr);
    CppWnd &a = w.app;
    w.page(PAGE_GENERATE);
    for (int k = 0; k < FMT_COUNT; k++) {
      SCOPED_TRACE(formatInfo[k].caption);
      w.listReady();
      SendMessage(a.hProgGen, PBM_SETPOS, 60, 0);
      ASSERT_TRUE(w.click(a.file[k])) << w.ui.dump();
      EXPECT_EQ(cfgParam.file, k);
      EXPECT_EQ(w.text(a.capGroup), formatInfo[k].infoCaption);
      EXPECT_EQ(w.text(a.capTv), formatInfo[k].capacity[2]);
      EXPECT_EQ(w.text(a.capFavCh), formatInfo[k].capacity[5]);
      for (int i = 0; i < 3; i++) {
        EXPECT_EQ(w.enabled(a.e1Type[i]), k == FMT_ENIGMA1);
        EXPECT_EQ(w.enabled(a.e2Type[i]), k == FMT_ENIGMA2);
      }
      EXPECT_EQ(w.enabled(a.sendCfg), k == FMT_ENIGMA2) << "the fixture's folder is /etc/enigma2/";
      EXPECT_TRUE(Widget.cfgModified);
      EXPECT_EQ(w.ui.progress(a.hProgGen), 0);
      EXPECT_TRUE(w.listValid()) << "a format change keeps the list";
    }
    EXPECT_EQ(w.text(a.capGroup), " Export TXT List Info ");
  });
}

TEST(Formats, ContentRadiosStoreTheEnigmaContent) {
  inMainWindow([](MainWindow &w) {
    CppWnd &a = w.app;
    w.page(PAGE_GENERATE);
    ASSERT_TRUE(w.click(a.file[FMT_ENIGMA1]));
    for (int k : {CONTENT_BOU, CONTENT_FAV_BOU, CONTENT_FAV}) {
      w.listReady();
      ASSERT_TRUE(w.click(a.e1Type[k]));
      EXPECT_EQ(cfgParam.e1Type, k);
      EXPECT_TRUE(Widget.cfgModified);
      EXPECT_TRUE(w.listValid());
    }
    EXPECT_EQ(cfgParam.e2Type, CONTENT_BOU) << "the other content keeps its value";
    ASSERT_TRUE(w.click(a.file[FMT_ENIGMA2]));
    for (int k : {CONTENT_FAV_BOU, CONTENT_FAV}) {
      ASSERT_TRUE(w.click(a.e2Type[k]));
      EXPECT_EQ(cfgParam.e2Type, k);
    }
    EXPECT_TRUE(w.checked(a.e1Type[CONTENT_FAV])) << "the Enigma1 radios keep their state";
  });
}

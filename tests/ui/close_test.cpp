// Closing the main window: the question before changes are lost, the web page the last download
// asked for, and the exit code of the program.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/tables.h"
#include "core/widgetTable.h"
#include "platform/testing/driver.h"
#include "ui/Ostravell.h"
#include "ui/commandIds.h"
#include "mainWindowFixture.h"
#include "uiTestSupport.h"

namespace {

void prepareForum(int showForum) {
  cfgParam.showForum = showForum;
  strcpy(cfgParam.forumUrl1, "https://forum.example/one");
  strcpy(cfgParam.forumUrl2, "https://forum.example/two");
}

// The close box, or the menu item "Exit".
bool closeBy(uitest::Driver &ui, HWND main, bool menu) {
  return menu ? ui.chooseMenu(main, ID_EXIT) : ui.close(main);
}

}  // namespace

TEST(Close, WithoutChangesEndsAtOnceWithoutAWebPage) {
  for (bool menu : {false, true}) {
    inMainWindow([menu](MainWindow &w) {
      prepareForum(2);
      ASSERT_TRUE(closeBy(w.ui, w.main, menu));
      EXPECT_FALSE(IsWindow(w.main));
      EXPECT_TRUE(w.ui.quitPosted());
      EXPECT_EQ(w.ui.quitCode(), 0);
      EXPECT_TRUE(w.ui.messageBoxes().empty());
      EXPECT_TRUE(w.ui.shellRequests().empty());
    });
  }
}

TEST(Close, WithChangesAsksAndStaysOnNo) {
  for (bool menu : {false, true}) {
    inMainWindow([menu](MainWindow &w) {
      prepareForum(2);
      Widget.cfgModified = true;
      w.ui.answerMessageBox("Exit without saving?", IDNO);
      closeBy(w.ui, w.main, menu);
      EXPECT_TRUE(IsWindow(w.main)) << "answering No keeps the window";
      EXPECT_TRUE(Widget.cfgModified) << "and the changes";
      EXPECT_FALSE(w.ui.quitPosted());
      EXPECT_TRUE(w.ui.shellRequests().empty());
      auto boxes = w.ui.messageBoxes();
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].text, "The configuration has been changed.\r\nExit without saving?");
      EXPECT_EQ(boxes[0].caption, "Warning");
      EXPECT_EQ(boxes[0].owner, nullptr);
      EXPECT_EQ(boxes[0].type & MB_TYPEMASK, (UINT)MB_YESNO);
      EXPECT_EQ(boxes[0].type & MB_ICONMASK, (UINT)MB_ICONWARNING);

      w.ui.answerMessageBox("Exit without saving?", IDYES);
      closeBy(w.ui, w.main, menu);
      EXPECT_FALSE(IsWindow(w.main));
      EXPECT_TRUE(w.ui.quitPosted());
      EXPECT_EQ(w.ui.quitCode(), 0);
      auto shell = w.ui.shellRequests();
      ASSERT_EQ(shell.size(), 1u);
      EXPECT_EQ(shell[0].operation, "open");
      EXPECT_EQ(shell[0].file, "https://forum.example/two");
      EXPECT_EQ(shell[0].show, SW_SHOWNORMAL);
    });
  }
}

TEST(Close, ConfirmedCloseOpensThePageTheLastDownloadAskedFor) {
  struct Case {
    int showForum;
    const char *page;  // null: none
  } cases[] = {{0, nullptr}, {1, "https://forum.example/one"}, {2, "https://forum.example/two"},
               {3, nullptr}};
  for (const Case &c : cases) {
    inMainWindow([&c](MainWindow &w) {
      prepareForum(c.showForum);
      // The page on the way out is opened without a word, even when no program opens it.
      w.ui.failShellOpen(SE_ERR_NOASSOC);
      Widget.cfgModified = true;
      w.ui.answerMessageBox("Exit without saving?", IDYES);
      ASSERT_TRUE(w.ui.close(w.main));
      EXPECT_FALSE(IsWindow(w.main));
      EXPECT_EQ(w.ui.messageBoxes().size(), 1u);
      auto shell = w.ui.shellRequests();
      if (c.page == nullptr) {
        EXPECT_TRUE(shell.empty()) << "showForum " << c.showForum;
      } else {
        ASSERT_EQ(shell.size(), 1u);
        EXPECT_EQ(shell[0].file, c.page);
      }
    });
  }
}

// The whole run of the entry point: the window is built, the loop runs until the window is
// closed, and the program's exit code is 0.
TEST(Close, EntryPointReturnsZeroAfterTheLoopEnds) {
  inFreshProcess([] {
    WorkDir dir;
    TestHost host;
    bool ran = false;
    host.whenIdle([&ran] {
      ran = IsWindowVisible(App.hMainWnd);
      PostMessage(App.hMainWnd, WM_CLOSE, 0, 0);
    });
    setArgs({"ostravell"});
    EXPECT_EQ(WinMain(GetModuleHandle(nullptr), nullptr, (LPSTR) "", SW_SHOWMINIMIZED), 0);
    EXPECT_TRUE(ran) << "the loop ran with the window shown";
    EXPECT_FALSE(IsWindow(App.hMainWnd));
    EXPECT_TRUE(host.messageBoxes().empty());
  });
}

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
    inFreshProcess([menu] {
      WorkDir dir;
      uitest::Driver ui;
      setArgs({"ostravell"});
      HWND main = startMainWindow();
      ASSERT_NE(main, nullptr);
      prepareForum(2);
      ASSERT_TRUE(closeBy(ui, main, menu));
      EXPECT_FALSE(IsWindow(main));
      EXPECT_TRUE(ui.quitPosted());
      EXPECT_EQ(ui.quitCode(), 0);
      EXPECT_TRUE(ui.messageBoxes().empty());
      EXPECT_TRUE(ui.shellRequests().empty());
    });
  }
}

TEST(Close, WithChangesAsksAndStaysOnNo) {
  for (bool menu : {false, true}) {
    inFreshProcess([menu] {
      WorkDir dir;
      uitest::Driver ui;
      setArgs({"ostravell"});
      HWND main = startMainWindow();
      ASSERT_NE(main, nullptr);
      prepareForum(2);
      Widget.cfgModified = true;
      ui.answerMessageBox("Exit without saving?", IDNO);
      closeBy(ui, main, menu);
      EXPECT_TRUE(IsWindow(main)) << "answering No keeps the window";
      EXPECT_TRUE(Widget.cfgModified) << "and the changes";
      EXPECT_FALSE(ui.quitPosted());
      EXPECT_TRUE(ui.shellRequests().empty());
      auto boxes = ui.messageBoxes();
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].text, "The configuration has been changed.\r\nExit without saving?");
      EXPECT_EQ(boxes[0].caption, "Warning");
      EXPECT_EQ(boxes[0].owner, nullptr);
      EXPECT_EQ(boxes[0].type & MB_TYPEMASK, (UINT)MB_YESNO);
      EXPECT_EQ(boxes[0].type & MB_ICONMASK, (UINT)MB_ICONWARNING);

      ui.answerMessageBox("Exit without saving?", IDYES);
      closeBy(ui, main, menu);
      EXPECT_FALSE(IsWindow(main));
      EXPECT_TRUE(ui.quitPosted());
      EXPECT_EQ(ui.quitCode(), 0);
      auto shell = ui.shellRequests();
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
    inFreshProcess([&c] {
      WorkDir dir;
      uitest::Driver ui;
      setArgs({"ostravell"});
      HWND main = startMainWindow();
      ASSERT_NE(main, nullptr);
      prepareForum(c.showForum);
      Widget.cfgModified = true;
      ui.answerMessageBox("Exit without saving?", IDYES);
      ASSERT_TRUE(ui.close(main));
      EXPECT_FALSE(IsWindow(main));
      auto shell = ui.shellRequests();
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

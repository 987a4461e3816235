// The driver's own duties: waits that time out and unscripted dialogs fail the test with what
// the window shows, and the read-outs of the multi-line log.
#include <gtest/gtest-spi.h>

#include "fixture.h"

namespace {

class DriverTest : public LayerTest {};

TEST_F(DriverTest, TimedOutWaitFailsWithTheWindowContents) {
  HWND label = rec::makeControl(main, WC_STATIC, "Loading", 0, 190);
  // The wait has a 30 ms limit and a condition that never holds, so it times out. The failure
  // lists the controls with class, id, caption and visibility.
  ShowWindow(label, SW_HIDE);
  EXPECT_NONFATAL_FAILURE(ui.pumpUntil([] { return false; }, 30, "the job's end"),
                          "Static id=190 \"Loading\" hidden");
}

TEST_F(DriverTest, UnscriptedDialogsFailAndCancel) {
  char file[MAX_PATH] = "KVlistHNF-20260101.hnf";
  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.lpstrFile = file;
  ofn.nMaxFile = MAX_PATH;
  BOOL chosen = TRUE;
  // An unscripted save dialog fails with its initial file name, returns FALSE and leaves the
  // buffer as it was.
  EXPECT_NONFATAL_FAILURE(chosen = GetSaveFileNameA(&ofn), "KVlistHNF-20260101.hnf");
  EXPECT_FALSE(chosen);
  EXPECT_STREQ(file, "KVlistHNF-20260101.hnf");
  BROWSEINFOA bi{};
  bi.lpszTitle = "Choose Destination Folder:";
  // list starts non-null so that the check proves the call returned nullptr. The folder dialog's
  // failure quotes its title.
  LPITEMIDLIST list = (LPITEMIDLIST)1;
  EXPECT_NONFATAL_FAILURE(list = SHBrowseForFolderA(&bi), "Choose Destination Folder:");
  EXPECT_EQ(list, nullptr);
  ui.answerMessageBox("never shown", IDOK);
  // An answer that was scripted but never used fails with the string it was meant to match.
  EXPECT_NONFATAL_FAILURE(ui.expectAllAnswersUsed(), "never shown");
}

TEST_F(DriverTest, ReadOnlyLogGrowsFromCodeOnly) {
  HWND log = rec::makeControl(main, WC_EDIT, "", ES_MULTILINE | ES_READONLY | WS_VSCROLL, 993);
  for (const char *line : {"220 ready\r\n", "USER root\r\n"}) {
    int end = GetWindowTextLengthA(log);
    // A selection that starts and ends at the text length puts the caret at the end, so each
    // replacement appends a line. FALSE makes it not undoable.
    SendMessageA(log, EM_SETSEL, (WPARAM)end, end);
    SendMessageA(log, EM_REPLACESEL, FALSE, (LPARAM)line);
  }
  SendMessageA(log, WM_VSCROLL, SB_BOTTOM, 0);
  ui.type(log, "x");  // the user cannot type into it
  EXPECT_EQ(ui.text(log), "220 ready\r\nUSER root\r\n");
  // Two CRLFs give three lines, the last one empty after the final break.
  EXPECT_EQ(SendMessageA(log, EM_GETLINECOUNT, 0, 0), 3);
  EXPECT_EQ(rec::events, std::vector<std::string>{"command 993 256"});  // EN_SETFOCUS only
}

TEST_F(DriverTest, FindsControlsByIdCaptionAndClass) {
  HWND a = rec::makeControl(main, WC_BUTTON, "Open", BS_PUSHBUTTON, 983);
  HWND b = rec::makeControl(main, WC_BUTTON, "Open", BS_PUSHBUTTON, 985);
  // With index 1, byCaption returns the second "Open" in creation order.
  EXPECT_EQ(ui.byCaption("Open", 1), b);
  EXPECT_EQ(ui.byId(983), a);
  // "button" matches WC_BUTTON without regard to case. An unknown id gives nullptr.
  EXPECT_EQ(ui.byClass("button", 1), b);
  EXPECT_EQ(ui.byId(999), nullptr);
}

}  // namespace

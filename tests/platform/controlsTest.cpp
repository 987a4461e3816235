// Status bar, progress bar, tooltips, colours of static controls and the directory listing.
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "fixture.h"

namespace fs = std::filesystem;

namespace {

class ControlsTest : public LayerTest {};

TEST_F(ControlsTest, StatusBarPartsAndTexts) {
  HWND bar = rec::makeControl(main, STATUSCLASSNAME, "", SBARS_SIZEGRIP, 160);
  // A new bar has no part 1 until SB_SETPARTS makes two parts, so this text is refused.
  EXPECT_FALSE(SendMessageA(bar, SB_SETTEXTA, 1, (LPARAM) "too early"));
  // Each edge is the right end of a part. -1 stretches the last part to the bar's right edge.
  // statusParts returns the count and fills the vector with the same edges.
  int edges[] = {80, -1};
  ASSERT_TRUE(SendMessageA(bar, SB_SETPARTS, 2, (LPARAM)edges));
  SendMessageA(bar, SB_SETTEXTA, 0, (LPARAM) "Loading");
  SendMessageA(bar, SB_SETTEXTA, 1, (LPARAM) "C:/list/file.bin");
  EXPECT_EQ(ui.statusText(bar, 0), "Loading");
  EXPECT_EQ(ui.statusText(bar, 1), "C:/list/file.bin");
  std::vector<int> got;
  EXPECT_EQ(ui.statusParts(bar, &got), 2);
  EXPECT_EQ(got, (std::vector<int>{80, -1}));
  // An empty text is stored as empty; it does not keep the old path.
  SendMessageA(bar, SB_SETTEXTA, 1, (LPARAM) "");
  EXPECT_EQ(ui.statusText(bar, 1), "");
}

TEST_F(ControlsTest, ProgressStaysWithinItsRange) {
  HWND bar = rec::makeControl(main, PROGRESS_CLASS, "", 0, 171);
  // PBM_SETPOS returns the previous position: 0 the first time, then 40. The default range is 0 to
  // 100, so 150 is clamped to 100.
  EXPECT_EQ(SendMessageA(bar, PBM_SETPOS, 40, 0), 0);
  EXPECT_EQ(ui.progress(bar), 40);
  EXPECT_EQ(SendMessageA(bar, PBM_SETPOS, 150, 0), 40);
  EXPECT_EQ(ui.progress(bar), 100);
  // The cast value is read as the signed position -5 and clamped to the low end, 0.
  SendMessageA(bar, PBM_SETPOS, (WPARAM)-5, 0);
  EXPECT_EQ(ui.progress(bar), 0);
}

TEST_F(ControlsTest, TooltipTextsAreRetrievable) {
  HWND edit = rec::makeControl(main, WC_EDIT, "", ES_PASSWORD, 989);
  HWND tip = CreateWindowExA(0, TOOLTIPS_CLASS, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_BALLOON, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, main, nullptr, nullptr, nullptr);
  ASSERT_NE(tip, nullptr);
  TOOLINFO info{};
  // The oldest TOOLINFO size must be accepted. TTF_IDISHWND makes uId the tool's window handle,
  // which is looked up here by its id 989.
  info.cbSize = TTTOOLINFOA_V1_SIZE;
  info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  info.hwnd = main;
  info.uId = (UINT_PTR)GetDlgItem(main, 989);
  info.lpszText = (LPSTR) "Vu+ = (no pwd)\r\nAZBox = ...";
  SendMessageA(tip, TTM_SETMAXTIPWIDTH, 0, 290);
  EXPECT_TRUE(SendMessageA(tip, TTM_ADDTOOLA, 0, (LPARAM)&info));
  // The text comes back whole, line break included. main was never added as a tool, so its tooltip
  // is empty.
  EXPECT_EQ(ui.tooltip(edit), "Vu+ = (no pwd)\r\nAZBox = ...");
  EXPECT_EQ(platform::toolTipMaxWidth(tip), 290);
  EXPECT_EQ(ui.tooltip(main), "");
  DestroyWindow(main);  // owned tooltip windows go with their owner
  EXPECT_FALSE(IsWindow(tip));
}

// The brush is kept at file scope because colouringProc is a plain function that cannot capture.
// It returns the same brush for every control.
HBRUSH brush = nullptr;

// Every static-colour request gets the same background. The text colour is chosen by control id:
// 180 red, 190 navy. Any other id keeps the system text colour. All other messages go to
// DefWindowProcA.
LRESULT colouringProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_CTLCOLORSTATIC) {
    int id = GetDlgCtrlID((HWND)lParam);
    SetBkColor((HDC)wParam, RGB(255, 250, 245));
    if (id == 180) SetTextColor((HDC)wParam, RGB(255, 0, 0));
    if (id == 190) SetTextColor((HDC)wParam, RGB(0, 0, 128));
    return (LRESULT)brush;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

TEST_F(ControlsTest, StaticColoursAreRecordedPerControl) {
  brush = CreateSolidBrush(RGB(255, 250, 245));
  // From here on, main's messages reach colouringProc instead of its earlier procedure.
  SetWindowLongPtrA(main, GWLP_WNDPROC, (LONG_PTR)colouringProc);
  HWND group = rec::makeControl(main, WC_BUTTON, " Report ", BS_GROUPBOX, 180);
  HWND label = rec::makeControl(main, WC_STATIC, "Satelliti:", 0, 190);
  HWND check = rec::makeControl(main, WC_BUTTON, "HD", BS_AUTOCHECKBOX, 790);
  // The group box and the check box are buttons, yet like the label they ask for colours through
  // WM_CTLCOLORSTATIC, so all three are answered.
  platform::ControlColours g = ui.colours(group), l = ui.colours(label), c = ui.colours(check);
  EXPECT_EQ(g.text, RGB(255, 0, 0));
  EXPECT_EQ(l.text, RGB(0, 0, 128));
  EXPECT_EQ(c.text, 0u);  // unchanged system colour
  for (const auto &colours : {g, l, c}) {
    EXPECT_TRUE(colours.answered);
    EXPECT_EQ(colours.background, RGB(255, 250, 245));
    // This local brush shadows the global one.
    COLORREF brush = 0;
    ASSERT_TRUE(platform::brushColour(colours.brush, &brush));
    // A COLORREF holds 0x00BBGGRR. RGB(255, 250, 245) therefore reads 0xF5FAFF: blue 245 is F5,
    // green 250 is FA, red 255 is FF.
    EXPECT_EQ(brush, 0xF5FAFFu);
  }
}

TEST_F(ControlsTest, DirectoryListingIncludesHiddenFilesAndLeavesTheCurrentFolder) {
  fs::path dir = fs::temp_directory_path() / ("ovdir" + std::to_string(getpid()));
  fs::create_directories(dir / "sub");
  // fclose(fopen(..., "w")) creates each file empty.
  for (const char *name : {"lamedb", "bouquets.tv", ".hidden"}) fclose(fopen((dir / name).c_str(), "w"));
  HWND list = rec::makeControl(main, WC_LISTBOX, "", LBS_SORT | LBS_NOTIFY, 986);
  SendMessageA(list, LB_ADDSTRING, 0, (LPARAM) "stale");
  char before[MAX_PATH], after[MAX_PATH];
  GetCurrentDirectoryA(MAX_PATH, before);
  std::string folder = dir.string();
  std::vector<char> buffer(folder.begin(), folder.end());
  buffer.push_back(0);
  EXPECT_FALSE(platform::holdsPaths(list));
  // Without DDL_DIRECTORY the folder "sub" is not listed. The earlier "stale" entry is cleared, so
  // the list holds only the three files, in sorted order with ".hidden" first.
  EXPECT_TRUE(DlgDirListA(main, buffer.data(), 986, 0, DDL_HIDDEN | DDL_SYSTEM | DDL_ARCHIVE));
  EXPECT_EQ(ui.items(list), (std::vector<std::string>{".hidden", "bouquets.tv", "lamedb"}));
  EXPECT_TRUE(platform::holdsPaths(list)) << "the names are the file system's";
  EXPECT_STREQ(buffer.data(), folder.c_str());
  GetCurrentDirectoryA(MAX_PATH, after);
  EXPECT_STREQ(before, after);
  EXPECT_TRUE(rec::events.empty());
  // When a folder is missing at any depth, the call fails.
  std::string missing = (dir / "none" / "deeper").string();
  EXPECT_FALSE(DlgDirListA(main, missing.data(), 986, 0, DDL_HIDDEN));
  fs::remove_all(dir);
}

}  // namespace

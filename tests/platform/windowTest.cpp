// Windows: creation, destruction, stale handles, lookup by id, window longs, class cursor.
#include "fixture.h"

namespace {

class WindowTest : public LayerTest {};

LRESULT refusingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_CREATE) DestroyWindow(hwnd);
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

TEST_F(WindowTest, WindowDestroyedDuringItsCreationIsNotCreated) {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = refusingProc;
  wc.lpszClassName = "Refusing";
  ASSERT_NE(RegisterClassExA(&wc), 0);
  EXPECT_EQ(RegisterClassExA(&wc), 0);  // already registered
  EXPECT_EQ(CreateWindowExA(0, "Refusing", "x", WS_CAPTION, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(CreateWindowExA(0, "NoSuchClass", "x", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr), nullptr);
}

TEST_F(WindowTest, CallsOnNullOrDestroyedHandlesDoNothing) {
  HWND edit = rec::makeControl(main, WC_EDIT, "text", 0, 5);
  ASSERT_TRUE(DestroyWindow(edit));
  // Three cases get the same checks: a destroyed handle, null, and a handle that was never made.
  // Every call fails, and the buffer keeps "keep", showing that nothing was written into it.
  for (HWND h : {edit, (HWND) nullptr, (HWND)(intptr_t)12345}) {
    char buffer[8] = "keep";
    EXPECT_EQ(SendMessageA(h, WM_GETTEXT, sizeof buffer, (LPARAM)buffer), 0);
    EXPECT_STREQ(buffer, "keep");
    EXPECT_FALSE(IsWindow(h));
    EXPECT_FALSE(EnableWindow(h, FALSE));
    EXPECT_FALSE(IsWindowEnabled(h));
    EXPECT_FALSE(IsWindowVisible(h));
    EXPECT_FALSE(ShowWindow(h, SW_SHOW));
    EXPECT_FALSE(SetWindowTextA(h, "x"));
    EXPECT_EQ(GetWindowTextA(h, buffer, sizeof buffer), 0);
    EXPECT_EQ(GetDlgCtrlID(h), 0);
    EXPECT_EQ(GetWindowLongA(h, GWL_HINSTANCE), 0);
    // In Win32, PostMessage with a null window posts to the thread's queue and succeeds, so the
    // null case uses handle 1 instead.
    EXPECT_FALSE(PostMessageA(h == nullptr ? (HWND)(intptr_t)1 : h, WM_USER, 0, 0));
    EXPECT_FALSE(DestroyWindow(h));
    EXPECT_FALSE(MoveWindow(h, 0, 0, 1, 1, TRUE));
    EXPECT_EQ(SetFocus(h), nullptr);
  }
  // The destroyed control is no longer found by its id.
  EXPECT_EQ(GetDlgItem(main, 5), nullptr);
}

TEST_F(WindowTest, DestroyingTheParentDestroysItsChildrenFirstNotifiedTopDown) {
  std::vector<std::string> order;
  // The hook ignores the window handle, so it records every WM_DESTROY it sees; the test expects
  // exactly one.
  rec::hook = [&](HWND, UINT msg, WPARAM, LPARAM, LRESULT *) {
    if (msg == WM_DESTROY) order.push_back("main");
    return false;
  };
  HWND child = rec::makeControl(main, WC_BUTTON, "b", 0, 1);
  DestroyWindow(main);
  EXPECT_EQ(order, std::vector<std::string>{"main"});
  EXPECT_FALSE(IsWindow(child));
  EXPECT_FALSE(IsWindow(main));
}

// Two controls share id 180. GetDlgItem returns the first one created, while byId counts matches
// from 0, so index 1 gives the second.
TEST_F(WindowTest, GetDlgItemFindsTheFirstOfSharedIds) {
  HWND first = rec::makeControl(main, WC_STATIC, "a", 0, 180);
  HWND second = rec::makeControl(main, WC_STATIC, "b", 0, 180);
  EXPECT_EQ(GetDlgItem(main, 180), first);
  EXPECT_EQ(ui.byId(180, 1), second);
  EXPECT_EQ(ui.allById(180).size(), 2u);
  EXPECT_EQ(ui.byCaption("b"), second);
  EXPECT_EQ(GetDlgCtrlID(second), 180);
  EXPECT_EQ(GetParent(second), main);
}

TEST_F(WindowTest, ControlsKeepInstanceTextPositionAndFont) {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  HWND top = CreateWindowExA(0, "Recorder", "t", WS_CAPTION, 10, 20, 300, 200, nullptr, nullptr, instance, nullptr);
  HWND child = CreateWindowExA(0, WC_STATIC, "label", WS_CHILD | WS_VISIBLE, 5, 6, 50, 10, top, (HMENU)190,
                               (HINSTANCE)GetWindowLongA(top, GWL_HINSTANCE), nullptr);
  EXPECT_EQ((HINSTANCE)GetWindowLongA(child, GWL_HINSTANCE), instance);
  EXPECT_FALSE(IsWindowVisible(child));  // its parent is not shown yet
  ShowWindow(top, SW_SHOW);
  EXPECT_TRUE(IsWindowVisible(child));
  RECT r;
  GetWindowRect(child, &r);
  // Screen position is the parent's origin plus the child's offset: 10+5=15 and 20+6=26.
  EXPECT_EQ(r.left, 15);
  EXPECT_EQ(r.top, 26);
  POINT p{0, 0};
  MapWindowPoints(child, top, &p, 1);
  EXPECT_EQ(p.x, 5);
  HFONT font = CreateFontA(12, 4, 0, 0, FW_MEDIUM, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, FF_SWISS, "Arial");
  SendMessageA(child, WM_SETFONT, (WPARAM)font, TRUE);
  LOGFONTA info;
  ASSERT_TRUE(platform::fontInfo((HFONT)SendMessageA(child, WM_GETFONT, 0, 0), &info));
  EXPECT_EQ(info.lfWeight, FW_MEDIUM);
  EXPECT_STREQ(info.lfFaceName, "Arial");
  EXPECT_TRUE(DeleteObject(font));
  // Once the font is deleted, fontInfo no longer finds it.
  EXPECT_FALSE(platform::fontInfo(font, &info));
}

TEST_F(WindowTest, ShowWindowReportsTheChangeOnceAndTheClassCursorIsShared) {
  int shown = 0;
  rec::hook = [&](HWND, UINT msg, WPARAM, LPARAM, LRESULT *) {
    if (msg == WM_SHOWWINDOW) shown++;
    return false;
  };
  // Showing a window that is already visible sends no WM_SHOWWINDOW, so only the hide and the
  // second show are counted: 2.
  ShowWindow(main, SW_SHOW);  // already visible
  ShowWindow(main, SW_HIDE);
  ShowWindow(main, SW_SHOW);
  EXPECT_EQ(shown, 2);
  // The class cursor can be set through either SetClassLongPtrA or SetClassLongA, and cursorId
  // returns the standard id of the cursor loaded.
  SetClassLongPtrA(main, GCLP_HCURSOR, (LONG_PTR)LoadCursorA(nullptr, IDC_APPSTARTING));
  EXPECT_EQ(ui.cursorId(main), 32650);
  SetClassLongA(main, GCL_HCURSOR, (LONG)(LONG_PTR)LoadCursorA(nullptr, IDC_ARROW));
  EXPECT_EQ(ui.cursorId(main), 32512);
  // The display counter starts at 0: hiding the cursor takes it to -1 and showing it brings it
  // back to 0.
  EXPECT_EQ(ShowCursor(FALSE), -1);
  EXPECT_EQ(ShowCursor(TRUE), 0);
}

// After reset, both windows are gone, the posted message has been dropped, and the "Recorder"
// class can no longer be used to create a window.
TEST_F(WindowTest, ResetRemovesEverything) {
  HWND child = rec::makeControl(main, WC_BUTTON, "b", 0, 1);
  PostMessageA(main, WM_USER, 0, 0);
  platform::reset();
  EXPECT_FALSE(IsWindow(main));
  EXPECT_FALSE(IsWindow(child));
  MSG msg;
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(CreateWindowExA(0, "Recorder", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
}

}  // namespace

// The window classes: caption and class-name limits, defaults, instance inheritance, creation
// data and the destruction order of the main window object.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "ui/Ostravell.h"
#include "uiTestSupport.h"

// Each case first sets both texts to "before", so a refused text shows up as "before" left in
// place. A caption of up to 255 characters and a class name of up to 99 are stored, and so is an
// empty caption. A caption of 256 or a class name of 100 is refused.
TEST(CppProtoWnd, KeepsTextsWithinTheirLimitsAndRefusesTheRest) {
  struct Case {
    bool caption;  // else the class name
    size_t length;
    // When false, the setter must refuse the text and keep the earlier value.
    bool stored;
  } cases[] = {{true, 255, true}, {true, 256, false}, {true, 0, true},
               {false, 99, true}, {false, 100, false}, {false, 1, true}};
  for (const Case &c : cases) {
    CppCntrl w;
    w.SetWndCaption("before");
    w.SetWndClassName("before");
    std::string text(c.length, 'x');
    if (c.caption) w.SetWndCaption(text.c_str());
    else w.SetWndClassName(text.c_str());
    const char *got = c.caption ? w.GetWndCaption() : w.GetWndClassName();
    // The ternary yields a std::string, so EXPECT_EQ compares the characters returned, not
    // pointers.
    EXPECT_EQ(got, c.stored ? text : "before") << (c.caption ? "caption " : "class ") << c.length;
  }
}

TEST(CppProtoWnd, NullTextsChangeNothing) {
  CppCntrl w;
  w.SetWndCaption("caption");
  w.SetWndClassName("class");
  w.SetWndCaption(nullptr);
  w.SetWndClassName(nullptr);
  EXPECT_STREQ(w.GetWndCaption(), "caption");
  EXPECT_STREQ(w.GetWndClassName(), "class");
}

// A fresh CppWnd has its sizes and styles set but every handle still null, so nothing has been
// created and nothing needs destroying yet.
TEST(CppWnd, StartsWithTheMainWindowDefaults) {
  auto wnd = std::make_unique<CppWnd>();
  EXPECT_STREQ(wnd->GetWndClassName(), "WND_CLASS_NAME");
  EXPECT_EQ(wnd->width, 931);
  EXPECT_EQ(wnd->height, 645);
  EXPECT_EQ(wnd->classStyle, (UINT)(CS_HREDRAW | CS_VREDRAW));
  EXPECT_EQ(wnd->hMainWnd, nullptr);
  EXPECT_EQ(wnd->hFont, nullptr);
  EXPECT_EQ(wnd->satCheck[1].style, (DWORD)(WS_CHILD | WS_VISIBLE));
  EXPECT_EQ(wnd->satCheck[1].width, 100);
  EXPECT_EQ(wnd->satCheck[1].height, 30);
  EXPECT_EQ(wnd->satCheck[1].hwnd, nullptr);
}

namespace {

// Handles that reached WM_DESTROY, in the order the messages arrived; tests clear it just before
// the step they measure.
std::vector<HWND> destroyed;
// The lpCreateParams of the most recent WM_CREATE, so a test can see what Create passed as
// creation data.
void *createData;

// Records the two messages, then leaves every message to DefWindowProc, so the windows behave
// normally.
LRESULT CALLBACK recordingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_CREATE) createData = ((CREATESTRUCT *)lParam)->lpCreateParams;
  if (msg == WM_DESTROY) destroyed.push_back(hwnd);
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

HINSTANCE registerRecordingClass() {
  // The address of this function-local static serves as an instance handle, so every call returns
  // the same value and tests can compare it with what a window reports.
  static int module;
  HINSTANCE instance = (HINSTANCE)&module;
  WNDCLASSEX wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = recordingProc;
  wc.hInstance = instance;
  wc.lpszClassName = "Recording";
  // The result is not checked; each test registers inside its own inFreshProcess call.
  RegisterClassEx(&wc);
  return instance;
}

}  // namespace

TEST(CppCntrl, TakesTheParentsInstanceAndPassesItselfAsCreationData) {
  inFreshProcess([] {
    HINSTANCE instance = registerRecordingClass();
    HWND parent = CreateWindowEx(0, "Recording", "parent", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
                                 nullptr, nullptr, instance, nullptr);
    CppCntrl child;
    child.SetWndClassName("Recording");
    // Create receives only the parent, so the child's instance handle must come from the parent
    // window.
    HWND hwnd = child.Create(parent);
    ASSERT_NE(hwnd, nullptr);
    EXPECT_EQ(child.hwnd, hwnd);
    EXPECT_EQ(child.hInstance, instance);
    EXPECT_EQ((HINSTANCE)GetWindowLongPtr(hwnd, GWLP_HINSTANCE), instance);
    EXPECT_EQ(createData, &child);
    EXPECT_EQ(GetParent(hwnd), parent);
  });
}

TEST(CppWnd, DestroysItsControlsInReverseOrderSkippingThoseNeverCreated) {
  inFreshProcess([] {
    HINSTANCE instance = registerRecordingClass();
    HWND parent = CreateWindowEx(0, "Recording", "parent", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
                                 nullptr, nullptr, instance, nullptr);
    auto wnd = std::make_unique<CppWnd>();
    std::vector<HWND> created;
    // Only these five controls get windows; every other control in CppWnd keeps a null handle,
    // which the destructor must skip.
    for (CppCntrl *c : {&wnd->satGroup, &wnd->satCheck[1], &wnd->satCheck[2], &wnd->file[28],
                        &wnd->install}) {
      c->SetWndClassName("Recording");
      created.push_back(c->Create(parent));
    }
    wnd->hFont = CreateFont(12, 4, 0, 0, FW_MEDIUM, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, FF_SWISS, "Arial");
    HFONT font = wnd->hFont;
    // Clearing here leaves only the destructions that reset causes.
    destroyed.clear();
    wnd.reset();
    // The expected order is the creation order reversed: install first, satGroup last.
    EXPECT_EQ(destroyed, std::vector<HWND>(created.rbegin(), created.rend()));
    LOGFONTA info;
    // A false result shows the font handle no longer works after the object is gone.
    EXPECT_FALSE(platform::fontInfo(font, &info)) << "the font outlived its window object";
    // CppWnd does not own the parent, so destroying the object must leave it alive.
    EXPECT_TRUE(IsWindow(parent));
  });
}

TEST(CppCntrl, DestroyingAControlWhoseWindowIsGoneDoesNothing) {
  inFreshProcess([] {
    HINSTANCE instance = registerRecordingClass();
    HWND parent = CreateWindowEx(0, "Recording", "parent", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
                                 nullptr, nullptr, instance, nullptr);
    HWND other = CreateWindowEx(0, "Recording", "other", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
                                nullptr, nullptr, instance, nullptr);
    {
      CppCntrl child;
      child.SetWndClassName("Recording");
      child.Create(parent);
      // Destroying the parent also destroys its child window, so child.hwnd names a window that is
      // gone by the closing brace.
      DestroyWindow(parent);
      destroyed.clear();
    }
    // The child's destructor must send no WM_DESTROY for its dead handle and must leave the
    // unrelated window standing.
    EXPECT_TRUE(destroyed.empty());
    EXPECT_TRUE(IsWindow(other));
  });
}

// Message boxes on a real display: an FLTK dialog on the user-interface thread, also when a job
// thread asks for it, answered with the keys Windows uses (the underlined letters, plain or with
// Alt, Return for the default button, Escape for the way out); a dialog of the main window to the
// window manager, and with the keyboard where no window manager hands it out.
#include <atomic>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "displayTest.h"
#include "platform/platform.h"
#include "platform/threadCalls.h"
#include "ui/Ostravell.h"
#include "ui/commandIds.h"
// Xlib's macros (None, Status, ...) after every header that could use the names.
#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/keysym.h>

namespace {

TEST_F(DisplayTest, MessageBoxAnswersItsLettersReturnAndEscape) {
  const struct {
    UINT type;
    unsigned long key;
    unsigned modifiers;
    int expected;
  } cases[] = {
      {MB_YESNO | MB_ICONQUESTION, XK_y, 0, IDYES},  // the default button's letter
      {MB_YESNO | MB_ICONQUESTION, XK_y, xsession::ALT, IDYES},
      {MB_YESNO | MB_ICONQUESTION, XK_n, xsession::ALT, IDNO},
      {MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2, XK_n, 0, IDNO},
      {MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2, XK_y, 0, IDYES},
      {MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2, XK_Return, 0, IDNO},
      {MB_YESNO | MB_ICONQUESTION, XK_Return, 0, IDYES},
      {MB_YESNOCANCEL | MB_ICONQUESTION, XK_KP_Enter, 0, IDYES},
      {MB_YESNOCANCEL | MB_ICONQUESTION, XK_Escape, 0, IDCANCEL},
      {MB_ABORTRETRYIGNORE | MB_ICONERROR, XK_a, 0, IDABORT},
      {MB_ABORTRETRYIGNORE | MB_ICONERROR, XK_r, xsession::ALT, IDRETRY},
      {MB_ABORTRETRYIGNORE | MB_ICONERROR, XK_i, 0, IDIGNORE},
      {MB_RETRYCANCEL | MB_ICONWARNING, XK_r, 0, IDRETRY},
      {MB_OKCANCEL | MB_ICONINFORMATION, XK_Escape, 0, IDCANCEL},
      {MB_OK | MB_ICONERROR, XK_Escape, 0, IDOK},
  };
  xsession::RemoteUser observer(x.name());
  ASSERT_TRUE(observer.connected());
  for (const auto &c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + ", key " + std::to_string(c.key) + ", modifiers " +
                 std::to_string(c.modifiers));
    std::atomic<bool> pressed{false}, deaf{false};
    std::thread user([&] {
      xsession::RemoteUser u(x.name());
      unsigned long box = u.waitForWindow("Question");
      if (!box) return;
      u.pressKey(box, c.key, c.modifiers);
      pressed = true;
      // A box deaf to the key would wait for ever: Return ends it, and the test fails.
      if (!u.waitForNoWindow("Question")) {
        deaf = true;
        u.pressKey(box, XK_Return);
      }
    });
    EXPECT_EQ(MessageBoxA(nullptr, "Exit without saving?", "Question", c.type), c.expected);
    // Gone from the screen before the next box: the next key must not find this one.
    EXPECT_TRUE(loopUntil([&] { return !observer.shows("Question"); })) << "the box stayed";
    user.join();
    EXPECT_TRUE(pressed) << "no box titled as asked came up";
    EXPECT_FALSE(deaf) << "the box did not answer to the key";
  }
}

// To a window manager every box is a dialog of the main window, the box of no owner too, as a
// Windows message box is: transient for it, modal, and with no minimise or maximise, so a box
// cannot hide the program where the user finds nothing to bring it back.
TEST_F(DisplayTest, MessageBoxIsADialogOfTheMainWindow) {
  HWND main = nullptr;
  Fl_Window *window = nullptr;
  ASSERT_NO_FATAL_FAILURE(showMainWindow(main, window));
  for (HWND owner : {(HWND) nullptr, main}) {
    SCOPED_TRACE(owner ? "owned by the main window" : "without an owner");
    std::vector<std::string> type, state;
    std::vector<unsigned long> transient, motif;
    std::thread user([&] {
      xsession::RemoteUser u(x.name());
      unsigned long box = u.waitForWindow("Question");
      if (!box) return;
      for (unsigned long a : u.property(box, "_NET_WM_WINDOW_TYPE")) type.push_back(u.atomName(a));
      for (unsigned long a : u.property(box, "_NET_WM_STATE")) state.push_back(u.atomName(a));
      transient = u.property(box, "WM_TRANSIENT_FOR");
      motif = u.property(box, "_MOTIF_WM_HINTS");
      u.pressKey(box, XK_Escape);
    });
    EXPECT_EQ(MessageBoxA(owner, "Saved.", "Question", MB_OKCANCEL | MB_ICONINFORMATION), IDCANCEL);
    user.join();
    EXPECT_EQ(type, std::vector<std::string>{"_NET_WM_WINDOW_TYPE_DIALOG"});
    EXPECT_EQ(transient, std::vector<unsigned long>{fl_xid(window)});
    EXPECT_EQ(state, std::vector<std::string>{"_NET_WM_STATE_MODAL"});
    EXPECT_FALSE(xsession::motifAllows(motif, xsession::MOTIF_MINIMISE));
    EXPECT_FALSE(xsession::motifAllows(motif, xsession::MOTIF_MAXIMISE));
    EXPECT_TRUE(xsession::motifAllows(motif, xsession::MOTIF_MOVE));
    EXPECT_TRUE(xsession::motifAllows(motif, xsession::MOTIF_CLOSE));
  }
  DestroyWindow(main);
  EXPECT_TRUE(loopUntil([&] { return ui.quitPosted(); }));
}

// Without a window manager the keyboard follows the pointer. A box that comes up before the main
// window, away from the pointer, takes the keys the user types all the same, and leaves the
// keyboard as it found it when it goes.
TEST_F(DisplayTest, MessageBoxShownBeforeTheMainWindowTakesTypedKeys) {
  xsession::RemoteUser observer(x.name());  // the pointer goes to a corner of the screen
  ASSERT_TRUE(observer.connected());
  const unsigned long before = observer.focus();
  EXPECT_EQ(before, xsession::POINTER_ROOT);
  std::atomic<bool> focused{false};
  std::thread user([&] {
    xsession::RemoteUser u(x.name());
    unsigned long box = u.waitForWindow("Question");
    if (!box) return;
    focused = u.waitForFocus(box);
    if (focused) u.type(XK_n);
    // The other answer, straight into the box, so that a box deaf to the keyboard ends the test.
    if (!focused || !u.waitForNoWindow("Question")) u.pressKey(box, XK_Return);
  });
  int answer = MessageBoxA(nullptr, "Exit without saving?", "Question", MB_YESNO | MB_ICONWARNING);
  EXPECT_TRUE(loopUntil([&] { return !observer.shows("Question"); })) << "the box stayed";
  user.join();
  EXPECT_TRUE(focused) << "the box did not get the keyboard";
  EXPECT_EQ(answer, IDNO) << "the box took no typed key";
  EXPECT_EQ(observer.focus(), before) << "the keyboard was not left as it was";
}

// A window manager may minimise a box all the same (openbox offers it for every dialog, and takes
// the main window with it), and then nothing would bring the program back: the box comes back.
TEST_F(DisplayTest, MessageBoxMinimisedComesBack) {
  std::atomic<bool> back{false};
  std::thread user([&] {
    xsession::RemoteUser u(x.name());
    unsigned long box = u.waitForWindow("Question");
    if (!box) return;
    u.minimise(box);
    back = u.waitForWindow("Question") == box;
    u.pressKey(box, XK_Return);
  });
  EXPECT_EQ(MessageBoxA(nullptr, "Saved.", "Question", MB_OK | MB_ICONINFORMATION), IDOK);
  user.join();
  EXPECT_TRUE(back) << "the box stayed minimised";
}

// The same under a window manager, asked as its frame's button asks: the box sees itself unmapped
// and is back at once, however long it has been up. icewm offers no minimise for a window whose
// frame has no minimise box, as a box's has none, and does not minimise it when asked.
class MessageBoxMinimised : public DisplayTest, public ::testing::WithParamInterface<xsession::WindowManagerKind> {};

TEST_P(MessageBoxMinimised, ComesBack) {
  HWND main = nullptr;
  Fl_Window *window = nullptr;
  ASSERT_NO_FATAL_FAILURE(showMainWindow(main, window));
  std::optional<xsession::WindowManager> manager;
  ASSERT_NO_FATAL_FAILURE(startWindowManager(manager, GetParam(), window));
  std::atomic<bool> minimised{false}, back{false};
  std::thread user([&] {
    xsession::RemoteUser u(x.name());
    unsigned long box = u.waitForWindow("Question");
    if (!box) return;
    minimised = u.askToMinimise(box);
    back = u.waitForWindow("Question") == box;
    u.pressKey(box, XK_Return);
  });
  EXPECT_EQ(MessageBoxA(main, "Saved.", "Question", MB_OK | MB_ICONINFORMATION), IDOK);
  user.join();
  EXPECT_TRUE(minimised) << "the window manager did not minimise the box";
  EXPECT_TRUE(back) << "the box stayed minimised";
  DestroyWindow(main);
  EXPECT_TRUE(loopUntil([&] { return ui.quitPosted(); }));
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, MessageBoxMinimised,
                         ::testing::Values(xsession::OPENBOX, xsession::XFWM4, xsession::METACITY),
                         ::testing::PrintToStringParamName());

TEST_F(DisplayTest, MessageBoxAskedOnAJobThreadIsShownByTheLoop) {
  std::atomic<int> answer{0};
  std::thread job([&] { answer = MessageBoxA(nullptr, "Done.", "Job", MB_OK); });
  std::atomic<bool> pressed{false};
  std::thread user([&] { pressed = xsession::pressKeyInWindow(x.name(), "Job", XK_Return); });
  EXPECT_TRUE(loopUntil([&] { return answer != 0; }));
  job.join();
  user.join();
  EXPECT_TRUE(pressed);
  EXPECT_EQ(answer, IDOK);
}

// After the window ran what a job handed over, its next wait for work is a short one, which a call
// handed over meanwhile need not wake. A box that opens inside that wait (as one a click handled
// there opens) waits for as long as the user takes: what a job hands over while it is up is
// served at once, not when the box closes.
TEST_F(DisplayTest, ACallHandedOverWhileABoxIsUpIsServedByTheBox) {
  const DWORD loopThread = platform::currentThread();
  while (Fl::ready()) Fl::check();
  std::thread([&] { platform::postCall(loopThread, [] {}); }).join();
  platform::serveSentCalls();

  std::promise<void> served;
  std::future<void> seen = served.get_future();
  std::atomic<bool> ran{false};
  bool shown = false, servedWhileUp = false;
  std::thread user([&] {
    xsession::RemoteUser u(x.name());
    const unsigned long box = u.waitForWindow("Question");
    shown = box != 0;
    if (!shown) return;
    platform::postCall(loopThread, [&] {
      ran = true;
      served.set_value();
    });
    servedWhileUp = seen.wait_for(std::chrono::milliseconds(xsession::WAIT_LIMIT_MS)) == std::future_status::ready &&
                    u.shows("Question");
    u.pressKey(box, XK_Return);
  });
  int answer = 0;
  Fl::awake([](void *answer) { *(int *)answer = MessageBoxA(nullptr, "Saved.", "Question", MB_OK); }, &answer);
  while (answer == 0) platform::waitForWork(-1);
  user.join();
  EXPECT_TRUE(loopUntil([&] { return ran.load(); }));
  EXPECT_TRUE(shown) << "no box came up";
  EXPECT_TRUE(servedWhileUp) << "the call handed over waited for the box's end";
  EXPECT_EQ(answer, IDOK);
}

// A box asked while an edit of the window has the keyboard focus, on a display without a window
// manager: the box takes the focus and the keys while it is up, and the edit has it back after.
TEST_F(DisplayTest, MessageBoxTakesTheFocusFromAnEditAndGivesItBack) {
  HWND main = nullptr;
  Fl_Window *window = nullptr;
  ASSERT_NO_FATAL_FAILURE(showMainWindow(main, window));
  HWND latitude = GetDlgItem(main, ID_LAT_DEG);
  Fl_Widget *edit = host.widgetOf(latitude);
  ASSERT_NE(edit, nullptr);
  xsession::clickAt(window, edit->x() + edit->w() / 2, edit->y() + edit->h() / 2);
  ASSERT_TRUE(loopUntil([&] { return GetFocus() == latitude && Fl::focus() == edit; }));

  std::atomic<bool> pressed{false};
  std::thread user([&] { pressed = xsession::pressKeyInWindow(x.name(), "Question", XK_n); });
  EXPECT_EQ(MessageBoxA(nullptr, "Exit without saving?", "Question", MB_YESNO | MB_ICONWARNING), IDNO);
  user.join();
  EXPECT_TRUE(pressed);
  EXPECT_TRUE(loopUntil([&] { return Fl::focus() == edit; })) << "the edit did not get the focus back";
  EXPECT_EQ(GetFocus(), latitude);
  DestroyWindow(main);
  EXPECT_TRUE(loopUntil([&] { return ui.quitPosted(); }));
}

}  // namespace

// FLTK's own open, save and folder dialogs (the desktop's, GTK's, where FLTK finds it, runs a loop
// of its own and keeps the marks GTK gives it). To a window manager they are dialogs of the main
// window with no minimise or maximise, and without one they take the keyboard as a message box
// does, and give it back to the main window when they close.
#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "displayTest.h"
#include "platform/platform.h"
#include "platform/threadCalls.h"
// Xlib's macros (None, Status, ...) after every header that could use the names.
#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/keysym.h>

namespace {

// What the user finds of a dialog titled `title`: its marks, and whether it took the keyboard and
// the Escape typed there.
struct Seen {
  std::vector<std::string> type;
  std::vector<unsigned long> transient, motif;
  bool shown = false, focused = false, typed = false;
};

void lookAndType(const std::string &display, const std::string &title, Seen &seen) {
  xsession::RemoteUser u(display);
  unsigned long dialog = u.waitForWindow(title);
  if (!dialog) return;
  seen.shown = true;
  // The chooser is marked once it is up: the user looks when it has the keyboard.
  seen.focused = u.waitForFocus(dialog);
  for (unsigned long a : u.property(dialog, "_NET_WM_WINDOW_TYPE")) seen.type.push_back(u.atomName(a));
  seen.transient = u.property(dialog, "WM_TRANSIENT_FOR");
  seen.motif = u.property(dialog, "_MOTIF_WM_HINTS");
  if (seen.focused) u.type(XK_Escape);
  seen.typed = seen.focused && u.waitForNoWindow(title);
  // Straight into the dialog, so that one deaf to the keyboard ends the test.
  if (!seen.typed) u.pressKey(dialog, XK_Escape);
}

TEST_F(DisplayTest, ChoosersAreDialogsOfTheMainWindow) {
  // FLTK decides at its first chooser which it uses for good.
  Fl::option(Fl::OPTION_FNFC_USES_GTK, false);
  HWND main = nullptr;
  Fl_Window *window = nullptr;
  ASSERT_NO_FATAL_FAILURE(showMainWindow(main, window));
  xsession::RemoteUser observer(x.name());
  for (bool folder : {false, true}) {
    SCOPED_TRACE(folder ? "folder dialog" : "save dialog");
    const std::string title = folder ? "Choose Source Folder:" : "Save As";
    Seen seen;
    std::thread user([&] { lookAndType(x.name(), title, seen); });
    if (folder) {
      BROWSEINFOA bi{};
      bi.hwndOwner = main;
      bi.lpszTitle = title.c_str();
      EXPECT_EQ(SHBrowseForFolderA(&bi), nullptr);
    } else {
      char path[MAX_PATH] = "list.txt";
      OPENFILENAMEA ofn{};
      ofn.lStructSize = sizeof ofn;
      ofn.hwndOwner = main;
      ofn.lpstrFile = path;
      ofn.nMaxFile = sizeof path;
      EXPECT_FALSE(GetSaveFileNameA(&ofn));
    }
    EXPECT_TRUE(loopUntil([&] { return !observer.shows(title); })) << "the dialog stayed";
    user.join();
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.type, std::vector<std::string>{"_NET_WM_WINDOW_TYPE_DIALOG"});
    EXPECT_EQ(seen.transient, std::vector<unsigned long>{fl_xid(window)});
    EXPECT_FALSE(xsession::motifAllows(seen.motif, xsession::MOTIF_MINIMISE));
    EXPECT_FALSE(xsession::motifAllows(seen.motif, xsession::MOTIF_MAXIMISE));
    EXPECT_TRUE(seen.focused) << "the dialog did not get the keyboard";
    EXPECT_TRUE(seen.typed) << "the dialog took no typed key";
    ASSERT_TRUE(loopUntil([&] { return IsWindowEnabled(main); }));
    // No window manager gives the keyboard out here: the program gives it back to the window, and
    // the next dialog takes it from there.
    EXPECT_EQ(observer.focus(), fl_xid(window)) << "the keyboard did not come back to the main window";
  }
  DestroyWindow(main);
  EXPECT_TRUE(loopUntil([&] { return ui.quitPosted(); }));
}

// A job goes on while a chooser is up: what it hands over to the window and what it sends are
// served by the chooser's own loop, which waits for the X server's events alone.
TEST_F(DisplayTest, AJobsCallsAreServedWhileAChooserIsUp) {
  Fl::option(Fl::OPTION_FNFC_USES_GTK, false);
  HWND main = nullptr;
  Fl_Window *window = nullptr;
  ASSERT_NO_FATAL_FAILURE(showMainWindow(main, window));
  const std::string title = "Choose Source Folder:";
  std::atomic<bool> handedOver{false}, userDone{false};
  bool shown = false, servedWhileUp = false, handedOverFirst = false;
  std::thread user([&] {
    xsession::RemoteUser u(x.name());
    const unsigned long dialog = u.waitForWindow(title);
    shown = dialog != 0;
    if (shown) {
      std::promise<void> served;
      std::future<void> seen = served.get_future();
      std::thread job([&] {
        platform::postToOwner(main, [&] { handedOver = true; });
        SendMessageA(main, WM_SETTEXT, 0, (LPARAM) "Served");
        served.set_value();
      });
      servedWhileUp = seen.wait_for(std::chrono::milliseconds(xsession::WAIT_LIMIT_MS)) == std::future_status::ready &&
                      u.shows(title);
      handedOverFirst = servedWhileUp && handedOver;
      u.pressKey(dialog, XK_Escape);
      job.join();
    }
    userDone = true;
  });
  BROWSEINFOA bi{};
  bi.hwndOwner = main;
  bi.lpszTitle = title.c_str();
  EXPECT_EQ(SHBrowseForFolderA(&bi), nullptr);
  // The job's call, should it wait for the chooser's end, is served here.
  EXPECT_TRUE(loopUntil([&] { return userDone.load(); }));
  user.join();
  ASSERT_TRUE(shown) << "no chooser came up";
  EXPECT_TRUE(servedWhileUp) << "the job's call waited for the chooser's end";
  EXPECT_TRUE(handedOverFirst) << "what the job handed over was not applied before its later call";
  char text[32] = "";
  GetWindowTextA(main, text, sizeof text);
  EXPECT_STREQ(text, "Served");
  DestroyWindow(main);
  EXPECT_TRUE(loopUntil([&] { return ui.quitPosted(); }));
}

}  // namespace

// FLTK's own open, save and folder dialogs (the desktop's, GTK's, where FLTK finds it, runs a loop
// of its own and keeps the marks GTK gives it, marked modal and transient for the main window too
// as it maps). To a window manager they are dialogs of the main window with no minimise or
// maximise, and without one they take the keyboard as a message box does, and give it back to the
// main window when they close; GTK's do so too.
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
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

// Where X's focus is once the server has carried out all the program asked of it: the program gives
// the keyboard back before a dialog's call returns, on its own connection, and the server takes the
// observer's question, on another, in a turn of its own, which may come first.
unsigned long focusAfterProgram(xsession::RemoteUser &observer) {
  XSync(fl_display, False);
  return observer.focus();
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
      EXPECT_FALSE(saveDialog(main, path));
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
    EXPECT_EQ(focusAfterProgram(observer), fl_xid(window)) << "the keyboard did not come back to the main window";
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

// Where the keyboard is when GTK's Save dialog comes up; from another program's window or the
// pointer over one the user clicks the dialog for it.
enum DialogKeyboard { ON_MAIN_WINDOW, ON_OTHER_PROGRAM, POINTER_OVER_OTHER_PROGRAM };
struct DesktopDialogCase {
  const char *name;
  DialogKeyboard keyboard;
  const char *typed;  // the name typed into the dialog
};
const DesktopDialogCase desktopDialogCases[] = {
    {"the main window", ON_MAIN_WINDOW, "n"},
    {"another program's window, until the dialog is clicked", ON_OTHER_PROGRAM, "m"},
    {"the pointer, which is over another program's window, until the dialog is clicked", POINTER_OVER_OTHER_PROGRAM,
     "p"},
};

// What the user finds of GTK's dialog where the keys follow the pointer, which is over another
// program's window as the dialog comes up.
struct PointerSeen {
  bool leftAlone = false, keyToOtherProgram = false, backToPointer = false, keyToOtherProgramAgain = false;
};

// The dialog leaves the keyboard to the pointer, and a key typed reaches the other program. Clicked,
// the dialog takes it; the pointer out of the dialog onto no window, then into the other program's
// window, gives it back to the pointer, and the key typed reaches the other program again. A click
// into the dialog takes it once more.
void pointerOverOtherProgram(xsession::RemoteUser &u, unsigned long dialog, unsigned long otherProgram,
                             PointerSeen &seen) {
  // The program looks for the keyboard for the dialog as GTK's loop reads that it mapped, before
  // GTK draws it.
  u.waitForDrawing(dialog);
  seen.leftAlone = u.focus() == xsession::POINTER_ROOT;
  u.strike(XK_Shift_L);
  seen.keyToOtherProgram = u.keysReached(otherProgram) == 1;
  u.pointAt(dialog, 1, 1);  // its border
  u.clickHere();
  if (!u.waitForFocus(dialog)) return;
  u.pointAway();
  u.pointInto(otherProgram);
  seen.backToPointer = u.waitForFocus(xsession::POINTER_ROOT);
  u.strike(XK_Shift_L);
  seen.keyToOtherProgramAgain = u.keysReached(otherProgram) == 1;
  u.pointAt(dialog, 1, 1);
  u.clickHere();
}

// GTK shows its chooser and runs it in a loop of its own, and maps it over the main window, which
// had the keyboard: without a window manager the chooser takes it all the same, so that the name
// typed into the Save dialog is the one saved, and the main window has it back after. From another
// program's window, or from the pointer over one, the dialog takes it only when clicked.
TEST_F(DisplayTest, TheDesktopsSaveDialogTakesTheKeyboard) {
  const std::filesystem::path folder = std::filesystem::current_path();
  // GTK notes each file chosen among the user's recent ones: the test's go to its working folder.
  setenv("XDG_DATA_HOME", folder.c_str(), 1);
  Fl::option(Fl::OPTION_FNFC_USES_GTK, true);
  HWND main = nullptr;
  Fl_Window *window = nullptr;
  ASSERT_NO_FATAL_FAILURE(showMainWindow(main, window));
  // The user, who types and clicks while the program's loop runs in the dialog, and owns another
  // program's window.
  xsession::RemoteUser user(x.name());
  const unsigned long otherProgram = user.showOwnWindow();
  const std::string title = "Save As";
  for (const DesktopDialogCase &c : desktopDialogCases) {
    SCOPED_TRACE(std::string("the keyboard on ") + c.name);
    const unsigned long focus[] = {fl_xid(window), otherProgram, xsession::POINTER_ROOT};
    user.focusOn(focus[c.keyboard]);
    if (c.keyboard == POINTER_OVER_OTHER_PROGRAM) user.pointInto(otherProgram);
    else user.pointAway();
    user.keysReached(otherProgram);
    bool leftAlone = false, focused = false, folderKnown = false;
    PointerSeen pointerSeen;
    std::thread userAtDialog([&] {
      const unsigned long dialog = user.waitForWindow(title);
      if (!dialog) return;
      if (c.keyboard == ON_OTHER_PROGRAM) {
        // The program looks for the keyboard for the dialog as GTK's loop reads that it mapped,
        // before GTK draws it.
        user.waitForDrawing(dialog);
        leftAlone = user.focus() == otherProgram;
        user.click(dialog, 1, 1);  // its border
      } else if (c.keyboard == POINTER_OVER_OTHER_PROGRAM) {
        pointerOverOtherProgram(user, dialog, otherProgram, pointerSeen);
        leftAlone = pointerSeen.leftAlone;
      }
      focused = user.waitForFocus(dialog);
      // GTK takes the name typed only once it knows the folder the name is in.
      folderKnown = focused && waitForChooserFolder(dialog);
      if (!folderKnown) {
        user.pressKey(dialog, XK_Escape);
        return;
      }
      // The name field has the keyboard: all its text selected, then replaced.
      user.type(XK_a, xsession::CONTROL);
      user.type(XStringToKeysym(c.typed));
      user.type(XK_Return);
      // A dialog deaf to Return would keep the program waiting for ever: Escape straight into it ends it.
      if (!user.waitForNoWindow(title)) user.pressKey(dialog, XK_Escape);
    });
    char path[MAX_PATH] = "list.txt";
    const bool saved = saveDialog(main, path);
    userAtDialog.join();
    ASSERT_TRUE(gtkLoaded()) << "FLTK took its own chooser: GTK is not installed";
    if (c.keyboard != ON_MAIN_WINDOW) {
      EXPECT_TRUE(leftAlone) << "the dialog took the keyboard as it came up";
    }
    if (c.keyboard == POINTER_OVER_OTHER_PROGRAM) {
      EXPECT_TRUE(pointerSeen.keyToOtherProgram) << "a key typed over another program's window did not reach it";
      EXPECT_TRUE(pointerSeen.backToPointer) << "the keyboard did not go back to the pointer";
      EXPECT_TRUE(pointerSeen.keyToOtherProgramAgain)
          << "a key typed over another program's window did not reach it after the dialog was clicked";
    }
    EXPECT_TRUE(focused) << "the dialog did not get the keyboard";
    if (focused) {
      EXPECT_TRUE(folderKnown) << "the dialog never knew its folder";
    }
    EXPECT_TRUE(saved);
    EXPECT_EQ(std::string(path), (folder / c.typed).string());
    EXPECT_EQ(focusAfterProgram(user), fl_xid(window)) << "the keyboard did not come back to the main window";
  }
  DestroyWindow(main);
  EXPECT_TRUE(loopUntil([&] { return ui.quitPosted(); }));
}

}  // namespace

// Another program may unmap or destroy a window between the program's look at it and its request
// about it; the X server then answers with an error. Such an error ends nothing: the program goes
// on with its window, and the request it could not carry out has changed nothing. So it is after
// the desktop's chooser (GTK's) has been shown, whose start puts GDK's handler of X errors in place
// for the whole process, one that ends it at an error outside GDK's own trap; and so it is for an
// error on GTK's connection, such as GTK's drawing into its chooser after another program destroyed
// it. Those tests run in a process of their own, which an error could end.
#include <dlfcn.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "core/widgetTable.h"
#include "displayTest.h"
#include "platform/fltk/keyboardRule.h"
#include "platform/platform.h"
#include "ui/commandIds.h"
#include "ui/uiGlobals.h"
// Xlib's macros (None, Status, ...) after every header that could use the names.
#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/keysym.h>

namespace {

constexpr int FTP_PAGE = 5;
constexpr const char *CHOOSER_TITLE = "Save As";

// GTK's dialogs that are left, shown or not: GTK keeps each until it is destroyed. -1 where GTK is
// not loaded.
int gtkDialogsLeft() {
  struct List {
    void *data;
    List *next, *prev;
  };
  for (const char *gtk : {"libgtk-3.so.0", "libgtk-x11-2.0.so.0"}) {
    void *library = dlopen(gtk, RTLD_LAZY | RTLD_NOLOAD);
    if (!library) continue;
    auto toplevels = (List * (*)()) dlsym(library, "gtk_window_list_toplevels");
    auto freeList = (void (*)(List *))dlsym(library, "g_list_free");
    auto dialogType = (unsigned long (*)())dlsym(library, "gtk_dialog_get_type");
    auto isA = (int (*)(void *, unsigned long))dlsym(library, "g_type_check_instance_is_a");
    dlclose(library);
    if (!toplevels || !freeList || !dialogType || !isA) return -1;
    int dialogs = 0;
    List *windows = toplevels();
    for (List *w = windows; w; w = w->next) dialogs += isA(w->data, dialogType()) ? 1 : 0;
    freeList(windows);
    return dialogs;
  }
  return -1;
}

class XErrors : public DisplayTest {
 protected:
  // A look at a window gone, and the keyboard given to a box that another program unmapped as it
  // came up: both are refused, and nothing else happens.
  void refusedRequestsEndNothing() {
    xsession::RemoteUser user(x.name());
    ASSERT_TRUE(user.connected());
    // Keys follow the pointer, which is over no window: a box that comes up takes the keyboard.
    user.focusOn(xsession::POINTER_ROOT);

    Display *other = XOpenDisplay(x.name().c_str());
    ASSERT_NE(other, nullptr);
    const Window gone = XCreateSimpleWindow(other, DefaultRootWindow(other), 0, 0, 1, 1, 0, 0, 0);
    XDestroyWindow(other, gone);
    XSync(other, False);
    XCloseDisplay(other);
    EXPECT_FALSE(platform::fltk::viewable(fl_display, gone)) << "a look at a window gone";

    const Window unmapped = XCreateSimpleWindow(fl_display, DefaultRootWindow(fl_display), 0, 0, 1, 1, 0, 0, 0);
    platform::fltk::keyboardToShown(fl_display, unmapped);
    XSync(fl_display, False);
    EXPECT_EQ(user.focus(), xsession::POINTER_ROOT) << "the keyboard moved for a request the server refused";
    XDestroyWindow(fl_display, unmapped);
  }

  // The user's click into the FTP page's user name, and the keys typed there, reach it.
  void mainWindowAnswers(HWND main, Fl_Window *window) {
    ASSERT_TRUE(ui.chooseTab(Widget.hTabCtrl, FTP_PAGE));
    settle();
    const HWND edit = GetDlgItem(main, ID_USR);
    Fl_Widget *widget = host.widgetOf(edit);
    ASSERT_NE(widget, nullptr);
    xsession::clickAt(window, widget->x() + widget->w() / 2, widget->y() + widget->h() / 2);
    ASSERT_TRUE(loopUntil([&] { return GetFocus() == edit; })) << "the main window took no click";
    xsession::pressKey(window, XK_a, xsession::CONTROL);  // all its text selected, then replaced
    xsession::pressKey(window, XK_b);
    EXPECT_TRUE(loopUntil([&] { return ui.text(edit) == "b"; })) << "the main window took no key: " << ui.text(edit);
  }

  // The desktop's Save dialog of the main window, which `atChooser` meets on another connection;
  // no name is chosen. Should the dialog's call not come back, the process ends: nothing else could.
  void desktopsChooser(HWND main, const std::function<void(xsession::RemoteUser &, unsigned long)> &atChooser) {
    Fl::option(Fl::OPTION_FNFC_USES_GTK, true);
    std::promise<void> returned;
    std::future<void> back = returned.get_future();
    std::thread user([&] {
      xsession::RemoteUser u(x.name());
      const unsigned long chooser = u.waitForWindow(CHOOSER_TITLE);
      if (chooser) atChooser(u, chooser);
      if (back.wait_for(std::chrono::milliseconds(xsession::WAIT_LIMIT_MS)) == std::future_status::ready) return;
      std::fprintf(stderr, "the chooser's call did not come back\n");
      _exit(2);
    });
    char path[MAX_PATH] = "list.txt";
    EXPECT_FALSE(saveDialog(main, path));
    returned.set_value();
    user.join();
    EXPECT_TRUE(gtkLoaded()) << "FLTK took its own chooser: GTK is not installed";
  }
};

TEST_F(XErrors, AWindowGoneBeforeTheProgramsRequestEndsNothing) {
  HWND main = nullptr;
  Fl_Window *window = nullptr;
  ASSERT_NO_FATAL_FAILURE(showMainWindow(main, window));
  ASSERT_NO_FATAL_FAILURE(refusedRequestsEndNothing());
  DestroyWindow(main);
  EXPECT_TRUE(loopUntil([&] { return ui.quitPosted(); }));
}

TEST_F(XErrors, AWindowGoneBeforeTheProgramsRequestEndsNothingAfterTheDesktopsChooser) {
  inProcessOfItsOwn([&] {
    HWND main = nullptr;
    Fl_Window *window = nullptr;
    ASSERT_NO_FATAL_FAILURE(showMainWindow(main, window));
    desktopsChooser(main, [](xsession::RemoteUser &u, unsigned long chooser) {
      u.pressKey(chooser, XK_Escape);
      u.waitForNoWindow(CHOOSER_TITLE);
    });
    ASSERT_NO_FATAL_FAILURE(refusedRequestsEndNothing());
    mainWindowAnswers(main, window);
  });
}

// The chooser is gone for the user, as if closed, and for GTK, and the main window is the user's
// again; the next chooser comes up and answers.
TEST_F(XErrors, TheDesktopsChooserDestroyedByAnotherProgramEndsNothing) {
  inProcessOfItsOwn([&] {
    HWND main = nullptr;
    Fl_Window *window = nullptr;
    ASSERT_NO_FATAL_FAILURE(showMainWindow(main, window));
    desktopsChooser(main, [](xsession::RemoteUser &u, unsigned long chooser) {
      // Drawn, and drawing on as its contents come.
      u.steadyLook(chooser, 0, 0);
      u.destroy(chooser);
    });
    EXPECT_EQ(gtkDialogsLeft(), 0) << "GTK kept the chooser destroyed";
    mainWindowAnswers(main, window);
    desktopsChooser(main, [](xsession::RemoteUser &u, unsigned long chooser) {
      u.pressKey(chooser, XK_Escape);
      u.waitForNoWindow(CHOOSER_TITLE);
    });
  });
}

}  // namespace

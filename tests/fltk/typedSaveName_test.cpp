// FLTK's own Save chooser, which the program takes where GTK is not installed or where the user's
// FLTK preferences say so, opens on the configuration's path, in its folder, which need not be the
// working folder (a configuration opened from elsewhere). A user types a new name over the one
// offered, as in any Save dialog, or over the whole field selected, or into the field emptied, and
// presses Return: the configuration is saved under that name, in that folder, with or without a
// window manager.
#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include "core/cfgFile.h"
#include "core/tables.h"
#include "core/widgetTable.h"
#include "displayTest.h"
#include "platform/platform.h"
#include "ui/commandIds.h"
#include "ui/uiGlobals.h"
// Xlib's macros (None, Status, ...) after every header that could use the names.
#include <FL/Fl.H>
#include <X11/X.h>
#include <X11/keysym.h>

namespace {

namespace fs = std::filesystem;

constexpr const char *CHOOSER_TITLE = "Save As";
constexpr const char *TYPED_NAME = "kwctl";

std::string contentOf(const fs::path &file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the user does to the field before typing the name.
enum class Before {
  NOTHING,       // the name offered is selected
  SELECT_ALL,    // Ctrl+A
  EMPTY_FIELD,   // BackSpace until nothing is left
};

struct Case {
  const char *name;
  xsession::WindowManagerKind windowManager;
  const char *cfgFolder;  // the configuration's, in the working folder ("": the working folder)
  Before before;
};
const Case cases[] = {
    {"WithoutAWindowManager", xsession::NO_WINDOW_MANAGER, "", Before::NOTHING},
    {"UnderOpenbox", xsession::OPENBOX, "", Before::NOTHING},
    {"UnderXfwm4", xsession::XFWM4, "", Before::NOTHING},
    {"UnderIcewm", xsession::ICEWM, "", Before::NOTHING},
    {"UnderMetacity", xsession::METACITY, "", Before::NOTHING},
    {"OpenedFromAnotherFolder", xsession::NO_WINDOW_MANAGER, "lists", Before::NOTHING},
    {"AllSelectedWithoutAWindowManager", xsession::NO_WINDOW_MANAGER, "", Before::SELECT_ALL},
    {"AllSelectedUnderOpenboxFromAnotherFolder", xsession::OPENBOX, "lists", Before::SELECT_ALL},
    {"AllSelectedFromAnotherFolder", xsession::NO_WINDOW_MANAGER, "lists", Before::SELECT_ALL},
    {"EmptiedWithoutAWindowManager", xsession::NO_WINDOW_MANAGER, "", Before::EMPTY_FIELD},
    {"EmptiedUnderOpenboxFromAnotherFolder", xsession::OPENBOX, "lists", Before::EMPTY_FIELD},
    {"EmptiedFromAnotherFolder", xsession::NO_WINDOW_MANAGER, "lists", Before::EMPTY_FIELD},
};

void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

class TypedSaveName : public DisplayTest, public ::testing::WithParamInterface<Case> {};

TEST_P(TypedSaveName, IsTheNameSaved) {
  // FLTK decides at its first chooser which it uses for good.
  Fl::option(Fl::OPTION_FNFC_USES_GTK, false);
  HWND main = nullptr;
  Fl_Window *window = nullptr;
  ASSERT_NO_FATAL_FAILURE(showMainWindow(main, window));
  const fs::path folder = fs::current_path() / GetParam().cfgFolder;
  fs::create_directories(folder);
  // Where Open Cfg leaves the path of a configuration it read.
  snprintf(cfgFile, sizeof cfgFile, "%s", (folder / "Default.cfg").c_str());
  std::optional<xsession::WindowManager> manager;
  ASSERT_NO_FATAL_FAILURE(startWindowManager(manager, GetParam().windowManager, window));
  bool chooserKeyboard = false, closed = false, shownAgain = false;
  std::atomic<bool> menuDone{false};
  std::thread user([&] {
    xsession::RemoteUser u(x.name());
    const unsigned long chooser = u.waitForWindow(CHOOSER_TITLE);
    chooserKeyboard = chooser && u.waitForFocusIn(chooser);
    if (chooserKeyboard) {
      if (GetParam().before == Before::SELECT_ALL) u.type(XK_a, ControlMask);
      // As many as the whole path offered has letters: a BackSpace in the empty field does nothing.
      if (GetParam().before == Before::EMPTY_FIELD)
        for (size_t i = strlen(cfgFile); i > 0; i--) u.type(XK_BackSpace);
      // A Latin-1 letter's keysym is its code.
      for (const char *letter = TYPED_NAME; *letter; letter++) u.type((unsigned char)*letter);
      u.type(XK_Return);
      // That chooser gone, which FLTK destroys as it hides it: the program may show another at once.
      closed = xsession::waitFor([&] { return u.size(chooser).first == 0; });
    }
    // A chooser that took no Return, or that the program shows again for a name it refuses, would
    // keep the program waiting for ever: Escape straight into it ends it.
    if (chooser && !closed) u.pressKey(chooser, XK_Escape);
    while (xsession::waitFor([&] { return menuDone || u.shows(CHOOSER_TITLE); }) && !menuDone) {
      shownAgain = true;
      u.pressKey(u.waitForWindow(CHOOSER_TITLE), XK_Escape);
      u.waitForNoWindow(CHOOSER_TITLE);
    }
  });
  ui.chooseMenu(main, ID_SAVE_CFG);
  menuDone = true;
  user.join();
  ASSERT_TRUE(chooserKeyboard) << "the chooser did not come up with the keyboard";
  EXPECT_TRUE(closed) << "Return did not close the chooser";
  EXPECT_FALSE(shownAgain) << "the chooser came back after Return";
  const fs::path saved = folder / (std::string(TYPED_NAME) + ".cfg");
  ASSERT_TRUE(fs::exists(saved)) << "nothing saved as " << saved;
  // The whole configuration the program holds, as its writer puts it.
  auto text = std::make_unique<char[]>(CFG_TEXT_SIZE);
  const size_t length = buildCfgText(text.get(), &cfgParam, &satParam, &dttParam, &favEParam, &bouEParam);
  EXPECT_EQ(contentOf(saved), std::string(text.get(), length));
  DestroyWindow(main);
  EXPECT_TRUE(loopUntil([&] { return ui.quitPosted(); }));
}

INSTANTIATE_TEST_SUITE_P(FltksOwnChooser, TypedSaveName, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case> &info) { return info.param.name; });

}  // namespace

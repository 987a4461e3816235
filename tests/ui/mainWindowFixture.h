// The started main window of the command tests: a fixture working folder, the driver, the pages
// and a way to tell whether the downloaded list is still valid.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/widgetTable.h"
#include "platform/testing/driver.h"
#include "ui/Ostravell.h"
#include "uiTestSupport.h"

using CfgKeys = std::vector<std::pair<std::string, std::string>>;

enum Page { PAGE_SAT_SETUP, PAGE_SAT_FILTER, PAGE_GENERAL, PAGE_GENERATE, PAGE_PREVIEW, PAGE_FTP };

struct MainWindow {
  WorkDir dir;
  uitest::Driver ui;
  HWND main = nullptr;
  CppWnd &app = App;

  // startBox: the text of a box the start shows (a command-line mode), answered with OK.
  explicit MainWindow(const CfgKeys &keys = {},
                      const std::vector<std::string> &args = {"ostravell"},
                      const char *startBox = nullptr) {
    for (const auto &[k, v] : keys) dir.setCfgKey(k, v);
    if (startBox) ui.answerMessageBox(startBox, IDOK);
    setArgs(args);
    main = startMainWindow();
  }

  void page(Page p) { ui.chooseTab(Widget.hTabCtrl, p); }

  // As after a successful download: "Generate File" enabled, nothing modified.
  void listReady() {
    EnableWindow(app.generate.hwnd, TRUE);
    Widget.cfgModified = false;
  }
  bool listValid() const { return IsWindowEnabled(app.generate.hwnd); }

  // The focus leaves the edit, as when the user clicks elsewhere.
  void leave() {
    SetFocus(main);
    ui.pump();
  }
  void typeInto(const CppCntrl &edit, const std::string &text) {
    ASSERT_TRUE(ui.clearAndType(edit.hwnd, text)) << ui.dump();
    leave();
  }
  void pasteInto(const CppCntrl &edit, const std::string &text) {
    ASSERT_TRUE(ui.clearAndType(edit.hwnd, "")) << ui.dump();
    ASSERT_TRUE(ui.paste(edit.hwnd, text));
    leave();
  }
  bool click(const CppCntrl &c) { return ui.click(c.hwnd); }
  bool checked(const CppCntrl &c) const { return ui.isChecked(c.hwnd); }
  bool enabled(const CppCntrl &c) const { return ui.isEnabled(c.hwnd); }
  std::string text(const CppCntrl &c) const { return ui.text(c.hwnd); }
};

// Runs body in a process of its own on the main window started from the fixture configuration
// (Window: MainWindow or a fixture built on it).
template <typename Window = MainWindow>
void inMainWindow(const std::type_identity_t<std::function<void(Window &)>> &body) {
  inFreshProcess([&body] {
    Window w;
    ASSERT_NE(w.main, nullptr);
    body(w);
  });
}

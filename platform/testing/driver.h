// The headless test driver: finds controls, acts as the user through platform/input, reads what
// the controls show, scripts the answers of message boxes and dialogs, and pumps the UI loop.
// Use it on the thread that created the windows (the test's thread). An unscripted message box
// or dialog fails the test with its text and gets the cancelling answer; a wait that times out
// fails the test with a dump of the windows.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/headlessHost.h"
#include "platform/platform.h"
#include "platform/win.h"

namespace uitest {

struct TreeRow {
  HTREEITEM item = nullptr;
  std::string text;
  int depth = 0;
  int image = 0;
  bool selected = false;
  bool expanded = false;
  bool dropTarget = false;
};

class Driver {
 public:
  Driver();
  ~Driver();
  Driver(const Driver &) = delete;
  Driver &operator=(const Driver &) = delete;

  // Finding controls. `parent` null searches every window; ids need not be unique, so `nth`
  // picks among the matches in creation order.
  HWND byId(int id, int nth = 0, HWND parent = nullptr) const;
  std::vector<HWND> allById(int id, HWND parent = nullptr) const;
  HWND byCaption(const std::string &caption, int nth = 0, HWND parent = nullptr) const;
  HWND byClass(const std::string &className, int nth = 0, HWND parent = nullptr) const;

  // Acting as the user; false when the action was dropped (hidden, disabled, modal owner).
  bool click(HWND control);
  bool type(HWND edit, const std::string &text);
  bool clearAndType(HWND edit, const std::string &text);
  bool paste(HWND edit, const std::string &text);
  bool pressKey(HWND control, int virtualKey);
  bool choose(HWND comboOrList, int index);
  bool choose(HWND comboOrList, const std::string &itemText);
  bool doubleClick(HWND list, int index);
  bool chooseTab(HWND tabControl, int index);
  bool chooseMenu(HWND window, UINT id);
  bool close(HWND window);

  // Reading.
  std::string text(HWND hwnd) const;
  std::string shownText(HWND edit) const;  // masked for password edits
  int checkState(HWND button) const;
  bool isChecked(HWND button) const { return checkState(button) == BST_CHECKED; }
  bool isEnabled(HWND hwnd) const;
  bool isVisible(HWND hwnd) const;
  std::vector<std::string> items(HWND comboOrList) const;
  int selection(HWND comboOrListOrTab) const;
  std::string selectedText(HWND comboOrList) const;
  std::string statusText(HWND statusBar, int part) const;
  int statusParts(HWND statusBar, std::vector<int> *edges = nullptr) const;
  int progress(HWND progressBar) const;
  std::string tooltip(HWND control) const;
  bool menuChecked(HWND window, UINT id) const;
  platform::ControlColours colours(HWND control) const;
  int cursorId(HWND window) const;  // the class cursor's system number (IDC_ARROW 32512, ...)

  // The tree view: every item depth first, with its text, depth, image and state.
  std::vector<TreeRow> treeRows(HWND tree) const;
  HTREEITEM treeItem(HWND tree, const std::string &textPart, int nth = 0) const;
  bool selectTreeItem(HWND tree, HTREEITEM item);
  bool pressDelete(HWND tree) { return pressKey(tree, VK_DELETE); }
  bool drag(HWND tree, HTREEITEM source, HTREEITEM destination);

  // Answers for the next message boxes and dialogs, used in order (thread-safe).
  void answerMessageBox(const std::string &captionOrTextPart, int button);
  void answerMessageBox(const std::string &captionOrTextPart,
                        std::function<int(const platform::MessageBoxRequest &)> answer);
  void answerFileDialog(const std::string &path);
  void cancelFileDialog();
  void answerFolderDialog(const std::string &path);
  void acceptPreselectedFolder();
  void cancelFolderDialog();
  std::vector<platform::MessageBoxRequest> messageBoxes() const;
  std::vector<platform::FileDialogRequest> fileDialogs() const;
  std::vector<platform::FolderDialogRequest> folderDialogs() const;
  std::vector<platform::ShellRequest> shellRequests() const;
  // The shell requests from now on fail with `error` (a ShellExecute code; 0: they open).
  void failShellOpen(int error);
  // Fails the test for every scripted answer nobody asked for.
  void expectAllAnswersUsed() const;

  // The UI loop. pump() serves calls from other threads and dispatches every posted message
  // queued now; pumpUntil() keeps doing so until `condition` holds, failing the test after
  // `timeoutMs`. A quit message is kept: quitCode() tells its exit code.
  void pump();
  bool pumpUntil(const std::function<bool()> &condition, int timeoutMs = 5000, const std::string &what = "");
  bool quitPosted() const { return quit; }
  int quitCode() const { return exitCode; }

  // Every window with class, id, text and state, one per line, for failure messages.
  std::string dump() const;

 private:
  // Pumps the UI loop after an input and passes on whether the input was made.
  bool afterInput(bool done);
  bool quit = false;
  int exitCode = 0;
};

}  // namespace uitest

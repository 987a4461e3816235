// The headless test driver.
#include "platform/testing/driver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <sstream>

#include "platform/input.h"
#include "platform/model.h"
#include "platform/threadCalls.h"

using namespace platform;

namespace uitest {

namespace {

std::string className(HWND hwnd) {
  // Class names longer than 63 bytes are cut off.
  char name[64] = "";
  GetClassNameA(hwnd, name, sizeof name);
  return name;
}

bool isClass(HWND hwnd, const char *name) { return sameClassName(className(hwnd), name); }

// The windows below `parent` (or all windows) in creation order, depth first.
void collect(HWND parent, std::vector<HWND> &out) {
  // Children are visited in GW_HWNDNEXT order, each followed at once by its own descendants.
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    out.push_back(child);
    collect(child, out);
  }
}

std::vector<HWND> windowsBelow(HWND parent) {
  std::vector<HWND> list;
  // With no parent, each top-level window is listed first, followed by its descendants.
  if (parent) {
    collect(parent, list);
    return list;
  }
  for (HWND top : topLevelWindows()) {
    list.push_back(top);
    collect(top, list);
  }
  return list;
}

// `nth` is zero-based and counts only matches: nth 1 returns the second matching window in
// windowsBelow order.
HWND nthMatch(HWND parent, int nth, const std::function<bool(HWND)> &match) {
  for (HWND h : windowsBelow(parent))
    if (match(h) && nth-- == 0) return h;
  return nullptr;
}

// Rows come out in display order, a node and then its subtree; roots have depth 0, and texts are
// read into a 1024-byte buffer.
void addRows(HWND tree, HTREEITEM first, int depth, std::vector<TreeRow> &rows) {
  for (HTREEITEM h = first; h; h = TreeView_GetNextSibling(tree, h)) {
    char text[1024] = "";
    TVITEMA item{};
    item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_STATE;
    item.hItem = h;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    item.stateMask = TVIS_SELECTED | TVIS_EXPANDED | TVIS_DROPHILITED;
    TreeView_GetItem(tree, &item);
    rows.push_back(TreeRow{h, text, depth, item.iImage, (item.state & TVIS_SELECTED) != 0,
                           (item.state & TVIS_EXPANDED) != 0, (item.state & TVIS_DROPHILITED) != 0});
    addRows(tree, TreeView_GetChild(tree, h), depth + 1, rows);
  }
}

}  // namespace

Driver::Driver() {
  // Every unexpected host request becomes a failure of the running test; the destructor removes
  // the handler again.
  headless().setUnexpectedHandler([](const std::string &what) { ADD_FAILURE() << "unexpected " << what; });
}

Driver::~Driver() { headless().setUnexpectedHandler(nullptr); }

HWND Driver::byId(int id, int nth, HWND parent) const {
  // Requires a parent, so top-level windows never match an id here, unlike allById.
  return nthMatch(parent, nth, [id](HWND h) { return GetParent(h) && GetDlgCtrlID(h) == id; });
}

std::vector<HWND> Driver::allById(int id, HWND parent) const {
  std::vector<HWND> list;
  for (HWND h : windowsBelow(parent))
    if (GetDlgCtrlID(h) == id) list.push_back(h);
  return list;
}

HWND Driver::byCaption(const std::string &caption, int nth, HWND parent) const {
  return nthMatch(parent, nth, [&](HWND h) { return text(h) == caption; });
}

HWND Driver::byClass(const std::string &name, int nth, HWND parent) const {
  return nthMatch(parent, nth, [&](HWND h) { return isClass(h, name.c_str()); });
}

// Queued messages are pumped whether or not the input succeeded; the input's own result is
// returned.
bool Driver::afterInput(bool done) {
  pump();
  return done;
}

bool Driver::click(HWND control) {
  return afterInput(input::click(control));
}

bool Driver::type(HWND edit, const std::string &text) {
  return afterInput(input::typeText(edit, text));
}

bool Driver::clearAndType(HWND edit, const std::string &text) {
  // An empty text is typed as a backspace, which deletes the selection. If selecting fails,
  // nothing is typed, but the queue is still pumped.
  return afterInput(input::selectAll(edit) &&
                    input::typeText(edit, text.empty() ? std::string("\b") : text));
}

bool Driver::paste(HWND edit, const std::string &text) {
  return afterInput(input::paste(edit, text));
}

bool Driver::pressKey(HWND control, int virtualKey) {
  return afterInput(input::pressKey(control, virtualKey));
}

bool Driver::choose(HWND control, int index) {
  // Combo boxes choose through their drop-down; anything else is treated as a list box.
  return afterInput(isClass(control, WC_COMBOBOX) ? input::chooseComboItem(control, index)
                                                  : input::clickListItem(control, index));
}

// Chooses the first item whose text matches exactly; with no match the test fails and nothing is
// sent.
bool Driver::choose(HWND control, const std::string &itemText) {
  std::vector<std::string> list = items(control);
  for (size_t i = 0; i < list.size(); i++)
    if (list[i] == itemText) return choose(control, (int)i);
  ADD_FAILURE() << "no item \"" << itemText << "\" to choose";
  return false;
}

bool Driver::doubleClick(HWND list, int index) {
  return afterInput(input::doubleClickListItem(list, index));
}

bool Driver::chooseTab(HWND tabControl, int index) {
  return afterInput(input::chooseTab(tabControl, index));
}

bool Driver::chooseMenu(HWND window, UINT id) {
  return afterInput(input::chooseMenuItem(window, id));
}

bool Driver::close(HWND window) {
  return afterInput(input::closeWindow(window));
}

std::string Driver::text(HWND hwnd) const {
  int length = GetWindowTextLengthA(hwnd);
  std::string s((size_t)length + 1, '\0');
  int n = GetWindowTextA(hwnd, s.data(), length + 1);
  // Trims the string to the bytes GetWindowTextA actually copied.
  s.resize((size_t)n);
  return s;
}

std::string Driver::shownText(HWND edit) const {
  std::string s = text(edit);
  char mask = (char)SendMessageA(edit, EM_GETPASSWORDCHAR, 0, 0);
  // A password edit shows one mask character per byte of its text.
  return mask ? std::string(s.size(), mask) : s;
}

int Driver::checkState(HWND button) const { return (int)SendMessageA(button, BM_GETCHECK, 0, 0); }

bool Driver::isEnabled(HWND hwnd) const { return IsWindowEnabled(hwnd); }

bool Driver::isVisible(HWND hwnd) const { return IsWindowVisible(hwnd); }

std::vector<std::string> Driver::items(HWND control) const {
  bool combo = isClass(control, WC_COMBOBOX);
  std::vector<std::string> list;
  int count = (int)SendMessageA(control, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
  for (int i = 0; i < count; i++) {
    int length = (int)SendMessageA(control, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, (WPARAM)i, 0);
    // A negative length, such as an error result, is read as an empty item.
    std::string s((size_t)std::max(length, 0) + 1, '\0');
    SendMessageA(control, combo ? CB_GETLBTEXT : LB_GETTEXT, (WPARAM)i, (LPARAM)s.data());
    s.resize((size_t)std::max(length, 0));
    list.push_back(s);
  }
  return list;
}

int Driver::selection(HWND control) const {
  if (isClass(control, WC_COMBOBOX)) return (int)SendMessageA(control, CB_GETCURSEL, 0, 0);
  if (isClass(control, WC_TABCONTROL)) return (int)SendMessageA(control, TCM_GETCURSEL, 0, 0);
  // Controls that are neither combo boxes nor tab controls are asked as list boxes.
  return (int)SendMessageA(control, LB_GETCURSEL, 0, 0);
}

std::string Driver::selectedText(HWND control) const {
  int index = selection(control);
  std::vector<std::string> list = items(control);
  return index >= 0 && index < (int)list.size() ? list[index] : "";
}

std::string Driver::statusText(HWND statusBar, int part) const {
  // The status bar packs the length into the low word.
  int length = LOWORD(SendMessageA(statusBar, SB_GETTEXTLENGTHA, (WPARAM)part, 0));
  std::string s((size_t)length + 1, '\0');
  SendMessageA(statusBar, SB_GETTEXTA, (WPARAM)part, (LPARAM)s.data());
  s.resize((size_t)length);
  return s;
}

int Driver::statusParts(HWND statusBar, std::vector<int> *edges) const {
  // The first call with wParam 0 only learns the part count; the second fills a vector of that
  // size.
  int count = (int)SendMessageA(statusBar, SB_GETPARTS, 0, 0);
  if (edges) {
    edges->assign((size_t)count, 0);
    SendMessageA(statusBar, SB_GETPARTS, (WPARAM)count, (LPARAM)edges->data());
  }
  return count;
}

int Driver::progress(HWND progressBar) const { return (int)SendMessageA(progressBar, PBM_GETPOS, 0, 0); }

std::string Driver::tooltip(HWND control) const {
  for (const ToolTip &tip : toolTips())
    if ((tip.flags & TTF_IDISHWND) ? (HWND)tip.id == control : false) return tip.text;
  return "";
}

bool Driver::menuChecked(HWND window, UINT id) const {
  MenuItem item;
  return findMenuItem(GetMenu(window), id, &item) && (item.flags & MF_CHECKED);
}

ControlColours Driver::colours(HWND control) const {
  ControlColours result;
  // paintControl runs through runOnOwner, and its result is copied out by reference before colours
  // returns.
  runOnOwner(control, [&]() -> LRESULT {
    result = paintControl(control);
    return 1;
  });
  return result;
}

// Yields 0 when the class cursor is not a stock cursor.
int Driver::cursorId(HWND window) const { return stockCursorId((HCURSOR)GetClassLongPtrA(window, GCL_HCURSOR)); }

std::vector<TreeRow> Driver::treeRows(HWND tree) const {
  std::vector<TreeRow> rows;
  addRows(tree, TreeView_GetRoot(tree), 0, rows);
  return rows;
}

HTREEITEM Driver::treeItem(HWND tree, const std::string &textPart, int nth) const {
  for (const TreeRow &row : treeRows(tree))
    if (row.text.find(textPart) != std::string::npos && nth-- == 0) return row.item;
  return nullptr;
}

bool Driver::selectTreeItem(HWND tree, HTREEITEM item) {
  return afterInput(input::clickTreeItem(tree, item));
}

bool Driver::drag(HWND tree, HTREEITEM source, HTREEITEM destination) {
  return afterInput(input::dragTreeItem(tree, source, destination));
}

void Driver::answerMessageBox(const std::string &part, int button) { headless().answerMessageBox(part, button); }

void Driver::answerMessageBox(const std::string &part, std::function<int(const MessageBoxRequest &)> answer) {
  headless().answerMessageBox(part, std::move(answer));
}

void Driver::answerFileDialog(const std::string &path) { headless().answerFileDialog(path); }
void Driver::cancelFileDialog() { headless().cancelFileDialog(); }
void Driver::answerFolderDialog(const std::string &path) { headless().answerFolderDialog(path); }
void Driver::acceptPreselectedFolder() { headless().acceptPreselectedFolder(); }
void Driver::cancelFolderDialog() { headless().cancelFolderDialog(); }
std::vector<MessageBoxRequest> Driver::messageBoxes() const { return headless().messageBoxes(); }
std::vector<FileDialogRequest> Driver::fileDialogs() const { return headless().fileDialogs(); }
std::vector<FolderDialogRequest> Driver::folderDialogs() const { return headless().folderDialogs(); }
std::vector<ShellRequest> Driver::shellRequests() const { return headless().shellRequests(); }
void Driver::failShellOpen(int error) { headless().failShellOpen(error); }

void Driver::expectAllAnswersUsed() const {
  // Each answer given in advance but never asked for becomes its own test failure.
  for (const std::string &line : headless().unusedAnswers()) ADD_FAILURE() << "unused " << line;
}

void Driver::pump() {
  MSG msg;
  // Drains the queue without waiting. WM_QUIT is recorded in `quit` and `exitCode`, and pumping
  // goes on, so later messages are still dispatched.
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      quit = true;
      exitCode = (int)msg.wParam;
      continue;
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

bool Driver::pumpUntil(const std::function<bool()> &condition, int timeoutMs, const std::string &what) {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  // The condition is checked after every pump, with at most 10 ms of waiting between rounds. A
  // timeout of 0 still pumps and checks once before failing.
  for (;;) {
    pump();
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= end) break;
    waitForWork(10);
  }
  // The failure carries the whole window tree so the state at the timeout can be read from the
  // test output.
  ADD_FAILURE() << "timed out after " << timeoutMs << " ms waiting for " << (what.empty() ? "a condition" : what)
                << "\n" << dump();
  return false;
}

std::string Driver::dump() const {
  std::ostringstream out;
  for (HWND h : windowsBelow(nullptr)) {
    int depth = 0;
    // Depth counts the WS_CHILD windows up the parent chain; each level indents two spaces.
    for (HWND p = h; GetWindowLongA(p, GWL_STYLE) & WS_CHILD; p = GetParent(p)) depth++;
    out << std::string((size_t)depth * 2, ' ') << className(h) << " id=" << GetDlgCtrlID(h) << " \"" << text(h) << "\""
        << (IsWindowVisible(h) ? "" : " hidden") << (IsWindowEnabled(h) ? "" : " disabled") << "\n";
  }
  return out.str();
}

}  // namespace uitest

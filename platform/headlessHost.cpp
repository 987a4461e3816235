// The headless host and the host switch.
#include "platform/headlessHost.h"

#include <cstdio>
#include <optional>

#include "platform/model.h"

namespace platform {

namespace {

// The host set by setHost; while it is null, host() falls back to the headless one.
Host *current = nullptr;

// The button an unanswered box returns: the one that cancels or declines for its button set, and
// IDCANCEL for any other set.
int cancellingButton(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OK: return IDOK;
    case MB_YESNO: return IDNO;
    case MB_ABORTRETRYIGNORE: return IDABORT;
    default: return IDCANCEL;
  }
}

bool contains(const std::string &text, const std::string &part) {
  return text.find(part) != std::string::npos;
}

// Records a dialog and takes the answer scripted for it next, if there is one.
template <class Request, class Answer>
std::optional<Answer> record(std::mutex &mutex, std::vector<Request> &requests,
                             std::deque<Answer> &answers, const Request &request) {
  std::lock_guard<std::mutex> lock(mutex);
  requests.push_back(request);
  // An unscripted dialog is still recorded; the caller reports it as unexpected.
  if (answers.empty()) return std::nullopt;
  Answer answer = answers.front();
  answers.pop_front();
  return answer;
}

}  // namespace

HeadlessHost &headless() {
  // Made on first call and never destroyed, so it can still be reached while other statics are
  // destroyed.
  static auto *instance = new HeadlessHost;
  return *instance;
}

Host &host() { return current ? *current : headless(); }

void setHost(Host *newHost) { current = newHost; }

// Each model change goes to whichever host is current at the time.
void changed(HWND hwnd) { host().modelChanged(hwnd); }

void HeadlessHost::answerMessageBox(const std::string &match, int button) {
  // Wraps a fixed button as an answer function.
  answerMessageBox(match, [button](const MessageBoxRequest &) { return button; });
}

void HeadlessHost::answerMessageBox(const std::string &match,
                                    std::function<int(const MessageBoxRequest &)> answer) {
  std::lock_guard<std::mutex> lock(mutex);
  // Answers are kept in the order given; messageBox takes the first one that matches.
  boxAnswers.push_back(BoxAnswer{match, std::move(answer)});
}

void HeadlessHost::answerFileDialog(const std::string &path) {
  std::lock_guard<std::mutex> lock(mutex);
  fileAnswers.push_back(DialogAnswer{DialogAnswer::Choose, path});
}

void HeadlessHost::cancelFileDialog() {
  std::lock_guard<std::mutex> lock(mutex);
  fileAnswers.push_back(DialogAnswer{DialogAnswer::Cancel, ""});
}

void HeadlessHost::answerFolderDialog(const std::string &path) {
  std::lock_guard<std::mutex> lock(mutex);
  folderAnswers.push_back(DialogAnswer{DialogAnswer::Choose, path});
}

void HeadlessHost::acceptPreselectedFolder() {
  std::lock_guard<std::mutex> lock(mutex);
  folderAnswers.push_back(DialogAnswer{DialogAnswer::Preselected, ""});
}

void HeadlessHost::cancelFolderDialog() {
  std::lock_guard<std::mutex> lock(mutex);
  folderAnswers.push_back(DialogAnswer{DialogAnswer::Cancel, ""});
}

void HeadlessHost::failShellOpen(int error) {
  std::lock_guard<std::mutex> lock(mutex);
  shellError = error;
}

void HeadlessHost::setUnexpectedHandler(std::function<void(const std::string &)> handler) {
  std::lock_guard<std::mutex> lock(mutex);
  onUnexpected = std::move(handler);
}

std::vector<MessageBoxRequest> HeadlessHost::messageBoxes() const {
  std::lock_guard<std::mutex> lock(mutex);
  return boxes;
}

std::vector<FileDialogRequest> HeadlessHost::fileDialogs() const {
  std::lock_guard<std::mutex> lock(mutex);
  return files;
}

std::vector<FolderDialogRequest> HeadlessHost::folderDialogs() const {
  std::lock_guard<std::mutex> lock(mutex);
  return folders;
}

std::vector<ShellRequest> HeadlessHost::shellRequests() const {
  std::lock_guard<std::mutex> lock(mutex);
  return shell;
}

// Lists scripted answers that no dialog took, so a test can report them.
std::vector<std::string> HeadlessHost::unusedAnswers() const {
  std::lock_guard<std::mutex> lock(mutex);
  std::vector<std::string> lines;
  for (const BoxAnswer &a : boxAnswers) lines.push_back("message box matching \"" + a.match + "\"");
  for (const DialogAnswer &a : fileAnswers) lines.push_back("file dialog answer \"" + a.path + "\"");
  for (const DialogAnswer &a : folderAnswers) lines.push_back("folder dialog answer \"" + a.path + "\"");
  return lines;
}

// Leaves the unexpected handler in place and sets the shell error back to 0.
void HeadlessHost::clear() {
  std::lock_guard<std::mutex> lock(mutex);
  boxAnswers.clear();
  fileAnswers.clear();
  folderAnswers.clear();
  boxes.clear();
  files.clear();
  folders.clear();
  shell.clear();
  shellError = 0;
}

void HeadlessHost::unexpected(const std::string &what) {
  // The handler is copied out and called after the lock is released, so it may call back into the
  // host without blocking on this non-recursive mutex.
  std::function<void(const std::string &)> handler;
  {
    std::lock_guard<std::mutex> lock(mutex);
    handler = onUnexpected;
  }
  if (handler)
    handler(what);
  else
    std::fprintf(stderr, "unexpected %s\n", what.c_str());
}

int HeadlessHost::messageBox(const MessageBoxRequest &request) {
  std::function<int(const MessageBoxRequest &)> answer;
  {
    std::lock_guard<std::mutex> lock(mutex);
    boxes.push_back(request);
    // Answers are tried in the order added. An empty match takes any box; otherwise the caption or
    // the text must contain it. With the answers "Save" then "", the box "Save changes?" takes the
    // first, and any other box takes the second.
    for (auto it = boxAnswers.begin(); it != boxAnswers.end(); ++it) {
      if (it->match.empty() || contains(request.caption, it->match) || contains(request.text, it->match)) {
        answer = it->answer;
        boxAnswers.erase(it);
        break;
      }
    }
  }
  // An unanswered box is still recorded above, is reported, and is closed with its cancelling
  // button.
  if (!answer) {
    unexpected("message box \"" + request.caption + "\": \"" + request.text + "\"");
    return cancellingButton(request.type);
  }
  // The answer runs outside the lock, so it may itself use the host.
  return answer(request);
}

PathAnswer HeadlessHost::fileDialog(const FileDialogRequest &request) {
  auto answer = record(mutex, files, fileAnswers, request);
  if (!answer) {
    unexpected(std::string(request.save ? "save" : "open") + " dialog \"" + request.title +
               "\" on \"" + request.initialFile + "\"");
    // An unscripted dialog is reported and returns a default PathAnswer.
    return PathAnswer{};
  }
  return PathAnswer{answer->kind == DialogAnswer::Choose, answer->path};
}

PathAnswer HeadlessHost::folderDialog(const FolderDialogRequest &request) {
  auto answer = record(mutex, folders, folderAnswers, request);
  if (!answer) {
    unexpected("folder dialog \"" + request.title + "\"");
    return PathAnswer{};
  }
  // Preselected accepts the folder the dialog was given; when none was given, it counts as not
  // chosen.
  if (answer->kind == DialogAnswer::Preselected) return PathAnswer{!request.preselected.empty(), request.preselected};
  return PathAnswer{answer->kind == DialogAnswer::Choose, answer->path};
}

// Records the request and returns the error set by failShellOpen, 0 until one is set.
int HeadlessHost::shellOpen(const ShellRequest &request) {
  std::lock_guard<std::mutex> lock(mutex);
  shell.push_back(request);
  return shellError;
}

}  // namespace platform

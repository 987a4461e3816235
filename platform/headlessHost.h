// The headless host: answers message boxes and dialogs from a script that tests fill. The script
// is thread-safe. A request without a matching answer is reported through the unexpected-dialog
// handler (the test driver turns it into a test failure) and gets the cancelling answer.
#pragma once
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/host.h"

namespace platform {

class HeadlessHost : public Host {
 public:
  // Answers the next message box whose caption or text contains `match` (empty: any box).
  void answerMessageBox(const std::string &match, int button);
  // Answers it by running `answer` while the box is shown (the box is modal meanwhile).
  void answerMessageBox(const std::string &match, std::function<int(const MessageBoxRequest &)> answer);
  // The next open or save dialog: choose `path`, or cancel.
  void answerFileDialog(const std::string &path);
  void cancelFileDialog();
  // The next folder dialog: choose `path`, take what the callback preselected, or cancel.
  void answerFolderDialog(const std::string &path);
  void acceptPreselectedFolder();
  void cancelFolderDialog();
  // The shell requests from now on fail with `error` (a ShellExecute code; 0: they open).
  void failShellOpen(int error);
  void setUnexpectedHandler(std::function<void(const std::string &)> handler);

  std::vector<MessageBoxRequest> messageBoxes() const;
  std::vector<FileDialogRequest> fileDialogs() const;
  std::vector<FolderDialogRequest> folderDialogs() const;
  std::vector<ShellRequest> shellRequests() const;
  // Answers scripted but not used yet, as readable lines.
  std::vector<std::string> unusedAnswers() const;
  void clear();

  int messageBox(const MessageBoxRequest &request) override;
  PathAnswer fileDialog(const FileDialogRequest &request) override;
  PathAnswer folderDialog(const FolderDialogRequest &request) override;
  int shellOpen(const ShellRequest &request) override;

 private:
  struct BoxAnswer {
    std::string match;
    std::function<int(const MessageBoxRequest &)> answer;
  };
  struct DialogAnswer {
    enum Kind { Choose, Cancel, Preselected } kind;
    std::string path;
  };

  void unexpected(const std::string &what);

  mutable std::mutex mutex;
  std::deque<BoxAnswer> boxAnswers;
  std::deque<DialogAnswer> fileAnswers;
  std::deque<DialogAnswer> folderAnswers;
  std::vector<MessageBoxRequest> boxes;
  std::vector<FileDialogRequest> files;
  std::vector<FolderDialogRequest> folders;
  std::vector<ShellRequest> shell;
  int shellError = 0;
  std::function<void(const std::string &)> onUnexpected;
};

HeadlessHost &headless();

}  // namespace platform

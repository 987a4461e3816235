#include "transfer/FtpGet.h"

#include "core/ftpPageFolder.h"
#include "core/lang.h"
#include "core/loggedText.h"
#include "core/replaceFile.h"
#include "transfer/FtpJobFrame.h"
#include "transfer/FtpLog.h"
#include "transfer/ReceiverFolders.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

const nsFTP::CRepresentation image(nsFTP::CRepresentation::Image);

struct Tally {
  int files = 0;
  int filesFailed = 0;
  int lists = 0;
  int listsFailed = 0;
  // Why the first file or name list failed.
  std::string reason;
  // The remote paths asked for: a name list that repeats a name costs one download, not one per line.
  std::set<std::string> asked;
};

void countFailure(int &count, std::string &reason, const std::string &why) {
  ++count;
  if (reason.empty()) reason = why;
}

// Logs the error in English and gives it in the window's language.
std::string logError(const LoggedText &text) {
  DisplayString("error:", text.logged.c_str(), "", 0);
  return text.shown;
}

std::string lastSystemError() { return std::generic_category().message(errno); }

// The mode of the local copy PATH, when it is a file: one that replaces it keeps it, as a list
// file the writers replace does.
bool oldCopyMode(const std::string &path, mode_t &mode) {
  struct stat old;
  if (stat(path.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) return false;
  mode = old.st_mode & 07777;
  return true;
}

// The local copy is replaced only by a complete download: the bytes go to a hidden file of their
// own beside it, which takes the copy's name once the server has confirmed the transfer. Over an
// older copy that file is the user's alone while the bytes come, and gets the copy's mode once
// they are in, since a read-only mode would keep them out. False with why.
bool fetchFile(FtpJobFrame &frame, const std::string &remote, const std::string &name, std::string &why) {
  const std::string folder = frame.job._strLocaldir;
  const std::string path = folder + name;
  mode_t oldMode = 0;
  const bool replacing = oldCopyMode(path, oldMode);
  std::string temp;
  const int fd = createBeside(folder + "." + name + ".", replacing ? OWNER_ONLY_MODE : USER_FILE_MODE, temp);
  if (fd < 0) {
    why = logError(loggedText(frame.lang, &LangStruct::cannotCreateIn, folder.c_str(), lastSystemError().c_str()));
    return false;
  }
  close(fd);
  frame.observer.receiveAs(temp, path);
  bool ok = frame.client.DownloadFile(remote, temp, image, false);
  if (!ok) why = frame.observer.lastReason();
  if (ok && ((replacing && chmod(temp.c_str(), oldMode) != 0) || std::rename(temp.c_str(), path.c_str()) != 0)) {
    why = logError(loggedText(frame.lang, &LangStruct::cannotReplace, path.c_str(), lastSystemError().c_str()));
    ok = false;
  }
  if (!ok) unlink(temp.c_str());
  return ok;
}

// Lists the remote folder and fetches each entry whose name is wanted, once. The name is the part of
// the entry after its last "/", and the file is asked for in this folder under that name, so no
// text of the server's can name a file outside the backup folder.
void fetchFolder(FtpJobFrame &frame, const std::string &remote, const std::function<bool(const std::string &)> &wanted,
                 Tally &tally) {
  ++tally.lists;
  std::vector<std::string> entries;
  if (!frame.client.NameList(remote, entries, false)) {
    countFailure(tally.listsFailed, tally.reason, frame.observer.lastReason());
    return;
  }
  for (const std::string &entry : entries) {
    const std::string name = entry.substr(entry.rfind('/') + 1);
    if (!wanted(name) || !tally.asked.insert(remote + name).second) continue;
    ++tally.files;
    // Once the server is gone no further file can come; the count says so without a try.
    std::string why = frame.observer.lastReason();
    if (!frame.client.IsConnected() || !fetchFile(frame, remote + name, name, why)) countFailure(tally.filesFailed, tally.reason, why);
  }
}

void showBackupFolder(const T_Widget &widget) { handFolderToFtpPage(widget.hMainWnd, FTP_FOLDER_FETCHED, widget.backupDir); }

} // namespace

DWORD FtpGet(LPVOID param) {
  auto *p = static_cast<T_FnPARAM *>(param);
  FtpJobFrame frame(p, p->Widget->hFtpGet);
  frame.setRemoteFolder(frame.cfg.path);
  const bool localFits = frame.setLocalFolder(frame.widget.hBackupDir);
  if (!frame.login()) return frame.fail("Connection error; terminating");

  DIR *dir = localFits ? opendir(frame.job._strLocaldir) : nullptr;
  if (!dir) return frame.fail("opendir() failure; terminating");
  closedir(dir);

  Tally tally;
  const std::string receiverFolder = frame.job._strPathname;
  fetchFolder(frame, receiverFolder, isKnownListName, tally);
  if (const T_ReceiverFolder *known = findReceiverFolder(receiverFolder)) {
    // The copies of the second folder come last, so they win over those of the same name.
    for (const std::string &second : receiverSecondFolders(*known)) {
      fetchFolder(
          frame, second,
          [&](const std::string &name) {
            std::string remote;
            return receiverRemotePath(*known, name, remote) && remote == second + name;
          },
          tally);
    }
  }
  showBackupFolder(frame.widget);

  if (tally.filesFailed > 0 || tally.listsFailed > 0) {
    const LoggedText counts = loggedText(frame.lang, &LangStruct::downloadCounts, tally.filesFailed, tally.files,
                                         tally.listsFailed, tally.lists);
    return frame.fail(("Download failure (" + counts.logged + "); terminating").c_str(),
                      counts.shown + "." + (tally.reason.empty() ? "" : "\r\n" + tally.reason));
  }
  frame.client.Logout();
  DisplayString("\r\n\t\t", "File Transfer completed!", "", 0);
  frame.cursor(IDC_ARROW);
  frame.giveButtonBack();
  frame.status(frame.lang.msgTitle, frame.lang.transferDone);
  MessageBox(frame.widget.hMainWnd, frame.lang.transferDone, frame.lang.msgTitle, MB_OK | MB_ICONINFORMATION);
  return 0;
}

#include "transfer/FtpPut.h"

#include "core/lang.h"
#include "transfer/FtpJobFrame.h"
#include "transfer/FtpLog.h"
#include "transfer/ReceiverFolders.h"
#include "transfer/Telnet.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/stat.h>

namespace {

constexpr DWORD REBOOT_QUESTION_PAUSE_MS = 3000;
constexpr const char *REPORT_SUFFIX = ".log";

enum class WalkEnd { Done, ReadFailed, StoreFailed };

// The report written beside a list: its name's first ".log" stands at its end.
bool isReport(const char *name) {
  const char *at = std::strstr(name, REPORT_SUFFIX);
  return at && at[std::strlen(REPORT_SUFFIX)] == '\0';
}

// A file of the folder that stays on the PC is named in the log: the user sees what the receiver
// did not get.
void logNotSent(const char *name) { DisplayString("\r\n ", "Not sent:", name, 0); }

WalkEnd uploadFolder(FtpJobFrame &frame, DIR *dir, const T_ReceiverFolder *folder) {
  T_FtpJob &job = frame.job;
  for (;;) {
    // errno tells a failed read from the end of the folder.
    errno = 0;
    const dirent *entry = readdir(dir);
    if (!entry) return errno != 0 ? WalkEnd::ReadFailed : WalkEnd::Done;
    const char *name = entry->d_name;
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
    char local[sizeof job.strLocaldir];
    int length = std::snprintf(local, sizeof local, "%s%s", job._strLocaldir, name);
    struct stat info;
    const bool fits = length < static_cast<int>(sizeof local);
    if (fits && stat(local, &info) == 0 && S_ISDIR(info.st_mode)) continue;
    // A path too long for the job is no name of the table either.
    if (!fits || isReport(name)) {
      logNotSent(name);
      continue;
    }
    std::memcpy(job.strLocaldir, local, sizeof local);

    if (!folder) {
      frame.status(frame.lang.msgTitle, frame.lang.pathNotManaged);
      MessageBox(frame.widget.hMainWnd, frame.lang.pathNotManaged, frame.lang.msgTitle, MB_OK | MB_ICONWARNING);
      return WalkEnd::Done;
    }
    std::string remote;
    if (!receiverRemotePath(*folder, name, remote)) {
      logNotSent(name);
      continue;
    }
    std::snprintf(job.strPathname, sizeof job.strPathname, "%s", remote.c_str());
    frame.cmds.Get("delete")->Execute(frame.client, nullptr);
    // The delete has taken the receiver's copy: a failed store leaves it without the file.
    if (!frame.cmds.Get("put")->Execute(frame.client, nullptr)) return WalkEnd::StoreFailed;
  }
}

// Reload or reboot; false when the telnet session failed.
bool reloadReceiver(FtpJobFrame &frame, const T_ReceiverFolder *folder) {
  const T_Reload &reload = receiverReload(folder);
  if (reload.askFirst) {
    Sleep(REBOOT_QUESTION_PAUSE_MS);
    frame.cursor(IDC_ARROW);
    std::string question = std::string(frame.lang.transferDone) + "\r\n\r\n" + frame.lang.askReboot;
    if (MessageBox(frame.widget.hMainWnd, question.c_str(), frame.lang.msgTitle, MB_YESNO | MB_ICONQUESTION) != IDYES)
      return true;
    frame.cursor(IDC_APPSTARTING);
  }
  if (!fillReloadCommands(reload, frame.job)) {
    DisplayString("\r\n[", "The receiver login does not fit the reload commands; nothing sent.", "]\r\n", 1);
    return false;
  }
  return execTelnetCmd(frame.job, reload.closingText) == 0;
}

} // namespace

DWORD FtpPut(LPVOID param) {
  FtpJobFrame frame(static_cast<T_FnPARAM *>(param), static_cast<T_FnPARAM *>(param)->Widget->hFtpPut);
  frame.setRemoteFolder(frame.cfg.path);
  const bool localFits = frame.setLocalFolder(frame.widget.hSettingsDir);
  if (!frame.login()) return frame.fail("Connection error; terminating");

  DIR *dir = localFits ? opendir(frame.job._strLocaldir) : nullptr;
  if (!dir) return frame.fail("opendir() failure; terminating");
  const T_ReceiverFolder *folder = findReceiverFolder(frame.job._strPathname);
  WalkEnd end = uploadFolder(frame, dir, folder);
  closedir(dir);
  if (end == WalkEnd::StoreFailed) return frame.fail("Upload failure; terminating");
  if (end == WalkEnd::ReadFailed) return frame.fail("readdir() failure; terminating");

  frame.client.Logout();
  DisplayString("\r\n ", "File Transfer completed!", "", 0);
  EnableWindow(frame.button, TRUE);
  frame.status(frame.lang.msgTitle, frame.lang.transferDone);
  bool reloaded = reloadReceiver(frame, folder);
  frame.cursor(IDC_ARROW);
  return reloaded ? 0 : 1;
}

#include "transfer/FtpPut.h"

#include "core/lang.h"
#include "core/shownPath.h"
#include "transfer/FtpJobFrame.h"
#include "transfer/FtpLog.h"
#include "transfer/ReceiverFolders.h"
#include "transfer/RemoteFiles.h"
#include "transfer/Telnet.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

constexpr DWORD REBOOT_QUESTION_PAUSE_MS = 3000;
constexpr const char *REPORT_SUFFIX = ".log";
constexpr const char *LIST_MAY_BE_INCOMPLETE =
    "Files on the receiver were replaced already: its channel list may be incomplete.";
constexpr const char *NOT_RELOADED_STATUS = "Files sent; the receiver was not reloaded.";
constexpr const char *NOT_RELOADED_TEXT = "The files were sent, but the receiver was not reloaded.";

// One file of the list folder and its place on the receiver.
struct T_Upload {
  std::string local;
  std::string remote;
};

// The report written beside a list: its name's first ".log" stands at its end.
bool isReport(const char *name) {
  const char *at = std::strstr(name, REPORT_SUFFIX);
  return at && at[std::strlen(REPORT_SUFFIX)] == '\0';
}

// A file of the folder that stays on the PC is named in the log: the user sees what the receiver
// did not get.
void logNotSent(const char *name) { DisplayString("\r\n ", "Not sent:", name, 0); }

std::string folderError(const char *what, const char *folder, int error) {
  return std::string(what) + shownPath(folder) + " (" + std::strerror(error) + ").";
}

// The files the receiver folder takes, in the order the folder lists them. Everything is known
// before the first change on the receiver. False when the folder could not be read.
bool planUpload(FtpJobFrame &frame, DIR *dir, const T_ReceiverFolder *folder, std::vector<T_Upload> &plan) {
  T_FtpJob &job = frame.job;
  for (;;) {
    // errno tells a failed read from the end of the folder.
    errno = 0;
    const dirent *entry = readdir(dir);
    if (!entry) return errno == 0;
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

    if (!folder) {
      frame.status(frame.lang.msgTitle, frame.lang.pathNotManaged);
      MessageBox(frame.widget.hMainWnd, frame.lang.pathNotManaged, frame.lang.msgTitle, MB_OK | MB_ICONWARNING);
      return true;
    }
    std::string remote;
    if (!receiverRemotePath(*folder, name, remote)) {
      logNotSent(name);
      continue;
    }
    plan.push_back({local, remote});
  }
}

// The planned files, each replacing its old copy; false after the first that failed, with why.
bool uploadPlan(FtpJobFrame &frame, const std::vector<T_Upload> &plan, std::string &why) {
  T_FtpJob &job = frame.job;
  bool anyReplaced = false;
  for (const T_Upload &file : plan) {
    std::snprintf(job.strLocaldir, sizeof job.strLocaldir, "%s", file.local.c_str());
    std::snprintf(job.strPathname, sizeof job.strPathname, "%s", file.remote.c_str());
    Replacement result = replaceRemoteFile(frame, why);
    if (result == Replacement::Done) {
      anyReplaced = true;
      continue;
    }
    if (anyReplaced || result == Replacement::FailedDeleted) why += std::string("\r\n") + LIST_MAY_BE_INCOMPLETE;
    return false;
  }
  return true;
}

// Reload or reboot; false with why when the telnet session failed.
bool reloadReceiver(FtpJobFrame &frame, const T_ReceiverFolder *folder, std::string &why) {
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
    why = "The receiver login does not fit the reload commands; nothing sent.";
    DisplayString("\r\n[", why.c_str(), "]\r\n", 1);
    return false;
  }
  return execTelnetCmd(frame.job, reload.closingText, &why) == 0;
}

} // namespace

DWORD FtpPut(LPVOID param) {
  FtpJobFrame frame(static_cast<T_FnPARAM *>(param), static_cast<T_FnPARAM *>(param)->Widget->hFtpPut);
  frame.setRemoteFolder(frame.cfg.path);
  const bool localFits = frame.setLocalFolder(frame.widget.hSettingsDir);
  if (!frame.login()) return frame.fail("Connection error; terminating");

  DIR *dir = localFits ? opendir(frame.job._strLocaldir) : nullptr;
  if (!dir)
    return frame.fail("opendir() failure; terminating",
                      folderError("Cannot open the folder ", frame.job._strLocaldir, localFits ? errno : ENAMETOOLONG));
  const T_ReceiverFolder *folder = findReceiverFolder(frame.job._strPathname);
  std::vector<T_Upload> plan;
  const bool listed = planUpload(frame, dir, folder, plan);
  const int readError = errno;
  closedir(dir);
  if (!listed)
    return frame.fail("readdir() failure; terminating", folderError("Cannot read the folder ", frame.job._strLocaldir, readError));

  std::vector<std::string> remotePaths;
  for (const T_Upload &file : plan) remotePaths.push_back(file.remote);
  std::string missing;
  if (!remoteFoldersExist(frame.client, remotePaths, missing)) {
    if (!frame.client.IsConnected()) return frame.fail("Connection error; terminating");
    return frame.fail("Missing receiver folder; terminating",
                      "The receiver has no folder " + missing + "; nothing was changed on it.");
  }
  std::string why;
  if (!uploadPlan(frame, plan, why)) return frame.fail("Upload failure; terminating", why);

  frame.client.Logout();
  DisplayString("\r\n ", "File Transfer completed!", "", 0);
  frame.giveButtonBack();
  frame.status(frame.lang.msgTitle, frame.lang.transferDone);
  const bool reloaded = reloadReceiver(frame, folder, why);
  frame.cursor(IDC_ARROW);
  if (reloaded) return 0;
  frame.status(frame.lang.errTitle, NOT_RELOADED_STATUS);
  MessageBox(frame.widget.hMainWnd, (std::string(NOT_RELOADED_TEXT) + "\r\n" + why).c_str(), frame.lang.errTitle,
             MB_OK | MB_ICONERROR);
  return 1;
}

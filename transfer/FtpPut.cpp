#include "transfer/FtpPut.h"

#include "core/lang.h"
#include "core/loggedText.h"
#include "core/shownPath.h"
#include "transfer/FtpJobFrame.h"
#include "transfer/FtpLog.h"
#include "transfer/ReceiverFolders.h"
#include "transfer/RemoteFiles.h"
#include "transfer/Telnet.h"
#include "transfer/TelnetLimits.h"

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

// What the upload sends, found before it connects.
struct T_UploadPlan {
  std::vector<T_Upload> files;
  // The files of the folder that stay on the PC, named in the log.
  std::vector<std::string> notSent;
};

// The report written beside a list: its name's first ".log" stands at its end.
bool isReport(const char *name) {
  const char *at = std::strstr(name, REPORT_SUFFIX);
  return at && at[std::strlen(REPORT_SUFFIX)] == '\0';
}

// A file of the folder that stays on the PC is named in the log: the user sees what the receiver
// did not get.
void logNotSent(const T_UploadPlan &plan) {
  for (const std::string &name : plan.notSent) DisplayString("\r\n ", "Not sent:", name.c_str(), 0);
}

std::string folderError(const char *text, const char *folder, int error) {
  return formatText(text, shownPath(folder).c_str(), std::strerror(error));
}

// The files the receiver folder takes, in the order the folder lists them; none when the folder
// is not managed. False, with errno, when the folder could not be read.
bool planUpload(const T_FtpJob &job, DIR *dir, const T_ReceiverFolder *folder, T_UploadPlan &plan) {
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
      plan.notSent.push_back(name);
      continue;
    }
    std::string remote;
    if (!folder || !receiverRemotePath(*folder, name, remote)) {
      plan.notSent.push_back(name);
      continue;
    }
    plan.files.push_back({local, remote});
  }
}

// The plan of the list folder; false with the failure's log text and reason when the folder
// cannot be read or none of its files goes to the receiver folder. Completing an upload that
// sends nothing would report a receiver left as it was as updated.
bool readListFolder(const T_FtpJob &job, bool localFits, const T_ReceiverFolder *folder, const LangStruct &lang,
                    T_UploadPlan &plan, const char *&failure, std::string &why) {
  DIR *dir = localFits ? opendir(job._strLocaldir) : nullptr;
  if (!dir) {
    failure = "opendir() failure; terminating";
    why = folderError(lang.folderOpenErr, job._strLocaldir, localFits ? errno : ENAMETOOLONG);
    return false;
  }
  const bool listed = planUpload(job, dir, folder, plan);
  const int readError = errno;
  closedir(dir);
  if (!listed) {
    failure = "readdir() failure; terminating";
    why = folderError(lang.folderReadErr, job._strLocaldir, readError);
    return false;
  }
  if (folder && plan.files.empty()) {
    failure = "Nothing to send; terminating";
    why = formatText(lang.nothingToSend, shownPath(job._strLocaldir).c_str(), shownPath(job._strPathname).c_str());
    return false;
  }
  return true;
}

// Reload or reboot, a reboot after question; false with why when the telnet session failed.
bool reloadReceiver(FtpJobFrame &frame, const T_ReceiverFolder *folder, const std::string &question, std::string &why) {
  const T_Reload &reload = receiverReload(folder);
  if (reload.askFirst) {
    Sleep(REBOOT_QUESTION_PAUSE_MS);
    frame.cursor(IDC_ARROW);
    if (MessageBox(frame.widget.hMainWnd, question.c_str(), frame.lang.msgTitle, MB_YESNO | MB_ICONQUESTION) != IDYES)
      return true;
    frame.cursor(IDC_APPSTARTING);
  }
  if (!fillReloadCommands(reload, frame.job)) {
    const LoggedText tooLong = loggedText(frame.lang, &LangStruct::reloadTooLong);
    why = tooLong.shown;
    DisplayString("\r\n[", tooLong.logged.c_str(), "]\r\n", 1);
    return false;
  }
  return execTelnetCmd(frame.job, reload.closingText, telnetLimits().reloadMs, &why, frame.lang) == 0;
}

// A receiver folder that is not managed gets no file, and the job says so after the login, so
// that a wrong password or an unreachable receiver is told first; the restart question stays,
// for whoever put a list there by other means. Nothing is completed, so it ends as not done.
DWORD sendNothing(FtpJobFrame &frame, const T_UploadPlan &plan) {
  logNotSent(plan);
  frame.client.Logout();
  const std::string folder = shownPath(frame.job._strPathname);
  DisplayString("\r\n", ("Path not managed: " + folder + "; no file sent").c_str(), "", 0);
  frame.status(frame.lang.msgTitle, (std::string(frame.lang.pathNotManaged) + " " + frame.lang.nothingSent).c_str());
  frame.cursor(IDC_ARROW);
  MessageBox(frame.widget.hMainWnd, (std::string(frame.lang.pathNotManaged) + "\r\n" + folder + "\r\n" + frame.lang.nothingSent).c_str(),
             frame.lang.msgTitle, MB_OK | MB_ICONWARNING);
  frame.giveButtonBack();
  frame.cursor(IDC_APPSTARTING);
  std::string why;
  const bool rebooted = reloadReceiver(frame, nullptr, frame.lang.askReboot, why);
  frame.cursor(IDC_ARROW);
  if (!rebooted) {
    frame.status(frame.lang.errTitle, frame.lang.nothingSent);
    MessageBox(frame.widget.hMainWnd, (std::string(frame.lang.nothingSent) + "\r\n" + why).c_str(), frame.lang.errTitle,
               MB_OK | MB_ICONERROR);
  }
  return 1;
}

} // namespace

DWORD FtpPut(LPVOID param) {
  FtpJobFrame frame(static_cast<T_FnPARAM *>(param), static_cast<T_FnPARAM *>(param)->Widget->hFtpPut);
  frame.setRemoteFolder(frame.cfg.path);
  const bool localFits = frame.setLocalFolder(frame.widget.hSettingsDir);
  const T_ReceiverFolder *folder = findReceiverFolder(frame.job._strPathname);

  // The folder is read before connecting: what is sent is known before the receiver is reached.
  T_UploadPlan plan;
  const char *failure = nullptr;
  std::string why;
  if (!readListFolder(frame.job, localFits, folder, frame.lang, plan, failure, why)) {
    frame.startLog();
    logNotSent(plan);
    return frame.fail(failure, why);
  }
  if (!frame.login()) return frame.fail("Connection error; terminating");
  if (!folder) return sendNothing(frame, plan);
  logNotSent(plan);
  std::vector<std::string> remotePaths;
  for (const T_Upload &file : plan.files) remotePaths.push_back(file.remote);
  std::string missing;
  if (!remoteFoldersExist(frame.client, remotePaths, missing)) {
    if (!frame.client.IsConnected()) return frame.fail("Connection error; terminating");
    return frame.fail("Missing receiver folder; terminating",
                      formatText(frame.lang.noRemoteFolder, missing.c_str()));
  }
  if (!replaceRemoteFiles(frame, plan.files, frame.lang.listMayBeIncomplete, why)) return frame.fail("Upload failure; terminating", why);

  frame.client.Logout();
  DisplayString("\r\n ", "File Transfer completed!", "", 0);
  frame.giveButtonBack();
  frame.status(frame.lang.msgTitle, frame.lang.transferDone);
  const bool reloaded =
      reloadReceiver(frame, folder, std::string(frame.lang.transferDone) + "\r\n\r\n" + frame.lang.askReboot, why);
  frame.cursor(IDC_ARROW);
  if (reloaded) return 0;
  frame.status(frame.lang.errTitle, frame.lang.notReloadedStatus);
  MessageBox(frame.widget.hMainWnd, (std::string(frame.lang.notReloaded) + "\r\n" + why).c_str(), frame.lang.errTitle,
             MB_OK | MB_ICONERROR);
  return 1;
}

/*
 * Sends the application configuration file from the start folder and the user configuration file
 * into the receiver plug-in folder over FTP. After login it checks every local file first: the
 * path must fit the job's local path buffer, and the file must exist, be a regular file and open
 * for reading. It then confirms that the remote folders exist, and only then hands both files to
 * replaceRemoteFiles. Each failure leaves through frame.fail, which logs out and returns 1.
 */
#include "transfer/AggiornaCfg.h"

#include "core/formatText.h"
#include "core/lang.h"
#include "core/ovcFile.h"
#include "core/shownPath.h"
#include "transfer/FtpJobFrame.h"
#include "transfer/FtpLog.h"
#include "transfer/RemoteFiles.h"
#include "transfer/pluginCommands.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <vector>

namespace {

constexpr const char *PLUGIN_CFG_NAME = "OVE2Plugin.cfg";

// Empty when the file can be sent, otherwise why not.
std::string unreadable(const std::string &path, const LangStruct &lang) {
  struct stat info;
  // A failed stat gives the shown path and the errno text, for example "No such file or
  // directory".
  if (stat(path.c_str(), &info) != 0) return shownPath(path) + ": " + std::generic_category().message(errno);
  if (!S_ISREG(info.st_mode)) return formatText(lang.notRegularFile, shownPath(path).c_str());
  // Opening the file proves it can be read. It is closed at once and nothing is read from it.
  std::FILE *f = std::fopen(path.c_str(), "rb");
  if (!f) return shownPath(path) + ": " + std::generic_category().message(errno);
  std::fclose(f);
  return "";
}

} // namespace

DWORD AggiornaCfg(LPVOID param, const char *appFolder) {
  auto *p = static_cast<T_FnPARAM *>(param);
  const std::vector<T_Upload> files = {
      {std::string(appFolder) + "/" + OVC_FILE_NAME, std::string(PLUGIN_FOLDER) + OVC_FILE_NAME},
      {p->cfgFile, std::string(PLUGIN_FOLDER) + PLUGIN_CFG_NAME},
  };
  FtpJobFrame frame(p, p->Widget->hSendCfg);
  frame.setRemoteFolder(PLUGIN_FOLDER);
  if (!frame.login()) return frame.fail("Connection error; terminating");

  // Both files are looked at before the receiver's copies are touched, so a missing one costs the
  // plug-in nothing.
  for (const T_Upload &file : files) {
    // A path of sizeof strLocaldir characters or more is refused before stat, since the job's
    // buffer must hold it with its terminating zero: 287 characters fit in 288, 288 do not.
    const std::string why = file.local.size() < sizeof frame.job.strLocaldir
                                ? unreadable(file.local, frame.lang)
                                : formatText(frame.lang.pathTooLongShort, shownPath(file.local).c_str());
    if (!why.empty()) return frame.fail("readdir() failure; terminating", why);
  }
  // A refused store then tells of the file's name or place, not of a folder that is not there.
  std::string missing;
  if (!remoteFoldersExist(frame.client, {files[0].remote, files[1].remote}, missing)) {
    // A connection lost during the folder check is reported as a connection error rather than as a
    // missing folder.
    if (!frame.client.IsConnected()) return frame.fail("Connection error; terminating");
    // The folder that was not found is named in the noRemoteFolder message.
    return frame.fail("Missing receiver folder; terminating",
                      formatText(frame.lang.noRemoteFolder, missing.c_str()));
  }
  std::string why;
  if (!replaceRemoteFiles(frame, files, frame.lang.cfgMayBeMixed, why)) return frame.fail("Upload failure; terminating", why);

  frame.client.Logout();
  DisplayString("\r\n ", "File Transfer completed!", "", 0);
  // The button goes back before the modal box, so the frame's destructor does not release it a
  // second time.
  frame.giveButtonBack();
  frame.status(frame.lang.msgTitle, frame.lang.transferDone);
  frame.cursor(IDC_ARROW);
  MessageBox(frame.widget.hMainWnd, frame.lang.transferDone, frame.lang.msgTitle, MB_OK | MB_ICONINFORMATION);
  return 0;
}

#include "transfer/AggiornaCfg.h"

#include "core/lang.h"
#include "core/ovcFile.h"
#include "core/shownPath.h"
#include "transfer/FtpJobFrame.h"
#include "transfer/FtpLog.h"
#include "transfer/RemoteFiles.h"
#include "transfer/pluginCommands.h"

#include <cerrno>
#include <cstdio>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <system_error>

namespace {

constexpr const char *PLUGIN_CFG_NAME = "OVE2Plugin.cfg";

struct PluginFile {
  std::string local;
  std::string remote;
};

// Empty when the file can be sent, otherwise why not.
std::string unreadable(const std::string &path) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0) return shownPath(path) + ": " + std::generic_category().message(errno);
  if (!S_ISREG(info.st_mode)) return shownPath(path) + " is not a regular file";
  std::FILE *f = std::fopen(path.c_str(), "rb");
  if (!f) return shownPath(path) + ": " + std::generic_category().message(errno);
  std::fclose(f);
  return "";
}

} // namespace

DWORD AggiornaCfg(LPVOID param, const char *appFolder) {
  auto *p = static_cast<T_FnPARAM *>(param);
  const PluginFile files[] = {
      {std::string(appFolder) + "/" + OVC_FILE_NAME, std::string(PLUGIN_FOLDER) + OVC_FILE_NAME},
      {p->cfgFile, std::string(PLUGIN_FOLDER) + PLUGIN_CFG_NAME},
  };
  FtpJobFrame frame(p, p->Widget->hSendCfg);
  frame.setRemoteFolder(PLUGIN_FOLDER);
  if (!frame.login()) return frame.fail("Connection error; terminating");

  // Both files are looked at before the receiver's copies are touched, so a missing one costs the
  // plug-in nothing.
  for (const PluginFile &file : files) {
    const std::string why = file.local.size() < sizeof frame.job.strLocaldir ? unreadable(file.local)
                                                                            : shownPath(file.local) + ": path too long";
    if (!why.empty()) return frame.fail("readdir() failure; terminating", why);
  }
  // Each file takes its old copy's place only once it arrived whole, so a failure leaves the
  // plug-in with a configuration it can read.
  int failed = 0;
  for (const PluginFile &file : files) {
    std::snprintf(frame.job.strLocaldir, sizeof frame.job.strLocaldir, "%s", file.local.c_str());
    std::snprintf(frame.job.strPathname, sizeof frame.job.strPathname, "%s", file.remote.c_str());
    std::string why;
    if (replaceRemoteFile(frame, why) != Replacement::Done) ++failed;
  }
  if (failed > 0)
    return frame.fail("Upload failure; terminating",
                      std::to_string(failed) + " of " + std::to_string(std::size(files)) + " files were not sent.");

  frame.client.Logout();
  DisplayString("\r\n ", "File Transfer completed!", "", 0);
  frame.giveButtonBack();
  frame.status(frame.lang.msgTitle, frame.lang.transferDone);
  frame.cursor(IDC_ARROW);
  MessageBox(frame.widget.hMainWnd, frame.lang.transferDone, frame.lang.msgTitle, MB_OK | MB_ICONINFORMATION);
  return 0;
}

#include "transfer/instPlugin.h"

#include "core/lang.h"
#include "core/loggedText.h"
#include "transfer/FtpJobFrame.h"
#include "transfer/Telnet.h"
#include "transfer/RestartCommands.h"
#include "transfer/TelnetLimits.h"
#include "transfer/opkgAnswer.h"
#include "transfer/pluginCommands.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

namespace {

// The receiver folders of the Enigma2 images that can carry the plug-in, compared as typed.
const char *const pluginReceiverFolders[] = {"/etc/enigma2/", "/var/usr/local/share/enigma2/defaults/"};

const std::string installedText = std::string(24, ' ') + "Plugin Installed!";
const std::string restartingText = std::string(22, ' ') + "GUI is restarting...";

bool takesPlugin(const char *folder) {
  for (const char *known : pluginReceiverFolders)
    if (std::strcmp(folder, known) == 0) return true;
  return false;
}

// One telnet session with COMMANDS, each known to fit the job's command list and given LIMIT_MS to
// run; false with the reason when the session failed or JUDGE found a failure in the answers.
bool runSession(FtpJobFrame &frame, std::initializer_list<std::string> commands, int limitMs,
                const std::string &closing, std::string &reason, const TelnetAnswerJudge &judge = nullptr) {
  T_FtpJob &job = frame.job;
  job.cmdIndex = 0;
  for (const std::string &command : commands)
    std::snprintf(job.cmd[job.cmdIndex++], FTPJOB_CMD_LEN, "%s", command.c_str());
  return execTelnetCmd(job, closing.c_str(), limitMs, &reason, frame.lang, judge) == 0;
}

} // namespace

DWORD instPlugin(LPVOID param) {
  auto *p = static_cast<T_FnPARAM *>(param);
  FtpJobFrame frame(p, p->Widget->hInstall);
  // The configuration record may change while the job runs: the job goes by what it found first.
  char path[sizeof frame.cfg.path];
  char version[sizeof frame.cfg.pVer];
  std::snprintf(path, sizeof path, "%s", frame.cfg.path);
  std::snprintf(version, sizeof version, "%s", frame.cfg.pVer);

  if (takesPlugin(path) && pluginVersionValid(version)) {
    LoggedText refused;
    const std::string install = pluginInstallCommand(version, frame.lang, refused);
    if (install.empty()) return frame.fail(refused.logged.c_str(), refused.shown);
    std::string reason;
    // The receiver's answer tells whether opkg installed the package; the session alone does not.
    bool notInstalled = false;
    const auto judge = [&notInstalled, &frame](const std::string &answers) {
      LoggedText why = opkgFailure(answers, frame.lang);
      notInstalled = !why.logged.empty();
      return why;
    };
    if (!runSession(frame, {install, "exit"}, telnetLimits().installMs, installedText, reason, judge))
      return frame.fail(notInstalled ? "Plugin installation failed; terminating" : "Telnet session failed; terminating",
                        reason);

    frame.cursor(IDC_ARROW);
    const std::string question = std::string(frame.lang.transferDone) + "\r\n\r\n" + frame.lang.askReboot;
    if (MessageBox(frame.widget.hMainWnd, question.c_str(), frame.lang.msgTitle, MB_YESNO | MB_ICONQUESTION) == IDYES) {
      frame.cursor(IDC_APPSTARTING);
      if (!runSession(frame, {PLUGIN_RESTART_COMMAND, "exit"}, telnetLimits().reloadMs, restartingText, reason))
        return frame.fail("Telnet session failed; terminating", reason);
    }
  }
  frame.cursor(IDC_ARROW);
  frame.giveButtonBack();
  return 0;
}

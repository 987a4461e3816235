/*
 * Holds what every FTP job shares. The constructor sets the busy cursor, points the log at the
 * job's window and copies host, user and password into the job. It registers the password with the
 * observer before attaching it, so even the login lines are masked, and it sets a time limit per
 * file. A job then sets its folders, logs in, and ends through fail or giveButtonBack. buttonGiven
 * makes the button's release happen once, and the destructor releases it only when neither path
 * ran.
 */
#include "transfer/FtpJobFrame.h"

#include "core/copyText.h"
#include "core/jobButtons.h"
#include "core/lang.h"
#include "transfer/FtpLog.h"
#include "transfer/ReceiverPorts.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {
// Socket timeout in seconds, given to the client with the buffer size and the response wait.
constexpr unsigned int FTP_TIMEOUT_SEC = 10;
constexpr unsigned int FTP_BUFFER_SIZE = 2048;
constexpr unsigned int FTP_RESPONSE_WAIT = 0;
constexpr const char *LOG_TITLE = "FTP Manager V1.0 by Kelvaro TEAM ";
constexpr const char *LOG_CONNECTING = "\r\nConnecting...";
constexpr size_t FOLDER_TEXT_MAX = 1024;

// Appends the separator unless it is already last. "" becomes "/", "a" becomes "a/", and "a/"
// stays as it is.
std::string withTrailing(std::string folder, char separator) {
  if (folder.empty() || folder.back() != separator) folder += separator;
  return folder;
}
} // namespace

void DisplayError(HWND mainWnd, HWND button, HWND statusBar, const char *logText, const char *caption,
                  const char *text, const std::string &reason) {
  DisplayString("\r\n", logText, "", 0);
  SetClassLongPtr(mainWnd, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(LoadCursor(nullptr, IDC_ARROW)));
  releaseJobButton(button);
  SendMessage(statusBar, SB_SETTEXT, 0, reinterpret_cast<LPARAM>(caption));
  SendMessage(statusBar, SB_SETTEXT, 1, reinterpret_cast<LPARAM>(text));
  // For example, text "Transfer failed" with reason "550 denied" shows as two lines, and an empty
  // reason shows the text alone.
  const std::string box = reason.empty() ? std::string(text) : std::string(text) + "\r\n" + reason;
  MessageBox(mainWnd, box.c_str(), caption, MB_OK | MB_ICONERROR);
}

FtpJobFrame::FtpJobFrame(const T_FnPARAM *param, HWND button)
    : cfg(*param->cfgParam), lang(*param->MsgLang), widget(*param->Widget), button(button),
      client(nsSocket::CreateDefaultBlockingSocketInstance(), FTP_TIMEOUT_SEC, FTP_BUFFER_SIZE, FTP_RESPONSE_WAIT),
      cmds(job) {
  cursor(IDC_APPSTARTING);
  SetFtpLogWindow(widget.hFtpLog);
  copyText(job.strHostname, cfg.ip);
  copyText(job.strUsername, cfg.usr);
  copyText(job.strPassword, cfg.pwd);
  observer.maskPassword(job.strPassword);
  client.AttachObserver(&observer);
  nsFTP::CFileLimits limits;
  // The seconds are widened to long long before the multiplication by 1000, so a large setting
  // does not overflow int.
  limits.fixedMs = static_cast<long long>(ftpFileTimeoutSec()) * 1000;
  client.FileLimits(limits);
}

FtpJobFrame::~FtpJobFrame() {
  if (!buttonGiven) releaseJobButton(button);
}

void FtpJobFrame::giveButtonBack() {
  if (buttonGiven) return;
  buttonGiven = true;
  releaseJobButton(button);
}

void FtpJobFrame::setRemoteFolder(const char *folder) { copyText(job._strPathname, withTrailing(folder, '/')); }

bool FtpJobFrame::setLocalFolder(HWND edit) {
  char text[FOLDER_TEXT_MAX] = {};
  GetWindowText(edit, text, sizeof text);
  std::string folder = withTrailing(text, '/');
  copyText(job._strLocaldir, folder);
  // False when the folder with its slash does not fit _strLocaldir, or when the text filled the
  // edit buffer and may have been cut: 1023 characters counts as too long.
  return folder.size() < sizeof job._strLocaldir && std::strlen(text) + 1 < sizeof text;
}

void FtpJobFrame::startLog() {
  ResetFtpLog(LOG_TITLE);
}

bool FtpJobFrame::login() {
  // Each login resets the log to the title followed by "Connecting...".
  ResetFtpLog((std::string(LOG_TITLE) + LOG_CONNECTING).c_str());
  return client.Login(nsFTP::CLogonInfo(job.strHostname, ftpPort(), job.strUsername, job.strPassword, ""));
}

DWORD FtpJobFrame::fail(const char *logText, const std::string &reason) {
  DisplayError(widget.hMainWnd, button, widget.hStatusBar, logText, lang.warnTitle, lang.transferFailed,
               reason.empty() ? observer.lastReason() : reason);
  // DisplayError has already released the button, so the destructor must not release it again.
  buttonGiven = true;
  // Logout runs only after the modal error box is closed.
  client.Logout();
  return 1;
}

void FtpJobFrame::status(const char *state, const char *detail) {
  SendMessage(widget.hStatusBar, SB_SETTEXT, 0, reinterpret_cast<LPARAM>(state));
  SendMessage(widget.hStatusBar, SB_SETTEXT, 1, reinterpret_cast<LPARAM>(detail));
}

void FtpJobFrame::cursor(LPCSTR id) {
  SetClassLongPtr(widget.hMainWnd, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(LoadCursor(nullptr, id)));
}

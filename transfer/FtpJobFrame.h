// The frame every FTP transfer job shares: its transfer state, the session with the receiver
// (observer, client, command map), the busy cursor, the log, the status bar and the way out on
// failure, which gives the job's button back.
#pragma once
#include "core/fnParam.h"
#include "platform/ftp/FTPClient.h"
#include "transfer/CmdMap.h"
#include "transfer/FTPObserver.h"
#include "transfer/FtpJob.h"

#include <string>

struct LangStruct;

// Reports a failed transfer: log line, arrow cursor, button given back, status bar, error box.
// The box says why on a second line when a reason is given.
void DisplayError(HWND mainWnd, HWND button, HWND statusBar, const char *logText, const char *caption,
                  const char *text, const std::string &reason = "");

class FtpJobFrame {
public:
  // Busy cursor, log window and the receiver's address and login; button is the job's own.
  FtpJobFrame(const T_FnPARAM *param, HWND button);
  // The job's end gives its button back on every path where the job did not give it already.
  ~FtpJobFrame();
  FtpJobFrame(const FtpJobFrame &) = delete;
  FtpJobFrame &operator=(const FtpJobFrame &) = delete;

  // Remote folder: the receiver folder with a trailing "/"; the configuration keeps its text.
  void setRemoteFolder(const char *folder);
  // Local folder: the text of edit with a trailing "/"; false when it does not fit the job.
  bool setLocalFolder(HWND edit);
  // Replaces the log's text with the job's title, for a job that fails before it connects.
  void startLog();
  // Starts the log and logs in; false when the login failed.
  bool login();
  // DisplayError with the job's button, then log out; the job's exit code 1. Unless one is given,
  // the reason is the server's refusal or the client's error that ended the last step, if any.
  DWORD fail(const char *logText, const std::string &reason = "");
  // Gives the button back, once: another job of the same button may hold it after that, and the
  // end of this one must not take it from that one.
  void giveButtonBack();
  void status(const char *state, const char *detail);
  void cursor(LPCSTR id);

  T_cfgStruct &cfg;
  LangStruct &lang;
  T_Widget &widget;
  HWND button;
  T_FtpJob job{};
  // Declared in this order so the observer outlives the client and the client the command map.
  CFTPObserver observer;
  nsFTP::CFTPClient client;
  CCmdMap cmds;

private:
  bool buttonGiven = false;
};

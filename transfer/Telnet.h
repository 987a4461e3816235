// The telnet client that makes a receiver reload its list, reboot, or install the plug-in: one
// session answers the receiver's option greeting, logs in with the job's user and password, types
// the job's command list and echoes what the receiver sends into the FTP log, the password masked.
#pragma once
#include "core/langTexts.h"
#include "transfer/FtpJob.h"

#include <string>

// 0 when every command ran to its end: the shell prompt came back after each, and the receiver
// closed the connection after "exit". 1, with the reason in REASON when one is given, when the
// session could not be set up, the receiver refused the login, closed the connection before
// "exit", fell silent during the login, gave no shell prompt within the login's time limit, or
// a send or a read failed. COMMAND_LIMIT_MS: how long each command may run before its prompt. The
// reason is told in REASON_LANG; the FTP log keeps it in English.
int execTelnetCmd(const T_FtpJob &job, const char *closingText, int commandLimitMs, std::string *reason = nullptr,
                  const LangStruct &reasonLang = langEnglish);

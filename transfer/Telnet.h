// The telnet client that makes a receiver reload its list, reboot, or install the plug-in: one
// session answers the receiver's option greeting, logs in with the job's user and password, types
// the job's command list and echoes what the receiver sends into the FTP log, the password masked.
#pragma once
#include "core/loggedText.h"
#include "transfer/FtpJob.h"

#include <functional>
#include <string>

// Judges what the receiver answered to the commands (the password masked): empty when the answer
// tells no failure, otherwise why, told in the window's language and in English.
using TelnetAnswerJudge = std::function<LoggedText(const std::string &answers)>;

// 0 when every command ran to its end: the shell prompt came back after each (or, where no prompt
// was recognised after the login, the receiver fell quiet), and after "exit" the receiver closed
// the connection, or, when it had not within 5 s, this side did and the log says so; or a command
// restarted the receiver, which then hung up or gave no prompt within the read limit. 1, with the
// reason in REASON when one is given, when the session could not be set up, the receiver refused
// the login, closed the connection before "exit", fell silent during the login, did not finish the
// login within its time limit, a send or a read failed, or JUDGE found a failure in the answers.
// COMMAND_LIMIT_MS: how long each command may run.
// The reason is told in REASON_LANG; the FTP log keeps it in English.
int execTelnetCmd(const T_FtpJob &job, const char *closingText, int commandLimitMs, std::string *reason = nullptr,
                  const LangStruct &reasonLang = langEnglish, const TelnetAnswerJudge &judge = nullptr);

// The telnet client that makes a receiver reload its list or reboot: one session answers the
// receiver's option greeting, logs in with the job's user and password, types the job's command
// list and echoes what the receiver sends into the FTP log, the password masked.
#pragma once
#include "transfer/FtpJob.h"

#include <string>

// 0 when the session ran to its end; 1 when it could not be set up, the receiver refused the
// login (no command is sent after the refusal) or fell silent (two reads in a row without an
// answer within the telnet time limit), with the reason in REASON when one is given.
int execTelnetCmd(const T_FtpJob &job, const char *closingText, std::string *reason = nullptr);

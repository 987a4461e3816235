#include "transfer/FTPObserver.h"

#include "transfer/FtpLog.h"
#include "transfer/PasswordMask.h"

void CFTPObserver::OnInternalError(const std::string &message, const std::string &, unsigned long) {
  DisplayString("error:", message.c_str(), "", 0);
}

void CFTPObserver::OnPostReceiveFile(const std::string &source, const std::string &target, long) {
  DisplayString("FTP: ", source.c_str(), target.c_str(), 0);
}

void CFTPObserver::OnPostSendFile(const std::string &source, const std::string &target, long) {
  DisplayString("FTP: ", source.c_str(), target.c_str(), 0);
}

void CFTPObserver::OnSendCommand(const std::string &command) {
  DisplayString("<== ", maskCommand(command).c_str(), "", 0);
}

void CFTPObserver::OnResponse(const nsFTP::CReply &reply) { DisplayString("==> ", reply.Value().c_str(), "", 0); }

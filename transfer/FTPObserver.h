// CFTPObserver: turns the events of one job's FTP session into lines of the FTP log.
#pragma once
#include "platform/ftp/FTPClient.h"

class CFTPObserver : public nsFTP::CFTPClient::CNotification {
public:
  void OnInternalError(const std::string &message, const std::string &file, unsigned long line) override;
  void OnPostReceiveFile(const std::string &source, const std::string &target, long size) override;
  void OnPostSendFile(const std::string &source, const std::string &target, long size) override;
  void OnSendCommand(const std::string &command) override;
  void OnResponse(const nsFTP::CReply &reply) override;
};

// CFTPObserver: turns the events of one job's FTP session into lines of the FTP log.
#pragma once
#include "platform/ftp/FTPClient.h"

#include <string>
#include <vector>

class CFTPObserver : public nsFTP::CFTPClient::CNotification {
public:
  // Masks the password in every line the log shows, the server's replies included: a server may
  // echo what it was sent.
  void maskPassword(const std::string &password);
  // Why the last step failed, masked: the server's refusal or the client's error since the last
  // positive reply; empty after a step that succeeded.
  const std::string &lastReason() const { return last; }
  // The server's reply that refused the last step; empty when the step succeeded or the client's
  // own error ended it.
  const nsFTP::CReply &lastRefusal() const { return refusal; }
  // A file fetched into TEMPORARY, a hidden file beside its copy that takes the copy's name once
  // whole, is logged under PATH: the user never sees the temporary name.
  void receiveAs(const std::string &temporary, const std::string &path);

  void OnInternalError(const std::string &message, const std::string &file, unsigned long line) override;
  void OnPostReceiveFile(const std::string &source, const std::string &target, long size) override;
  void OnPostSendFile(const std::string &source, const std::string &target, long size) override;
  void OnSendCommand(const std::string &command) override;
  void OnResponse(const nsFTP::CReply &reply) override;

private:
  std::string masked(const std::string &text) const;

  std::vector<std::string> secrets;
  std::string last;
  nsFTP::CReply refusal;
  std::string receivedInto, receivedAs;
};

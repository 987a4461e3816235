/*
 * Masks the password in every log line, both as typed and URL-encoded, and keeps the reason for
 * the last failure. A positive reply clears the reason and the refusal. A negative reply sets
 * both. A client error sets the reason with an empty refusal, so lastRefusal tells a server
 * refusal from the client's own error.
 */
#include "transfer/FTPObserver.h"

#include "transfer/FtpLog.h"
#include "transfer/PasswordMask.h"
#include "transfer/urlEncode.h"

// The encoded form is masked too, since the password can also appear URL-encoded.
void CFTPObserver::maskPassword(const std::string &password) { secrets = {password, urlEncode(password)}; }

std::string CFTPObserver::masked(const std::string &text) const { return maskSecrets(text, secrets); }

void CFTPObserver::OnInternalError(const std::string &message, const std::string &, unsigned long) {
  last = masked(message);
  refusal = nsFTP::CReply();
  DisplayString("error:", last.c_str(), "", 0);
}

void CFTPObserver::receiveAs(const std::string &temporary, const std::string &path) {
  receivedInto = temporary;
  receivedAs = path;
}

void CFTPObserver::OnPostReceiveFile(const std::string &source, const std::string &target, long) {
  // Only a target equal to the temporary name last given to receiveAs is logged under the real
  // path, so receiveAs must come before the download.
  const std::string &local = target == receivedInto ? receivedAs : target;
  DisplayString("FTP: ", masked(source).c_str(), masked(local).c_str(), 0);
}

void CFTPObserver::OnPostSendFile(const std::string &source, const std::string &target, long) {
  DisplayString("FTP: ", masked(source).c_str(), masked(target).c_str(), 0);
}

void CFTPObserver::OnSendCommand(const std::string &command) {
  DisplayString("<== ", masked(maskCommand(command)).c_str(), "", 0);
}

void CFTPObserver::OnResponse(const nsFTP::CReply &reply) {
  const std::string shown = masked(reply.Value());
  // The reason and the refusal are both reset on every positive reply, which keeps them to the
  // latest step.
  last = reply.Positive() ? "" : shown;
  refusal = reply.Positive() ? nsFTP::CReply() : reply;
  DisplayString("==> ", shown.c_str(), "", 0);
}

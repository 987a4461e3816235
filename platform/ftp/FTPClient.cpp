// The control connection: login, logout, single commands and their replies.
#include "platform/ftp/FTPClient.h"

#include <algorithm>

namespace nsFTP {

// The time limit is kept in milliseconds: 30 seconds become 30000.
CFTPClient::CFTPClient(std::unique_ptr<nsSocket::CBlockingSocket> socket, unsigned int timeoutSec,
                       unsigned int bufferSize, unsigned int responseWait)
    : control(std::move(socket)), timeoutMs(static_cast<int>(timeoutSec) * 1000),
      bufferSize(bufferSize) {}

CFTPClient::~CFTPClient() { closeControl(); }

void CFTPClient::AttachObserver(CNotification *observer) { observers.push_back(observer); }

bool CFTPClient::IsConnected() const { return control && control->IsOpen(); }

// Dropping the reader's buffered bytes keeps a half-read reply out of the next session, and
// clearing typeKnown makes the next transfer send TYPE again.
void CFTPClient::closeControl() {
  if (control) control->Close();
  replies.Clear();
  typeKnown = false;
}

// Tells every observer and returns false, so a failing step can end with `return
// internalError(...)`.
bool CFTPClient::internalError(const std::string &message, const char *file, unsigned long line) {
  for (CNotification *o : observers) o->OnInternalError(message, file, line);
  return false;
}

// Closes first, so IsConnected is false by the time the observers hear of the error.
bool CFTPClient::lostControl(const std::string &message, const char *file, unsigned long line) {
  closeControl();
  return internalError(message, file, line);
}

// 30000 ms gives "within 30 s".
std::string CFTPClient::timeLimitText() const { return "within " + std::to_string(timeoutMs / 1000) + " s"; }

// One deadline for the whole reply: a server that trickles bytes or never ends a multi-line reply
// cannot hold the job longer than the time limit.
bool CFTPClient::readReply(CReply &reply) {
  // The reader is checked before anything is received, because earlier bytes may already hold a
  // complete reply.
  const nsSocket::Deadline deadline(timeoutMs);
  std::string text;
  for (;;) {
    switch (replies.Next(text)) {
    case CReplyReader::Complete:
      reply = CReply(text);
      for (CNotification *o : observers) o->OnResponse(reply);
      return true;
    case CReplyReader::TooLong:
      return lostControl("the reply of the server is longer than " + std::to_string(MAX_REPLY_BYTES) + " bytes",
                         __FILE__, __LINE__);
    case CReplyReader::Malformed:
      return lostControl("no reply from the server (a line without a reply code)", __FILE__, __LINE__);
    case CReplyReader::NeedMore:
      break;
    }
    char chunk[1024];
    // Once the deadline has passed, Receive is not called at all and the reply counts as timed
    // out.
    long n = deadline.Passed() ? -1 : control->Receive(chunk, sizeof chunk, deadline.RemainingMs());
    if (n > 0) {
      replies.Add(chunk, static_cast<size_t>(n));
      continue;
    }
    // A timeout and a broken connection give different messages; in both cases the control
    // connection is closed.
    if (n < 0 && (deadline.Passed() || control->TimedOut()))
      return lostControl("no complete reply from the server " + timeLimitText(), __FILE__, __LINE__);
    return lostControl("no reply from the server (" + (n == 0 ? std::string("connection closed") : control->LastError()) + ")",
                       __FILE__, __LINE__);
  }
}

// Observers see the command before it is sent; the line ends in CRLF as RFC 959 requires.
bool CFTPClient::sendCommand(const std::string &command, CReply &reply) {
  if (!IsConnected()) return internalError("not connected", __FILE__, __LINE__);
  for (CNotification *o : observers) o->OnSendCommand(command);
  const std::string line = command + "\r\n";
  if (!control->SendAll(line.data(), line.size(), timeoutMs))
    return lostControl("cannot send the command (" + control->LastError() + ")", __FILE__, __LINE__);
  return readReply(reply);
}

// Any earlier session is ended first. The server's greeting must be a completion reply before USER
// is sent.
bool CFTPClient::Login(const CLogonInfo &logon) {
  Logout();
  if (!control) control = nsSocket::CreateDefaultBlockingSocketInstance();
  if (!control->Connect(logon.Hostname(), logon.Hostport(), timeoutMs))
    return internalError("cannot connect to " + logon.Hostname() + ":" +
                             std::to_string(logon.Hostport()) + " (" + control->LastError() + ")",
                         __FILE__, __LINE__);
  CReply reply;
  if (!readReply(reply) || !reply.Completion()) {
    closeControl();
    return false;
  }
  if (!sendCommand("USER " + logon.Username(), reply)) return false;
  // PASS is sent only on 331 and ACCT only on 332, so a server that answers USER with 230 logs in
  // without a password; the result is whether the last reply was a completion.
  if (reply.Code() == "331" && !sendCommand("PASS " + logon.Password(), reply)) return false;
  if (reply.Code() == "332" && !sendCommand("ACCT " + logon.Account(), reply)) return false;
  return reply.Completion();
}

// QUIT's reply is read but ignored; the connection is closed either way.
void CFTPClient::Logout() {
  if (!IsConnected()) return;
  CReply reply;
  sendCommand("QUIT", reply);
  closeControl();
}

bool CFTPClient::Delete(const std::string &remoteFile) {
  CReply reply;
  return sendCommand("DELE " + remoteFile, reply) && reply.Completion();
}

bool CFTPClient::Rename(const std::string &from, const std::string &to) {
  CReply reply;
  // RNTO is sent only when RNFR got an intermediate (3xx) reply.
  return sendCommand("RNFR " + from, reply) && reply.Intermediate() && sendCommand("RNTO " + to, reply) &&
         reply.Completion();
}

bool CFTPClient::ChangeWorkingDirectory(const std::string &folder) {
  CReply reply;
  return sendCommand("CWD " + folder, reply) && reply.Completion();
}

bool CFTPClient::FileSize(const std::string &remoteFile, long long &size) {
  CReply reply;
  if (!sendCommand("SIZE " + remoteFile, reply) || reply.Code() != "213") return false;
  // The digits follow the code and its separator, as in "213 1048576", which gives 1048576.
  const std::string digits = reply.Value().substr(std::min<size_t>(4, reply.Value().size()));
  // At most 18 digits keeps stoll within range, since the largest long long has 19 digits.
  if (digits.empty() || digits.size() > 18 || digits.find_first_not_of("0123456789") != std::string::npos) return false;
  size = std::stoll(digits);
  return true;
}

void CFTPClient::FileLimits(const CFileLimits &limits) { fileLimits = limits; }

// The accepted type is remembered, so a later transfer of the same type skips the TYPE command.
bool CFTPClient::RepresentationType(const CRepresentation &type, unsigned int size) {
  CReply reply;
  if (!sendCommand(std::string("TYPE ") + type.Code(), reply) || !reply.Completion()) return false;
  currentType = type;
  typeKnown = true;
  return true;
}

} // namespace nsFTP

// The control connection: login, logout, single commands and their replies.
#include "platform/ftp/FTPClient.h"

namespace nsFTP {

CFTPClient::CFTPClient(std::unique_ptr<nsSocket::CBlockingSocket> socket, unsigned int timeoutSec,
                       unsigned int bufferSize, unsigned int responseWait)
    : control(std::move(socket)), timeoutMs(static_cast<int>(timeoutSec) * 1000),
      bufferSize(bufferSize) {}

CFTPClient::~CFTPClient() { closeControl(); }

void CFTPClient::AttachObserver(CNotification *observer) { observers.push_back(observer); }

bool CFTPClient::IsConnected() const { return control && control->IsOpen(); }

void CFTPClient::closeControl() {
  if (control) control->Close();
  pending.clear();
  typeKnown = false;
}

bool CFTPClient::internalError(const std::string &message, const char *file, unsigned long line) {
  for (CNotification *o : observers) o->OnInternalError(message, file, line);
  return false;
}

bool CFTPClient::readLine(std::string &line) {
  for (;;) {
    size_t end = pending.find('\n');
    if (end != std::string::npos) {
      line = pending.substr(0, end);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      pending.erase(0, end + 1);
      return true;
    }
    char chunk[1024];
    long n = control->Receive(chunk, sizeof chunk, timeoutMs);
    if (n <= 0) return false;
    pending.append(chunk, static_cast<size_t>(n));
  }
}

// A reply is one line "ddd text", or lines from "ddd-text" to the next line "ddd text".
bool CFTPClient::readReply(CReply &reply) {
  std::string line;
  if (!readLine(line) || line.size() < 3) {
    std::string why = control->IsOpen() && !control->LastError().empty() ? control->LastError()
                                                                         : "connection closed";
    closeControl();
    return internalError("no reply from the server (" + why + ")", __FILE__, __LINE__);
  }
  std::string text = line;
  if (line.size() > 3 && line[3] == '-') {
    const std::string last = line.substr(0, 3) + " ";
    do {
      if (!readLine(line)) {
        closeControl();
        return internalError("incomplete reply from the server", __FILE__, __LINE__);
      }
      text += "\r\n" + line;
    } while (line.compare(0, 4, last) != 0);
  }
  reply = CReply(text);
  for (CNotification *o : observers) o->OnResponse(reply);
  return true;
}

bool CFTPClient::sendCommand(const std::string &command, CReply &reply) {
  if (!IsConnected()) return internalError("not connected", __FILE__, __LINE__);
  for (CNotification *o : observers) o->OnSendCommand(command);
  const std::string line = command + "\r\n";
  if (!control->SendAll(line.data(), line.size())) {
    std::string why = control->LastError();
    closeControl();
    return internalError("cannot send the command (" + why + ")", __FILE__, __LINE__);
  }
  return readReply(reply);
}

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
  if (reply.Code() == "331" && !sendCommand("PASS " + logon.Password(), reply)) return false;
  if (reply.Code() == "332" && !sendCommand("ACCT " + logon.Account(), reply)) return false;
  return reply.Completion();
}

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

bool CFTPClient::RepresentationType(const CRepresentation &type, unsigned int size) {
  CReply reply;
  if (!sendCommand(std::string("TYPE ") + type.Code(), reply) || !reply.Completion()) return false;
  currentType = type;
  typeKnown = true;
  return true;
}

} // namespace nsFTP

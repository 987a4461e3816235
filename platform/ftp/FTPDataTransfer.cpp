// The data connection: store, retrieve and the two listings, in active mode (we listen on the
// control connection's local address and send PORT) or passive mode (PASV, we connect).
#include "platform/ftp/FTPClient.h"

#include <arpa/inet.h>
#include <cstdio>

namespace nsFTP {

class CFTPClient::DataChannel {
public:
  std::unique_ptr<nsSocket::CBlockingSocket> listener;
  std::unique_ptr<nsSocket::CBlockingSocket> socket;
};

namespace {
std::string portArgument(const sockaddr_in &addr) {
  char ip[INET_ADDRSTRLEN] = {};
  ::inet_ntop(AF_INET, &addr.sin_addr, ip, sizeof ip);
  std::string arg = ip;
  for (char &c : arg)
    if (c == '.') c = ',';
  unsigned port = ntohs(addr.sin_port);
  return arg + "," + std::to_string(port >> 8) + "," + std::to_string(port & 0xFF);
}

// "227 Entering Passive Mode (h1,h2,h3,h4,p1,p2)".
bool parsePassive(const std::string &reply, std::string &host, unsigned short &port) {
  size_t start = reply.find_first_of("0123456789", 4);
  unsigned h[4], p[2];
  if (start == std::string::npos ||
      std::sscanf(reply.c_str() + start, "%u,%u,%u,%u,%u,%u", &h[0], &h[1], &h[2], &h[3], &p[0], &p[1]) != 6)
    return false;
  host = std::to_string(h[0]) + "." + std::to_string(h[1]) + "." + std::to_string(h[2]) + "." +
         std::to_string(h[3]);
  port = static_cast<unsigned short>(p[0] << 8 | p[1]);
  return true;
}
} // namespace

bool CFTPClient::openData(DataChannel &data, bool passive) {
  CReply reply;
  if (passive) {
    std::string host;
    unsigned short port = 0;
    if (!sendCommand("PASV", reply) || !reply.Completion()) return false;
    if (!parsePassive(reply.Value(), host, port))
      return internalError("cannot read the passive address", __FILE__, __LINE__);
    data.socket = nsSocket::CreateDefaultBlockingSocketInstance();
    if (!data.socket->Connect(host, port, timeoutMs))
      return internalError("cannot open the data connection (" + data.socket->LastError() + ")",
                           __FILE__, __LINE__);
    return true;
  }
  sockaddr_in local{};
  if (!IsConnected() || !control->LocalAddress(local))
    return internalError("not connected", __FILE__, __LINE__);
  data.listener = nsSocket::CreateDefaultBlockingSocketInstance();
  if (!data.listener->Listen(local))
    return internalError("cannot listen for the data connection (" + data.listener->LastError() + ")",
                         __FILE__, __LINE__);
  data.listener->LocalAddress(local);
  return sendCommand("PORT " + portArgument(local), reply) && reply.Completion();
}

bool CFTPClient::startTransfer(DataChannel &data, const std::string &command, bool passive) {
  if (!openData(data, passive)) return false;
  CReply reply;
  if (!sendCommand(command, reply) || !reply.Preliminary()) return false;
  if (!passive) {
    data.socket = data.listener->Accept(timeoutMs);
    if (!data.socket) {
      internalError("the server did not open the data connection (" + data.listener->LastError() + ")",
                    __FILE__, __LINE__);
      return finishTransfer(false);
    }
  }
  return true;
}

bool CFTPClient::finishTransfer(bool dataOk) {
  CReply reply;
  return readReply(reply) && reply.Completion() && dataOk;
}

bool CFTPClient::UploadFile(const std::string &localFile, const std::string &remoteFile,
                            bool storeUnique, const CRepresentation &type, bool passive) {
  std::FILE *in = std::fopen(localFile.c_str(), "rb");
  if (!in) return internalError("cannot open the local file " + localFile, __FILE__, __LINE__);
  std::fseek(in, 0, SEEK_END);
  long size = std::ftell(in);
  std::rewind(in);

  DataChannel data;
  bool ok = (typeKnown && currentType == type) || RepresentationType(type);
  if (ok) {
    for (CNotification *o : observers) o->OnPreSendFile(localFile, remoteFile, size);
    ok = startTransfer(data, (storeUnique ? "STOU " : "STOR ") + remoteFile, passive);
  }
  if (ok) {
    std::vector<char> buffer(bufferSize);
    bool sent = true;
    size_t n;
    while (sent && (n = std::fread(buffer.data(), 1, buffer.size(), in)) > 0) {
      sent = data.socket->SendAll(buffer.data(), n);
      if (sent)
        for (CNotification *o : observers) o->OnBytesSent(buffer, static_cast<long>(n));
    }
    if (!sent) internalError("data connection lost (" + data.socket->LastError() + ")", __FILE__, __LINE__);
    bool readOk = !std::ferror(in);
    if (!readOk) internalError("cannot read the local file " + localFile, __FILE__, __LINE__);
    data.socket->Close();
    ok = finishTransfer(sent && readOk);
  }
  std::fclose(in);
  if (ok)
    for (CNotification *o : observers) o->OnPostSendFile(localFile, remoteFile, size);
  return ok;
}

bool CFTPClient::DownloadFile(const std::string &remoteFile, const std::string &localFile,
                              const CRepresentation &type, bool passive) {
  DataChannel data;
  if (!((typeKnown && currentType == type) || RepresentationType(type))) return false;
  for (CNotification *o : observers) o->OnPreReceiveFile(remoteFile, localFile, -1);
  if (!startTransfer(data, "RETR " + remoteFile, passive)) return false;
  // Opened only now, so a file the server refuses leaves the local copy as it was.
  std::FILE *out = std::fopen(localFile.c_str(), "wb");
  if (!out) {
    internalError("cannot create the local file " + localFile, __FILE__, __LINE__);
    data.socket->Close();
    return finishTransfer(false);
  }
  for (CNotification *o : observers) o->OnBeginReceivingData();
  std::vector<char> buffer(bufferSize);
  long total = 0, n;
  bool written = true;
  while (written && (n = data.socket->Receive(buffer.data(), buffer.size(), timeoutMs)) > 0) {
    written = std::fwrite(buffer.data(), 1, static_cast<size_t>(n), out) == static_cast<size_t>(n);
    total += n;
    for (CNotification *o : observers) o->OnBytesReceived(buffer, n);
  }
  bool received = written && n == 0;
  if (std::fclose(out) != 0) written = false;
  if (!written) internalError("cannot write the local file " + localFile, __FILE__, __LINE__);
  else if (!received) internalError("data connection lost (" + data.socket->LastError() + ")", __FILE__, __LINE__);
  for (CNotification *o : observers) o->OnEndReceivingData(total);
  data.socket->Close();
  bool ok = finishTransfer(received && written);
  if (ok)
    for (CNotification *o : observers) o->OnPostReceiveFile(remoteFile, localFile, total);
  return ok;
}

bool CFTPClient::listLines(const std::string &command, std::vector<std::string> &lines, bool passive) {
  DataChannel data;
  if (!startTransfer(data, command, passive)) return false;
  std::string text;
  char chunk[2048];
  long n;
  while ((n = data.socket->Receive(chunk, sizeof chunk, timeoutMs)) > 0) text.append(chunk, static_cast<size_t>(n));
  if (n < 0) internalError("data connection lost (" + data.socket->LastError() + ")", __FILE__, __LINE__);
  data.socket->Close();
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
    start = end + 1;
  }
  return finishTransfer(n == 0);
}

bool CFTPClient::NameList(const std::string &path, std::vector<std::string> &names, bool passive) {
  return listLines(path.empty() ? "NLST" : "NLST " + path, names, passive);
}

bool CFTPClient::List(const std::string &path, std::vector<std::string> &lines, bool passive) {
  return listLines(path.empty() ? "LIST" : "LIST " + path, lines, passive);
}

bool CFTPClient::List(const std::string &path, std::vector<CFTPFileStatus> &entries, bool passive) {
  std::vector<std::string> lines;
  bool ok = List(path, lines, passive);
  for (const std::string &line : lines) entries.emplace_back(line);
  return ok;
}

} // namespace nsFTP

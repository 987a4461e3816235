// The data connection: store, retrieve and the two listings, in active mode (we listen on the
// control connection's local address and send PORT) or passive mode (PASV, we connect).
#include "platform/ftp/FTPClient.h"
#include "platform/ftp/RetrievalWatch.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace nsFTP {

// The listener exists only in active mode; socket is the data connection in either mode. Both
// close when the channel goes out of scope at the end of a transfer.
class CFTPClient::DataChannel {
public:
  std::unique_ptr<nsSocket::CBlockingSocket> listener;
  std::unique_ptr<nsSocket::CBlockingSocket> socket;
};

namespace {
std::string addressText(const sockaddr_in &addr) {
  char ip[INET_ADDRSTRLEN] = {};
  ::inet_ntop(AF_INET, &addr.sin_addr, ip, sizeof ip);
  return ip;
}

std::string portArgument(const sockaddr_in &addr) {
  std::string arg = addressText(addr);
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

// The folder of a local path, for the user to find.
std::string folderOf(const std::string &path) {
  // "/tmp/in/a.bin" gives "/tmp/in/"; a bare name gives "./".
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}
} // namespace

bool CFTPClient::openData(DataChannel &data, bool passive) {
  CReply reply;
  if (passive) {
    std::string host;
    unsigned short port = 0;
    // In passive mode the data connection is opened before the transfer command is sent.
    if (!sendCommand("PASV", reply) || !reply.Completion()) return false;
    if (!parsePassive(reply.Value(), host, port))
      return internalError("cannot read the passive address", __FILE__, __LINE__);
    data.socket = nsSocket::CreateDefaultBlockingSocketInstance();
    if (!data.socket->Connect(host, port, timeoutMs))
      return internalError("cannot open the data connection (" + data.socket->LastError() + ")",
                           __FILE__, __LINE__);
    return true;
  }
  // In active mode the listener uses the control connection's local address, so the server
  // connects back through the interface it already reaches.
  sockaddr_in local{};
  if (!IsConnected() || !control->LocalAddress(local))
    return internalError("not connected", __FILE__, __LINE__);
  data.listener = nsSocket::CreateDefaultBlockingSocketInstance();
  if (!data.listener->Listen(local))
    return internalError("cannot listen for the data connection (" + data.listener->LastError() + ")",
                         __FILE__, __LINE__);
  // Listen bound port 0, so the port the kernel chose is read back for PORT.
  data.listener->LocalAddress(local);
  return sendCommand("PORT " + portArgument(local), reply) && reply.Completion();
}

// The data channel is set up before the command. Only after the server's preliminary (1xx) reply
// is the active-mode connection accepted.
bool CFTPClient::startTransfer(DataChannel &data, const std::string &command, bool passive) {
  if (!openData(data, passive)) return false;
  CReply reply;
  if (!sendCommand(command, reply) || !reply.Preliminary()) return false;
  if (!passive) {
    data.socket = acceptData(*data.listener);
    if (!data.socket) {
      // After a timeout the server's state is unknown, so the control connection is dropped; for
      // any other accept failure the server's closing reply is still read.
      if (data.listener->TimedOut())
        return lostControl("the server did not open the data connection " + timeLimitText(), __FILE__, __LINE__);
      internalError("the server did not open the data connection (" + data.listener->LastError() + ")",
                    __FILE__, __LINE__);
      return finishTransfer(false);
    }
  }
  return true;
}

// Only the server may open the data connection: anyone else who reaches our port could take the
// list we send or hand us a listing of their own. Others are closed and the wait goes on.
std::unique_ptr<nsSocket::CBlockingSocket> CFTPClient::acceptData(nsSocket::CBlockingSocket &listener) {
  sockaddr_in server{};
  if (!control->PeerAddress(server)) return nullptr;
  // One deadline covers every refused caller, so repeated strangers cannot stretch the wait.
  const nsSocket::Deadline deadline(timeoutMs);
  bool refusedOne = false;
  for (;;) {
    std::unique_ptr<nsSocket::CBlockingSocket> socket = listener.Accept(deadline.RemainingMs());
    // Null on a timeout or an error; the caller reads the listener's TimedOut to tell which.
    if (!socket) return nullptr;
    sockaddr_in peer{};
    if (socket->PeerAddress(peer) && peer.sin_addr.s_addr == server.sin_addr.s_addr) return socket;
    // One line, however many try: the log must stay readable.
    if (!refusedOne)
      internalError("refused a data connection from " + addressText(peer) + ", which is not the server", __FILE__,
                    __LINE__);
    refusedOne = true;
  }
}

bool CFTPClient::dataFailed(nsSocket::CBlockingSocket &socket, const std::string &what, const char *file,
                            unsigned long line) {
  // The timeout flag is read before the socket is closed.
  const bool timedOut = socket.TimedOut();
  // Closing the data connection first tells the server the transfer has ended, before its verdict
  // is awaited.
  socket.Close();
  if (timedOut) return lostControl(what + " " + timeLimitText(), file, line);
  internalError(what + " (" + socket.LastError() + ")", file, line);
  return finishTransfer(false);
}

// The closing reply is read even when the data failed, so the next reply read on the control
// connection belongs to the next command.
bool CFTPClient::finishTransfer(bool dataOk) {
  CReply reply;
  return readReply(reply) && reply.Completion() && dataOk;
}

bool CFTPClient::UploadFile(const std::string &localFile, const std::string &remoteFile,
                            bool storeUnique, const CRepresentation &type, bool passive) {
  std::FILE *in = std::fopen(localFile.c_str(), "rb");
  if (!in) return internalError("cannot open the local file " + localFile, __FILE__, __LINE__);
  // The size only feeds the observers' notifications.
  std::fseek(in, 0, SEEK_END);
  long size = std::ftell(in);
  std::rewind(in);

  DataChannel data;
  // TYPE is sent only when the type is unknown or differs from the last one accepted.
  bool ok = (typeKnown && currentType == type) || RepresentationType(type);
  if (ok) {
    for (CNotification *o : observers) o->OnPreSendFile(localFile, remoteFile, size);
    ok = startTransfer(data, (storeUnique ? "STOU " : "STOR ") + remoteFile, passive);
  }
  if (ok) {
    std::vector<char> buffer(bufferSize);
    bool sent = true;
    size_t n;
    // Stops at end of file or at the first failed send; each chunk gets its own full time limit.
    while (sent && (n = std::fread(buffer.data(), 1, buffer.size(), in)) > 0) {
      sent = data.socket->SendAll(buffer.data(), n, timeoutMs);
      if (sent)
        for (CNotification *o : observers) o->OnBytesSent(buffer, static_cast<long>(n));
    }
    if (!sent) {
      ok = dataFailed(*data.socket, "the server stopped taking the data", __FILE__, __LINE__);
    } else {
      // fread's zero count is either end of file or a read error, and ferror tells which.
      bool readOk = !std::ferror(in);
      if (!readOk) internalError("cannot read the local file " + localFile, __FILE__, __LINE__);
      // Closing marks the end of the file for the server, whose completion reply comes only after
      // that.
      data.socket->Close();
      ok = finishTransfer(readOk);
    }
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
  long long size = -1;
  // A refused SIZE on a live connection is allowed: size stays -1 and the file limits alone bound
  // the download.
  if (!FileSize(remoteFile, size) && !IsConnected()) return false;
  // An unknown size of -1 never exceeds the limit.
  if (size > fileLimits.maxBytes)
    return internalError("the server gives " + std::to_string(size) + " bytes as the size of " + remoteFile +
                             ", more than the " + std::to_string(fileLimits.maxBytes) + " a file may have",
                         __FILE__, __LINE__);
  for (CNotification *o : observers) o->OnPreReceiveFile(remoteFile, localFile, static_cast<long>(size));
  if (!startTransfer(data, "RETR " + remoteFile, passive)) return false;
  // Opened only now, so a file the server refuses leaves the local copy as it was.
  std::FILE *out = std::fopen(localFile.c_str(), "wb");
  if (!out) {
    internalError("cannot create the local file " + localFile, __FILE__, __LINE__);
    data.socket->Close();
    return finishTransfer(false);
  }
  for (CNotification *o : observers) o->OnBeginReceivingData();
  // The known size caps the file, or the limits' maximum when SIZE gave none: a size of 1000 makes
  // most 1000.
  const long long most = size >= 0 ? size : fileLimits.maxBytes;
  std::vector<char> buffer(bufferSize);
  RetrievalWatch watch(fileLimits, size);
  enum { Ended, Late, Silent, Broken, TooLong, WriteFailed } outcome;
  std::string late;
  int writeError = 0;
  long total = 0;
  for (;;) {
    // Non-empty text from the watch ends the download as Late and becomes the message of the lost
    // control.
    late = watch.overdue();
    if (!late.empty()) {
      outcome = Late;
      break;
    }
    if (watch.silentFor(timeoutMs)) {
      outcome = Silent;
      break;
    }
    // One byte more than the file may still bring tells a file that is too long.
    const size_t want = static_cast<size_t>(std::min<long long>(static_cast<long long>(buffer.size()), most - total + 1));
    const long n = data.socket->Receive(buffer.data(), want, watch.waitMs(timeoutMs));
    // A single wait that timed out is not an end; the watch's checks at the top of the loop decide
    // when lateness or silence is.
    if (n < 0 && data.socket->TimedOut()) continue;
    if (n <= 0) {
      outcome = n == 0 ? Ended : Broken;
      break;
    }
    if (total + n > most) {
      outcome = TooLong;
      break;
    }
    if (std::fwrite(buffer.data(), 1, static_cast<size_t>(n), out) != static_cast<size_t>(n)) {
      // errno is saved at once, before the calls that follow can change it.
      writeError = errno;
      outcome = WriteFailed;
      break;
    }
    total += n;
    watch.received(total);
    for (CNotification *o : observers) o->OnBytesReceived(buffer, n);
  }
  // fclose flushes buffered data, so its failure is also a failed write, unless a write had
  // already failed.
  if (std::fclose(out) != 0 && outcome != WriteFailed) {
    writeError = errno;
    outcome = WriteFailed;
  }
  // Observers get the byte count whatever the outcome.
  for (CNotification *o : observers) o->OnEndReceivingData(total);
  bool ok = false;
  switch (outcome) {
  case Late:
    data.socket->Close();
    // Data arriving too late means the server is not waited on for its reply; the control
    // connection is dropped.
    ok = lostControl(late, __FILE__, __LINE__);
    break;
  case Silent:
  case Broken:
    ok = dataFailed(*data.socket, "the server stopped sending the data", __FILE__, __LINE__);
    break;
  // The server's verdict on a retrieval we ended is no reason: ours comes last.
  case TooLong:
    data.socket->Close();
    // The server's reply is read only to stay in step; ok stays false.
    finishTransfer(false);
    internalError(size >= 0 ? "the server sent more than the " + std::to_string(size) + " bytes it gave as the size of " + remoteFile
                            : "the server sent more of " + remoteFile + " than the " + std::to_string(most) + " bytes a file may have",
                  __FILE__, __LINE__);
    break;
  case WriteFailed:
    data.socket->Close();
    finishTransfer(false);
    internalError("cannot write in the folder " + folderOf(localFile) + " (" + std::strerror(writeError) + ")",
                  __FILE__, __LINE__);
    break;
  case Ended:
    data.socket->Close();
    ok = finishTransfer(true);
    // With no known size there is nothing to compare the count against.
    if (ok && size >= 0 && total != size)
      ok = internalError("the server sent " + std::to_string(total) + " bytes of " + remoteFile + ", not the " +
                             std::to_string(size) + " it gave as its size",
                         __FILE__, __LINE__);
    break;
  }
  if (ok)
    for (CNotification *o : observers) o->OnPostReceiveFile(remoteFile, localFile, total);
  return ok;
}

// One deadline and a size cap for the whole listing, as for a reply.
bool CFTPClient::listLines(const std::string &command, std::vector<std::string> &lines, bool passive) {
  DataChannel data;
  if (!startTransfer(data, command, passive)) return false;
  // The deadline starts once the data connection is open and the server has accepted the command.
  const nsSocket::Deadline deadline(timeoutMs);
  std::string text;
  char chunk[2048];
  long n;
  while ((n = deadline.Passed() ? -1 : data.socket->Receive(chunk, sizeof chunk, deadline.RemainingMs())) > 0) {
    // The check comes before appending, so the text never grows past MAX_LISTING_BYTES.
    if (text.size() + static_cast<size_t>(n) > MAX_LISTING_BYTES) {
      data.socket->Close();
      return lostControl("the listing is longer than " + std::to_string(MAX_LISTING_BYTES) + " bytes", __FILE__,
                         __LINE__);
    }
    text.append(chunk, static_cast<size_t>(n));
  }
  // A negative result is a timeout or a broken connection: a passed deadline drops the control
  // connection, and any other failure still reads the server's verdict.
  if (n < 0) {
    if (deadline.Passed()) {
      data.socket->Close();
      return lostControl("the listing did not end " + timeLimitText(), __FILE__, __LINE__);
    }
    return dataFailed(*data.socket, "the listing did not end", __FILE__, __LINE__);
  }
  // Zero bytes from Receive means the server closed the data connection, which ends the listing.
  data.socket->Close();
  std::vector<std::string> listed = ListingLines(text);
  // The new lines are appended after any the caller's vector already holds.
  lines.insert(lines.end(), listed.begin(), listed.end());
  // The listing counts only when the server's closing reply is a completion.
  return finishTransfer(true);
}

bool CFTPClient::NameList(const std::string &path, std::vector<std::string> &names, bool passive) {
  // An empty path sends the command without an argument, listing the current folder.
  return listLines(path.empty() ? "NLST" : "NLST " + path, names, passive);
}

bool CFTPClient::List(const std::string &path, std::vector<std::string> &lines, bool passive) {
  return listLines(path.empty() ? "LIST" : "LIST " + path, lines, passive);
}

bool CFTPClient::List(const std::string &path, std::vector<CFTPFileStatus> &entries, bool passive) {
  std::vector<std::string> lines;
  bool ok = List(path, lines, passive);
  // Each line becomes a CFTPFileStatus even when ok is false, so lines received before a failed
  // closing reply still come back as entries.
  for (const std::string &line : lines) entries.emplace_back(line);
  return ok;
}

} // namespace nsFTP

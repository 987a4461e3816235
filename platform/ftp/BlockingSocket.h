// A TCP socket whose every wait ends after a time limit, for the FTP client and the telnet client.
#pragma once
#include <netinet/in.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace nsSocket {

// One time limit for a whole exchange, so a peer that sends or takes a byte now and then cannot
// stretch it: every wait of the exchange gets only what is left.
class Deadline {
public:
  explicit Deadline(int timeoutMs)
      : end(std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs)) {}
  // Milliseconds left, 0 once the limit has passed.
  int RemainingMs() const;
  bool Passed() const { return RemainingMs() == 0; }

private:
  std::chrono::steady_clock::time_point end;
};

class CBlockingSocket {
public:
  CBlockingSocket() = default;
  ~CBlockingSocket();
  CBlockingSocket(const CBlockingSocket &) = delete;
  CBlockingSocket &operator=(const CBlockingSocket &) = delete;

  // host: an IPv4 address or a name that resolves to one.
  bool Connect(const std::string &host, unsigned short port, int timeoutMs);
  // Listens on an ephemeral port of the given local address.
  bool Listen(const sockaddr_in &local);
  std::unique_ptr<CBlockingSocket> Accept(int timeoutMs);
  bool LocalAddress(sockaddr_in &out) const;
  bool PeerAddress(sockaddr_in &out) const;
  // Sends the whole buffer within timeoutMs; false on an error or when the peer stopped taking it.
  bool SendAll(const char *data, size_t length, int timeoutMs);
  // > 0 bytes read, 0 when the peer closed, -1 on an error or when nothing came within the limit.
  long Receive(char *buffer, size_t size, int timeoutMs);
  void Close();
  bool IsOpen() const { return fd >= 0; }
  bool TimedOut() const { return timedOut; }
  const std::string &LastError() const { return lastError; }

private:
  bool waitFor(short events, int timeoutMs);
  bool fail(const char *what);

  int fd = -1;
  bool timedOut = false;
  std::string lastError;
};

std::unique_ptr<CBlockingSocket> CreateDefaultBlockingSocketInstance();

} // namespace nsSocket

/*
 * Implements a blocking-style TCP socket in which each wait goes through poll with a time limit,
 * so no call can hang on a silent peer. Connect resolves an IPv4 address and connects in
 * non-blocking mode, Listen and Accept serve active FTP data connections, and SendAll and Receive
 * move the bytes. fail builds LastError from the timedOut flag that the latest waitFor set, or
 * from errno, so it must be called right after the step that failed. Deadline lets a caller spread
 * one limit over several waits.
 */
#include "platform/ftp/BlockingSocket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace nsSocket {

// A deadline 0.3 ms away gives 1 ms rather than 0; a deadline already passed gives 0.
int Deadline::RemainingMs() const {
  // Rounded up, so a wait given what is left never ends before the deadline.
  auto left = std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

CBlockingSocket::~CBlockingSocket() { Close(); }

// Safe to call again: fd is -1 after the first close.
void CBlockingSocket::Close() {
  if (fd >= 0) {
    ::close(fd);
    fd = -1;
  }
}

// Returns false so a failing step can end with `return fail(...)`.
bool CBlockingSocket::fail(const char *what) {
  lastError = std::string(what) + ": " + (timedOut ? "timed out" : std::strerror(errno));
  return false;
}

// An interrupted poll starts again with the full timeoutMs. Any readiness, including an error or
// hang-up on the socket, returns true and is left for the next call to report.
bool CBlockingSocket::waitFor(short events, int timeoutMs) {
  timedOut = false;
  pollfd p{fd, events, 0};
  int n;
  do {
    n = ::poll(&p, 1, timeoutMs);
  } while (n < 0 && errno == EINTR);
  if (n == 0) timedOut = true;
  return n > 0;
}

// Only the first IPv4 address the name resolves to is tried.
bool CBlockingSocket::Connect(const std::string &host, unsigned short port, int timeoutMs) {
  Close();
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo *found = nullptr;
  if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found) {
    lastError = "cannot resolve " + host;
    return false;
  }
  // The address is copied before the list is freed, then given the port in network order.
  sockaddr_in addr = *reinterpret_cast<sockaddr_in *>(found->ai_addr);
  ::freeaddrinfo(found);
  addr.sin_port = htons(port);

  fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return fail("socket");
  // Non-blocking only while connecting, so an unreachable host costs the time limit, not minutes.
  int flags = ::fcntl(fd, F_GETFL);
  ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
  // EINPROGRESS means the connection is still under way: writability within the limit marks its
  // end, and SO_ERROR tells whether it succeeded.
  if (::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0) {
    if (errno != EINPROGRESS || !waitFor(POLLOUT, timeoutMs)) {
      fail("connect");
      Close();
      return false;
    }
    int err = 0;
    socklen_t len = sizeof err;
    ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len);
    if (err != 0) {
      errno = err;
      fail("connect");
      Close();
      return false;
    }
  }
  ::fcntl(fd, F_SETFL, flags);
  return true;
}

// Port 0 lets the kernel choose a free port; the backlog of 1 suits a single data connection per
// listener.
bool CBlockingSocket::Listen(const sockaddr_in &local) {
  Close();
  fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return fail("socket");
  sockaddr_in addr = local;
  addr.sin_port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0 || ::listen(fd, 1) != 0) {
    fail("listen");
    Close();
    return false;
  }
  return true;
}

// The accepted socket has no O_NONBLOCK and belongs to the caller.
std::unique_ptr<CBlockingSocket> CBlockingSocket::Accept(int timeoutMs) {
  if (!waitFor(POLLIN, timeoutMs)) {
    fail("accept");
    return nullptr;
  }
  int peer = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
  if (peer < 0) {
    fail("accept");
    return nullptr;
  }
  auto s = std::make_unique<CBlockingSocket>();
  s->fd = peer;
  return s;
}

bool CBlockingSocket::LocalAddress(sockaddr_in &out) const {
  socklen_t len = sizeof out;
  return ::getsockname(fd, reinterpret_cast<sockaddr *>(&out), &len) == 0;
}

bool CBlockingSocket::PeerAddress(sockaddr_in &out) const {
  socklen_t len = sizeof out;
  return ::getpeername(fd, reinterpret_cast<sockaddr *>(&out), &len) == 0;
}

// One deadline covers the whole buffer. A partial send moves the data pointer on, and a full send
// buffer is waited on with whatever time remains.
bool CBlockingSocket::SendAll(const char *data, size_t length, int timeoutMs) {
  const Deadline deadline(timeoutMs);
  timedOut = false;
  while (length > 0) {
    // MSG_NOSIGNAL: a receiver that hangs up must cost an error, not the process. MSG_DONTWAIT:
    // one that stops reading must cost the time limit, not the job.
    ssize_t n = ::send(fd, data, length, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) return fail("send");
      if (!waitFor(POLLOUT, deadline.RemainingMs())) return fail("send");
      continue;
    }
    data += n;
    length -= static_cast<size_t>(n);
  }
  return true;
}

// A peer that closes makes poll report readiness, after which recv returns 0.
long CBlockingSocket::Receive(char *buffer, size_t size, int timeoutMs) {
  if (fd < 0) {
    lastError = "receive: not connected";
    return -1;
  }
  if (!waitFor(POLLIN, timeoutMs)) {
    fail("receive");
    return -1;
  }
  ssize_t n;
  do {
    n = ::recv(fd, buffer, size, 0);
  } while (n < 0 && errno == EINTR);
  if (n < 0) fail("receive");
  return static_cast<long>(n);
}

std::unique_ptr<CBlockingSocket> CreateDefaultBlockingSocketInstance() {
  return std::make_unique<CBlockingSocket>();
}

} // namespace nsSocket

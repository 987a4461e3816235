#include "download/downloadLimit.h"

#include <fcntl.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;

thread_local DownloadLimit *watching = nullptr;

// The bytes the connection received so far; none when it is no TCP connection.
std::optional<unsigned long long> tcpReceived(int socket) {
  tcp_info info{};
  socklen_t size = sizeof info;
  if (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0 ||
      size < offsetof(tcp_info, tcpi_bytes_received) + sizeof info.tcpi_bytes_received)
    return std::nullopt;
  return info.tcpi_bytes_received;
}

// Milliseconds for poll() until UNTIL, rounded up; -1 for no end.
int msUntil(Clock::time_point until) {
  if (until == Clock::time_point::max()) return -1;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
  return static_cast<int>(std::clamp<decltype(left)>(left, 0, INT_MAX));
}

int pollFor(int socket, bool readable, int timeoutMs) {
  pollfd p{socket, static_cast<short>(readable ? POLLIN : POLLOUT), 0};
  int rc;
  do rc = poll(&p, 1, timeoutMs);
  while (rc < 0 && errno == EINTR);
  if (rc == 0) errno = ETIMEDOUT;
  return rc;
}

// The connector's every wait for its socket.
int waitHook(my_socket socket, my_bool readable, int timeoutMs) {
  if (watching) return watching->wait(socket, readable, timeoutMs);
  return pollFor(socket, readable, timeoutMs > 0 ? timeoutMs : -1);
}

bool sameSocket(int a, int b) {
  struct stat x, y;
  return fstat(a, &x) == 0 && fstat(b, &y) == 0 && x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}

}  // namespace

DownloadLimit::DownloadLimit(MYSQL *conn, int baseSeconds) : start_(Clock::now()), baseSeconds_(baseSeconds) {
  mysql_options(conn, MARIADB_OPT_IO_WAIT, reinterpret_cast<const void *>(&waitHook));
  watching = this;
}

DownloadLimit::~DownloadLimit() {
  if (watching == this) watching = nullptr;
  if (socket_ >= 0) close(socket_);
}

unsigned long long DownloadLimit::received() const {
  return socket_ >= 0 ? tcpReceived(socket_).value_or(0) : 0;
}

bool DownloadLimit::closedByServer() const {
  if (socket_ < 0) return false;
  char byte;
  const ssize_t n = recv(socket_, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
  return n == 0 || (n < 0 && errno == ECONNRESET);
}

void DownloadLimit::keep(int socket) {
  if (socket_ >= 0 && sameSocket(socket_, socket)) return;
  // The connector tries the server's next address with a new socket.
  if (socket_ >= 0) close(socket_);
  socket_ = fcntl(socket, F_DUPFD_CLOEXEC, 0);
}

Clock::time_point DownloadLimit::end() const {
  const std::optional<unsigned long long> bytes = tcpReceived(socket_);
  if (!bytes) return Clock::time_point::max();
  const unsigned long long baseMs = static_cast<unsigned long long>(baseSeconds_) * 1000;
  const unsigned long long allowedMs =
      std::min(baseMs + *bytes * 1000 / LIMIT_BYTES_PER_SECOND, baseMs * LIMIT_CEILING);
  return start_ + std::chrono::milliseconds(allowedMs);
}

int DownloadLimit::wait(int socket, bool readable, int timeoutMs) {
  keep(socket);
  // A wait that ran out and that the connector got past, such as its wait for the first of a host
  // name's addresses when the next one answers, is no cause of what fails after it.
  ranOut_ = false;
  const Clock::time_point giveUp =
      timeoutMs > 0 ? Clock::now() + std::chrono::milliseconds(timeoutMs) : Clock::time_point::max();
  // A wait the limit cut short looks again: bytes that came just before it may have moved it on.
  for (;;) {
    const int rc = pollFor(socket, readable, msUntil(std::min(giveUp, end())));
    if (rc != 0) return rc;
    const Clock::time_point now = Clock::now();
    if (now >= giveUp) {
      ranOut_ = true;
      return 0;
    }
    if (now >= end()) {
      passed_ = true;
      return 0;
    }
  }
}

#include "download/downloadLimit.h"

#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstddef>
#include <optional>

namespace {

// The bytes the connection received so far; none when it is no TCP connection.
std::optional<unsigned long long> received(int socket) {
  tcp_info info{};
  socklen_t size = sizeof info;
  if (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0 ||
      size < offsetof(tcp_info, tcpi_bytes_received) + sizeof info.tcpi_bytes_received)
    return std::nullopt;
  return info.tcpi_bytes_received;
}

}  // namespace

DownloadLimit::DownloadLimit(int socket, int baseSeconds) : socket_(socket) {
  if (received(socket)) watcher_ = std::thread(&DownloadLimit::watch, this, std::chrono::steady_clock::now(), baseSeconds);
}

DownloadLimit::~DownloadLimit() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  stop_.notify_all();
  if (watcher_.joinable()) watcher_.join();
}

// Sleeps until the moment the limit would pass if nothing more came, then looks again: what came
// meanwhile moves the moment on.
void DownloadLimit::watch(std::chrono::steady_clock::time_point start, int baseSeconds) {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    const unsigned long long bytes = received(socket_).value_or(0);
    const auto limit = start + std::chrono::seconds(baseSeconds) +
                       std::chrono::milliseconds(bytes * 1000 / LIMIT_BYTES_PER_SECOND);
    if (std::chrono::steady_clock::now() >= limit) break;
    if (stop_.wait_until(lock, limit, [this] { return stopping_; })) return;
  }
  passed_ = true;
  shutdown(socket_, SHUT_RDWR);
}

#include "trickleProxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mysql.h>

#include <algorithm>
#include <string>

#include "tests/platform/loopback_listener.h"

namespace {

int connectToServer(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(static_cast<uint16_t>(port));
  if (connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

bool sendAll(int fd, const char *data, size_t n) {
  while (n > 0) {
    const ssize_t sent = send(fd, data, n, MSG_NOSIGNAL);
    if (sent <= 0) return false;
    data += sent;
    n -= static_cast<size_t>(sent);
  }
  return true;
}

bool receiveAll(int fd, std::string &into, size_t n) {
  const size_t end = into.size() + n;
  char buffer[4096];
  while (into.size() < end) {
    const ssize_t got = recv(fd, buffer, std::min(sizeof buffer, end - into.size()), 0);
    if (got <= 0) return false;
    into.append(buffer, static_cast<size_t>(got));
  }
  return true;
}

// The server's greeting packet, read whole, without its offer of compression; empty when the
// server closed before it.
std::string plainGreeting(int server) {
  std::string packet;
  if (!receiveAll(server, packet, 4)) return "";
  const size_t length = static_cast<unsigned char>(packet[0]) | static_cast<unsigned char>(packet[1]) << 8 |
                        static_cast<unsigned char>(packet[2]) << 16;
  if (!receiveAll(server, packet, length)) return "";
  // The protocol version, the server's version up to its zero byte, the connection id, the first
  // 8 bytes of the scramble and a filler stand before the low byte of the capability flags.
  const size_t flags = packet.find('\0', 5) + 1 + 4 + 8 + 1;
  if (flags < packet.size()) packet[flags] = static_cast<char>(packet[flags] & ~CLIENT_COMPRESS);
  return packet;
}

}  // namespace

TrickleProxy::TrickleProxy(int serverPort, size_t piece, std::chrono::milliseconds pause, std::chrono::seconds lifetime,
                           bool plain)
    : serverPort_(serverPort), piece_(piece), pause_(pause), end_(std::chrono::steady_clock::now() + lifetime),
      plain_(plain) {
  listener_ = listenOnLoopback(port_);
  threads_.emplace_back(&TrickleProxy::accept, this);
}

TrickleProxy::~TrickleProxy() {
  stopping_ = true;
  shutdown(listener_, SHUT_RDWR);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (int fd : sockets_) shutdown(fd, SHUT_RDWR);
  }
  // The acceptor adds relays until it has ended; a relay that starts late sees the stop.
  threads_.front().join();
  for (size_t i = 1; i < threads_.size(); i++) threads_[i].join();
  for (int fd : sockets_) close(fd);
  close(listener_);
}

void TrickleProxy::accept() {
  for (;;) {
    const int client = ::accept(listener_, nullptr, nullptr);
    if (client < 0 || stopping_) {
      if (client >= 0) close(client);
      return;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    sockets_.push_back(client);
    threads_.emplace_back(&TrickleProxy::relay, this, client);
  }
}

// Both directions in one loop: the client's bytes go on as they come, the server's one piece per
// pause. Ends when either side closes, the proxy stops, or the lifetime is over.
void TrickleProxy::relay(int client) {
  const int server = connectToServer(serverPort_);
  if (server < 0) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    sockets_.push_back(server);
  }
  if (plain_) {
    const std::string greeting = plainGreeting(server);
    for (size_t at = 0; at < greeting.size() && !stopping_; at += piece_)
      if (!pass(client, greeting.data() + at, std::min(piece_, greeting.size() - at))) break;
  }
  char buffer[4096];
  while (!stopping_ && std::chrono::steady_clock::now() < end_) {
    pollfd fds[] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
    if (poll(fds, 2, 100) < 0) break;
    if (fds[0].revents) {
      const ssize_t n = recv(client, buffer, sizeof buffer, 0);
      if (n <= 0 || !sendAll(server, buffer, static_cast<size_t>(n))) break;
    }
    if (fds[1].revents) {
      const ssize_t n = recv(server, buffer, std::min(piece_, sizeof buffer), 0);
      if (n <= 0 || !pass(client, buffer, static_cast<size_t>(n))) break;
    }
  }
  shutdown(client, SHUT_RDWR);
  shutdown(server, SHUT_RDWR);
}

// One piece of the server's bytes to the client, then the pause.
bool TrickleProxy::pass(int client, const char *data, size_t n) {
  if (!sendAll(client, data, n)) return false;
  passed_ += n;
  std::this_thread::sleep_for(pause_);
  return true;
}

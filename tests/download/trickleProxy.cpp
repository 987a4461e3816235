#include "trickleProxy.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "proxyLink.h"
#include "tests/platform/loopback_listener.h"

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

#include "heldRepliesProxy.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

constexpr size_t HEADER = 4;

// Where the client's packets begin and end in its bytes as they come, for its first statement: a
// command's packet is the first of its exchange, numbered 0; the login's come later in theirs.
class ClientPackets {
 public:
  // Takes the next bytes; true once the first statement began among them or before.
  bool statementBegun(const char *data, size_t n) {
    while (n > 0 && !statement) {
      if (left == 0) {
        const size_t take = std::min(HEADER - header.size(), n);
        header.append(data, take);
        data += take;
        n -= take;
        if (header.size() < HEADER) break;
        left = static_cast<unsigned char>(header[0]) | static_cast<unsigned char>(header[1]) << 8 |
               static_cast<unsigned char>(header[2]) << 16;
        statement = header[3] == 0;
        header.clear();
      } else {
        const size_t take = std::min(left, n);
        data += take;
        n -= take;
        left -= take;
      }
    }
    return statement;
  }

 private:
  std::string header;
  size_t left = 0;  // of the packet under way
  bool statement = false;
};

}  // namespace

HeldRepliesProxy::Event::Event() : fd(eventfd(0, EFD_CLOEXEC)) {}

HeldRepliesProxy::Event::~Event() { close(fd); }

HeldRepliesProxy::HeldRepliesProxy(int serverPort)
    : proxy_(serverPort, [this](int client, int server, int stop) { relay(client, server, stop); }) {}

void HeldRepliesProxy::open() {
  const uint64_t one = 1;
  if (write(opened_.fd, &one, sizeof one) < 0) return;
}

void HeldRepliesProxy::relay(int client, int server, int stop) {
  const std::string greeting = plainGreeting(server);
  if (greeting.empty() || !sendAll(client, greeting.data(), greeting.size())) return;
  ClientPackets packets;
  bool holding = false, opened = false;
  char buffer[4096];
  for (;;) {
    // The server's bytes wait in its socket while held, so that the server's writes wait too.
    const bool passing = !holding || opened;
    pollfd fds[] = {{client, POLLIN, 0}, {passing ? server : -1, POLLIN, 0}, {stop, POLLIN, 0},
                    {opened ? -1 : opened_.fd, POLLIN, 0}};
    if (poll(fds, 4, -1) < 0 || fds[2].revents) return;
    if (fds[3].revents) opened = true;
    if (fds[0].revents) {
      const ssize_t n = recv(client, buffer, sizeof buffer, 0);
      if (n <= 0) return;
      if (!holding && packets.statementBegun(buffer, static_cast<size_t>(n))) held_ = holding = true;
      if (!sendAll(server, buffer, static_cast<size_t>(n))) return;
    }
    if (fds[1].revents) {
      const ssize_t n = recv(server, buffer, sizeof buffer, 0);
      if (n <= 0 || !sendAll(client, buffer, static_cast<size_t>(n))) return;
    }
  }
}

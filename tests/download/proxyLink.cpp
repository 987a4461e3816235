/*
 * Helpers for test proxies that sit between the program and the database server on loopback: whole
 * blocking sends and receives, reading one packet by its 3-byte length, and rewriting the greeting
 * so that the client never turns compression on. SerialProxy accepts on a port of its own and, for
 * each client, opens a new server connection and hands both to the relay; a pipe wakes its thread
 * when it should stop.
 */
#include "proxyLink.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mysql.h>

#include <algorithm>

#include "tests/platform/loopback_listener.h"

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

std::string serverPacket(int server) {
  std::string packet;
  if (!receiveAll(server, packet, 4)) return "";
  // The head's first 3 bytes, least significant first, give the payload length; the packet that is
  // returned keeps its 4-byte head.
  const size_t length = static_cast<unsigned char>(packet[0]) | static_cast<unsigned char>(packet[1]) << 8 |
                        static_cast<unsigned char>(packet[2]) << 16;
  return receiveAll(server, packet, length) ? packet : "";
}

std::string plainGreeting(int server) {
  std::string packet = serverPacket(server);
  if (packet.empty()) return "";
  // The protocol version, the server's version up to its zero byte, the connection id, the first
  // 8 bytes of the scramble and a filler stand before the low byte of the capability flags.
  const size_t flags = packet.find('\0', 5) + 1 + 4 + 8 + 1;
  if (flags < packet.size()) packet[flags] = static_cast<char>(packet[flags] & ~CLIENT_COMPRESS);
  return packet;
}

SerialProxy::SerialProxy(int serverPort, Relay relay) : serverPort_(serverPort), relay_(std::move(relay)) {
  listener_ = listenOnLoopback(port_);
  // If the pipe fails, both ends are -1, and the destructor's failed write falls back to shutting
  // the listener down, which makes poll or accept fail in serve.
  if (pipe(stop_) != 0) stop_[0] = stop_[1] = -1;
  thread_ = std::thread(&SerialProxy::serve, this);
}

SerialProxy::~SerialProxy() {
  if (write(stop_[1], "x", 1) < 0) shutdown(listener_, SHUT_RDWR);
  thread_.join();
  close(stop_[0]);
  close(stop_[1]);
  close(listener_);
}

void SerialProxy::serve() {
  for (;;) {
    pollfd waitAccept[] = {{listener_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
    // poll has no timeout, so only a connection or the stop pipe wakes it, and a stop request wins
    // over a waiting connection.
    if (poll(waitAccept, 2, -1) < 0 || waitAccept[1].revents) return;
    const int client = accept(listener_, nullptr, nullptr);
    if (client < 0) return;
    const int server = connectToServer(serverPort_);
    // When the server cannot be reached, the client is closed at once without a relay.
    if (server >= 0) relay_(client, server, stop_[0]);
    close(client);
    if (server >= 0) close(server);
  }
}

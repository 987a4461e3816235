/*
 * Sits between the client and a MySQL-protocol server and hands on the server's greeting and
 * replies unchanged. It splits the client's bytes into packets and records, in order, each query
 * command that opens an exchange. The at_-th statement can get an error packet from the proxy, or
 * a closed connection, and then never reaches the server. The constructor gives relay to proxy_ as
 * the handler for each connection, and statements_ is guarded by mutex_ so the test thread can
 * read it while relay runs.
 */
#include "statementProxy.h"

#include <poll.h>
#include <sys/socket.h>

#include <cstdint>

namespace {

constexpr size_t HEADER = 4;
constexpr char COM_QUERY = 0x03;
constexpr unsigned char ERR_MARKER = 0xFF;
constexpr uint16_t ERROR_CODE = 1105;  // ER_UNKNOWN_ERROR
constexpr const char *SQL_STATE = "#HY000";

// Reads the header's 3-byte little-endian payload length; for example, bytes 05 01 00 give 261.
size_t payloadLength(const std::string &b) {
  return static_cast<unsigned char>(b[0]) | static_cast<unsigned char>(b[1]) << 8 |
         static_cast<unsigned char>(b[2]) << 16;
}

// An error packet, the reply to a command (whose packets count from 0).
std::string errorPacket(const std::string &text) {
  // The payload is the 0xFF marker, code 1105 in little-endian order (0x51, 0x04), "#HY000", then
  // the text. The header's sequence byte is 1 because the command was packet 0.
  std::string payload(1, static_cast<char>(ERR_MARKER));
  payload += static_cast<char>(ERROR_CODE & 0xFF);
  payload += static_cast<char>(ERROR_CODE >> 8);
  payload += SQL_STATE;
  payload += text;
  std::string packet{static_cast<char>(payload.size() & 0xFF), static_cast<char>(payload.size() >> 8 & 0xFF),
                     static_cast<char>(payload.size() >> 16), 1};
  return packet + payload;
}

}  // namespace

StatementProxy::StatementProxy(int serverPort, Fault fault, size_t at)
    : fault_(fault), at_(at),
      proxy_(serverPort, [this](int client, int server, int stop) { relay(client, server, stop); }) {}

std::vector<std::string> StatementProxy::statements() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return statements_;
}

void StatementProxy::relay(int client, int server, int stop) {
  const std::string greeting = plainGreeting(server);
  std::string fromClient;
  // An empty greeting leaves open false, so relay returns at once.
  bool open = !greeting.empty() && sendAll(client, greeting.data(), greeting.size());
  char buffer[65536];
  while (open) {
    pollfd fds[] = {{client, POLLIN, 0}, {server, POLLIN, 0}, {stop, POLLIN, 0}};
    // Waits without a timeout; a poll error or any event on stop ends the relay.
    if (poll(fds, 3, -1) < 0 || fds[2].revents) break;
    if (fds[0].revents) {
      const ssize_t n = recv(client, buffer, sizeof buffer, 0);
      fromClient.append(buffer, n > 0 ? static_cast<size_t>(n) : 0);
      open = n > 0 && passClientPackets(fromClient, client, server);
    }
    if (open && fds[1].revents) {
      const ssize_t n = recv(server, buffer, sizeof buffer, 0);
      open = n > 0 && sendAll(client, buffer, static_cast<size_t>(n));
    }
  }
}

bool StatementProxy::passClientPackets(std::string &from, int client, int server) {
  // Only whole packets are taken; a partial one stays in from until later recv calls complete it.
  while (from.size() >= HEADER && from.size() >= HEADER + payloadLength(from)) {
    const size_t length = HEADER + payloadLength(from);
    const std::string packet = from.substr(0, length);
    from.erase(0, length);
    // A command's packet is the first of its exchange; the login's packets come later in theirs.
    const bool statement = packet[3] == 0 && length > HEADER && packet[HEADER] == COM_QUERY;
    size_t number = 0;
    if (statement) {
      std::lock_guard<std::mutex> lock(mutex_);
      statements_.push_back(packet.substr(HEADER + 1));
      number = statements_.size();
    }
    // Returning false ends relay, so the statement reaches neither the server nor any reply.
    if (statement && number == at_ && fault_ == CLOSE) return false;
    if (statement && number == at_ && fault_ == ERROR_REPLY) {
      const std::string reply = errorPacket(ERROR_TEXT);
      if (!sendAll(client, reply.data(), reply.size())) return false;
      // The server never sees this statement, so the loop goes on to the next buffered packet.
      continue;
    }
    if (!sendAll(server, packet.data(), packet.size())) return false;
  }
  return true;
}

#include "replyProxy.h"

#include <mysql.h>
#include <poll.h>
#include <sys/socket.h>
#include <zlib.h>

#include <cstdint>

namespace {

constexpr size_t PACKET_HEAD = 4, COMPRESSED_HEAD = 7;
// Where the head of a packet, or of a compressed packet, holds its number.
constexpr size_t NUMBER = 3;
constexpr char OK_MARKER = 0x00;
// The number of the first packet of a reply to a statement that went in one packet, numbered 0.
constexpr unsigned char REPLY_FIRST = 1;
const std::string OK_PAYLOAD("\x00\x00\x00\x02\x00\x00\x00", 7);
const std::string ROW_PAYLOAD = "\x05stray";

size_t length3(const std::string &s, size_t at) {
  return uint8_t(s[at]) | uint8_t(s[at + 1]) << 8 | uint8_t(s[at + 2]) << 16;
}

std::string length3(size_t n) { return {char(n), char(n >> 8), char(n >> 16)}; }

std::string packet(unsigned char number, const std::string &payload) {
  return length3(payload.size()) + char(number) + payload;
}

// PACKETS in a compressed packet of NUMBER that brings them as they are.
std::string compressedPacket(unsigned char number, const std::string &packets) {
  return length3(packets.size()) + char(number) + length3(0) + packets;
}

// The packets a compressed packet brings.
std::string packetsOf(const std::string &compressed) {
  const std::string body = compressed.substr(COMPRESSED_HEAD);
  uLongf size = length3(compressed, 4);
  if (size == 0) return body;
  std::string packets(size, '\0');
  uncompress(reinterpret_cast<Bytef *>(packets.data()), &size, reinterpret_cast<const Bytef *>(body.data()),
             body.size());
  return packets;
}

// One side's bytes, taken in the units it sends: packets, or compressed packets.
struct Units {
  std::string bytes;
  // The next whole unit into UNIT; false while it has not come whole.
  bool next(bool compressed, std::string &unit) {
    const size_t head = compressed ? COMPRESSED_HEAD : PACKET_HEAD;
    if (bytes.size() < head || bytes.size() < head + length3(bytes, 0)) return false;
    unit = bytes.substr(0, head + length3(bytes, 0));
    bytes.erase(0, unit.size());
    return true;
  }
};

// A packet that carries the numbers of FIRST, the first unit of a reply: an OK, or a row of one
// value as long as the reply's first byte tells, so that it begins as the reply does.
std::string asReply(const std::string &first, bool compressed, bool ok) {
  const std::string packets = compressed ? packetsOf(first) : first;
  const unsigned char lead = static_cast<unsigned char>(packets[PACKET_HEAD]);
  const std::string stray =
      packet(static_cast<unsigned char>(packets[NUMBER]), ok ? OK_PAYLOAD : char(lead) + std::string(lead, 'x'));
  return compressed ? compressedPacket(static_cast<unsigned char>(first[NUMBER]), stray) : stray;
}

}  // namespace

ReplyProxy::ReplyProxy(int serverPort, bool compressed, Fault fault, size_t at)
    : compressed_(compressed), fault_(fault), at_(at),
      proxy_(serverPort, [this](int client, int server, int stop) { relay(client, server, stop); }) {}

void ReplyProxy::relay(int client, int server, int stop) {
  const std::string greeting = compressed_ ? serverPacket(server) : plainGreeting(server);
  if (greeting.empty() || !sendAll(client, greeting.data(), greeting.size())) return;
  // The login goes in packets, and the compression the client asks for in it starts once the
  // server has taken it.
  bool loginSent = false, compressionAsked = false, loggedIn = false, compressed = false;
  size_t statements = 0;
  bool renumberNext = false, beforeReply = false;
  unsigned char lastNumber = 0;  // of what the server sent last
  Units fromClient, fromServer;
  std::string unit;
  char buffer[65536];
  for (;;) {
    pollfd fds[] = {{client, POLLIN, 0}, {server, POLLIN, 0}, {stop, POLLIN, 0}};
    if (poll(fds, 3, -1) < 0 || fds[2].revents) return;
    if (fds[0].revents) {
      const ssize_t n = recv(client, buffer, sizeof buffer, 0);
      if (n <= 0) return;
      fromClient.bytes.append(buffer, static_cast<size_t>(n));
      while (fromClient.next(compressed, unit)) {
        if (!loginSent) compressionAsked = unit.size() > PACKET_HEAD && (unit[PACKET_HEAD] & CLIENT_COMPRESS);
        loginSent = true;
        const std::string packets = compressed ? packetsOf(unit) : unit;
        const bool statement = loggedIn && unit[NUMBER] == 0 && packets.size() > PACKET_HEAD &&
                               packets[PACKET_HEAD] == COM_QUERY;
        if (statement && ++statements == at_) {
          if (fault_ == STRAY_OK || fault_ == STRAY_ROW) {
            const std::string &payload = fault_ == STRAY_OK ? OK_PAYLOAD : ROW_PAYLOAD;
            const unsigned char next = static_cast<unsigned char>(lastNumber + 1);
            const std::string stray =
                compressed ? compressedPacket(next, packet(REPLY_FIRST, payload)) : packet(next, payload);
            if (!sendAll(client, stray.data(), stray.size())) return;
          } else if (fault_ == OK_AS_REPLY || fault_ == ROW_AS_REPLY) {
            beforeReply = true;
          } else {
            renumberNext = true;
          }
        }
        if (!sendAll(server, unit.data(), unit.size())) return;
      }
    }
    if (fds[1].revents) {
      const ssize_t n = recv(server, buffer, sizeof buffer, 0);
      if (n <= 0) return;
      fromServer.bytes.append(buffer, static_cast<size_t>(n));
      // What came goes on in one piece, as it came.
      std::string toClient;
      while (fromServer.next(compressed, unit)) {
        if (beforeReply) toClient += asReply(unit, compressed, fault_ == OK_AS_REPLY);
        beforeReply = false;
        if (renumberNext && (fault_ == FIRST_FRAME_RENUMBERED || !compressed)) {
          unit[NUMBER] = static_cast<char>(RENUMBERED);
        } else if (renumberNext) {
          std::string packets = packetsOf(unit);
          packets[NUMBER] = static_cast<char>(RENUMBERED);
          unit = compressedPacket(static_cast<unsigned char>(unit[NUMBER]), packets);
        }
        renumberNext = false;
        lastNumber = static_cast<unsigned char>(unit[NUMBER]);
        toClient += unit;
        if (loginSent && !loggedIn && unit.size() > PACKET_HEAD && unit[PACKET_HEAD] == OK_MARKER) {
          loggedIn = true;
          compressed = compressionAsked;
        }
      }
      if (!sendAll(client, toClient.data(), toClient.size())) return;
    }
  }
}

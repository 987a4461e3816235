#include "replyProxy.h"

#include <mysql.h>
#include <poll.h>
#include <sys/socket.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "protocolPeer.h"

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

// The packets of one reply as the server sends them, gathered until its last.
class ServerReply {
 public:
  // Takes the next BYTES of packets; the rest of a packet waits for its end.
  void take(const std::string &bytes) {
    pending_ += bytes;
    while (!whole_ && pending_.size() >= PACKET_HEAD && pending_.size() >= PACKET_HEAD + length3(pending_, 0)) {
      packets.push_back(pending_.substr(0, PACKET_HEAD + length3(pending_, 0)));
      pending_.erase(0, packets.back().size());
      classify(packets.back());
    }
  }
  bool whole() const { return whole_; }
  // The packets of its header: the column count, the definitions and their end marker.
  size_t header() const { return static_cast<size_t>(columns_) + 2; }
  uint64_t columns() const { return columns_; }

  std::vector<std::string> packets;

 private:
  void classify(const std::string &p) {
    const unsigned char kind = p.size() > PACKET_HEAD ? static_cast<unsigned char>(p[PACKET_HEAD]) : 0;
    if (packets.size() == 1) {
      // An OK or an error is the whole reply; else the column count, a byte where it is small.
      whole_ = kind == 0x00 || kind == 0xFF;
      columns_ = kind;
      return;
    }
    const bool end = kind == 0xFE && p.size() - PACKET_HEAD <= 8;
    if (kind == 0xFF || (end && packets.size() > header())) whole_ = true;
  }

  std::string pending_;
  uint64_t columns_ = 0;
  bool whole_ = false;
};

std::string numbered(std::string packet, unsigned char number) {
  packet[NUMBER] = static_cast<char>(number);
  return packet;
}

unsigned char numberOf(const std::string &packet) { return static_cast<unsigned char>(packet[NUMBER]); }

// What goes to the client of a reply gathered whole, now and later.
struct Spoiled {
  std::vector<std::string> now, later;
};

Spoiled spoil(ReplyProxy::Fault fault, const ServerReply &reply) {
  const std::vector<std::string> &p = reply.packets;
  const size_t header = std::min(reply.header(), p.size());
  const std::vector<std::string> headerPackets(p.begin(), p.begin() + static_cast<long>(header));
  const unsigned char afterHeader = static_cast<unsigned char>(numberOf(p[header - 1]) + 1);
  Spoiled out;
  switch (fault) {
    case ReplyProxy::END_AFTER_HEADER:
      out.now = headerPackets;
      out.now.push_back(packet(afterHeader, peerPacket::endOfRows()));
      for (size_t i = header; i < p.size(); ++i) out.later.push_back(numbered(p[i], numberOf(p[i]) + 1));
      break;
    case ReplyProxy::COPY_BEFORE:
    case ReplyProxy::COPY_WITH_ROW_BEFORE: {
      out.now = headerPackets;
      unsigned char next = afterHeader;
      if (fault == ReplyProxy::COPY_WITH_ROW_BEFORE)
        out.now.push_back(packet(next++, peerPacket::row(peerPacket::Row(reply.columns(), std::string("9")))));
      out.now.push_back(packet(next, peerPacket::endOfRows()));
      out.later = p;
      break;
    }
    case ReplyProxy::REPEATED_ROW:
      out.now = p;
      if (p.size() > header + 1) out.now.insert(out.now.begin() + static_cast<long>(header) + 1, p[header]);
      break;
    case ReplyProxy::BLOCK_REPEATED:
    case ReplyProxy::BLOCK_LEFT_OUT: {
      out.now = p;
      if (p.size() <= header + ReplyProxy::BLOCK) break;
      const long block = static_cast<long>(header), blockEnd = static_cast<long>(header + ReplyProxy::BLOCK);
      if (fault == ReplyProxy::BLOCK_LEFT_OUT) out.now.erase(out.now.begin() + block, out.now.begin() + blockEnd);
      else out.now.insert(out.now.begin() + blockEnd, p.begin() + block, p.begin() + blockEnd);
      break;
    }
    default:
      out.now = p;
  }
  return out;
}

// PACKETS as they go to the client: as they are, or in a compressed packet numbered NUMBER, its
// body deflated as a server deflates all but the shortest.
std::string framed(const std::vector<std::string> &packets, bool compressed, unsigned char number) {
  constexpr size_t DEFLATED_MIN = 50;
  std::string bytes;
  for (const std::string &p : packets) bytes += p;
  if (!compressed || bytes.empty()) return bytes;
  if (bytes.size() < DEFLATED_MIN) return compressedPacket(number, bytes);
  uLongf size = compressBound(bytes.size());
  std::string body(size, '\0');
  compress2(reinterpret_cast<Bytef *>(body.data()), &size, reinterpret_cast<const Bytef *>(bytes.data()), bytes.size(),
            Z_DEFAULT_COMPRESSION);
  body.resize(size);
  return length3(body.size()) + char(number) + length3(bytes.size()) + body;
}

// Waits FOR, or until STOP is readable; false then.
bool waitUnlessStopped(int stop, std::chrono::milliseconds wait) {
  pollfd p{stop, POLLIN, 0};
  return poll(&p, 1, static_cast<int>(wait.count())) == 0;
}

}  // namespace

ReplyProxy::ReplyProxy(int serverPort, bool compressed, Fault fault, size_t at, std::chrono::milliseconds late)
    : compressed_(compressed), fault_(fault), at_(at), late_(late),
      proxy_(serverPort, [this](int client, int server, int stop) { relay(client, server, stop); }) {}

void ReplyProxy::relay(int client, int server, int stop) {
  const std::string greeting = compressed_ ? serverPacket(server) : plainGreeting(server);
  if (greeting.empty() || !sendAll(client, greeting.data(), greeting.size())) return;
  // The login goes in packets, and the compression the client asks for in it starts once the
  // server has taken it.
  bool loginSent = false, compressionAsked = false, loggedIn = false, compressed = false;
  size_t statements = 0;
  bool renumberNext = false, beforeReply = false, gathering = false;
  ServerReply gathered;
  std::optional<unsigned char> firstFrame;  // of the reply gathered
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
          } else if (fault_ == FIRST_PACKET_RENUMBERED || fault_ == FIRST_FRAME_RENUMBERED) {
            renumberNext = true;
          } else {
            gathering = true;
          }
        }
        if (!sendAll(server, unit.data(), unit.size())) return;
      }
    }
    if (fds[1].revents) {
      const ssize_t n = recv(server, buffer, sizeof buffer, 0);
      if (n <= 0) return;
      fromServer.bytes.append(buffer, static_cast<size_t>(n));
      // What came goes on in one piece, as it came; what a spoiled reply holds back, later.
      std::string toClient, later;
      while (fromServer.next(compressed, unit)) {
        if (gathering) {
          if (!firstFrame) firstFrame = static_cast<unsigned char>(unit[NUMBER]);
          gathered.take(compressed ? packetsOf(unit) : unit);
          if (!gathered.whole()) continue;
          gathering = false;
          const Spoiled spoiled = spoil(fault_, gathered);
          toClient += framed(spoiled.now, compressed, *firstFrame);
          later += framed(spoiled.later, compressed, static_cast<unsigned char>(*firstFrame + 1));
          lastNumber = static_cast<unsigned char>(*firstFrame + (later.empty() ? 0 : 1));
          continue;
        }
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
        (later.empty() ? toClient : later) += unit;
        if (loginSent && !loggedIn && unit.size() > PACKET_HEAD && unit[PACKET_HEAD] == OK_MARKER) {
          loggedIn = true;
          compressed = compressionAsked;
        }
      }
      if (!sendAll(client, toClient.data(), toClient.size())) return;
      if (later.empty()) continue;
      if (!waitUnlessStopped(stop, late_) || !sendAll(client, later.data(), later.size())) return;
    }
  }
}

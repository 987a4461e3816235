/*
 * Plays a MariaDB server for tests on a loopback port, where one thread accepts connections one at
 * a time and runs a session on each. A session sends the greeting as packet 0, reads the login,
 * answers it with an OK numbered 2, then loops reading commands and gives each query to the script
 * through a Reply. Reply numbers and gathers packets and sends them in large writes,
 * zlib-compressed behind a 7-byte head when the client asked for compression. Every send and
 * receive polls in 100 ms steps and gives up once serving() is false, so the destructor or the
 * lifetime ends any session.
 */
#include "protocolPeer.h"

#include <mysql.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include "tests/platform/loopback_listener.h"

namespace {

// A packet head is 3 bytes of length and 1 of sequence; a compressed head adds 3 bytes of length
// before compression.
constexpr size_t PACKET_HEAD = 4, COMPRESSED_HEAD = 7;
// What the peer gathers before it sends it, compressed into one packet or as it is; a server
// compresses what fills its network buffer of 16 KiB.
constexpr size_t COMPRESS_CHUNK = size_t(16) << 10, PLAIN_CHUNK = size_t(64) << 10;
constexpr uint32_t SERVER_CAPABILITIES = CLIENT_MYSQL | CLIENT_LONG_FLAG | CLIENT_CONNECT_WITH_DB |
                                         CLIENT_PROTOCOL_41 | CLIENT_TRANSACTIONS | CLIENT_SECURE_CONNECTION |
                                         CLIENT_PLUGIN_AUTH;
constexpr uint8_t COM_QUIT_BYTE = 0x01, COM_QUERY_BYTE = 0x03;
constexpr uint8_t LATIN1 = 8;
constexpr uint16_t AUTOCOMMIT = 2;

// VALUE's low BYTES bytes, least significant first: le(300, 2) gives 0x2C 0x01.
std::string le(uint64_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; i++) out += static_cast<char>(value >> (8 * i));
  return out;
}

// Bytes past the end of S read as zero, so a short head yields a smaller value.
uint32_t readLe(const std::string &s, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes && at + i < s.size(); i++) v |= uint32_t(uint8_t(s[at + i])) << (8 * i);
  return v;
}

// The protocol's length-encoded integer: 250 takes one byte, 300 becomes 0xFC 0x2C 0x01, and
// values of 2^24 or more take 0xFE and 8 bytes.
std::string lengthEncoded(uint64_t n) {
  if (n < 251) return le(n, 1);
  if (n < (1u << 16)) return "\xFC" + le(n, 2);
  if (n < (1u << 24)) return "\xFD" + le(n, 3);
  return "\xFE" + le(n, 8);
}

std::string text(const std::string &s) { return lengthEncoded(s.size()) + s; }

// The capability flags are split, with the low half before the character set and status and the
// high half after them; CLIENT_COMPRESS is offered only when COMPRESSED.
std::string greeting(bool compressed) {
  const uint32_t caps = SERVER_CAPABILITIES | (compressed ? CLIENT_COMPRESS : 0);
  std::string g;
  g += '\x0a';
  g += std::string("5.5.5-10.11.0-peer") + '\0';
  g += le(7, 4);
  g += "abcdefgh";
  g += '\0';
  g += le(caps & 0xFFFF, 2);
  g += static_cast<char>(LATIN1);
  g += le(AUTOCOMMIT, 2);
  g += le(caps >> 16, 2);
  g += static_cast<char>(21);
  g += std::string(10, '\0');
  g += "ijklmnopqrst";
  g += '\0';
  g += std::string("mysql_native_password") + '\0';
  return g;
}

}  // namespace

namespace peerPacket {
std::string columnCount(uint64_t columns) { return lengthEncoded(columns); }
std::string definition(const std::string &name) {
  return text("def") + text("peer") + text("t") + text("t") + text(name) + text(name) + '\x0c' + le(LATIN1, 2) +
         le(255, 4) + '\xFD' + le(0, 2) + '\0' + le(0, 2);
}
// An end marker with no warnings and the same autocommit status as the greeting.
std::string endOfRows() { return "\xFE" + le(0, 2) + le(AUTOCOMMIT, 2); }
std::string row(const Row &values) {
  std::string out;
  // A null value goes as the single byte 0xFB, and any other value as a length-encoded string.
  for (const auto &v : values) out += v ? text(*v) : "\xFB";
  return out;
}
std::string error(unsigned code, const std::string &message) { return "\xFF" + le(code, 2) + "#HY000" + message; }
// Header byte 0, then no affected rows and no insert id as one-byte zeros, the autocommit status,
// and no warnings.
std::string ok() { return std::string(3, '\0') + le(AUTOCOMMIT, 2) + le(0, 2); }
}  // namespace peerPacket

// Writes BYTES whole without blocking; each step polls for 100 ms, so a client that stops reading
// holds this loop only until serving() turns false, and sent_ counts every byte that left.
bool ProtocolPeer::Reply::send(const std::string &bytes) {
  size_t at = 0;
  while (at < bytes.size()) {
    pollfd p{client_, POLLOUT, 0};
    if (!peer_.serving()) return false;
    if (poll(&p, 1, 100) <= 0) continue;
    const ssize_t n = ::send(client_, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
    if (n <= 0) return false;
    at += static_cast<size_t>(n);
    peer_.sent_ += static_cast<size_t>(n);
  }
  return true;
}

bool ProtocolPeer::Reply::packet(const std::string &payload) {
  // Each payload is framed with its 3-byte length and the next sequence number, which wraps at 256
  // because sequence_ is uint8_t.
  gathered_ += le(payload.size(), 3) + static_cast<char>(sequence_++) + payload;
  // Gathered bytes go out once they reach 16 KiB compressed or 64 KiB plain; below that, packet()
  // only reports success.
  return gathered_.size() < (compressed_ ? COMPRESS_CHUNK : PLAIN_CHUNK) || flush();
}

// Flushing first keeps the raw bytes behind the packets already gathered.
bool ProtocolPeer::Reply::raw(const std::string &bytes) { return flush() && send(bytes); }

bool ProtocolPeer::Reply::flush() {
  if (gathered_.empty()) return true;
  std::string out;
  if (!compressed_) {
    out.swap(gathered_);
    return send(out);
  }
  // compressBound leaves room for the worst case, and body then shrinks to what compress2 wrote.
  uLongf size = compressBound(gathered_.size());
  std::string body(size, '\0');
  compress2(reinterpret_cast<Bytef *>(body.data()), &size, reinterpret_cast<const Bytef *>(gathered_.data()),
            gathered_.size(), Z_DEFAULT_COMPRESSION);
  body.resize(size);
  // The compressed head holds the compressed length, its own sequence number and the length before
  // compression.
  out = le(body.size(), 3) + static_cast<char>(compressedSequence_++) + le(gathered_.size(), 3) + body;
  gathered_.clear();
  return send(out);
}

bool ProtocolPeer::Reply::restart() {
  if (!flush()) return false;
  // Both counters go back to 1, the values a new Reply starts with.
  sequence_ = compressedSequence_ = 1;
  return true;
}

ProtocolPeer::ProtocolPeer(bool compressed, Script script, std::chrono::seconds lifetime)
    : compressed_(compressed), script_(std::move(script)), end_(std::chrono::steady_clock::now() + lifetime) {
  // listenOnLoopback fills port_ before the thread starts, so port() is ready once the constructor
  // returns.
  listener_ = listenOnLoopback(port_);
  thread_ = std::thread(&ProtocolPeer::serve, this);
}

ProtocolPeer::~ProtocolPeer() {
  // stopping_ makes serving() false, which ends the accept loop and any waiting send or receive
  // within about 100 ms, so join returns.
  stopping_ = true;
  thread_.join();
  close(listener_);
}

bool ProtocolPeer::serving() const { return !stopping_ && std::chrono::steady_clock::now() < end_; }

void ProtocolPeer::serve() {
  while (serving()) {
    pollfd p{listener_, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    // The next accept waits until this session returns, so clients are served strictly one after
    // another.
    const int client = accept(listener_, nullptr, nullptr);
    if (client < 0) continue;
    session(client);
    close(client);
  }
}

namespace {

// N bytes from FD into INTO, waiting while the peer serves.
bool receive(int fd, std::string &into, size_t n, const ProtocolPeer &peer) {
  // END is absolute, so N bytes are appended to what INTO already holds; each recv asks for no
  // more than remain, so no byte of the next packet is taken.
  const size_t end = into.size() + n;
  char buffer[65536];
  while (into.size() < end) {
    pollfd p{fd, POLLIN, 0};
    if (!peer.serving()) return false;
    if (poll(&p, 1, 100) <= 0) continue;
    const ssize_t got = recv(fd, buffer, std::min(sizeof buffer, end - into.size()), 0);
    if (got <= 0) return false;
    into.append(buffer, static_cast<size_t>(got));
  }
  return true;
}

// One packet's payload.
bool receivePacket(int fd, std::string &payload, const ProtocolPeer &peer) {
  std::string head;
  if (!receive(fd, head, PACKET_HEAD, peer)) return false;
  payload.clear();
  // The payload length is the head's low 3 bytes, and the sequence byte is not checked.
  return receive(fd, payload, readLe(head, 0, 3), peer);
}

// One compressed packet's payload, decompressed: one or more packets.
bool receiveCompressed(int fd, std::string &packets, const ProtocolPeer &peer) {
  std::string head, body;
  if (!receive(fd, head, COMPRESSED_HEAD, peer) || !receive(fd, body, readLe(head, 0, 3), peer)) return false;
  // An uncompressed length of zero means the body was sent as it is.
  const uLongf size = readLe(head, 4, 3);
  if (size == 0) {
    packets = body;
    return true;
  }
  packets.assign(size, '\0');
  uLongf got = size;
  return uncompress(reinterpret_cast<Bytef *>(packets.data()), &got, reinterpret_cast<const Bytef *>(body.data()),
                    body.size()) == Z_OK;
}

}  // namespace

void ProtocolPeer::session(int client) {
  {
    Reply hello(*this, client, false);
    // The greeting is the connection's first packet and is numbered 0; the login is 1, and the OK
    // that answers it is 2.
    hello.sequence_ = 0;
    if (!hello.packet(greeting(compressed_)) || !hello.flush()) return;
  }
  std::string login;
  if (!receivePacket(client, login, *this)) return;
  // Compression applies only if the greeting offered it and the login's capability flags ask for
  // it; the OK below still goes plain, and commands are framed compressed from then on.
  const bool compressed = compressed_ && (readLe(login, 0, 4) & CLIENT_COMPRESS);
  {
    Reply welcome(*this, client, false);
    welcome.sequence_ = 2;
    if (!welcome.packet(peerPacket::ok()) || !welcome.flush()) return;
  }
  for (;;) {
    std::string command;
    if (compressed) {
      std::string packets;
      if (!receiveCompressed(client, packets, *this) || packets.size() < PACKET_HEAD) return;
      // Only the first packet of the decompressed data is taken as the command.
      command = packets.substr(PACKET_HEAD, readLe(packets, 0, 3));
    } else if (!receivePacket(client, command, *this)) {
      return;
    }
    // An empty command or COM_QUIT ends the session, and any command other than COM_QUERY gets a
    // plain OK.
    if (command.empty() || command[0] == COM_QUIT_BYTE) return;
    Reply reply(*this, client, compressed);
    // The script gets the statement without its command byte and may write any reply at all.
    if (command[0] == COM_QUERY_BYTE) script_(reply, command.substr(1));
    else reply.packet(peerPacket::ok());
    // Whatever the script left gathered goes out here, so a script need not flush.
    if (!reply.flush()) return;
  }
}

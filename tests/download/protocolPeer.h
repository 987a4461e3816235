// A server on 127.0.0.1 that speaks just enough of the MariaDB protocol, plain or compressed, to
// answer a client's statements as a test scripts them: it greets (offering compression or not),
// takes any login, and hands each statement to the script, which sends the packets of its answer,
// well formed or not, as many as it likes. Between statements it waits for the client; it serves
// one connection after another, and ends each when the client closes it, when the peer ends, or
// at its lifetime.
#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class ProtocolPeer {
 public:
  // The answer to one statement, as it goes to the client.
  class Reply {
   public:
    // PAYLOAD as the next packet, in a compressed one where the connection is compressed (which
    // goes when enough is gathered, or at flush()); false once the client is gone.
    bool packet(const std::string &payload);
    // BYTES on the wire as they are, after what was gathered.
    bool raw(const std::string &bytes);
    bool flush();
    // What follows is numbered as a reply's first packets are, as a server numbers its reply to
    // the statement behind what went before it; what was gathered goes first.
    bool restart();

   private:
    friend class ProtocolPeer;
    Reply(ProtocolPeer &peer, int client, bool compressed) : peer_(peer), client_(client), compressed_(compressed) {}
    bool send(const std::string &bytes);
    ProtocolPeer &peer_;
    const int client_;
    const bool compressed_;
    uint8_t sequence_ = 1, compressedSequence_ = 1;
    std::string gathered_;
  };
  using Script = std::function<void(Reply &, const std::string &sql)>;

  // COMPRESSED: the greeting offers compression. The script runs on the peer's thread.
  ProtocolPeer(bool compressed, Script script, std::chrono::seconds lifetime = std::chrono::seconds(60));
  ~ProtocolPeer();
  ProtocolPeer(const ProtocolPeer &) = delete;
  ProtocolPeer &operator=(const ProtocolPeer &) = delete;

  int port() const { return port_; }
  // The bytes sent to clients so far, on the wire.
  size_t sent() const { return sent_; }
  // Whether the peer still serves: a script's endless answer ends when it no longer does.
  bool serving() const;

 private:
  void serve();
  void session(int client);

  const bool compressed_;
  const Script script_;
  const std::chrono::steady_clock::time_point end_;
  int listener_ = -1, port_ = 0;
  std::atomic<int> client_{-1};
  std::atomic<bool> stopping_{false};
  std::atomic<size_t> sent_{0};
  std::thread thread_;
};

// Packets of a result, as a server sends them.
namespace peerPacket {
std::string columnCount(uint64_t columns);
// The definition of a text column NAME.
std::string definition(const std::string &name);
std::string endOfRows();
using Row = std::vector<std::optional<std::string>>;
std::string row(const Row &values);
std::string error(unsigned code, const std::string &message);
std::string ok();
}  // namespace peerPacket

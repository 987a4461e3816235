// A link to the test database server on loopback that passes what the client sends at once and
// what the server sends slowly: PIECE bytes, then a pause of PAUSE, and so on. A slow modem at
// some rates, a hostile link at others. It ends every connection after LIFETIME, so that a client
// that would wait for ever fails instead. With PLAIN, the server's greeting reaches the client
// without its offer of compression, so the two speak the plain protocol.
#pragma once
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

class TrickleProxy {
public:
  TrickleProxy(int serverPort, size_t piece, std::chrono::milliseconds pause,
               std::chrono::seconds lifetime = std::chrono::seconds(60), bool plain = false);
  ~TrickleProxy();
  TrickleProxy(const TrickleProxy &) = delete;
  TrickleProxy &operator=(const TrickleProxy &) = delete;

  int port() const { return port_; }
  // The bytes passed from the server to the client so far.
  size_t passed() const { return passed_; }

private:
  void accept();
  void relay(int client);
  bool pass(int client, const char *data, size_t n);

  const int serverPort_;
  const size_t piece_;
  const std::chrono::milliseconds pause_;
  const std::chrono::steady_clock::time_point end_;
  const bool plain_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<size_t> passed_{0};
  std::mutex mutex_;
  std::vector<int> sockets_;
  std::vector<std::thread> threads_;
};

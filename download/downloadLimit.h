// The limit of a whole session with the database server. The read time-out ends a server that
// falls silent, but not one that trickles: a byte now and then keeps every read alive. The
// session may take its base seconds plus one second per KiB that came from the server, so a link
// of 8 kbit/s or more always meets the limit, however large the list, and a trickle ends soon
// after the base.
#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

constexpr unsigned long long LIMIT_BYTES_PER_SECOND = 1024;

class DownloadLimit {
public:
  // Watches the TCP connection SOCKET from now on. When the limit passes, it shuts the socket
  // down, which ends the read the session waits in with a failure. A socket that is not TCP (a
  // local server's) is not watched: it cannot trickle through a link.
  DownloadLimit(int socket, int baseSeconds);
  // Stops watching; the socket stays open.
  ~DownloadLimit();
  DownloadLimit(const DownloadLimit &) = delete;
  DownloadLimit &operator=(const DownloadLimit &) = delete;

  // Whether the limit passed and ended the connection.
  bool passed() const { return passed_; }

private:
  void watch(std::chrono::steady_clock::time_point start, int baseSeconds);

  const int socket_;
  std::mutex mutex_;
  std::condition_variable stop_;
  bool stopping_ = false;
  std::atomic<bool> passed_{false};
  std::thread watcher_;
};

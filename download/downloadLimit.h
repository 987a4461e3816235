// The limit of a whole session with the database server, from the start of its connection, and
// what became of the connection. The connector's own time-outs end a server that falls silent,
// but not one that trickles: a byte now and then keeps every wait alive. The session may take its
// base seconds plus one second per KiB that came from the server, at most LIMIT_CEILING times the
// base: a link of 1 KiB/s or more keeps ahead of it up to the ceiling, and a trickle ends soon
// after the base, whether it trickles the greeting or the rows.
#pragma once
#include <mysql.h>

#include <chrono>

constexpr unsigned long long LIMIT_BYTES_PER_SECOND = 1024;
constexpr int LIMIT_CEILING = 10;

class DownloadLimit {
public:
  // Puts every wait of CONN for its socket under the limit from now on, CONN's connection
  // included. A session uses its connection on one thread only: the limit watches the waits of
  // the thread it is made on. A socket that is not TCP (a local server's) is not limited: it
  // cannot trickle through a link.
  DownloadLimit(MYSQL *conn, int baseSeconds);
  ~DownloadLimit();
  DownloadLimit(const DownloadLimit &) = delete;
  DownloadLimit &operator=(const DownloadLimit &) = delete;

  // The limit ended a wait.
  bool passed() const { return passed_; }
  // A time-out of the connector's own ended the last wait.
  bool ranOut() const { return ranOut_; }
  // The limit's base.
  int baseSeconds() const { return baseSeconds_; }
  // The bytes that came from the server; 0 when the socket is no TCP one.
  unsigned long long received() const;
  // The server closed or reset the connection.
  bool closedByServer() const;

  // The connector's wait for SOCKET to be readable (or writable), for at most TIMEOUT ms (no
  // time-out when it is not positive), ended at the limit; as poll().
  int wait(int socket, bool readable, int timeoutMs);

private:
  // Keeps the connection's socket open until the limit ends, so that what became of it can still
  // be read once the connector has closed its own handle.
  void keep(int socket);
  std::chrono::steady_clock::time_point end() const;

  const std::chrono::steady_clock::time_point start_;
  const int baseSeconds_;
  int socket_ = -1;
  bool passed_ = false;
  bool ranOut_ = false;
};

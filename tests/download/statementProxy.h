// A link to the test database server on loopback that notes every statement the client sends, in
// the order the server would receive them, and can stand for a server that fails one: at the
// statement numbered AT (from 1) it answers with an error of its own, or closes the connection,
// and that statement never reaches the server. The two speak the plain protocol, so that the
// statements can be read on the way.
#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "proxyLink.h"

class StatementProxy {
 public:
  enum Fault { NONE, ERROR_REPLY, CLOSE };
  // The error's text when it answers with one.
  static constexpr const char *ERROR_TEXT = "The proxy refused this statement";

  StatementProxy(int serverPort, Fault fault = NONE, size_t at = 0);

  int port() const { return proxy_.port(); }
  // The statements that reached the proxy, the failed one included, in order.
  std::vector<std::string> statements() const;

 private:
  // One connection, until either side or the proxy ends it.
  void relay(int client, int server, int stop);
  // The client's packets in FROM that are whole, in order; false to end the connection.
  bool passClientPackets(std::string &from, int client, int server);

  const Fault fault_;
  const size_t at_;
  mutable std::mutex mutex_;
  std::vector<std::string> statements_;
  // Last: its thread stops before the rest goes.
  SerialProxy proxy_;
};

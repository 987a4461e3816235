// What the test peers between the program and the test database server share: the link to the
// server, whole sends and receives, the server's greeting without its offer of compression, so
// that the two speak the plain protocol, and the serving of one connection after the other.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <thread>

// A connection to the server's PORT on loopback, or -1.
int connectToServer(int port);
bool sendAll(int fd, const char *data, size_t n);
// Appends N bytes from FD to INTO; false when it closed before.
bool receiveAll(int fd, std::string &into, size_t n);
// The server's next packet, read whole; empty when the server closed before it.
std::string serverPacket(int server);
// The server's greeting packet, read whole, without its offer of compression; empty when the
// server closed before it.
std::string plainGreeting(int server);

// A port of its own on loopback whose connections are served one after the other on a thread of
// its own, each with a new connection to the server's port, until it is destroyed.
class SerialProxy {
 public:
  // Serves one connection until either side ends it, or STOP is readable: the proxy stops.
  using Relay = std::function<void(int client, int server, int stop)>;

  SerialProxy(int serverPort, Relay relay);
  ~SerialProxy();
  SerialProxy(const SerialProxy &) = delete;
  SerialProxy &operator=(const SerialProxy &) = delete;

  int port() const { return port_; }

 private:
  void serve();

  const int serverPort_;
  const Relay relay_;
  int listener_ = -1;
  int port_ = 0;
  int stop_[2] = {-1, -1};
  std::thread thread_;
};

// What the test peers between the program and the test database server share: the link to the
// server, whole sends and receives, and the server's greeting without its offer of compression,
// so that the two speak the plain protocol.
#pragma once
#include <cstddef>
#include <string>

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

#include "transfer/TelnetGreeting.h"

#include <cstring>

namespace {
// IAC 0xFF, DO 0xFD, WILL 0xFB, WONT 0xFC; ECHO 1, SGA 3, NAWS 31, LFLOW 33.
struct Greeting {
  std::string offer;
  std::string answer;
};

const Greeting greetings[] = {
    // DO ECHO, DO NAWS, DO LFLOW, WILL ECHO, WILL SGA
    {"\xFF\xFD\x01\xFF\xFD\x1F\xFF\xFD\x21\xFF\xFB\x01\xFF\xFB\x03",
     // WONT ECHO, WONT NAWS, WONT LFLOW, DO ECHO, DO SGA, WILL SGA, DO ECHO
     "\xFF\xFC\x01\xFF\xFC\x1F\xFF\xFC\x21\xFF\xFD\x01\xFF\xFD\x03\xFF\xFB\x03\xFF\xFD\x01"},
    // DO ECHO, DO NAWS, WILL ECHO, WILL SGA
    {"\xFF\xFD\x01\xFF\xFD\x1F\xFF\xFB\x01\xFF\xFB\x03",
     // WONT ECHO, WONT NAWS, DO ECHO, DO SGA, WILL SGA, DO ECHO
     "\xFF\xFC\x01\xFF\xFC\x1F\xFF\xFD\x01\xFF\xFD\x03\xFF\xFB\x03\xFF\xFD\x01"},
};
} // namespace

std::string telnetGreetingAnswer(const char *chunk, size_t length) {
  // The chunk counts up to its first zero byte.
  std::string received(chunk, strnlen(chunk, length));
  for (const Greeting &g : greetings)
    if (received == g.offer) return g.answer;
  return "";
}

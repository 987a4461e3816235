/*
 * Renders bytes as a hex dump: 16 per line after an eight-digit hex offset, hex in two groups of
 * eight, then the printable characters between bars; a full line repeating the one before
 * collapses into one "*", and the total length ends the dump.
 */
#include "tests/writers/hexDump.h"

#include <cstdio>

namespace {
constexpr size_t LINE = 16;
}

std::string hexDump(const std::string &bytes) {
  std::string out;
  std::string previous;
  bool skipping = false;
  char text[32];
  for (size_t at = 0; at < bytes.size(); at += LINE) {
    const std::string line = bytes.substr(at, LINE);
    // A line equal to the one before it is left out; one "*" stands for the run.
    if (at > 0 && line == previous && line.size() == LINE) {
      if (!skipping) out += "*\n";
      skipping = true;
      continue;
    }
    skipping = false;
    previous = line;
    std::snprintf(text, sizeof text, "%08zx  ", at);
    out += text;
    for (size_t i = 0; i < LINE; i++) {
      if (i == LINE / 2) out += ' ';
      if (i < line.size()) {
        std::snprintf(text, sizeof text, "%02x ", unsigned(static_cast<unsigned char>(line[i])));
        out += text;
      } else {
        out += "   ";
      }
    }
    out += " |";
    // Bytes from 0x80 up fail this range test whether char is signed or not, so they show as '.'.
    for (char c : line) out += c >= 0x20 && c < 0x7F ? c : '.';
    out += "|\n";
  }
  // An empty input gives an empty dump, without even the closing offset.
  if (!bytes.empty()) {
    std::snprintf(text, sizeof text, "%08zx\n", bytes.size());
    out += text;
  }
  return out;
}

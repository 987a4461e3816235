#include "transfer/TerminalText.h"

namespace {

constexpr char ESC = '\x1B';
constexpr char BEL = '\x07';

bool within(char c, unsigned char low, unsigned char high) {
  const auto u = static_cast<unsigned char>(c);
  return u >= low && u <= high;
}

// The index after the CSI sequence whose parameters start at AT. A byte that fits no part of it
// ends the sequence and stays text.
size_t afterCsi(const std::string &text, size_t at) {
  while (at < text.size() && within(text[at], 0x30, 0x3F)) ++at;
  while (at < text.size() && within(text[at], 0x20, 0x2F)) ++at;
  return at < text.size() && within(text[at], 0x40, 0x7E) ? at + 1 : at;
}

// The index after the OSC sequence whose text starts at AT.
size_t afterOsc(const std::string &text, size_t at) {
  for (; at < text.size(); ++at) {
    if (text[at] == BEL) return at + 1;
    if (text[at] == ESC && at + 1 < text.size() && text[at + 1] == '\\') return at + 2;
  }
  return at;
}

} // namespace

std::string withoutControlSequences(const std::string &text) {
  std::string out;
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    if (text[at] != ESC) {
      out += text[at++];
      continue;
    }
    const size_t kind = at + 1;
    if (kind >= text.size()) break;
    if (text[kind] == '[')
      at = afterCsi(text, kind + 1);
    else if (text[kind] == ']')
      at = afterOsc(text, kind + 1);
    else
      at = kind + 1;
  }
  return out;
}

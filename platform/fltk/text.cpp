#include "platform/fltk/text.h"

#include <cstdint>

namespace platform::fltk {

namespace {

// Code points of the bytes 0x80 to 0x9F; the five unassigned bytes keep their own value, as
// Windows maps them.
const uint16_t high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                           0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

uint32_t codePoint(unsigned char c) { return c >= 0x80 && c < 0xA0 ? high[c - 0x80] : c; }

void appendUtf8(std::string &out, uint32_t cp) {
  if (cp < 0x80) {
    out += (char)cp;
  } else if (cp < 0x800) {
    out += (char)(0xC0 | (cp >> 6));
    out += (char)(0x80 | (cp & 0x3F));
  } else {
    out += (char)(0xE0 | (cp >> 12));
    out += (char)(0x80 | ((cp >> 6) & 0x3F));
    out += (char)(0x80 | (cp & 0x3F));
  }
}

char toByte(uint32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp < 0x100)) return (char)cp;
  for (int i = 0; i < 32; i++)
    if (high[i] == cp) return (char)(0x80 + i);
  return '?';
}

// Decodes one character at `i` and moves past it; a stray byte stands for itself.
uint32_t decode(const std::string &s, size_t &i) {
  auto b = (unsigned char)s[i];
  int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
  if (extra == 0 || i + extra >= s.size()) {
    i++;
    return b;
  }
  uint32_t cp = b & (0x3F >> extra);
  for (int k = 1; k <= extra; k++) {
    auto c = (unsigned char)s[i + k];
    if ((c & 0xC0) != 0x80) {
      i++;
      return b;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  i += extra + 1;
  return cp;
}

std::string escaped(const std::string &cp1252, bool ampersand) {
  std::string out;
  for (size_t i = 0; i < cp1252.size(); i++) {
    char c = cp1252[i];
    if (c == '\r') continue;
    if (c == '@' || (ampersand && c == '&')) out += c;
    out += c;
  }
  return toUtf8(out);
}

}  // namespace

std::string toUtf8(const std::string &cp1252) {
  std::string out;
  out.reserve(cp1252.size());
  for (char c : cp1252) appendUtf8(out, codePoint((unsigned char)c));
  return out;
}

std::string fromUtf8(const std::string &utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) out += toByte(decode(utf8, i));
  return out;
}

int utf8Offset(const std::string &cp1252, size_t pos) {
  int n = 0;
  for (size_t i = 0; i < pos && i < cp1252.size(); i++) {
    uint32_t cp = codePoint((unsigned char)cp1252[i]);
    n += cp < 0x80 ? 1 : cp < 0x800 ? 2 : 3;
  }
  return n;
}

size_t cp1252Offset(const std::string &utf8, int bytePos) {
  size_t n = 0;
  for (size_t i = 0; i < utf8.size() && (int)i < bytePos; n++) decode(utf8, i);
  return n;
}

std::string labelText(const std::string &cp1252) { return escaped(cp1252, false); }

std::string itemText(const std::string &cp1252) { return escaped(cp1252, true); }

}  // namespace platform::fltk

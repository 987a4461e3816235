/*
 * Converts between the program's Windows-1252 texts, the file system's UTF-8 bytes and the UTF-8
 * that FLTK shows and takes. Outgoing bytes become code points through codePoint and are written
 * by appendUtf8; incoming UTF-8 is read by decode and folded back to one byte by toByte. showChar
 * is the single step that shown and shownText repeat, and shownText changes form at path marks.
 */
#include "platform/fltk/text.h"

#include <cstdint>

#include "platform/platform.h"

namespace platform::fltk {

namespace {

// Code points of the bytes 0x80 to 0x9F; the five unassigned bytes keep their own value, as
// Windows maps them.
const uint16_t high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                           0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Only 0x80 to 0x9F differ from Latin-1; every other byte is its own code point.
uint32_t codePoint(unsigned char c) { return c >= 0x80 && c < 0xA0 ? high[c - 0x80] : c; }

// Writes one to three bytes; e.g. 0xE9 becomes 0xC3 (0xC0 | 3) then 0xA9 (0x80 | 0x29).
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

// ASCII and 0xA0 to 0xFF map to themselves; anything else is searched in the table, so a code
// point Windows-1252 lacks falls through to '?'.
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
  // An ASCII byte, a stray continuation byte or a lead byte too near the end is returned as
  // itself, one byte consumed.
  if (extra == 0 || i + extra >= s.size()) {
    i++;
    return b;
  }
  // Worked example: 0xC3 0xA9 has extra 1, the mask 0x1F keeps 0x03, and (3 << 6) | 0x29 gives
  // 0xE9.
  uint32_t cp = b & (0x3F >> extra);
  for (int k = 1; k <= extra; k++) {
    auto c = (unsigned char)s[i + k];
    // A broken sequence gives up only its lead byte, so the next call starts again at the byte
    // after it.
    if ((c & 0xC0) != 0x80) {
      i++;
      return b;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  i += extra + 1;
  return cp;
}

// The length of the valid UTF-8 character at `i` (no overlong form, no surrogate, at most
// U+10FFFF); 0 when none starts there.
size_t utf8Length(const std::string &s, size_t i) {
  auto b = (unsigned char)s[i];
  size_t n = b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
  if (n == 0 || i + n > s.size()) return 0;
  for (size_t k = 1; k < n; k++)
    if (((unsigned char)s[i + k] & 0xC0) != 0x80) return 0;
  auto second = (unsigned char)s[i + 1];
  if ((b == 0xE0 && second < 0xA0) || (b == 0xED && second >= 0xA0) || (b == 0xF0 && second < 0x90) ||
      (b == 0xF4 && second >= 0x90))
    return 0;
  return n;
}

// `text` with `escape` doubled wherever it stands, and Windows line breaks as '\n'.
std::string escaped(const std::string &text, const char *escapes) {
  std::string out;
  // The escapes are ASCII, so no byte of a multi-byte character matches; e.g. "a@b\r\n" becomes
  // "a@@b\n".
  for (char c : shownText(text)) {
    if (c == '\r') continue;
    for (const char *e = escapes; *e; e++)
      if (c == *e) out += c;
    out += c;
  }
  return out;
}

}  // namespace

std::string toUtf8(const std::string &cp1252) { return shown(cp1252, Form::WINDOWS_1252); }

std::string fromUtf8(const std::string &utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) out += toByte(decode(utf8, i));
  return out;
}

size_t showChar(const std::string &text, size_t i, Form form, std::string &out) {
  size_t n = form == Form::FILE_SYSTEM ? utf8Length(text, i) : 0;
  if (n) {
    out.append(text, i, n);
    return n;
  }
  appendUtf8(out, codePoint((unsigned char)text[i]));
  return 1;
}

std::string shown(const std::string &text, Form form) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) i += showChar(text, i, form, out);
  return out;
}

std::string typed(const std::string &utf8, Form form) { return form == Form::FILE_SYSTEM ? utf8 : fromUtf8(utf8); }

std::string shownText(const std::string &text, Form outside) {
  std::string out;
  out.reserve(text.size());
  Form form = outside;
  for (size_t i = 0; i < text.size();) {
    // The marks are not shown; PATH_END returns to `outside`, not to the form before the last
    // mark.
    if (text[i] == PATH_START || text[i] == PATH_END) {
      form = text[i++] == PATH_START ? Form::FILE_SYSTEM : outside;
      continue;
    }
    i += showChar(text, i, form, out);
  }
  return out;
}

std::string labelText(const std::string &text) { return escaped(text, "@"); }

std::string itemText(const std::string &text) { return escaped(text, "@&"); }

}  // namespace platform::fltk

/*
 * Reads configuration text in bounded line pieces, parses values from it, and builds text back
 * with CR LF line ends in a fixed buffer. CfgLineReader::next yields one piece at a time.
 * readRecordLine fills a record from a piece whose fields stand between '#' signs, placing each
 * field by the byte offset its RecordLayout gives. writeRecordLine and CfgText::line write the
 * same forms back.
 */
#include "core/cfgFileLines.h"

#include <cctype>
#include <cstdarg>
#include <climits>
#include <cstdlib>
#include <cstring>

bool CfgLineReader::next(CfgLine &line) {
  int n = 0;
  bool lineEnd = false, any = false;
  while (n < CFG_PIECE_CHARS) {
    int c = std::getc(f_);
    if (c == EOF) break;
    any = true;
    // A CR is part of the line end only when an LF follows; otherwise the byte after it is put
    // back and the CR stays in the text as a character.
    if (c == '\r') {
      int after = std::getc(f_);
      if (after == '\n') c = '\n';
      else if (after != EOF) std::ungetc(after, f_);
    }
    if (c == '\n') {
      lineEnd = true;
      break;
    }
    if (c != '\0') line.text[n++] = static_cast<char>(c);
  }
  line.text[n] = '\0';
  // The LF is counted, so an empty line has length 1, while a 199-character piece with no end has
  // length 199 and its line goes on in the next piece.
  line.length = n + (lineEnd ? 1 : 0);
  return any;
}

bool startsWith(const char *s, const char *prefix) {
  return std::strncmp(s, prefix, std::strlen(prefix)) == 0;
}

void removeBlanks(char *s) {
  char *out = s;
  for (; *s; s++)
    if (*s != ' ') *out++ = *s;
  *out = '\0';
}

bool isSkippedBlockLine(const CfgLine &line) {
  return line.text[0] == '#' || line.text[0] == ';' || line.length < 2;
}

int leadingNumber(const char *s, int maxChars) {
  long long v = 0;
  for (int i = 0; maxChars < 0 || i < maxChars; i++) {
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) break;
    // No digit is added once v passes INT_MAX, so a long run of digits cannot overflow the long
    // long before the clamp below.
    if (v <= INT_MAX) v = v * 10 + (s[i] - '0');
  }
  return v > INT_MAX ? INT_MAX : static_cast<int>(v);
}

namespace {

// A decimal integer as C's atoi reads it, kept within the int range.
int fieldNumber(const char *s, size_t len) {
  while (len > 0 && std::isspace(static_cast<unsigned char>(*s))) s++, len--;
  char buf[32];
  copyText(buf, sizeof buf, s, len);
  long v = std::strtol(buf, nullptr, 10);
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

}  // namespace

void readRecordLine(const char *line, RecordLayout layout, void *record) {
  char *base = static_cast<char *>(record);
  const char *p = line;
  bool more = true;
  for (const RecordField &f : layout) {
    const char *hash = more ? std::strchr(p, '#') : nullptr;
    // Once no '#' remains, the later fields get length 0 and read as the empty text or 0: for
    // DTT_LINE, "5#News#" gives satId 5, satName "News" and selected 0.
    size_t len = !more ? 0 : hash ? static_cast<size_t>(hash - p) : std::strlen(p);
    if (f.isText) {
      char *field = base + f.offset;
      size_t n = len < f.size - 1 ? len : f.size - 1;
      std::memcpy(field, p, n);
      field[n] = '\0';
    } else {
      *reinterpret_cast<int *>(base + f.offset) = fieldNumber(p, len);
    }
    if (hash) p = hash + 1;
    else more = false;
  }
}

void CfgText::line(const char *fmt, ...) {
  size_t room = cap - len;
  if (room < 3) return;
  va_list ap;
  va_start(ap, fmt);
  int n = std::vsnprintf(buf + len, room - 2, fmt, ap);
  va_end(ap);
  // vsnprintf gets room-2 bytes, so at most room-3 characters land and two bytes stay free for CR
  // LF. Only the characters that landed are counted, so a cut line still ends with CR LF; with cap
  // 100 and len 90 at most 7 characters are kept.
  len += n < 0 ? 0 : static_cast<size_t>(n) < room - 3 ? static_cast<size_t>(n) : room - 3;
  buf[len++] = '\r';
  buf[len++] = '\n';
}

void blankOut(std::span<char> text, bool (*breaks)(char)) {
  for (char &c : text) {
    if (c == '\0') return;
    if (breaks(c)) c = ' ';
  }
}

void writeRecordLine(CfgText &out, RecordLayout layout, const void *record) {
  const char *base = static_cast<const char *>(record);
  char line[256];
  size_t len = 0;
  for (const RecordField &f : layout) {
    if (f.isText) {
      size_t start = len;
      len += std::snprintf(line + len, sizeof line - len, "%.*s#", static_cast<int>(f.size - 1),
                           base + f.offset);
      blankOut({line + start, len - 1 - start}, breaksRecordField);
    } else {
      len += std::snprintf(line + len, sizeof line - len, "%d#",
                           *reinterpret_cast<const int *>(base + f.offset));
    }
  }
  out.line("%s", line);
}

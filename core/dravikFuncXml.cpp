// Replacement and XML escaping of names for the text and XML list writers.
#include <cstdio>
#include <cstring>
#include <string>

#include "core/dravikFunc.h"

namespace {

char repBuffer[HTML_BUF_SIZE];

struct XmlEntity {
  char c;
  const char *entity;
};

constexpr XmlEntity XML_ENTITIES[] = {
    {'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}, {'\'', "&apos;"},
};

// Unicode code points of the Windows-1252 bytes 0x80-0x9F; the five bytes the code page leaves
// undefined keep their own value, as browsers decode them. From 0xA0 up byte and code point agree.
constexpr unsigned short CP1252_HIGH[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

const char *xmlEntity(char c) {
  for (const XmlEntity &e : XML_ENTITIES)
    if (e.c == c) return e.entity;
  return nullptr;
}

}  // namespace

unsigned cp1252CodePoint(unsigned char c) { return c >= 0x80 && c < 0xA0 ? CP1252_HIGH[c - 0x80] : c; }

std::string utf8FromCp1252(const char *text) {
  // The plain ASCII start, the same bytes in both, goes over whole: most names are all of it.
  const unsigned char *p = reinterpret_cast<const unsigned char *>(text);
  while (*p && *p < 0x80) ++p;
  std::string out(text, reinterpret_cast<const char *>(p));
  for (; *p; ++p) {
    const unsigned code = cp1252CodePoint(*p);
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return out;
}

char *strRep(char *text, const char *find, const char *rep) {
  const char *hit = find[0] != '\0' ? strstr(text, find) : nullptr;
  if (hit == nullptr) return text;
  // text may be this very buffer, when a caller feeds a result back in.
  char result[HTML_BUF_SIZE];
  snprintf(result, sizeof result, "%.*s%s%s", static_cast<int>(hit - text), text, rep,
           hit + strlen(find));
  memcpy(repBuffer, result, sizeof result);
  return repBuffer;
}

// XML knows only its five entities, so every byte outside ASCII goes out as a numeric
// reference: the file then reads the same whatever encoding its header declares.
std::string strHtml(const char *name) {
  std::string out;
  for (const char *p = name; *p; ++p) {
    char piece[12];
    const char *entity = xmlEntity(*p);
    unsigned char c = static_cast<unsigned char>(*p);
    size_t len = 1;
    if (entity != nullptr)
      len = size_t(snprintf(piece, sizeof piece, "%s", entity));
    else if (c >= 0x80)
      len = size_t(snprintf(piece, sizeof piece, "&#%u;", cp1252CodePoint(c)));
    else
      piece[0] = *p;
    // A reference cut in half would make the file unreadable: stop before it instead.
    if (out.size() + len > HTML_BUF_SIZE - 1) break;
    out.append(piece, len);
  }
  return out;
}

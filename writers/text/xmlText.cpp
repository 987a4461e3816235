#include "writers/text/xmlText.h"

#include "core/dravikFunc.h"

namespace {

// Unicode of the code page 1252 bytes 0x80 to 0x9F; 0 where the code page has no character.
const unsigned short cp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

void addXmlText(OutBuf &out, const char *text) {
  for (const unsigned char *p = reinterpret_cast<const unsigned char *>(strHtml(text)); *p; p++) {
    if (*p >= 0x80) {
      unsigned code = *p < 0xA0 ? cp1252High[*p - 0x80] : *p;
      if (code) out.print("&#%u;", code);
    } else if (*p >= 0x20 || *p == '\t') {
      out.add(reinterpret_cast<const char *>(p), 1);
    }
  }
}

// Character tests and the hex-digit and bit-string conversions the binary writers build their
// fields with.
#include <cstdint>
#include <cstring>

#include "core/dravikFunc.h"

namespace {

constexpr int HEX2DEC_MAX_DIGITS = 5;

// Callers pass hex digits only; anything else counts as 0 so the result stays defined.
unsigned hexValue(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 0;
}

}  // namespace

int ChrIsHex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int ChrIsInt(char c) { return c == '\0' || (c >= '0' && c <= '9'); }

int hexVerify(const char *text, unsigned len) {
  if (strlen(text) != len) return 1;
  for (const char *p = text; *p; ++p)
    if (!ChrIsHex(*p)) return 2;
  return 0;
}

unsigned char dec2hex(unsigned char hi, unsigned char lo) {
  return static_cast<unsigned char>(hexValue(hi) << 4 | hexValue(lo));
}

int hex2dec(const char *text) {
  int value = 0;
  for (int i = 0; i < HEX2DEC_MAX_DIGITS && text[i]; ++i)
    value = value << 4 | static_cast<int>(hexValue(text[i]));
  return value;
}

int bin2int(const char *bits) {
  uint32_t value = 0;
  for (const char *p = bits; *p; ++p) value = value << 1 | (*p == '1');
  return static_cast<int32_t>(value);
}

int byte2int(const unsigned char *bytes) {
  uint32_t value = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
  return static_cast<int32_t>(value);
}

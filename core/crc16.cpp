#include "core/crc16.h"

#include <mutex>

namespace {

constexpr uint16_t POLYNOMIAL = 0x8005;
constexpr int WIDTH = 16;
constexpr uint16_t TOP_BIT = 1u << (WIDTH - 1);
constexpr uint16_t INITIAL_REMAINDER = 0x0000;
constexpr uint16_t FINAL_XOR = 0x0000;

std::once_flag filled;

uint32_t reflect16(uint32_t data, int nBits) {
  uint32_t reflection = 0;
  for (int bit = 0; bit < nBits; ++bit, data >>= 1)
    if (data & 1) reflection |= 1u << (nBits - 1 - bit);
  return reflection;
}

}  // namespace

uint16_t crcTable16[256];

// Writers call this before every CRC, possibly from several job threads: the table is filled once.
void crcInit16() {
  std::call_once(filled, [] {
    for (int dividend = 0; dividend < 256; ++dividend) {
      uint16_t remainder = static_cast<uint16_t>(dividend << (WIDTH - 8));
      for (int bit = 0; bit < 8; ++bit)
        remainder = static_cast<uint16_t>(remainder & TOP_BIT ? remainder << 1 ^ POLYNOMIAL : remainder << 1);
      crcTable16[dividend] = remainder;
    }
  });
}

uint16_t crcFast16(const unsigned char *message, int32_t nBytes) {
  uint16_t remainder = INITIAL_REMAINDER;
  for (int32_t i = 0; i < nBytes; ++i) {
    unsigned index = reflect16(message[i], 8) ^ (remainder >> (WIDTH - 8));
    remainder = static_cast<uint16_t>(crcTable16[index] ^ (remainder << 8));
  }
  return static_cast<uint16_t>(reflect16(remainder, WIDTH) ^ FINAL_XOR);
}

#include "core/crc32.h"

#include <mutex>

namespace {

constexpr uint32_t POLYNOMIAL = 0x04C11DB7;
constexpr int WIDTH = 32;
constexpr uint32_t TOP_BIT = 1u << (WIDTH - 1);
constexpr uint32_t INITIAL_REMAINDER = 0xFFFFFFFF;
constexpr uint32_t FINAL_XOR = 0xFFFFFFFF;

std::once_flag filled;

uint32_t reflect32(uint32_t data, int nBits) {
  uint32_t reflection = 0;
  for (int bit = 0; bit < nBits; ++bit, data >>= 1)
    if (data & 1) reflection |= 1u << (nBits - 1 - bit);
  return reflection;
}

}  // namespace

uint32_t crcTable32[256];

// Writers call this before every CRC, possibly from several job threads: the table is filled once.
void crcInit32() {
  std::call_once(filled, [] {
    for (uint32_t dividend = 0; dividend < 256; ++dividend) {
      uint32_t remainder = dividend << (WIDTH - 8);
      for (int bit = 0; bit < 8; ++bit) remainder = remainder & TOP_BIT ? remainder << 1 ^ POLYNOMIAL : remainder << 1;
      crcTable32[dividend] = remainder;
    }
  });
}

uint32_t crcFast32(const unsigned char *message, int32_t nBytes) {
  uint32_t remainder = INITIAL_REMAINDER;
  for (int32_t i = 0; i < nBytes; ++i) {
    uint32_t index = reflect32(message[i], 8) ^ (remainder >> (WIDTH - 8));
    remainder = crcTable32[index] ^ (remainder << 8);
  }
  return reflect32(remainder, WIDTH) ^ FINAL_XOR;
}

#include "core/crc32.h"

#include <mutex>

#include "core/crcReflected.h"

namespace {

constexpr uint32_t POLYNOMIAL = 0x04C11DB7;
constexpr uint32_t INITIAL_REMAINDER = 0xFFFFFFFF;
constexpr uint32_t FINAL_XOR = 0xFFFFFFFF;

std::once_flag filled;

}  // namespace

uint32_t crcTable32[256];

// Writers call this before every CRC, possibly from several job threads: the table is filled once.
void crcInit32() {
  std::call_once(filled, [] { crc::fillTable(crcTable32, POLYNOMIAL); });
}

uint32_t crcFast32(const unsigned char *message, int32_t nBytes) {
  return crc::compute(crcTable32, INITIAL_REMAINDER, FINAL_XOR, message, nBytes);
}

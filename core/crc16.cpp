#include "core/crc16.h"

#include <mutex>

#include "core/crcReflected.h"

namespace {

constexpr uint16_t POLYNOMIAL = 0x8005;
constexpr uint16_t INITIAL_REMAINDER = 0x0000;
constexpr uint16_t FINAL_XOR = 0x0000;

std::once_flag filled;

}  // namespace

uint16_t crcTable16[256];

// Writers call this before every CRC, possibly from several job threads: the table is filled once.
void crcInit16() {
  std::call_once(filled, [] { crc::fillTable(crcTable16, POLYNOMIAL); });
}

uint16_t crcFast16(const unsigned char *message, int32_t nBytes) {
  return crc::compute(crcTable16, INITIAL_REMAINDER, FINAL_XOR, message, nBytes);
}

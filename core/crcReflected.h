// The table-driven CRC with reflected input and output that the list formats use; a width of
// 16 or 32 bits follows from the type of the remainder.
#pragma once
#include <cstdint>

namespace crc {

inline uint32_t reflect(uint32_t data, int nBits) {
  uint32_t reflection = 0;
  for (int bit = 0; bit < nBits; ++bit, data >>= 1)
    if (data & 1) reflection |= 1u << (nBits - 1 - bit);
  return reflection;
}

template <class T>
constexpr int WIDTH = 8 * sizeof(T);

template <class T>
void fillTable(T (&table)[256], T polynomial) {
  constexpr T topBit = static_cast<T>(1u << (WIDTH<T> - 1));
  for (uint32_t dividend = 0; dividend < 256; ++dividend) {
    T remainder = static_cast<T>(dividend << (WIDTH<T> - 8));
    for (int bit = 0; bit < 8; ++bit)
      remainder = static_cast<T>(remainder & topBit ? remainder << 1 ^ polynomial : remainder << 1);
    table[dividend] = remainder;
  }
}

template <class T>
T compute(const T (&table)[256], T initial, T finalXor, const unsigned char *message,
          int32_t nBytes) {
  T remainder = initial;
  for (int32_t i = 0; i < nBytes; ++i) {
    uint32_t index = reflect(message[i], 8) ^ (remainder >> (WIDTH<T> - 8));
    remainder = static_cast<T>(table[index] ^ (remainder << 8));
  }
  return static_cast<T>(reflect(remainder, WIDTH<T>) ^ finalXor);
}

}  // namespace crc

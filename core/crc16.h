// CRC-16/ARC of the ".bin" lists (SB-5, S2 HD, Hivion HD-9090x Ultima).
#pragma once
#include <cstdint>

extern uint16_t crcTable16[256];

void crcInit16();  // must have run before crcFast16
uint16_t crcFast16(const unsigned char *message, int32_t nBytes);

// CRC-32/ISO-HDLC (zlib's) of the ".cha" containers (ST-4HD, ST-5HD, S-1HD, Opticum TS9600).
#pragma once
#include <cstdint>

extern uint32_t crcTable32[256];

void crcInit32();  // must have run before crcFast32
uint32_t crcFast32(const unsigned char *message, int32_t nBytes);

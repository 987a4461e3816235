// LZHUF compression (LZSS in a 4,096-byte ring, adaptive Huffman literals and lengths, fixed
// prefix code for the match positions) for the Humax HNF list.
//
// Output: the input length as 32-bit little-endian, then the code stream, most significant bit
// first, the last byte filled with 0 bits. The state is process-wide: compressions must not overlap.
#pragma once
#include <array>
#include <cstdint>

constexpr int LZH_N = 4096;          // ring buffer size
constexpr int LZH_F = 60;            // look-ahead, the longest match
constexpr int LZH_THRESHOLD = 2;     // a match is used only when longer than this
constexpr int LZH_NIL = LZH_N;       // no node in the match trees
constexpr int LZH_N_CHAR = 256 - LZH_THRESHOLD + LZH_F;  // 314 symbols: bytes, then lengths 3-60
constexpr int LZH_T = LZH_N_CHAR * 2 - 1;                // 627 Huffman nodes
constexpr int LZH_R = LZH_T - 1;                         // the root
constexpr unsigned LZH_MAX_FREQ = 0x8000;                // root frequency that halves the tree
constexpr int LZH_HEADER_SIZE = 4;
constexpr int32_t LZH_OUTPUT_FULL = -1;

// Compresses inLen bytes into out, which holds outCapacity bytes. Returns the bytes written,
// header included, or LZH_OUTPUT_FULL when they would not fit (nothing is written past the end).
int32_t lzh_encode(const unsigned char *in, int32_t inLen, unsigned char *out, int32_t outCapacity);

// The encoder's state, readable after a compression.
extern unsigned char lzh_text_buf[LZH_N + LZH_F - 1];
extern int16_t lzh_lson[LZH_N + 1];
extern int16_t lzh_rson[LZH_N + 257];
extern int16_t lzh_dad[LZH_N + 1];
extern int16_t lzh_match_length;
extern uint16_t lzh_match_position;
extern uint16_t lzh_freq[LZH_T + 1];
extern int16_t lzh_prnt[LZH_T + LZH_N_CHAR];
extern int16_t lzh_son[LZH_T];
extern uint32_t lzh_putbuf;
extern uint8_t lzh_putlen;
// The fixed code of a match position's upper 6 bits: its length, and the code left-aligned in 8 bits.
extern const std::array<uint8_t, 64> lzh_p_len;
extern const std::array<uint8_t, 64> lzh_p_code;

// An LZHUF decoder for the tests, written from the classic algorithm's description (adaptive
// Huffman over 314 symbols, 4,096-byte ring pre-filled with blanks, position upper bits through
// the fixed d_code/d_len tables), not from our encoder.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

struct LzhufToken {
  bool literal;
  int byte;      // literal
  int length;    // match: 3-60
  int position;  // match: distance - 1
};

struct LzhufResult {
  bool ok = false;
  std::string error;
  std::vector<unsigned char> data;
  std::vector<LzhufToken> tokens;
  int longestCode = 0;  // bits of the longest Huffman code read
};

LzhufResult lzhufDecode(const unsigned char *in, size_t size);

/*
 * Decodes an LZHUF stream into bytes and also records each token, the longest Huffman code and
 * whether the stream ended exactly. After a 4-byte little-endian output length, one BitReader
 * reads bits most significant first. It feeds both the adaptive Huffman model and the position
 * decoder: a symbol first and, for a match, its position next. Literals and copies pass through a
 * 4,096-byte ring that matches read from.
 */
#include "tests/core/lzhufDecoder.h"

#include <cstdint>

namespace {

constexpr int RING = 4096, LOOKAHEAD = 60, MIN_MATCH = 3;
// Symbols 256 to 313 stand for matches of length symbol - 253, so 3 to 60.
constexpr int SYMBOLS = 256 + LOOKAHEAD - MIN_MATCH + 1;  // 314
constexpr int NODES = 2 * SYMBOLS - 1;                    // 627
constexpr int ROOT = NODES - 1;
constexpr unsigned HALVE_AT = 0x8000;

class BitReader {
 public:
  BitReader(const unsigned char *data, size_t size) : data_(data), size_(size) {}
  // Past the end the stream reads as 0 bits; consumed() tells whether that happened.
  int bit() {
    size_t byte = consumed_ / 8;
    int value = byte < size_ ? (data_[byte] >> (7 - consumed_ % 8)) & 1 : 0;
    ++consumed_;
    return value;
  }
  int bits(int n) {
    int v = 0;
    while (n--) v = v << 1 | bit();
    return v;
  }
  size_t consumed() const { return consumed_; }

 private:
  const unsigned char *data_;
  size_t size_;
  size_t consumed_ = 0;
};

// Adaptive Huffman tree in sibling order: node frequencies never decrease with the index, so a
// leaf's increment only moves it past the equal-frequency block above it.
class AdaptiveHuffman {
 public:
  // Every leaf starts at count 1 in positions 0-313, and each inner position joins the next pair:
  // 314 joins 0 and 1, and the root 626 joins 624 and 625. child_ keeps only the first child, the
  // second being the next position.
  AdaptiveHuffman() {
    for (int s = 0; s < SYMBOLS; ++s) {
      freq_[s] = 1;
      child_[s] = NODES + s;
      parent_[NODES + s] = s;
    }
    for (int node = SYMBOLS, pair = 0; node < NODES; ++node, pair += 2) {
      freq_[node] = freq_[pair] + freq_[pair + 1];
      child_[node] = pair;
      parent_[pair] = parent_[pair + 1] = node;
    }
    // No node's count reaches this, so the block scan in increment stops at the root and the root
    // never swaps.
    freq_[NODES] = 0xFFFF;
    parent_[ROOT] = 0;
  }

  int decode(BitReader &in, int &codeLength) {
    // node is the current position's first child; a 1 bit takes its sibling, whose child_ is
    // another first child or, at NODES and above, a leaf code.
    int node = child_[ROOT];
    codeLength = 0;
    while (node < NODES) {
      node = child_[node + in.bit()];
      ++codeLength;
    }
    int symbol = node - NODES;
    increment(symbol);
    return symbol;
  }

 private:
  // Halves every leaf count as (f + 1) / 2, so 1 stays 1 and 5 becomes 3, keeps the leaves in
  // position order, rebuilds inner positions from consecutive pairs by insertion, then redoes
  // parent_ from child_.
  void rebuild() {
    int leaves = 0;
    for (int n = 0; n < NODES; ++n)
      if (child_[n] >= NODES) {
        freq_[leaves] = (freq_[n] + 1) / 2;
        child_[leaves] = child_[n];
        ++leaves;
      }
    for (int pair = 0, node = SYMBOLS; node < NODES; pair += 2, ++node) {
      unsigned f = freq_[pair] + freq_[pair + 1];
      int at = node;
      while (freq_[at - 1] > f) {
        freq_[at] = freq_[at - 1];
        child_[at] = child_[at - 1];
        --at;
      }
      freq_[at] = f;
      child_[at] = pair;
    }
    for (int n = 0; n < NODES; ++n) {
      parent_[child_[n]] = n;
      if (child_[n] < NODES) parent_[child_[n] + 1] = n;
    }
  }

  // Adds 1 from the symbol's leaf up to the root. A position that passes its neighbor swaps
  // contents with the last one still below its new count: with counts 3, 3, 3, 4 at positions 5-8
  // and position 5 raised to 4, position 7 takes count 4 and 5's subtree.
  void increment(int symbol) {
    if (freq_[ROOT] == HALVE_AT) rebuild();
    int node = parent_[NODES + symbol];
    do {
      unsigned f = ++freq_[node];
      if (f > freq_[node + 1]) {
        int swap = node + 1;
        while (freq_[swap + 1] < f) ++swap;
        freq_[node] = freq_[swap];
        freq_[swap] = f;
        int a = child_[node], b = child_[swap];
        child_[swap] = a;
        parent_[a] = swap;
        if (a < NODES) parent_[a + 1] = swap;
        child_[node] = b;
        parent_[b] = node;
        if (b < NODES) parent_[b + 1] = node;
        node = swap;
      }
      node = parent_[node];
    } while (node != 0);
  }

  unsigned freq_[NODES + 1];
  int child_[NODES];
  int parent_[NODES + SYMBOLS];
};

// The published position table: how many upper-6-bit values have each code length; each value
// fills 2^(8 - length) entries of the 256-entry look-up by the next 8 bits.
struct PositionTables {
  uint8_t code[256];
  uint8_t len[256];
  PositionTables() {
    // Each pair is {values, code length}: 1 value of 3 bits fills 32 entries, 3 of 4 bits fill 16
    // each, and so on, 256 entries for 64 values.
    const int lengthRuns[][2] = {{1, 3}, {3, 4}, {8, 5}, {12, 6}, {24, 7}, {16, 8}};
    int entry = 0, value = 0;
    for (const auto &run : lengthRuns)
      for (int v = 0; v < run[0]; ++v, ++value)
        for (int e = 0; e < 1 << (8 - run[1]); ++e, ++entry) {
          code[entry] = static_cast<uint8_t>(value);
          len[entry] = static_cast<uint8_t>(run[1]);
        }
  }
};

// Reads 8 bits, then len - 2 more, so the code plus 6 low bits: for first = 0x05 the upper bits
// are 0, one bit b follows, and the position is (0x0A | b) & 0x3F.
int decodePosition(BitReader &in) {
  static const PositionTables tables;
  int first = in.bits(8);
  int upper = tables.code[first];
  int low = first;
  for (int extra = tables.len[first] - 2; extra > 0; --extra) low = low << 1 | in.bit();
  return upper << 6 | (low & 0x3F);
}

}  // namespace

LzhufResult lzhufDecode(const unsigned char *in, size_t size) {
  LzhufResult result;
  if (size < 4) {
    result.error = "no header";
    return result;
  }
  size_t total = in[0] | in[1] << 8 | in[2] << 16 | static_cast<size_t>(in[3]) << 24;
  BitReader bits(in + 4, size - 4);
  AdaptiveHuffman huff;
  unsigned char ring[RING];
  for (int i = 0; i < RING - LOOKAHEAD; ++i) ring[i] = ' ';
  int r = RING - LOOKAHEAD;
  while (result.data.size() < total) {
    int codeLength;
    int symbol = huff.decode(bits, codeLength);
    if (codeLength > result.longestCode) result.longestCode = codeLength;
    if (symbol < 256) {
      result.tokens.push_back({true, symbol, 1, 0});
      result.data.push_back(static_cast<unsigned char>(symbol));
      ring[r] = static_cast<unsigned char>(symbol);
      r = (r + 1) % RING;
      continue;
    }
    int length = symbol - 256 + MIN_MATCH;
    int position = decodePosition(bits);
    result.tokens.push_back({false, 0, length, position});
    if (result.data.size() + length > total) {
      result.error = "match runs past the stated length";
      return result;
    }
    // position is distance - 1, so 0 repeats the byte just written; copying byte by byte lets a
    // match read what it writes.
    int from = (r - position - 1 + RING) % RING;
    for (int k = 0; k < length; ++k) {
      unsigned char c = ring[(from + k) % RING];
      result.data.push_back(c);
      ring[r] = c;
      r = (r + 1) % RING;
    }
  }
  // Bits read past the end came in as zeros; otherwise the stream must fill its last byte exactly,
  // so 13 bits read need 2 payload bytes whose last 3 bits are zero.
  size_t payloadBits = (size - 4) * 8;
  if (bits.consumed() > payloadBits) {
    result.error = "code stream ends early";
  } else if ((bits.consumed() + 7) / 8 != size - 4) {
    result.error = "bytes after the code stream";
  } else {
    for (size_t b = bits.consumed(); b < payloadBits; ++b)
      if ((in[4 + b / 8] >> (7 - b % 8)) & 1) result.error = "padding bits not zero";
  }
  result.ok = result.error.empty();
  return result;
}

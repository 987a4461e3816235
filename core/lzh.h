// LZHUF compression (LZSS in a 4,096-byte ring, adaptive Huffman literals and lengths, fixed
// prefix code for the match positions) for the Humax HNF list.
//
// Output: the input length as 32-bit little-endian, then the code stream, most significant bit
// first, the last byte filled with 0 bits.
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

// The fixed code of a match position's upper 6 bits: its length, and the code left-aligned in 8 bits.
extern const std::array<uint8_t, 64> lzh_p_len;
extern const std::array<uint8_t, 64> lzh_p_code;

struct LzhOutput;

// One compression's whole state. lzh_encode takes a fresh one for each call, so jobs on several
// threads compress at once.
class LzhEncoder {
public:
  int32_t encode(const unsigned char *in, int32_t inLen, unsigned char *out, int32_t outCapacity);

  // The adaptive Huffman tree as the last compression left it: node frequencies, children
  // (a leaf's child is its symbol + LZH_T) and parents.
  const uint16_t *nodeFreq() const { return freq; }
  const int16_t *nodeSon() const { return son; }
  const int16_t *nodeParent() const { return prnt; }

private:
  void putcode(int n, unsigned code, LzhOutput &out);
  void encode_end(LzhOutput &out);
  void start_huff();
  void reconst();
  void update(int symbol);
  void encode_char(int symbol, LzhOutput &out);
  void encode_position(unsigned position, LzhOutput &out);
  void init_tree();
  // One new node on its way down the match tree of its first byte.
  struct Walk {
    unsigned r;
    unsigned p;    // the node reached
    bool greater;  // the key sorts after p
    unsigned __int128 keyOrder;  // the key's bytes 1-16 as the tree orders them, the first most significant
    unsigned best;  // with FIND_MATCH: the best match met, as length << 12 | nearness
  };
  Walk start_walk(int r);
  // Moves the walk one node down; false once r has its place.
  template <bool FIND_MATCH>
  bool step(Walk &w);
  // Puts r in its tree and finds its longest match, the nearest of equal length.
  void insert_node(int r);
  // Puts r in its tree; no match is wanted.
  void place_node(int r);
  // Puts two nodes whose trees differ into them side by side; SECOND_FINDS_MATCH: and finds the
  // second one's match.
  template <bool SECOND_FINDS_MATCH>
  void insert_nodes(int r0, int r1);
  void take_match(const Walk &walk);
  void replace_node(unsigned p, unsigned r);
  void delete_node(int p);

  // The ring, the copy of its first bytes behind it, and room for one word read past that copy.
  unsigned char text_buf[LZH_N + LZH_F - 1 + 7];
  uint16_t lson[LZH_N + 1];
  uint16_t rson[LZH_N + 257];
  uint16_t dad[LZH_N + 1];
  int16_t match_length;
  uint16_t match_position;
  uint16_t freq[LZH_T + 1];
  int16_t prnt[LZH_T + LZH_N_CHAR];
  int16_t son[LZH_T];
  uint32_t putbuf;
  uint8_t putlen;
};

#include "core/lzh.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>

namespace {

// The published position code: how many upper-6-bit values take each code length. The codes
// themselves are canonical, assigned in increasing order of value.
struct CodeRun {
  int values;
  int length;
};
constexpr CodeRun POSITION_CODE_RUNS[] = {{1, 3}, {3, 4}, {8, 5}, {12, 6}, {24, 7}, {16, 8}};

struct PositionCode {
  std::array<uint8_t, 64> len{};
  std::array<uint8_t, 64> code{};
};

constexpr PositionCode buildPositionCode() {
  PositionCode pc;
  int value = 0, code = 0, prevLength = POSITION_CODE_RUNS[0].length;
  for (const CodeRun &run : POSITION_CODE_RUNS) {
    code <<= run.length - prevLength;
    prevLength = run.length;
    for (int i = 0; i < run.values; ++i, ++value, ++code) {
      pc.len[value] = static_cast<uint8_t>(run.length);
      pc.code[value] = static_cast<uint8_t>(code << (8 - run.length));
    }
  }
  return pc;
}
constexpr PositionCode POSITION_CODE = buildPositionCode();

constexpr unsigned char BLANK = ' ';

}  // namespace

struct LzhOutput {
  unsigned char *buf;
  int32_t capacity;
  int32_t pos;
  bool full;
};

namespace {

void lzh_putbyte(unsigned char byte, LzhOutput &out) {
  if (out.pos >= out.capacity) {
    out.full = true;
    return;
  }
  out.buf[out.pos++] = byte;
}

}  // namespace

// The pending bits wait left-aligned at the top of putbuf; code holds its n bits left-aligned
// in 16 bits.
void LzhEncoder::putcode(int n, unsigned code, LzhOutput &out) {
  putbuf |= (code & 0xFFFFu) << (16 - putlen);
  putlen = static_cast<uint8_t>(putlen + n);
  while (putlen >= 8) {
    lzh_putbyte(static_cast<unsigned char>(putbuf >> 24), out);
    putbuf <<= 8;
    putlen = static_cast<uint8_t>(putlen - 8);
  }
}

void LzhEncoder::encode_end(LzhOutput &out) {
  if (putlen > 0) lzh_putbyte(static_cast<unsigned char>(putbuf >> 24), out);
}

void LzhEncoder::start_huff() {
  putbuf = 0;
  putlen = 0;
  for (int s = 0; s < LZH_N_CHAR; ++s) {
    freq[s] = 1;
    son[s] = static_cast<int16_t>(s + LZH_T);
    prnt[s + LZH_T] = static_cast<int16_t>(s);
  }
  for (int i = 0, j = LZH_N_CHAR; j <= LZH_R; i += 2, ++j) {
    freq[j] = static_cast<uint16_t>(freq[i] + freq[i + 1]);
    son[j] = static_cast<int16_t>(i);
    prnt[i] = prnt[i + 1] = static_cast<int16_t>(j);
  }
  freq[LZH_T] = 0xFFFF;
  prnt[LZH_R] = 0;
}

void LzhEncoder::reconst() {
  for (int i = 0, j = 0; i < LZH_T; ++i)
    if (son[i] >= LZH_T) {
      freq[j] = static_cast<uint16_t>((freq[i] + 1) / 2);
      son[j] = son[i];
      ++j;
    }
  for (int i = 0, j = LZH_N_CHAR; j < LZH_T; i += 2, ++j) {
    unsigned f = freq[i] + freq[i + 1];
    int k = j - 1;
    while (f < freq[k]) --k;
    ++k;
    memmove(&freq[k + 1], &freq[k], (j - k) * sizeof freq[0]);
    memmove(&son[k + 1], &son[k], (j - k) * sizeof son[0]);
    freq[k] = static_cast<uint16_t>(f);
    son[k] = static_cast<int16_t>(i);
  }
  for (int i = 0; i < LZH_T; ++i) {
    int k = son[i];
    prnt[k] = static_cast<int16_t>(i);
    if (k < LZH_T) prnt[k + 1] = static_cast<int16_t>(i);
  }
}

void LzhEncoder::update(int symbol) {
  if (freq[LZH_R] == LZH_MAX_FREQ) reconst();
  int c = prnt[symbol + LZH_T];
  do {
    unsigned k = ++freq[c];
    // Keep the sibling order: swap c with the last node of the frequency it just left.
    if (k > freq[c + 1]) {
      int l = c + 1;
      while (k > freq[l + 1]) ++l;
      freq[c] = freq[l];
      freq[l] = static_cast<uint16_t>(k);
      int i = son[c];
      prnt[i] = static_cast<int16_t>(l);
      if (i < LZH_T) prnt[i + 1] = static_cast<int16_t>(l);
      int j = son[l];
      son[l] = static_cast<int16_t>(i);
      prnt[j] = static_cast<int16_t>(c);
      if (j < LZH_T) prnt[j + 1] = static_cast<int16_t>(c);
      son[c] = static_cast<int16_t>(j);
      c = l;
    }
    c = prnt[c];
  } while (c != 0);
}

// A leaf can lie deeper than the 16 bits one putcode call takes, so the path goes out bit by
// bit, from the node next to the root down to the leaf.
void LzhEncoder::encode_char(int symbol, LzhOutput &out) {
  bool path[LZH_T];
  int depth = 0;
  for (int k = prnt[symbol + LZH_T]; k != LZH_R; k = prnt[k]) path[depth++] = k & 1;
  while (depth > 0) putcode(1, path[--depth] ? 0x8000u : 0u, out);
  update(symbol);
}

void LzhEncoder::encode_position(unsigned position, LzhOutput &out) {
  unsigned upper = position >> 6;
  putcode(lzh_p_len[upper], static_cast<unsigned>(lzh_p_code[upper]) << 8, out);
  putcode(6, (position & 0x3F) << 10, out);
}

void LzhEncoder::init_tree() {
  for (int i = LZH_N + 1; i <= LZH_N + 256; ++i) rson[i] = LZH_NIL;
  for (int i = 0; i < LZH_N; ++i) dad[i] = LZH_NIL;
}

namespace {

uint64_t wordAt(const unsigned char *bytes) {
  uint64_t w;
  memcpy(&w, bytes, 8);
  return w;
}

// The bytes of a word as the tree orders them: the first one most significant.
uint64_t ordered(uint64_t w) { return std::endian::native == std::endian::little ? __builtin_bswap64(w) : w; }

// The index of the first byte in which two different words, as ordered(), differ.
int firstDifference(uint64_t a, uint64_t b) { return std::countl_zero(a ^ b) / 8; }

using Order = unsigned __int128;

// The 16 bytes from bytes on as the tree orders them.
Order orderAt(const unsigned char *bytes) { return Order(ordered(wordAt(bytes))) << 64 | ordered(wordAt(bytes + 8)); }

// The index of the first byte in which two different orderAt() values differ.
int firstDifference(Order a, Order b) {
  const Order x = a ^ b;
  const uint64_t high = uint64_t(x >> 64);
  return high ? std::countl_zero(high) / 8 : 8 + std::countl_zero(uint64_t(x)) / 8;
}

// How near the node p lies behind r: 4095 for the nearest, whose match position is 0.
unsigned nearness(int p, int r) { return static_cast<unsigned>((p - r) & (LZH_N - 1)); }

}  // namespace

LzhEncoder::Walk LzhEncoder::start_walk(int r) {
  const unsigned char *key = &text_buf[r];
  rson[r] = lson[r] = LZH_NIL;
  return Walk{static_cast<unsigned>(r), LZH_N + 1u + key[0], true, orderAt(key + 1), 0};
}

template <bool FIND_MATCH>
[[gnu::always_inline]] inline bool LzhEncoder::step(Walk &w) {
  const unsigned child = w.greater ? rson[w.p] : lson[w.p];
  if (child == LZH_NIL) {
    (w.greater ? rson[w.p] : lson[w.p]) = static_cast<uint16_t>(w.r);
    dad[w.r] = static_cast<uint16_t>(w.p);
    return false;
  }
  const unsigned p = w.p = child;
  const unsigned char *other = &text_buf[p];
  int i;
  // Most comparisons end within the 16 bytes behind the first byte, the key's of which the walk
  // holds: one comparison of them leaves no branch to guess in which word they end.
  if (const Order order = orderAt(other + 1); order != w.keyOrder) {
    w.greater = w.keyOrder > order;
    if constexpr (FIND_MATCH) i = 1 + firstDifference(w.keyOrder, order);
  } else {
    // The padding behind the ring lets the last word run past the look-ahead, whose end the
    // length is cut to.
    const unsigned char *key = &text_buf[w.r];
    for (i = 17; i < LZH_F; i += 8) {
      const uint64_t a = ordered(wordAt(key + i)), b = ordered(wordAt(other + i));
      if (a != b) {
        w.greater = a > b;
        i += firstDifference(a, b);
        break;
      }
    }
    if (i >= LZH_F) {
      w.best = static_cast<unsigned>(LZH_F) << 12 | nearness(p, w.r);
      replace_node(p, w.r);
      return false;
    }
  }
  if constexpr (FIND_MATCH) w.best = std::max(w.best, static_cast<unsigned>(i) << 12 | nearness(p, w.r));
  return true;
}

void LzhEncoder::take_match(const Walk &walk) {
  match_length = static_cast<int16_t>(walk.best >> 12 > LZH_THRESHOLD ? walk.best >> 12 : 0);
  match_position = static_cast<uint16_t>(LZH_N - 1 - (walk.best & (LZH_N - 1)));
}

void LzhEncoder::insert_node(int r) {
  Walk walk = start_walk(r);
  while (step<true>(walk)) {
  }
  take_match(walk);
}

void LzhEncoder::place_node(int r) {
  Walk walk = start_walk(r);
  while (step<false>(walk)) {
  }
}

// In repetitive text (the Humax list) a walk passes dozens of nodes, each waiting for the load of
// the one before: two walks taken in turns wait for their loads at once.
template <bool SECOND_FINDS_MATCH>
void LzhEncoder::insert_nodes(int r0, int r1) {
  Walk a = start_walk(r0), b = start_walk(r1);
  bool aGoing = true, bGoing = true;
  while (aGoing && bGoing) {
    aGoing = step<false>(a);
    bGoing = step<SECOND_FINDS_MATCH>(b);
  }
  while (aGoing) aGoing = step<false>(a);
  while (bGoing) bGoing = step<SECOND_FINDS_MATCH>(b);
  if constexpr (SECOND_FINDS_MATCH) take_match(b);
}

// A full match: r replaces p, whose string it repeats.
void LzhEncoder::replace_node(unsigned p, unsigned r) {
  dad[r] = dad[p];
  lson[r] = lson[p];
  rson[r] = rson[p];
  dad[lson[p]] = static_cast<uint16_t>(r);
  dad[rson[p]] = static_cast<uint16_t>(r);
  if (rson[dad[p]] == p)
    rson[dad[p]] = static_cast<uint16_t>(r);
  else
    lson[dad[p]] = static_cast<uint16_t>(r);
  dad[p] = LZH_NIL;
}

void LzhEncoder::delete_node(int p) {
  if (dad[p] == LZH_NIL) return;
  int q;
  if (rson[p] == LZH_NIL) {
    q = lson[p];
  } else if (lson[p] == LZH_NIL) {
    q = rson[p];
  } else {
    q = lson[p];
    if (rson[q] != LZH_NIL) {
      do q = rson[q];
      while (rson[q] != LZH_NIL);
      rson[dad[q]] = lson[q];
      dad[lson[q]] = dad[q];
      lson[q] = lson[p];
      dad[lson[p]] = static_cast<uint16_t>(q);
    }
    rson[q] = rson[p];
    dad[rson[p]] = static_cast<uint16_t>(q);
  }
  dad[q] = dad[p];
  if (rson[dad[p]] == p)
    rson[dad[p]] = static_cast<uint16_t>(q);
  else
    lson[dad[p]] = static_cast<uint16_t>(q);
  dad[p] = LZH_NIL;
}

const std::array<uint8_t, 64> lzh_p_len = POSITION_CODE.len;
const std::array<uint8_t, 64> lzh_p_code = POSITION_CODE.code;

int32_t LzhEncoder::encode(const unsigned char *in, int32_t inLen, unsigned char *out, int32_t outCapacity) {
  if (inLen < 0) inLen = 0;
  if (outCapacity < LZH_HEADER_SIZE) return LZH_OUTPUT_FULL;
  for (int b = 0; b < LZH_HEADER_SIZE; ++b) out[b] = static_cast<unsigned char>(static_cast<uint32_t>(inLen) >> (8 * b));
  if (inLen == 0) return LZH_HEADER_SIZE;

  LzhOutput output{out, outCapacity, LZH_HEADER_SIZE, false};
  start_huff();
  init_tree();
  int s = 0, r = LZH_N - LZH_F;
  memset(text_buf, BLANK, r);
  // What lies beyond a short input only steers the choice among equal matches; clearing it makes
  // the output depend on the input alone.
  memset(text_buf + r, 0, sizeof text_buf - size_t(r));
  int32_t next = 0;
  int len = 0;
  for (; len < LZH_F && next < inLen; ++len) text_buf[r + len] = in[next++];
  for (int i = 1; i <= LZH_F; ++i) place_node(r - i);
  insert_node(r);

  while (len > 0) {
    if (match_length > len) match_length = static_cast<int16_t>(len);
    if (match_length <= LZH_THRESHOLD) {
      match_length = 1;
      encode_char(text_buf[r], output);
    } else {
      encode_char(255 - LZH_THRESHOLD + match_length, output);
      encode_position(match_position, output);
    }
    if (output.full) return LZH_OUTPUT_FULL;
    int last = match_length, i = 0;
    while (i < last && next < inLen) {
      // Only the last new position's match is wanted. Two positions go into their trees side by
      // side when the trees differ and the second step's deletion is not in the first one's
      // tree: neither step then touches what the other reads, and their order does not matter.
      const int r1 = (r + 1) & (LZH_N - 1), r2 = (r + 2) & (LZH_N - 1);
      const bool pair = i + 1 < last && next + 1 < inLen && text_buf[r1] != text_buf[r2] &&
                        text_buf[(s + 1) & (LZH_N - 1)] != text_buf[r1];
      const int steps = pair ? 2 : 1;
      for (int k = 0; k < steps; k++) {
        delete_node(s);
        text_buf[s] = in[next++];
        if (s < LZH_F - 1) text_buf[s + LZH_N] = text_buf[s];
        s = (s + 1) & (LZH_N - 1);
        r = (r + 1) & (LZH_N - 1);
      }
      i += steps;
      const bool final = i == last;
      if (pair && final) insert_nodes<true>(r1, r2);
      else if (pair) insert_nodes<false>(r1, r2);
      else if (final) insert_node(r);
      else place_node(r);
    }
    for (; i < last; ++i) {
      delete_node(s);
      s = (s + 1) & (LZH_N - 1);
      r = (r + 1) & (LZH_N - 1);
      if (--len) {
        if (i < last - 1) place_node(r);
        else insert_node(r);
      }
    }
  }
  encode_end(output);
  return output.full ? LZH_OUTPUT_FULL : output.pos;
}

int32_t lzh_encode(const unsigned char *in, int32_t inLen, unsigned char *out, int32_t outCapacity) {
  // Its tables are some 30 KB: on the heap, not on a job thread's stack.
  auto encoder = std::make_unique<LzhEncoder>();
  return encoder->encode(in, inLen, out, outCapacity);
}

#include "core/lzh.h"

#include <cstring>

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

struct LzhOutput {
  unsigned char *buf;
  int32_t capacity;
  int32_t pos;
  bool full;
};

void lzh_putbyte(unsigned char byte, LzhOutput &out) {
  if (out.pos >= out.capacity) {
    out.full = true;
    return;
  }
  out.buf[out.pos++] = byte;
}

// The pending bits wait left-aligned at the top of lzh_putbuf; code holds its n bits left-aligned
// in 16 bits.
void lzh_putcode(int n, unsigned code, LzhOutput &out) {
  lzh_putbuf |= (code & 0xFFFFu) << (16 - lzh_putlen);
  lzh_putlen = static_cast<uint8_t>(lzh_putlen + n);
  while (lzh_putlen >= 8) {
    lzh_putbyte(static_cast<unsigned char>(lzh_putbuf >> 24), out);
    lzh_putbuf <<= 8;
    lzh_putlen = static_cast<uint8_t>(lzh_putlen - 8);
  }
}

void lzh_encode_end(LzhOutput &out) {
  if (lzh_putlen > 0) lzh_putbyte(static_cast<unsigned char>(lzh_putbuf >> 24), out);
}

void lzh_start_huff() {
  lzh_putbuf = 0;
  lzh_putlen = 0;
  for (int s = 0; s < LZH_N_CHAR; ++s) {
    lzh_freq[s] = 1;
    lzh_son[s] = static_cast<int16_t>(s + LZH_T);
    lzh_prnt[s + LZH_T] = static_cast<int16_t>(s);
  }
  for (int i = 0, j = LZH_N_CHAR; j <= LZH_R; i += 2, ++j) {
    lzh_freq[j] = static_cast<uint16_t>(lzh_freq[i] + lzh_freq[i + 1]);
    lzh_son[j] = static_cast<int16_t>(i);
    lzh_prnt[i] = lzh_prnt[i + 1] = static_cast<int16_t>(j);
  }
  lzh_freq[LZH_T] = 0xFFFF;
  lzh_prnt[LZH_R] = 0;
}

void lzh_reconst() {
  for (int i = 0, j = 0; i < LZH_T; ++i)
    if (lzh_son[i] >= LZH_T) {
      lzh_freq[j] = static_cast<uint16_t>((lzh_freq[i] + 1) / 2);
      lzh_son[j] = lzh_son[i];
      ++j;
    }
  for (int i = 0, j = LZH_N_CHAR; j < LZH_T; i += 2, ++j) {
    unsigned f = lzh_freq[i] + lzh_freq[i + 1];
    int k = j - 1;
    while (f < lzh_freq[k]) --k;
    ++k;
    memmove(&lzh_freq[k + 1], &lzh_freq[k], (j - k) * sizeof lzh_freq[0]);
    memmove(&lzh_son[k + 1], &lzh_son[k], (j - k) * sizeof lzh_son[0]);
    lzh_freq[k] = static_cast<uint16_t>(f);
    lzh_son[k] = static_cast<int16_t>(i);
  }
  for (int i = 0; i < LZH_T; ++i) {
    int k = lzh_son[i];
    lzh_prnt[k] = static_cast<int16_t>(i);
    if (k < LZH_T) lzh_prnt[k + 1] = static_cast<int16_t>(i);
  }
}

void lzh_update(int symbol) {
  if (lzh_freq[LZH_R] == LZH_MAX_FREQ) lzh_reconst();
  int c = lzh_prnt[symbol + LZH_T];
  do {
    unsigned k = ++lzh_freq[c];
    // Keep the sibling order: swap c with the last node of the frequency it just left.
    if (k > lzh_freq[c + 1]) {
      int l = c + 1;
      while (k > lzh_freq[l + 1]) ++l;
      lzh_freq[c] = lzh_freq[l];
      lzh_freq[l] = static_cast<uint16_t>(k);
      int i = lzh_son[c];
      lzh_prnt[i] = static_cast<int16_t>(l);
      if (i < LZH_T) lzh_prnt[i + 1] = static_cast<int16_t>(l);
      int j = lzh_son[l];
      lzh_son[l] = static_cast<int16_t>(i);
      lzh_prnt[j] = static_cast<int16_t>(c);
      if (j < LZH_T) lzh_prnt[j + 1] = static_cast<int16_t>(c);
      lzh_son[c] = static_cast<int16_t>(j);
      c = l;
    }
    c = lzh_prnt[c];
  } while (c != 0);
}

// A leaf can lie deeper than the 16 bits one lzh_putcode call takes, so the path goes out bit by
// bit, from the node next to the root down to the leaf.
void lzh_encode_char(int symbol, LzhOutput &out) {
  bool path[LZH_T];
  int depth = 0;
  for (int k = lzh_prnt[symbol + LZH_T]; k != LZH_R; k = lzh_prnt[k]) path[depth++] = k & 1;
  while (depth > 0) lzh_putcode(1, path[--depth] ? 0x8000u : 0u, out);
  lzh_update(symbol);
}

void lzh_encode_position(unsigned position, LzhOutput &out) {
  unsigned upper = position >> 6;
  lzh_putcode(lzh_p_len[upper], static_cast<unsigned>(lzh_p_code[upper]) << 8, out);
  lzh_putcode(6, (position & 0x3F) << 10, out);
}

void lzh_init_tree() {
  for (int i = LZH_N + 1; i <= LZH_N + 256; ++i) lzh_rson[i] = LZH_NIL;
  for (int i = 0; i < LZH_N; ++i) lzh_dad[i] = LZH_NIL;
}

void lzh_insert_node(int r) {
  const unsigned char *key = &lzh_text_buf[r];
  int cmp = 1;
  int p = LZH_N + 1 + key[0];
  lzh_rson[r] = lzh_lson[r] = LZH_NIL;
  lzh_match_length = 0;
  for (;;) {
    int16_t &child = cmp >= 0 ? lzh_rson[p] : lzh_lson[p];
    if (child == LZH_NIL) {
      child = static_cast<int16_t>(r);
      lzh_dad[r] = static_cast<int16_t>(p);
      return;
    }
    p = child;
    int i = 1;
    while (i < LZH_F && (cmp = key[i] - lzh_text_buf[p + i]) == 0) ++i;
    if (i > LZH_THRESHOLD) {
      unsigned distance = static_cast<unsigned>(((r - p) & (LZH_N - 1)) - 1);
      if (i > lzh_match_length) {
        lzh_match_position = static_cast<uint16_t>(distance);
        lzh_match_length = static_cast<int16_t>(i);
        if (i >= LZH_F) break;
      } else if (i == lzh_match_length && distance < lzh_match_position) {
        lzh_match_position = static_cast<uint16_t>(distance);
      }
    }
  }
  // A full match: r replaces p, whose string it repeats.
  lzh_dad[r] = lzh_dad[p];
  lzh_lson[r] = lzh_lson[p];
  lzh_rson[r] = lzh_rson[p];
  lzh_dad[lzh_lson[p]] = static_cast<int16_t>(r);
  lzh_dad[lzh_rson[p]] = static_cast<int16_t>(r);
  if (lzh_rson[lzh_dad[p]] == p)
    lzh_rson[lzh_dad[p]] = static_cast<int16_t>(r);
  else
    lzh_lson[lzh_dad[p]] = static_cast<int16_t>(r);
  lzh_dad[p] = LZH_NIL;
}

void lzh_delete_node(int p) {
  if (lzh_dad[p] == LZH_NIL) return;
  int q;
  if (lzh_rson[p] == LZH_NIL) {
    q = lzh_lson[p];
  } else if (lzh_lson[p] == LZH_NIL) {
    q = lzh_rson[p];
  } else {
    q = lzh_lson[p];
    if (lzh_rson[q] != LZH_NIL) {
      do q = lzh_rson[q];
      while (lzh_rson[q] != LZH_NIL);
      lzh_rson[lzh_dad[q]] = lzh_lson[q];
      lzh_dad[lzh_lson[q]] = lzh_dad[q];
      lzh_lson[q] = lzh_lson[p];
      lzh_dad[lzh_lson[p]] = static_cast<int16_t>(q);
    }
    lzh_rson[q] = lzh_rson[p];
    lzh_dad[lzh_rson[p]] = static_cast<int16_t>(q);
  }
  lzh_dad[q] = lzh_dad[p];
  if (lzh_rson[lzh_dad[p]] == p)
    lzh_rson[lzh_dad[p]] = static_cast<int16_t>(q);
  else
    lzh_lson[lzh_dad[p]] = static_cast<int16_t>(q);
  lzh_dad[p] = LZH_NIL;
}

}  // namespace

unsigned char lzh_text_buf[LZH_N + LZH_F - 1];
int16_t lzh_lson[LZH_N + 1];
int16_t lzh_rson[LZH_N + 257];
int16_t lzh_dad[LZH_N + 1];
int16_t lzh_match_length;
uint16_t lzh_match_position;
uint16_t lzh_freq[LZH_T + 1];
int16_t lzh_prnt[LZH_T + LZH_N_CHAR];
int16_t lzh_son[LZH_T];
uint32_t lzh_putbuf;
uint8_t lzh_putlen;
const std::array<uint8_t, 64> lzh_p_len = POSITION_CODE.len;
const std::array<uint8_t, 64> lzh_p_code = POSITION_CODE.code;

int32_t lzh_encode(const unsigned char *in, int32_t inLen, unsigned char *out, int32_t outCapacity) {
  if (inLen < 0) inLen = 0;
  if (outCapacity < LZH_HEADER_SIZE) return LZH_OUTPUT_FULL;
  for (int b = 0; b < LZH_HEADER_SIZE; ++b) out[b] = static_cast<unsigned char>(static_cast<uint32_t>(inLen) >> (8 * b));
  if (inLen == 0) return LZH_HEADER_SIZE;

  LzhOutput output{out, outCapacity, LZH_HEADER_SIZE, false};
  lzh_start_huff();
  lzh_init_tree();
  int s = 0, r = LZH_N - LZH_F;
  memset(lzh_text_buf, BLANK, r);
  // What lies beyond a short input only steers the choice among equal matches; clearing it makes
  // the output depend on the input alone.
  memset(lzh_text_buf + r, 0, sizeof lzh_text_buf - r);
  int32_t next = 0;
  int len = 0;
  for (; len < LZH_F && next < inLen; ++len) lzh_text_buf[r + len] = in[next++];
  for (int i = 1; i <= LZH_F; ++i) lzh_insert_node(r - i);
  lzh_insert_node(r);

  while (len > 0) {
    if (lzh_match_length > len) lzh_match_length = static_cast<int16_t>(len);
    if (lzh_match_length <= LZH_THRESHOLD) {
      lzh_match_length = 1;
      lzh_encode_char(lzh_text_buf[r], output);
    } else {
      lzh_encode_char(255 - LZH_THRESHOLD + lzh_match_length, output);
      lzh_encode_position(lzh_match_position, output);
    }
    if (output.full) return LZH_OUTPUT_FULL;
    int last = lzh_match_length, i = 0;
    for (; i < last && next < inLen; ++i) {
      lzh_delete_node(s);
      lzh_text_buf[s] = in[next++];
      if (s < LZH_F - 1) lzh_text_buf[s + LZH_N] = lzh_text_buf[s];
      s = (s + 1) & (LZH_N - 1);
      r = (r + 1) & (LZH_N - 1);
      lzh_insert_node(r);
    }
    for (; i < last; ++i) {
      lzh_delete_node(s);
      s = (s + 1) & (LZH_N - 1);
      r = (r + 1) & (LZH_N - 1);
      if (--len) lzh_insert_node(r);
    }
  }
  lzh_encode_end(output);
  return output.full ? LZH_OUTPUT_FULL : output.pos;
}

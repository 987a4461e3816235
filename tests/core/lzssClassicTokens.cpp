/*
 * Rebuilds the classic encoder's token choice with its binary match trees: one tree per first
 * byte, whose nodes are ring positions ordered by their next 60 bytes. insert adds a position and,
 * on the way down, records the longest match of 3 or more bytes, the nearest on ties; remove takes
 * a position out. classicLzssTokens fills a blank-prefilled ring and emits a literal or a match
 * for the current position. Then, for each byte consumed, it removes the oldest position, reads
 * the next byte and inserts the new position.
 */
#include "tests/core/lzssClassicTokens.h"

#include <cstring>
#include <memory>

namespace {

constexpr int RING = 4096, LOOKAHEAD = 60, THRESHOLD = 2, NIL = RING;

struct Trees {
  unsigned char text[RING + LOOKAHEAD - 1];
  // right has 256 root slots at RING + 1 + byte; slot RING takes the writes made through a NIL
  // child.
  int left[RING + 1], right[RING + 257], parent[RING + 1];
  int matchLength = 0, matchPosition = 0;

  void insert(int r) {
    const unsigned char *key = &text[r];
    int cmp = 1, p = RING + 1 + key[0], i = 0;
    right[r] = left[r] = NIL;
    matchLength = 0;
    for (;;) {
      int &child = cmp >= 0 ? right[p] : left[p];
      if (child == NIL) {
        child = r;
        parent[r] = p;
        return;
      }
      p = child;
      for (i = 1; i < LOOKAHEAD; i++)
        if ((cmp = key[i] - text[p + i]) != 0) break;
      if (i <= THRESHOLD) continue;
      // Distance minus 1: a node 3 positions back gives 2.
      const int position = ((r - p) & (RING - 1)) - 1;
      if (i > matchLength) {
        matchPosition = position;
        matchLength = i;
        // A full 60-byte match ends the search, and the older node is replaced by r, which holds
        // the same string.
        if (i >= LOOKAHEAD) break;
      } else if (i == matchLength && position < matchPosition) {
        matchPosition = position;
      }
    }
    parent[r] = parent[p];
    left[r] = left[p];
    right[r] = right[p];
    parent[left[p]] = parent[right[p]] = r;
    (right[parent[p]] == p ? right : left)[parent[p]] = r;
    parent[p] = NIL;
  }

  void remove(int p) {
    if (parent[p] == NIL) return;
    int q;
    if (right[p] == NIL) q = left[p];
    else if (left[p] == NIL) q = right[p];
    else {
      q = left[p];
      if (right[q] != NIL) {
        while (right[q] != NIL) q = right[q];
        right[parent[q]] = left[q];
        parent[left[q]] = parent[q];
        left[q] = left[p];
        parent[left[p]] = q;
      }
      right[q] = right[p];
      parent[right[p]] = q;
    }
    parent[q] = parent[p];
    (right[parent[p]] == p ? right : left)[parent[p]] = q;
    parent[p] = NIL;
  }
};

}  // namespace

std::vector<LzhufToken> classicLzssTokens(const unsigned char *in, size_t size) {
  std::vector<LzhufToken> tokens;
  auto t = std::make_unique<Trees>();
  for (int i = RING + 1; i <= RING + 256; i++) t->right[i] = NIL;
  for (int i = 0; i < RING; i++) t->parent[i] = NIL;
  int s = 0, r = RING - LOOKAHEAD, len = 0;
  memset(t->text, ' ', r);
  // What lies beyond a short input: our encoder clears it.
  memset(t->text + r, 0, sizeof t->text - size_t(r));
  size_t next = 0;
  for (; len < LOOKAHEAD && next < size; len++) t->text[r + len] = in[next++];
  // The 60 blank positions before r join the trees, so early input can match blanks.
  for (int i = 1; i <= LOOKAHEAD; i++) t->insert(r - i);
  t->insert(r);
  while (len > 0) {
    if (t->matchLength > len) t->matchLength = len;
    if (t->matchLength <= THRESHOLD) {
      t->matchLength = 1;
      tokens.push_back({true, t->text[r], 0, 0});
    } else {
      tokens.push_back({false, 0, t->matchLength, t->matchPosition});
    }
    // Saved because each insert below overwrites matchLength.
    const int last = t->matchLength;
    for (int i = 0; i < last; i++) {
      t->remove(s);
      if (next < size) {
        t->text[s] = in[next++];
        // Mirrors the first 59 bytes past the ring's end so 60-byte comparisons never wrap.
        if (s < LOOKAHEAD - 1) t->text[s + RING] = t->text[s];
      } else {
        len--;
      }
      s = (s + 1) & (RING - 1);
      r = (r + 1) & (RING - 1);
      if (len) t->insert(r);
    }
  }
  return tokens;
}

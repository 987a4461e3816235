/*
 * Keeps an open-addressing hash table with one slot per distinct key and a next_ array that chains
 * each key's rows. A slot holds the first and last row added with its key. add finds the slot by
 * linear probing and links the row after its tail. first returns the head, and next walks the
 * chain to the terminating 0. init must run before any other call.
 */
#include "download/rowIndex.h"

#include <cstring>
#include <new>

namespace {

// The 64-bit finaliser of MurmurHash3: every input bit reaches the slot number.
uint64_t mix(uint64_t h) {
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdULL;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ULL;
  return h ^ (h >> 33);
}

}  // namespace

// Only up to eight bytes of S are copied, stopping at its terminator, so texts that differ only
// after the eighth byte make equal keys.
RowKey::RowKey(int a, int b, int c, const char *s) : a(a), b(b), c(c), sid{0, 0} {
  char bytes[sizeof sid] = {};
  for (size_t i = 0; i < sizeof bytes && s[i]; ++i) bytes[i] = s[i];
  std::memcpy(sid, bytes, sizeof sid);
}

bool RowIndex::init(int maxRows) {
  // The size is a power of two, so mask_ can stand in for a modulo, and it is at least twice the
  // row count: 100 rows give 256 slots.
  uint32_t size = 16;
  while (size < 2u * static_cast<uint32_t>(maxRows)) size *= 2;
  slots_.reset(static_cast<Slot *>(std::calloc(size, sizeof(Slot))));
  // Each row's link is written when the row is added, before anything reads it.
  next_.reset(new (std::nothrow) int[maxRows + 1]);
  mask_ = size - 1;
  return slots_ && next_;
}

uint32_t RowIndex::find(const RowKey &key) const {
  uint64_t ids = uint64_t(uint32_t(key.a)) << 32 | uint32_t(key.b);
  uint64_t rest = uint64_t(key.sid[1] ^ uint32_t(key.c)) << 32 | key.sid[0];
  uint32_t i = static_cast<uint32_t>(mix(ids ^ mix(rest))) & mask_;
  while (slots_[i].head != 0 && !(slots_[i].key == key)) i = (i + 1) & mask_;
  return i;
}

void RowIndex::add(int row, const RowKey &key) {
  Slot &s = slots_[find(key)];
  // A head of 0 marks an empty slot, which is why rows are numbered from 1.
  if (s.head == 0) {
    s.key = key;
    s.head = row;
  } else {
    next_[s.tail] = row;
  }
  s.tail = row;
  next_[row] = 0;
}

int RowIndex::first(const RowKey &key) const { return slots_[find(key)].head; }

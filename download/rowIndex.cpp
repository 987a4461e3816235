#include "download/rowIndex.h"

#include <cstdio>
#include <cstring>
#include <new>

RowKey::RowKey(int a, int b, int c, const char *s) : a(a), b(b), c(c) {
  std::memset(sid, 0, sizeof sid);
  std::snprintf(sid, sizeof sid, "%s", s);
}

bool RowKey::operator==(const RowKey &o) const {
  return a == o.a && b == o.b && c == o.c && std::memcmp(sid, o.sid, sizeof sid) == 0;
}

bool RowIndex::init(int maxRows) {
  uint32_t size = 16;
  while (size < 2u * static_cast<uint32_t>(maxRows)) size *= 2;
  slots_.reset(new (std::nothrow) Slot[size]);
  next_.reset(new (std::nothrow) int[maxRows + 1]());
  mask_ = size - 1;
  return slots_ && next_;
}

uint32_t RowIndex::find(const RowKey &key) const {
  uint32_t h = 2166136261u;  // FNV-1a
  auto mix = [&h](const void *p, size_t n) {
    for (size_t i = 0; i < n; ++i) h = (h ^ static_cast<const unsigned char *>(p)[i]) * 16777619u;
  };
  mix(&key.a, sizeof key.a);
  mix(&key.b, sizeof key.b);
  mix(&key.c, sizeof key.c);
  mix(key.sid, sizeof key.sid);
  uint32_t i = h & mask_;
  while (slots_[i].head != 0 && !(slots_[i].key == key)) i = (i + 1) & mask_;
  return i;
}

void RowIndex::add(int row, const RowKey &key) {
  Slot &s = slots_[find(key)];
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

// The list view's indexes: a key of two 64-bit words to a value, in one flat table (open
// addressing), so the view of a full list costs a few milliseconds. add keeps the value first
// stored under a key, as a linear search from index 1 finds the first match.
#pragma once
#include <cstdint>
#include <vector>

struct IndexKey {
  uint64_t a, b;
  bool operator==(const IndexKey &) const = default;
};

template <typename V>
class KeyIndex {
public:
  explicit KeyIndex(size_t expected = 0) {
    size_t cap = 16;
    while (cap < expected * 2) cap *= 2;
    slots_.resize(cap);
  }
  // The value stored under k, made V{} when k is new.
  V &at(const IndexKey &k) {
    if ((used_ + 1) * 2 > slots_.size()) grow();
    Slot &s = probe(k);
    if (!s.used) {
      s = {k, V{}, true};
      used_++;
    }
    return s.value;
  }
  void addFirst(const IndexKey &k, const V &v) {
    const size_t before = used_;
    V &slot = at(k);
    if (used_ != before) slot = v;
  }
  V *find(const IndexKey &k) {
    Slot &s = probe(k);
    return s.used ? &s.value : nullptr;
  }
  const V *find(const IndexKey &k) const { return const_cast<KeyIndex *>(this)->find(k); }

private:
  struct Slot {
    IndexKey key;
    V value;
    bool used = false;
  };
  static size_t hash(const IndexKey &k) {
    uint64_t x = k.a * 0x9E3779B97F4A7C15ull ^ (k.b + 0x632BE59BD9B4E019ull + (k.a << 6) + (k.a >> 2));
    x ^= x >> 31;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 29;
    return size_t(x);
  }
  Slot &probe(const IndexKey &k) {
    const size_t mask = slots_.size() - 1;
    for (size_t i = hash(k) & mask;; i = (i + 1) & mask)
      if (!slots_[i].used || slots_[i].key == k) return slots_[i];
  }
  void grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.size() * 2, Slot{});
    used_ = 0;
    for (const Slot &s : old)
      if (s.used) at(s.key) = s.value;
  }
  std::vector<Slot> slots_;
  size_t used_ = 0;
};

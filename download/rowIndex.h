// An index of table rows by (three integers, service id text) that keeps, for each key, its
// rows in the order they were added: the download attaches audio tracks, CA systems and
// memberships to channels in one pass instead of comparing every channel with every row.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <memory>

struct RowKey {
  RowKey(int a, int b, int c, const char *sid);
  bool operator==(const RowKey &o) const {
    return a == o.a && b == o.b && c == o.c && sid[0] == o.sid[0] && sid[1] == o.sid[1];
  }
  int a, b, c;
  // The service id text's first eight bytes, zero-filled: the list tables hold at most seven.
  uint32_t sid[2];
};

class RowIndex {
 public:
  // Room for MAXROWS rows numbered 1..MAXROWS; false when the memory is not there.
  bool init(int maxRows);
  // Rows are added in ascending order.
  void add(int row, const RowKey &key);
  // The first row with KEY, and the row after ROW with the same key; 0 when there is none.
  int first(const RowKey &key) const;
  int next(int row) const { return next_[row]; }

 private:
  // All zero is an empty slot: a table of them is taken zeroed from the system, so its pages
  // cost nothing until a key reaches them.
  struct Slot {
    RowKey key;
    int head, tail;
  };
  struct Free {
    void operator()(void *p) const { std::free(p); }
  };
  // The slot of KEY, or the empty slot where it would go.
  uint32_t find(const RowKey &key) const;

  std::unique_ptr<Slot[], Free> slots_;
  std::unique_ptr<int[]> next_;
  uint32_t mask_ = 0;
};

// An index of table rows by (three integers, service id text) that keeps, for each key, its
// rows in the order they were added: the download attaches audio tracks, CA systems and
// memberships to channels in one pass instead of comparing every channel with every row.
#pragma once
#include <cstdint>
#include <memory>

struct RowKey {
  RowKey(int a, int b, int c, const char *sid);
  bool operator==(const RowKey &o) const;
  int a, b, c;
  char sid[8];  // the longest service id text of the list tables, cut like them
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
  struct Slot {
    RowKey key{0, 0, 0, ""};
    int head = 0, tail = 0;
  };
  uint32_t find(const RowKey &key) const;

  std::unique_ptr<Slot[]> slots_;
  std::unique_ptr<int[]> next_;
  uint32_t mask_ = 0;
};

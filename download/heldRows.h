// The rows of one result, held whole before the job reads them (the row count sizes the progress
// steps), in memory that stays within a bound whatever the server sends: more rows than any list
// table holds, or more bytes than such rows take, are refused.
#pragma once
#include <mysql.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// Above the largest table a result fills, the audio tracks gathered (59,999 rows).
constexpr uint64_t HELD_ROWS_MAX = 100000;
// What the rows may hold: the bytes of their values and 5 more for each value (its length and
// its end), 4 for a null. HELD_ROWS_MAX rows of the widest kind a list reads, the channels' (some
// 250 bytes each as held), fit.
constexpr size_t HELD_BYTES_MAX = size_t(32) << 20;
// The bytes of the values of one row.
constexpr unsigned long ROW_BYTES_MAX = 1ul << 20;
// The largest packet the connector takes from the server (after decompression), above the packet
// of any row within ROW_BYTES_MAX, so that a row past that is seen and refused here; the
// connector holds one such packet at a time. A larger one, which only a row of 4 MiB or more
// needs, the connector refuses itself, as a lost connection.
constexpr unsigned long PACKET_BYTES_MAX = 4ul << 20;

class HeldRows {
 public:
  enum Added { ADDED, PAST_BOUND, NO_MEMORY };
  // Adds ROW, COLUMNS values with their LENGTHS (a null value is a null pointer); nothing is
  // added when it would pass the bound, its values take more than ROW_BYTES_MAX, or the memory
  // is not there.
  Added add(MYSQL_ROW row, const unsigned long *lengths, unsigned columns);
  uint64_t count() const { return rows_; }
  // The rows in the order they were added, each value a zero-terminated text or null; null after
  // the last. A row stays valid until the next call.
  MYSQL_ROW next();

 private:
  struct Block {
    std::unique_ptr<char[]> bytes;
    size_t size, used;
  };

  std::vector<Block> blocks_;
  size_t held_ = 0;
  uint64_t rows_ = 0;
  unsigned columns_ = 0;
  // Where next() reads.
  size_t block_ = 0, at_ = 0;
  std::vector<char *> row_;
};

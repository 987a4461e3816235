#include "download/heldRows.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// Rows are held in blocks of this size, a wider row in a block of its own: no block is ever
// copied to grow.
constexpr size_t BLOCK_BYTES = size_t(1) << 20;
// Each value is held as its length, its bytes and a zero byte; a null value as this length alone.
using Length = uint32_t;
constexpr Length NULL_VALUE = UINT32_MAX;

}  // namespace

HeldRows::Added HeldRows::add(MYSQL_ROW row, const unsigned long *lengths, unsigned columns) {
  if (rows_ == HELD_ROWS_MAX) return PAST_BOUND;
  if (rows_ == 0) {
    if (columns * sizeof(char *) > HELD_BYTES_MAX) return PAST_BOUND;
    columns_ = columns;
    row_.assign(columns, nullptr);
  }
  size_t values = 0, need = 0;
  for (unsigned c = 0; c < columns; c++) {
    values += row[c] ? lengths[c] : 0;
    need += sizeof(Length) + (row[c] ? lengths[c] + 1 : 0);
  }
  if (values > ROW_BYTES_MAX || held_ + need > HELD_BYTES_MAX) return PAST_BOUND;
  if (blocks_.empty() || blocks_.back().size - blocks_.back().used < need) {
    // The end of the block before, which this row does not fit, stays unwritten.
    const size_t size = std::max(BLOCK_BYTES, need);
    Block b{std::unique_ptr<char[]>(new (std::nothrow) char[size]), size, 0};
    if (!b.bytes) return NO_MEMORY;
    blocks_.push_back(std::move(b));
  }
  Block &b = blocks_.back();
  for (unsigned c = 0; c < columns; c++) {
    const Length length = row[c] ? static_cast<Length>(lengths[c]) : NULL_VALUE;
    std::memcpy(&b.bytes[b.used], &length, sizeof length);
    b.used += sizeof length;
    if (!row[c]) continue;
    std::memcpy(&b.bytes[b.used], row[c], lengths[c]);
    b.used += lengths[c];
    b.bytes[b.used++] = '\0';
  }
  held_ += need;
  rows_++;
  return ADDED;
}

MYSQL_ROW HeldRows::next() {
  while (block_ < blocks_.size() && at_ == blocks_[block_].used) {
    block_++;
    at_ = 0;
  }
  if (block_ == blocks_.size()) return nullptr;
  char *bytes = blocks_[block_].bytes.get();
  for (unsigned c = 0; c < columns_; c++) {
    Length length;
    std::memcpy(&length, &bytes[at_], sizeof length);
    at_ += sizeof length;
    if (length == NULL_VALUE) {
      row_[c] = nullptr;
      continue;
    }
    row_[c] = &bytes[at_];
    at_ += length + 1;
  }
  return row_.data();
}

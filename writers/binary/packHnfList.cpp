/*
 * Compresses the list text with lzh_encode into a buffer of capacity bytes and adds it to the file
 * set as "list.hnf", behind four magic bytes.
 */
#include <vector>

#include "core/lzh.h"
#include "writers/binary/hnfList.h"

namespace {
constexpr uint8_t MAGIC[] = {'!', 'H', 'Z', 'L'};
}

bool packHnfList(std::string_view text, int32_t capacity, FileSet &out) {
  std::vector<unsigned char> packed(static_cast<size_t>(capacity));
  const int32_t n =
      lzh_encode(reinterpret_cast<const unsigned char *>(text.data()), int32_t(text.size()), packed.data(), capacity);
  // A negative count from lzh_encode returns false before anything is added to the file set.
  if (n < 0) return false;
  ByteImage file;
  file.raw(MAGIC);
  file.raw({packed.data(), size_t(n)});
  return out.add("list.hnf", std::move(file), {.announce = true});
}

// One input of the icon library reader, shared by its fuzz target and the test that runs the kept
// corpus: the reader takes only a whole library (accepted bytes are exactly what the writer makes
// of the icons read: the header and each icon with its pixels), and every icon it gives back is
// within the sizes the format allows. Returns nullptr or what is wrong.
#pragma once
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/iconLibrary.h"

namespace iconLibraryInput {

constexpr size_t HEADER_BYTES = 12, ICON_HEADER_BYTES = 12, PIXEL_BYTES = 4;

inline const char *fault(const uint8_t *data, size_t size) {
  if (size == 0) return nullptr;
  FILE *f = fmemopen(const_cast<uint8_t *>(data), size, "rb");
  if (!f) return nullptr;
  std::vector<platform::IconImage> icons;
  bool read = platform::readIconLibrary(f, &icons);
  std::fclose(f);
  if (!read) return icons.empty() ? nullptr : "a refused library left icons behind";
  if (icons.size() > static_cast<size_t>(platform::MAX_ICONS)) return "more icons than the format allows";
  size_t expected = HEADER_BYTES;
  for (const platform::IconImage &icon : icons) {
    if (icon.width < 1 || icon.height < 1 || icon.width > platform::MAX_ICON_SIZE ||
        icon.height > platform::MAX_ICON_SIZE)
      return "an icon size outside the format";
    if (icon.rgba.size() != static_cast<size_t>(icon.width) * icon.height) return "pixels do not match the size";
    expected += ICON_HEADER_BYTES + PIXEL_BYTES * icon.rgba.size();
  }
  return expected == size ? nullptr : "bytes accepted beyond or short of the icons read";
}

}  // namespace iconLibraryInput

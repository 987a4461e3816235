// Writes the product's icon library from the pictures of iconPictures.h.
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/iconLibrary.h"
#include "ui/tools/iconPictures.h"

namespace {

// Repacks the palette's 0xAARRGGBB colour with red in the low byte and blue in the third byte. For
// example, 'r' 0xFFD02020 becomes 0xFF2020D0. Returns false for a character the palette lacks.
bool pixelOf(char key, uint32_t *rgba) {
  for (const PaletteEntry &e : iconPalette) {
    if (e.key != key) continue;
    uint32_t a = e.argb >> 24, r = (e.argb >> 16) & 0xFF, g = (e.argb >> 8) & 0xFF, b = e.argb & 0xFF;
    *rgba = a << 24 | b << 16 | g << 8 | r;
    return true;
  }
  return false;
}

}  // namespace

// Builds ICON_COUNT square images in picture order, each id equal to its index, and writes them to
// the one path argument. Exits with 2 on wrong usage and 1 on a bad picture or a failed write.
int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.icl\n", argv[0]);
    return 2;
  }
  std::vector<platform::IconImage> icons;
  for (int id = 0; id < ICON_COUNT; id++) {
    platform::IconImage icon;
    icon.id = id;
    icon.width = icon.height = ICON_SIZE;
    for (int row = 0; row < ICON_SIZE; row++) {
      const char *line = iconPictures[id][row];
      // A row of the wrong width stops the tool before any of its pixels is read.
      if (std::strlen(line) != ICON_SIZE) {
        std::fprintf(stderr, "icon %d, row %d: not %d pixels wide\n", id, row, ICON_SIZE);
        return 1;
      }
      for (int col = 0; col < ICON_SIZE; col++) {
        uint32_t rgba;
        if (!pixelOf(line[col], &rgba)) {
          std::fprintf(stderr, "icon %d, row %d: no colour for '%c'\n", id, row, line[col]);
          return 1;
        }
        icon.rgba.push_back(rgba);
      }
    }
    icons.push_back(icon);
  }
  if (!platform::writeIconLibrary(argv[1], icons)) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}

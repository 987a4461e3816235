// The product's icon library (".icl"), in a format of our own:
//   8 bytes  magic "OVICL\x1a\x01\x00"
//   4 bytes  number of icons n (little endian), at most MAX_ICONS
//   n times: 4 bytes icon id, 4 bytes width, 4 bytes height (1 to MAX_ICON_SIZE each),
//            then width * height pixels of 4 bytes R, G, B, A, row by row from the top.
// LoadLibraryA opens such a file as a module; LoadImageA / LoadIconA take its icons by id and
// ExtractIconA by position.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace platform {

struct IconImage {
  uint32_t id = 0;
  int width = 16;
  int height = 16;
  std::vector<uint32_t> rgba;  // width * height pixels, 0xAABBGGRR as read little endian
};

constexpr int MAX_ICONS = 256;
constexpr int MAX_ICON_SIZE = 256;

bool writeIconLibrary(const std::string &path, const std::vector<IconImage> &icons);
// False for a missing file, one that is no regular file, or one that is not a complete icon
// library.
bool readIconLibrary(const std::string &path, std::vector<IconImage> *icons);
// The same from an open file, read to its end.
bool readIconLibrary(FILE *f, std::vector<IconImage> *icons);

}  // namespace platform

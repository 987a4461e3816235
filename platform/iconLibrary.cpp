// Reading and writing the icon library format.
#include "platform/iconLibrary.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/regularFile.h"

namespace platform {

namespace {

// Written at the start of every library, and compared byte for byte against the first eight bytes
// on reading, before anything else in the file is trusted.
const char MAGIC[8] = {'O', 'V', 'I', 'C', 'L', 0x1a, 0x01, 0x00};

// Appends `v` least significant byte first, so every number in the file is little endian whatever
// the machine's order.
void put32(std::vector<unsigned char> &out, uint32_t v) {
  for (int i = 0; i < 4; i++) out.push_back((unsigned char)(v >> (8 * i)));
}

// Reads one little-endian number; false on a short read, so a file cut off in the middle of a
// field is rejected.
bool get32(FILE *f, uint32_t *v) {
  unsigned char b[4];
  if (fread(b, 1, 4, f) != 4) return false;
  *v = b[0] | (b[1] << 8) | (b[2] << 16) | ((uint32_t)b[3] << 24);
  return true;
}

}  // namespace

// Builds the whole file in memory and opens the path only after every icon has passed the size
// checks, so a rejected icon leaves no file created or truncated.
bool writeIconLibrary(const std::string &path, const std::vector<IconImage> &icons) {
  if (icons.size() > (size_t)MAX_ICONS) return false;
  std::vector<unsigned char> out(MAGIC, MAGIC + sizeof MAGIC);
  put32(out, (uint32_t)icons.size());
  for (const IconImage &icon : icons) {
    if (icon.width < 1 || icon.height < 1 || icon.width > MAX_ICON_SIZE || icon.height > MAX_ICON_SIZE ||
        icon.rgba.size() != (size_t)icon.width * icon.height)
      return false;
    put32(out, icon.id);
    put32(out, (uint32_t)icon.width);
    put32(out, (uint32_t)icon.height);
    for (uint32_t pixel : icon.rgba) put32(out, pixel);
  }
  std::unique_ptr<FILE, int (*)(FILE *)> f(fopen(path.c_str(), "wb"), fclose);
  if (!f) return false;
  return fwrite(out.data(), 1, out.size(), f.get()) == out.size();
}

// The descriptor's `fclose` runs on every return path.
bool readIconLibrary(const std::string &path, std::vector<IconImage> *icons) {
  std::unique_ptr<FILE, int (*)(FILE *)> f(openRegularFile(path.c_str()), fclose);
  return f && readIconLibrary(f.get(), icons);
}

bool readIconLibrary(FILE *f, std::vector<IconImage> *icons) {
  char magic[8];
  uint32_t count;
  // A wrong magic or an icon count above MAX_ICONS fails before any pixel memory is reserved.
  if (fread(magic, 1, 8, f) != 8 || memcmp(magic, MAGIC, 8) != 0) return false;
  if (!get32(f, &count) || count > (uint32_t)MAX_ICONS) return false;
  std::vector<IconImage> list;
  for (uint32_t i = 0; i < count; i++) {
    IconImage icon;
    uint32_t w, h;
    if (!get32(f, &icon.id) || !get32(f, &w) || !get32(f, &h)) return false;
    if (w < 1 || h < 1 || w > (uint32_t)MAX_ICON_SIZE || h > (uint32_t)MAX_ICON_SIZE) return false;
    icon.width = (int)w;
    icon.height = (int)h;
    // Width and height are already limited to MAX_ICON_SIZE, so at most 256 * 256 pixels are
    // reserved per icon.
    icon.rgba.resize((size_t)w * h);
    for (uint32_t &pixel : icon.rgba)
      if (!get32(f, &pixel)) return false;
    list.push_back(std::move(icon));
  }
  // Any byte after the last icon makes the file invalid, so only an exact, complete library is
  // accepted.
  if (fgetc(f) != EOF) return false;
  // With a null `icons` the file is only checked; on any failure the caller's vector is left as it
  // was.
  if (icons) *icons = std::move(list);
  return true;
}

}  // namespace platform

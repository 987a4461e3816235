#include <algorithm>

#include "writers/ali/aliDefaultBlocks.h"
#include "writers/ali/aliFavourites.h"
#include "writers/ali/aliSystemData.h"

namespace {

constexpr size_t DB_COPY_LEAD = ALI_CHUNK_HEADER + FAVNAMES_TABLE;  // 736 from the chunk to the type-03 lead
constexpr size_t CLOSE_SEARCH_FROM = 998;  // a closing mark in front of this data offset is not seen
constexpr size_t WIDE_SLOTS_FLAG = 902;    // WriteALI: a byte other than 00 here means 36-byte slots
constexpr int WIDE_SLOT = 36;
constexpr int SLOT_SEARCH_FROM = 301;
constexpr uint8_t SLOT_END[6] = {0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF};

// Name slots of a copy that stands at image offset at: searched behind data offset 301 for the
// slot-end pattern (which may lie past the copy's end), else known by the copy's length.
void placeSlots(const AliModel &model, const AliLayout &layout, ImageView image, size_t at, SysBlock &copy) {
  const size_t length = copy.bytes.size();
  copy.slotWidth = layout.defaultBlock->slotWidth();
  if (model.wideSlotsBy902 && length > WIDE_SLOTS_FLAG && copy.bytes[WIDE_SLOTS_FLAG] != 0x00)
    copy.slotWidth = WIDE_SLOT;
  copy.slotOffset = layout.defaultBlock->slotOffset();
  if (!model.slotSearchEnd) return;
  const size_t slots = size_t(FAV_GROUPS) * copy.slotWidth;
  for (int s = SLOT_SEARCH_FROM; s <= model.slotSearchEnd; s++)
    if (image.matches(at + s + slots, SLOT_END, sizeof SLOT_END)) {
      copy.slotOffset = s;
      return;
    }
  for (const SlotsByLength &known : model.slotsByLength)
    if (size_t(known.length) == length) copy.slotOffset = known.slotOffset;
}

// A copy the writer can carry over: it fits a sector, ends with the closing mark, and its name
// slots lie in front of that mark.
bool usable(const SysBlock &copy) {
  const size_t length = copy.bytes.size();
  return length <= ALI_SECTOR &&
         length >= size_t(copy.slotOffset) + size_t(FAV_GROUPS) * copy.slotWidth + sizeof SYS_CLOSING_MARK &&
         std::equal(copy.bytes.end() - sizeof SYS_CLOSING_MARK, copy.bytes.end(), SYS_CLOSING_MARK);
}

SysBlock take(const AliModel &model, const AliLayout &layout, ImageView image, size_t at, size_t length) {
  SysBlock copy;
  copy.bytes.assign(image.p + at, image.p + at + length);
  placeSlots(model, layout, image, at, copy);
  copy.found = usable(copy);
  if (!copy.found) copy = SysBlock{};
  return copy;
}

// The type-03 table of the backup's defaultdb chunk, behind the type-01 table and the 608-byte
// type-02 table; its lead gives the length, which must stay inside the chunk.
SysBlock findDbCopy(const AliModel &model, const AliLayout &layout, ImageView image, const AliChunks &c) {
  const ImageView chunk{image.p, std::min(image.n, c.udbOffset)};
  uint32_t dbTableNext = 0, length = 0;
  if (!chunk.be24(c.ddbOffset + ALI_CHUNK_HEADER + LEAD_NEXT_AT, dbTableNext)) return {};
  const size_t lead = c.ddbOffset + DB_COPY_LEAD + dbTableNext;
  const size_t at = lead + ALI_TABLE_LEAD;
  if (!chunk.matches(at, SYS_START_MARK, sizeof SYS_START_MARK) || !chunk.be24(lead + LEAD_LENGTH_AT, length) ||
      !chunk.has(at, length))
    return {};
  return take(model, layout, image, at, length);
}

// The copy at the start of the flash's last sector: its length up to the first closing mark seen,
// then the last of the copies of that length that follow one another.
SysBlock findSectorCopy(const AliModel &model, const AliLayout &layout, ImageView image) {
  size_t at = layout.sectorCopyAt;
  if (!image.matches(at, SYS_START_MARK, sizeof SYS_START_MARK)) return {};
  size_t length = 0;
  for (size_t k = CLOSE_SEARCH_FROM; k + sizeof SYS_CLOSING_MARK <= ALI_SECTOR; k++)
    if (image.matches(at + k, SYS_CLOSING_MARK, sizeof SYS_CLOSING_MARK)) {
      length = k + sizeof SYS_CLOSING_MARK;
      break;
    }
  if (!length) return {};
  while (image.matches(at + length, SYS_START_MARK, sizeof SYS_START_MARK) && image.has(at + length, length))
    at += length;
  return take(model, layout, image, at, length);
}

}  // namespace

SysDataCopies findSystemData(const AliModel &model, bool bigImage, ImageView image, const AliChunks &chunks) {
  const AliLayout &layout = model.layout(bigImage);
  return {findDbCopy(model, layout, image, chunks), findSectorCopy(model, layout, image)};
}

#include "core/formatText.h"
#include "core/lang.h"
#include "writers/ali/aliChunks.h"

namespace {

bool isChunk(ImageView image, size_t at, const uint8_t (&id)[2]) { return image.matches(at, id, 2); }

// One link of the chain: the low three bytes of the chunk's nextOffset. A link of 0 stays put.
bool follow(ImageView image, size_t &p, int link, const LangStruct &lang, std::string &refusal) {
  uint32_t next = 0;
  image.be24(p + 9, next);
  if (!image.has(p + next, ALI_CHUNK_HEADER)) {
    refusal = formatText(lang.aliChainOut, link, p);
    return false;
  }
  p += next;
  return true;
}

}  // namespace

bool locateAliChunks(const AliModel &model, ImageView image, AliChunks &c, const LangStruct &lang,
                     std::string &refusal) {
  if (!image.has(0, ALI_CHUNK_HEADER)) {
    refusal = lang.aliTooShort;
    return false;
  }
  size_t p = 0;
  int link = 0;
  while (link < ALI_FIXED_LINKS)
    if (!follow(image, p, ++link, lang, refusal)) return false;
  for (int more = 0; more < model.extraLinks && !isChunk(image, p, DEFAULTDB_ID); more++)
    if (!follow(image, p, ++link, lang, refusal)) return false;
  if (!isChunk(image, p, DEFAULTDB_ID)) {
    refusal = formatText(lang.aliNoDefaultdb, p);
    return false;
  }
  c.ddbOffset = p;
  image.be24(p + 9, c.ddbRoom);
  c.udbOffset = p + c.ddbRoom;
  if (!image.has(c.udbOffset, ALI_CHUNK_HEADER)) {
    refusal = formatText(lang.aliUserdbOut, c.udbOffset);
    return false;
  }
  if (!isChunk(image, c.udbOffset, USERDB_ID)) {
    refusal = formatText(lang.aliNoUserdb, c.udbOffset);
    return false;
  }
  image.be24(c.udbOffset + 5, c.udbOldLength);
  image.be24(c.udbOffset + 9, c.udbNext);
  c.udbOldSectors = int(c.udbOldLength >> 16);
  if (c.udbOldSectors > model.userdbSectors) {
    refusal = formatText(lang.aliUserdbSectors, c.udbOldSectors, model.userdbSectors);
    return false;
  }
  // A length of another form would leave the new chunk ending elsewhere than the old one.
  if ((c.udbOldLength & 0xFFFF) != USERDB_LENGTH_REST) {
    refusal = formatText(lang.aliUserdbLength, unsigned(c.udbOldLength));
    return false;
  }
  const size_t span = ALI_CHUNK_HEADER + size_t(c.udbOldSectors) * ALI_SECTOR;
  if (!image.has(c.udbOffset, span)) {
    refusal = lang.aliUserdbPastEnd;
    return false;
  }
  // A following chunk keeps its place, so the link to it stays; one into the rebuilt chunk or out
  // of the image is not a chain this writer knows.
  if (c.udbNext != 0 && (c.udbNext < span || !image.has(c.udbOffset + c.udbNext, ALI_CHUNK_HEADER))) {
    refusal = lang.aliUserdbLink;
    return false;
  }
  return true;
}

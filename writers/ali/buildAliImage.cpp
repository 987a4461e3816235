#include "core/formatText.h"
#include "writers/ali/aliChunks.h"
#include "writers/ali/aliDatabase.h"
#include "writers/ali/aliDefaultBlocks.h"
#include "writers/ali/aliFavourites.h"
#include "writers/ali/aliImage.h"
#include "writers/ali/aliSystemData.h"
#include "writers/leftOutTransponders.h"

namespace {

constexpr char IMAGE_NAME[] = "image.abs";

// Behind the records of the type-01 table: FF up to the next multiple of 16, at least one byte.
uint32_t dbTableData(uint32_t ddbEnd) { return (ddbEnd / 16 + 1) * 16; }

}  // namespace

bool buildAliImage(const AliModel &model, const ListView &list, FileSet &out) {
  const std::vector<unsigned char> &backup = list.input();
  const bool bigImage = model.imageBytes == ALI_IMAGE_8MIB && backup.size() == ALI_IMAGE_8MIB;
  const AliLayout &layout = model.layout(bigImage);
  const ImageView image{backup.data(), backup.size()};
  std::string refusal;

  // Everything is checked before a byte of the new image is written.
  AliChunks chunks{};
  if (!locateAliChunks(model, image, chunks, list.lang(), refusal)) return out.refuse(refusal);
  const SysDataCopies copies = findSystemData(model, bigImage, image, chunks);
  AliDatabase db;
  if (!planAliDatabase(model, list, db, out)) return false;
  SysDataPlan sys;
  if (!planSystemData(model, bigImage, copies, readAliFtpLogin(*layout.defaultBlock), sys, list.lang(), refusal))
    return out.refuse(refusal);
  const uint32_t ddbLength = defaultdbLength(db.ddbEnd, sys.tableSize, layout.favGroupMax);
  const int lastRecordSector = chunks.udbOldSectors - model.sectorsBehindRecords(bigImage);
  if (16 + ddbLength > chunks.ddbRoom || db.udbEnd.sector > lastRecordSector)
    return out.refuse(list.lang().imageFullErr);
  const AliFavourites fav = planFavourites(model, layout, list, db, out);
  noteLeftOutTransponders(out, list, db.leftOutTps);
  if (db.leftOutFakes)
    out.note(formatText(list.lang().leftOutFakes, db.leftOutFakes));

  ByteImage img = ByteImage::fixedCopy(backup);
  img.seek(chunks.ddbOffset);

  // The defaultdb chunk: its four tables, then FF up to the userdb chunk.
  putDefaultdbHeader(img, model, ddbLength, chunks.ddbRoom, list.stamp());
  putTableLead(img, ALITBL_DB, dbTableData(db.ddbEnd), ALI_TABLE_LEAD + dbTableData(db.ddbEnd));
  const size_t marker = img.pos();
  putDefaultdbBody(img, model, db);
  img.fillTo(marker + dbTableData(db.ddbEnd), 0xFF);
  putFavNamesTable(img, model, fav.names);
  putSysTable(img, sys, fav.names);
  putDefaultdbFavTable(img, model, layout);
  img.fillTo(chunks.udbOffset, 0xFF);

  // The userdb chunk: the node table in sector 1, the records from sector 2 on, the free
  // sectors, the favourite sector and the system-data sector, ending where the old one ended.
  putUserdbHeader(img, model, chunks, list.stamp());
  const size_t sector1 = img.pos();
  putFirstSectorHeader(img);
  putUserdbNodes(img, db);
  img.fillTo(sector1 + ALI_SECTOR, 0xFF);
  putRecordSectorHeader(img, 2);
  putUserdbRecords(img, model, db, fav.mask);
  for (int k = db.udbEnd.sector + 1; k <= lastRecordSector; k++) putFreeSector(img);
  if (!putFavSector(img, model, layout, fav.members)) return false;
  putSysSector(img, sys, fav.names);

  if (img.failed() && img.fault() != ImageFault::NO_MEMORY)
    return out.refuse(formatText(list.lang().aliFieldFit, img.faultAt()));
  return out.add(IMAGE_NAME, std::move(img), {.announce = true, .progress = ByteProgress::EVERY_100_BYTES_LESS_ONE});
}

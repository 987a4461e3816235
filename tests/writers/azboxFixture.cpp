/*
 * Builds the AZbox files from whatever the global list tables hold, and gives tests helpers to
 * empty those tables and add example records. buildAzbox wraps the tables in a ListView with
 * English messages and plans the channel file's nodes for the generation. It then turns each
 * file's ByteImage into plain bytes, and it builds the terrestrial file only when terrestrialZone
 * finds a zone. A test first calls clearAzboxList or fills the sample, then adds records, then
 * calls buildAzbox, and last calls walkNodes on the channel bytes.
 */
#include "tests/writers/azboxFixture.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "core/codes.h"
#include "core/langTexts.h"
#include "tests/listRecords.h"
#include "tests/writers/azboxSample.h"
#include "tests/writers/readField.h"
#include "tests/writers/sampleList.h"
#include "writers/azbox/azboxNodes.h"

AzboxFolder buildAzbox(const AzboxGeneration &gen) {
  LangStruct lang = langEnglish;
  T_FnPARAM p = listRecords::globalParams();
  p.MsgLang = &lang;
  // p.MsgLang points at the local lang, so list must not be used after this call returns.
  const ListView list(p, BY_SAT_KEY, sampleStamp(), lang);
  AzboxFolder folder;
  ByteImage channel = buildChannelFile(list, gen, planNodes(list, gen));
  folder.channel = finishedBytes(channel);
  ByteImage satellite = buildSatelliteFile(list, gen);
  folder.satellite = finishedBytes(satellite);
  ByteImage antenna = buildAntennaFile(list);
  folder.antenna = finishedBytes(antenna);
  if (const SatelliteView *zone = terrestrialZone(list)) {
    ByteImage terrestrial = buildTerrestrialFile(list, gen, *zone);
    folder.terrestrial = finishedBytes(terrestrial);
    folder.hasTerrestrial = true;
  }
  return folder;
}

NodeWalk walkNodes(const AzboxGeneration &gen, std::span<const uint8_t> channelFile) {
  return gen.nodes == NODES_0A ? walkNodes0A(channelFile) : walkNodes09(channelFile);
}

uint32_t le(std::span<const uint8_t> b, size_t at, size_t size) { return uint32_t(readField(b, at, size, LE)); }
std::string text(std::span<const uint8_t> b, size_t at, size_t width) { return readText(b, at, width); }

void clearAzboxList() {
  clearList();
  bouIParam.count = natParam.count = catParam.count = 0;
  // The list type is reset as well, so a list type set by one test does not carry into the next.
  cfgParam.list = LIST_BOU_AS_CH;
}

T_dbSatItem &exampleSatellite(int satKey) {
  char name[16];
  snprintf(name, sizeof name, "Sat %d", satKey);
  return listRecords::addSat(isZoneId(satKey) ? SATTYPE_DTT : SATTYPE_SAT, satKey, satKey, name, "1.0E", 10);
}

T_dbTpItem &exampleTransponder(int satKey, const char *nid) {
  char tid[8];
  // The next place in tpDB becomes the stpId, its tid in four hex digits and part of the
  // frequency. For example, the third transponder gets stpId 3, tid "0003" and frequency 11003.
  const int stpId = tpDB.count + 1;
  snprintf(tid, sizeof tid, "%04X", stpId);
  return listRecords::addTp(satKey, satKey, stpId, 11000 + stpId, POL_H, 27500, FEC_3_4, MOD_DVBS_QPSK, nid, tid, 0);
}

T_dbChItem &exampleChannel(int satKey, int stpId, const char *sid) {
  // audio is static, so the address passed to addAzCh stays valid after this function returns.
  static const Audio audio{"0101", "eng", 0, 0};
  return addAzCh({satKey, satKey, stpId, 1, 1, 0, CH_TV, 0, "Example", sid, "0100", "0102", "0100", "0", &audio, 0,
                  0, 0, 0});
}

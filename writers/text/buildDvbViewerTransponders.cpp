// The transponder files in "Transponders": one per selected satellite ("0192.ini" after its
// position) and for the DVB-T zone ("DVBT_<location>.ini"), listing the list's transponders of its
// satellite id.
#include <cstdio>
#include <string>
#include <vector>

#include "core/codes.h"
#include "writers/codeTables.h"
#include "writers/appendPieces.h"
#include "writers/lineText.h"
#include "writers/text/dvbViewerFiles.h"

namespace {

constexpr const char *FEC_TEXT[] = {"0", "12", "23", "34", "56", "78", "89", "35", "45", "910"};
constexpr const char *POLARITY_TEXT[] = {"V", "H", "V", "H"};
// A code outside the table: horizontal, as "channels.csv" and "channels.dat" write it.
constexpr const char *POLARITY_UNKNOWN = POLARITY_TEXT[POL_H];
constexpr const char *MODULATION_TEXT[] = {"1", "1", "2"};
constexpr const char *BANDWIDTH_TEXT[] = {"8", "7", "6", "5"};
// What a local oscillator index outside loFreqMHz gives: the universal LNB a new satellite starts with.
constexpr int LO_UNKNOWN = 9750, HI_UNKNOWN = 10600;

std::vector<const TransponderView *> transpondersOf(const ListView &list, int satId) {
  std::vector<const TransponderView *> tps;
  for (const TransponderView &tp : list.transponders())
    if (tp.rec->satId == satId) tps.push_back(&tp);
  return tps;
}

void buildSatellite(ByteImage &out, const T_dbSatItem &s, const std::vector<const TransponderView *> &tps) {
  out.print("[SATTYPE]\r\n1=%04d\r\n2=%s (%s)\r\n", s.position, lineText(s.satName).c_str(),
            lineText(s.location).c_str());
  out.print("3=%d\r\n4=%d\r\n5=%d\r\n6=%d\r\n\r\n[DVB]\r\n0=%zu\r\n", diseqcCode(s),
            codeOf(loFreqMHz, s.frqLo, LO_UNKNOWN), codeOf(loFreqMHz, s.frqHi, HI_UNKNOWN), DVBVIEWER_HIGH_BAND_MHZ,
            tps.size());
  int line = 0;
  for (const TransponderView *tp : tps) {
    const T_dbTpItem &t = *tp->rec;
    appendPieces(out, ++line, "=", t.frequency, ",", codeOf(POLARITY_TEXT, t.polarity, POLARITY_UNKNOWN), ",", t.sr,
                 ",", codeOf(FEC_TEXT, t.fec, FEC_TEXT[FEC_AUTO]), ",",
                 codeOf(MODULATION_TEXT, t.modulation, MODULATION_TEXT[MOD_DVBS_QPSK]), ",|", lineText(t.tpName),
                 "\r\n");
  }
}

void buildZone(ByteImage &out, const T_dbSatItem &s, const std::vector<const TransponderView *> &tps) {
  out.print("[SATTYPE]\r\n1=%d\r\n2=%s (%s)\r\n\r\n[DVB]\r\n0=%zu\r\n", DVBVIEWER_DVBT_POSITION,
            lineText(s.satName).c_str(), lineText(s.location).c_str(), tps.size());
  int line = 0;
  for (const TransponderView *tp : tps)
    out.print("%d=%lld,%s|%s\r\n", ++line, static_cast<long long>(tp->rec->frequency * DTT_FREQUENCY_KHZ_SCALE),
              codeOf(BANDWIDTH_TEXT, tp->rec->bandwidth, BANDWIDTH_TEXT[BW_8MHZ]), lineText(tp->rec->tpName).c_str());
}

// The zone's file is named after server text, as the files write it: it stays one plain name
// inside the folder.
std::string zoneFileName(const char (&location)[sizeof(T_dbSatItem::location)]) {
  std::string name = lineText(location);
  for (size_t k = 0; k < name.size(); k++) {
    const char c = name[k];
    if (c == '/' || c == '\\' || c == ':' || (k == 0 && c == '.')) name[k] = '_';
  }
  return "DVBT_" + name + ".ini";
}

}  // namespace

bool buildDvbViewerTransponders(const ListView &list, FileSet &out) {
  // A selected satellite none of whose channels came into the list (list types 1 and 2) has no file.
  for (const SatelliteView *sat : list.selectedSatellites()) {
    const std::vector<const TransponderView *> tps = transpondersOf(list, sat->rec->satId);
    ByteImage file;
    std::string name;
    if (sat->isZone) {
      buildZone(file, *sat->rec, tps);
      name = zoneFileName(sat->rec->location);
    } else {
      buildSatellite(file, *sat->rec, tps);
      char number[16];
      snprintf(number, sizeof number, "%04d.ini", sat->rec->position);
      name = number;
    }
    if (!out.add(std::string(DVBVIEWER_TRANSPONDERS) + "/" + name, std::move(file), {.announce = true})) return false;
  }
  return true;
}

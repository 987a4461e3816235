/*
 * Turns every kept record into text: each list table from index 1 to its count, then the server's
 * satellites and transponders, then the counters, one line per record in that order. A Line writes
 * the table name and index when built, appends each streamed field, and writes the newline when
 * destroyed. Text fields stop at their first NUL inside the array, so bytes left past a string's
 * end never reach the text.
 */
#include "listText.h"

#include <cstring>
#include <sstream>

#include "core/listTables.h"

namespace {

// Fields behind a record's name, each a text up to its end or a number.
class Line {
 public:
  // The index goes right after the name, so "server sat 3" and "sat 3" stay on lines of their own.
  Line(std::ostringstream &out, const char *table, int index) : out_(out) { out_ << table << ' ' << index; }
  // A Line built as a temporary dies at the end of its full statement, after every chained field,
  // so each record ends in exactly one newline.
  ~Line() { out_ << '\n'; }
  template <size_t N>
  Line &operator<<(const char (&text)[N]) {
    // strnlen stops at a NUL or at N, so an unterminated array is still read only within its
    // bounds; a char[4] holding "ab", NUL, 'x' gives 'ab'.
    out_ << " '" << std::string(text, strnlen(text, N)) << '\'';
    return *this;
  }
  Line &operator<<(int n) {
    out_ << ' ' << n;
    return *this;
  }

 private:
  std::ostringstream &out_;
};

void satellites(std::ostringstream &out) {
  for (int i = 1; i <= recordsOf(satDB); ++i) {
    const T_dbSatItem &s = satDB.item[i];
    Line(out, "sat", i) << s.type << s.satKey << s.satId << s.name << s.satName << s.location << s.grpId << s.position
                        << s.lnb << s.frqLo << s.frqHi << s.frqUn << s.power << s.khz22 << s.volt12 << s.swMode
                        << s.sw10 << s.sw11 << s.swComb << s.diseqc << s.posId << s.skew << s.tpFeed << s.tpS2
                        << s.pc << s.rCfg << s.tCfg << s.catCfg;
  }
}

void transponders(std::ostringstream &out) {
  for (int i = 1; i <= recordsOf(tpDB); ++i) {
    const T_dbTpItem &t = tpDB.item[i];
    Line(out, "tp", i) << t.satKey << t.satId << t.stpId << t.grpId << t.tpName << t.frequency << t.polarity << t.sr
                       << t.fec << t.modulation << t.nid << t.tid << t.bandwidth << t.chNum << t.pilot;
  }
}

void channels(std::ostringstream &out) {
  for (int i = 1; i <= recordsOf(chDB); ++i) {
    const T_dbChItem &c = chDB.item[i];
    Line(out, "ch", i) << c.fake << c.satKey << c.satId << c.stpId << c.grpId << c.grpName << c.natId << c.catId
                       << c.chType << c.hd << c.d3 << c.chName << c.sid << c.vpid << c.pmtPid << c.pcrPid << c.txtPid
                       << c.subtitle << c.scrambled << c.locked << c.skip << c.dupdPid << c.dupdName << c.dupdSid
                       << c.updDate << c.audioCount << c.casCount;
    // Both the count and the slot size bound the loop: with a count of 9 and five slots, only
    // tracks 1 to 4 are written, and slot 0 never is.
    for (int a = 1; a <= c.audioCount && a < AUDIO_SLOTS; ++a)
      Line(out, " audio", a) << c.audio[a].apid << c.audio[a].langId << c.audio[a].langName << c.audio[a].dts
                             << c.audio[a].ac3;
    for (int a = 1; a <= c.casCount && a < CAS_SLOTS; ++a) Line(out, " cas", a) << c.casId[a];
  }
}

void favourites(std::ostringstream &out) {
  for (int i = 1; i <= recordsOf(favDB); ++i) Line(out, "fav", i) << favDB.item[i].favId << favDB.item[i].favName;
  for (int i = 1; i <= recordsOf(chFavDB); ++i) {
    const T_dbChFavItem &m = chFavDB.item[i];
    Line(out, "member", i) << m.satKey << m.satId << m.stpId << m.grpId << m.sid << m.chType << m.favId << m.chIdx;
  }
}

void server(std::ostringstream &out) {
  for (int i = 1; i <= recordsOf(AllSatDB); ++i) {
    const T_dbAllSatItem &s = AllSatDB.item[i];
    Line(out, "server sat", i) << s.satId << s.satName << s.location << s.position;
  }
  for (int i = 1; i <= recordsOf(AllTpDB); ++i) {
    const T_dbAllTpItem &t = AllTpDB.item[i];
    Line(out, "server tp", i) << t.satId << t.stpId << t.frequency << t.polarity << t.sr << t.fec << t.modulation
                              << t.nid << t.tid << t.bandwidth << t.pilot;
  }
}

}  // namespace

std::string listText() {
  std::ostringstream out;
  satellites(out);
  transponders(out);
  channels(out);
  favourites(out);
  server(out);
  const T_Report &r = Report;
  // The counters have no table, so their one line takes index 0.
  Line(out, "counters", 0) << r.satReal << r.satFake << r.tp << r.bou << r.tv << r.tvFake << r.tvFta << r.tvCod
                           << r.tvHd << r.tv3d << r.radio << r.radioFta << r.radioCod << r.favGrp << r.favCh;
  return out.str();
}

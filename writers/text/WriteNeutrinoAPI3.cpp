// The Neutrino list folder of the zapit interface, API version 3: the server's satellites, the
// services by satellite and transport stream, one bouquet per bouquet and satellite of the list
// and one user bouquet per favourite group.
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/codes.h"
#include "writers/codeTables.h"
#include "writers/runWriter.h"
#include "writers/text/enigmaFiles.h"
#include "writers/text/xmlText.h"

namespace {

constexpr const char SERVICES_XML[] = "services.xml", BOUQUETS_XML[] = "bouquets.xml",
                     UBOUQUETS_XML[] = "ubouquets.xml";
constexpr const char RECEIVER_FOLDER[] = "/var/tuxbox/config/zapit/";

constexpr int PROGRESS_SATELLITES = 35, PROGRESS_SERVICES = 20, PROGRESS_BOUQUETS = 20,
              PROGRESS_UBOUQUETS = 20;
constexpr FileOptions ANNOUNCED = {.announce = true};

// zapit's service type "t", written in decimal: 1 for TV, 19 (not the DVB code 0x19) for HD TV,
// 2 for radio.
constexpr int ZAPIT_TV = 1, ZAPIT_HD_TV = 19, ZAPIT_RADIO = 2;

int zapitServiceType(const T_dbChItem &ch) {
  if (ch.chType == CH_RADIO) return ZAPIT_RADIO;
  return ch.hd == 0 ? ZAPIT_TV : ZAPIT_HD_TV;
}

// zapit's FEC code by the list's FEC code (rows, FEC_AUTO to FEC_9_10 and 10) and modulation code
// (columns, MOD_DVBS_QPSK to MOD_DVBS2_8PSK and 3).
constexpr int ZAPIT_FEC[][4] = {
    {0, 0, 0, 0},    {1, 10, 19, 1}, {2, 11, 20, 2}, {3, 12, 21, 3}, {5, 13, 22, 4},  {7, 14, 23, 5},
    {0, 15, 24, 6},  {0, 16, 25, 7}, {0, 17, 26, 8}, {0, 18, 27, 9}, {0, 24, 33, 15},
};
constexpr int ZAPIT_FEC_AUTO = 0;

int zapitFec(int fec, int modulation) {
  if (fec < 0 || fec >= int(std::size(ZAPIT_FEC))) return ZAPIT_FEC_AUTO;
  return codeOf(ZAPIT_FEC[fec], modulation, ZAPIT_FEC_AUTO);
}

constexpr const char XML_HEAD[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
constexpr const char NO_AUDIO[] = "0000";

uint64_t pairKey(int a, int b) { return (uint64_t(uint32_t(a)) << 32) | uint32_t(b); }

// Each element is put together in a line of its own and added to the file in one piece: a large
// list holds some hundred thousand attributes.

// An attribute, with the blank before it. Every text goes through the escaping of names, ids
// too, so that a stray byte in a server field cannot break the file.
void attr(std::string &line, const char *name, const char *value) {
  line += ' ';
  line += name;
  line += "=\"";
  addXmlText(line, value);
  line += '"';
}

void attr(std::string &line, const char *name, long long value) {
  char digits[24];
  const char *end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  line += ' ';
  line += name;
  line += "=\"";
  line.append(digits, size_t(end - digits));
  line += '"';
}

const char *firstApid(const T_dbChItem &ch) { return ch.audioCount >= 1 ? ch.audio[1].apid : NO_AUDIO; }

void addService(ByteImage &out, std::string &line, const T_dbChItem &ch) {
  const bool radio = ch.chType == CH_RADIO;
  line = "\t\t\t<S";
  attr(line, "i", ch.sid);
  attr(line, "n", ch.chName);
  attr(line, "t", zapitServiceType(ch));
  if (!radio) attr(line, "v", ch.vpid);
  attr(line, "a", firstApid(ch));
  attr(line, "p", ch.pcrPid);
  if (!radio && strcmp(ch.txtPid, "0000") != 0) attr(line, "tx", ch.txtPid);
  attr(line, "s", ch.scrambled);
  line += "/>\n";
  out.add(line);
}

void addTransportStream(ByteImage &out, std::string &line, const TransponderView &tp,
                        const std::vector<const ChannelView *> &channels) {
  const T_dbTpItem &t = *tp.rec;
  line = "\t\t<TS";
  attr(line, "id", t.tid);
  attr(line, "on", t.nid);
  attr(line, "frq", tp.frequencyKHz);
  line += " inv=\"2\"";
  attr(line, "sr", tp.symbolRate);
  attr(line, "fec", zapitFec(t.fec, t.modulation));
  attr(line, "pol", codeOf(DVB_POLARIZATION, t.polarity, DVB_POLARIZATION[POL_V]));
  line += ">\n";
  out.add(line);
  // A service id stands once in a transport stream, however many channels carry it.
  std::unordered_set<std::string_view> written;
  for (const ChannelView *c : channels)
    if (written.insert(c->rec->sid).second) addService(out, line, *c->rec);
  out.add("\t\t</TS>\n");
}

void addSatelliteStart(ByteImage &out, std::string &line, const SatelliteView &s) {
  if (s.rec->type == SATTYPE_SAT) {
    line = "\t<sat name=\"";
    addXmlText(line, s.rec->name);
    line += ' ';
    addXmlText(line, s.rec->location);
    line += '"';
    attr(line, "position", s.position);
  } else {
    line = "\t<cable";
    attr(line, "name", s.rec->name);
    line += " position=\"0\"";
  }
  line += ">\n";
  out.add(line);
}

void buildServicesXml(ByteImage &out, const ListView &list) {
  std::unordered_map<int, std::vector<const TransponderView *>> tpsOfSat;
  for (const TransponderView &tp : list.transponders()) tpsOfSat[tp.rec->satKey].push_back(&tp);
  std::unordered_map<uint64_t, std::vector<const ChannelView *>> channelsOfTp;
  for (const ChannelView &c : list.channels())
    if (!c.rec->fake && c.resolved()) channelsOfTp[pairKey(c.rec->satKey, c.rec->stpId)].push_back(&c);
  static const std::vector<const ChannelView *> none;

  std::string line;
  out.add(XML_HEAD);
  out.add("<zapit api=\"3\">\n");
  for (const SatelliteView &s : list.satellites()) {
    addSatelliteStart(out, line, s);
    for (const TransponderView *tp : tpsOfSat[s.rec->satKey]) {
      auto channels = channelsOfTp.find(pairKey(tp->rec->satKey, tp->rec->stpId));
      addTransportStream(out, line, *tp, channels == channelsOfTp.end() ? none : channels->second);
    }
    out.add(s.rec->type == SATTYPE_SAT ? "\t</sat>\n" : "\t</cable>\n");
  }
  out.add("</zapit>\n");
}

void addBouquetStart(ByteImage &out, std::string &line, const char *name, const char *location) {
  line = "\t<Bouquet name=\"";
  addXmlText(line, name);
  if (location) {
    line += ' ';
    addXmlText(line, location);
  }
  line += "\" hidden=\"0\" locked=\"0\">\n";
  out.add(line);
}

void addBouquetChannel(ByteImage &out, std::string &line, const T_dbChItem &ch, const TransponderView &tp,
                       const SatelliteView &sat) {
  line = "\t\t<S";
  attr(line, "i", ch.sid);
  attr(line, "n", ch.chName);
  attr(line, "t", tp.rec->tid);
  attr(line, "on", tp.rec->nid);
  // The stored position, west not turned negative, and the frequency as the table holds it.
  attr(line, "s", sat.rec->position);
  attr(line, "frq", tp.rec->frequency);
  line += " />\n";
  out.add(line);
}

// One bouquet per run of channels of one bouquet on one satellite.
void buildBouquetsXml(ByteImage &out, const ListView &list) {
  std::string line;
  out.add(XML_HEAD);
  out.add("<zapit>\n");
  const T_dbChItem *prev = nullptr;
  for (const ChannelView &c : list.channels()) {
    const T_dbChItem &ch = *c.rec;
    if (ch.fake || !c.resolved()) continue;
    if (!prev || ch.grpId != prev->grpId || ch.satId != prev->satId) {
      if (prev) out.add("\t</Bouquet>\n");
      addBouquetStart(out, line, ch.grpName, c.sat->rec->location);
    }
    prev = &ch;
    addBouquetChannel(out, line, ch, *c.tp, *c.sat);
  }
  if (prev) out.add("\t</Bouquet>\n");
  out.add("</zapit>\n");
}

void buildUbouquetsXml(ByteImage &out, const ListView &list) {
  std::string line;
  out.add(XML_HEAD);
  out.add("<zapit>\n");
  for (const FavouriteGroupView &g : list.favouriteGroups()) {
    addBouquetStart(out, line, g.rec->favName, nullptr);
    for (const FavouriteView *f : g.members)
      if (f->resolved()) addBouquetChannel(out, line, *f->ch->rec, *f->tp, *f->sat);
    out.add("\t</Bouquet>\n");
  }
  out.add("</zapit>\n");
}

bool build(const ListView &list, FileSet &out) {
  struct Step {
    const char *name;
    void (*build)(ByteImage &, const ListView &);
    int progress;
  };
  static const Step steps[] = {
      {SATELLITES_XML, [](ByteImage &b, const ListView &l) { buildSatellitesXml(b, l, SATXML_NEUTRINO); },
       PROGRESS_SATELLITES},
      {SERVICES_XML, buildServicesXml, PROGRESS_SERVICES},
      {BOUQUETS_XML, buildBouquetsXml, PROGRESS_BOUQUETS},
      {UBOUQUETS_XML, buildUbouquetsXml, PROGRESS_UBOUQUETS},
  };
  for (const Step &step : steps) {
    ByteImage b;
    step.build(b, list);
    if (!out.add(step.name, std::move(b), ANNOUNCED)) return false;
    out.progress(step.progress);
  }
  return true;
}

const WriterForm form{.dtt = DTT_RULE_A,
                      .lookup = BY_SAT_ID,
                      .destination = Folder{.prefix = "KelvaroN3", .handOver = true, .receiverFolders = {RECEIVER_FOLDER}},
                      .files = {{SATELLITES_XML}, {SERVICES_XML}, {BOUQUETS_XML}, {UBOUQUETS_XML}},
                      .build = build};

}  // namespace

DWORD WriteNeutrinoAPI3(LPVOID fnData) { return runWriter(form, fnData); }
const WriterRegistration registration{FMT_NEUTRINO_API3, WriteNeutrinoAPI3, form,
                                      {.caption = "Neutrino+HD (API3)",
                                       .infoCaption = " Neutrino List Info ",
                                       .capacity = {"255", "?", "~10000", "~5000", "?", "?"},
                                       .place = {LEFT_FRAME, 4, 0, 4},
                                       .tooltip = "Coolstream ..."}};

// The Neutrino list folder of the zapit interface, API version 3: the server's satellites, the
// services by satellite and transport stream, one bouquet per bouquet and satellite of the list
// and one user bouquet per favourite group.
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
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

constexpr int SERVICE_TV = 1, SERVICE_HD = 19, SERVICE_RADIO = 2;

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

// An attribute, with the blank before it. Every text goes through the escaping of names, ids
// too, so that a stray byte in a server field cannot break the file.
void attr(ByteImage &out, const char *name, const char *value) {
  out.add(" ");
  out.add(name);
  out.add("=\"");
  addXmlText(out, value);
  out.add("\"");
}

// A number attribute, put together by hand: a large list holds some hundred thousand of them.
void attr(ByteImage &out, const char *name, long long value) {
  char digits[24];
  const char *end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.add(" ");
  out.add(name);
  out.add("=\"");
  out.add({digits, size_t(end - digits)});
  out.add("\"");
}

const char *firstApid(const T_dbChItem &ch) { return ch.audioCount >= 1 ? ch.audio[1].apid : NO_AUDIO; }

void addService(ByteImage &out, const T_dbChItem &ch) {
  const bool radio = ch.chType == CH_RADIO;
  out.add("\t\t\t<S");
  attr(out, "i", ch.sid);
  attr(out, "n", ch.chName);
  attr(out, "t", radio ? SERVICE_RADIO : ch.hd == 0 ? SERVICE_TV : SERVICE_HD);
  if (!radio) attr(out, "v", ch.vpid);
  attr(out, "a", firstApid(ch));
  attr(out, "p", ch.pcrPid);
  if (!radio && strcmp(ch.txtPid, "0000") != 0) attr(out, "tx", ch.txtPid);
  attr(out, "s", ch.scrambled);
  out.add("/>\n");
}

void addTransportStream(ByteImage &out, const TransponderView &tp, const std::vector<const ChannelView *> &channels) {
  const T_dbTpItem &t = *tp.rec;
  out.add("\t\t<TS");
  attr(out, "id", t.tid);
  attr(out, "on", t.nid);
  attr(out, "frq", tp.frequencyKHz);
  out.add(" inv=\"2\"");
  attr(out, "sr", tp.symbolRate);
  attr(out, "fec", zapitFec(t.fec, t.modulation));
  attr(out, "pol", codeOf(DVB_POLARIZATION, t.polarity, DVB_POLARIZATION[POL_V]));
  out.add(">\n");
  // A service id stands once in a transport stream, however many channels carry it.
  std::unordered_set<std::string> written;
  for (const ChannelView *c : channels)
    if (written.insert(c->rec->sid).second) addService(out, *c->rec);
  out.add("\t\t</TS>\n");
}

void buildServicesXml(ByteImage &out, const ListView &list) {
  std::unordered_map<int, std::vector<const TransponderView *>> tpsOfSat;
  for (const TransponderView &tp : list.transponders()) tpsOfSat[tp.rec->satKey].push_back(&tp);
  std::unordered_map<uint64_t, std::vector<const ChannelView *>> channelsOfTp;
  for (const ChannelView &c : list.channels())
    if (!c.rec->fake && c.resolved()) channelsOfTp[pairKey(c.rec->satKey, c.rec->stpId)].push_back(&c);
  static const std::vector<const ChannelView *> none;

  out.add(XML_HEAD);
  out.add("<zapit api=\"3\">\n");
  for (const SatelliteView &s : list.satellites()) {
    const bool sat = s.rec->type == SATTYPE_SAT;
    if (sat) {
      out.add("\t<sat name=\"");
      addXmlText(out, s.rec->name);
      out.add(" ");
      addXmlText(out, s.rec->location);
      out.add("\"");
      attr(out, "position", s.position);
    } else {
      out.add("\t<cable");
      attr(out, "name", s.rec->name);
      out.add(" position=\"0\"");
    }
    out.add(">\n");
    for (const TransponderView *tp : tpsOfSat[s.rec->satKey]) {
      auto channels = channelsOfTp.find(pairKey(tp->rec->satKey, tp->rec->stpId));
      addTransportStream(out, *tp, channels == channelsOfTp.end() ? none : channels->second);
    }
    out.add(sat ? "\t</sat>\n" : "\t</cable>\n");
  }
  out.add("</zapit>\n");
}

void addBouquetStart(ByteImage &out, const char *name, const char *location) {
  out.add("\t<Bouquet name=\"");
  addXmlText(out, name);
  if (location) {
    out.add(" ");
    addXmlText(out, location);
  }
  out.add("\" hidden=\"0\" locked=\"0\">\n");
}

void addBouquetChannel(ByteImage &out, const T_dbChItem &ch, const TransponderView &tp, const SatelliteView &sat) {
  out.add("\t\t<S");
  attr(out, "i", ch.sid);
  attr(out, "n", ch.chName);
  attr(out, "t", tp.rec->tid);
  attr(out, "on", tp.rec->nid);
  // The stored position, west not turned negative, and the frequency as the table holds it.
  attr(out, "s", sat.rec->position);
  attr(out, "frq", tp.rec->frequency);
  out.add(" />\n");
}

// One bouquet per run of channels of one bouquet on one satellite.
void buildBouquetsXml(ByteImage &out, const ListView &list) {
  out.add(XML_HEAD);
  out.add("<zapit>\n");
  const T_dbChItem *prev = nullptr;
  for (const ChannelView &c : list.channels()) {
    const T_dbChItem &ch = *c.rec;
    if (ch.fake || !c.resolved()) continue;
    if (!prev || ch.grpId != prev->grpId || ch.satId != prev->satId) {
      if (prev) out.add("\t</Bouquet>\n");
      addBouquetStart(out, ch.grpName, c.sat->rec->location);
    }
    prev = &ch;
    addBouquetChannel(out, ch, *c.tp, *c.sat);
  }
  if (prev) out.add("\t</Bouquet>\n");
  out.add("</zapit>\n");
}

void buildUbouquetsXml(ByteImage &out, const ListView &list) {
  out.add(XML_HEAD);
  out.add("<zapit>\n");
  for (const FavouriteGroupView &g : list.favouriteGroups()) {
    addBouquetStart(out, g.rec->favName, nullptr);
    for (const FavouriteView *f : g.members)
      if (f->resolved()) addBouquetChannel(out, *f->ch->rec, *f->tp, *f->sat);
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
const WriterRegistration registration{FMT_NEUTRINO_API3, WriteNeutrinoAPI3, form};

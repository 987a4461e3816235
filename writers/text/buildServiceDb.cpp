// The service database: "lamedb" (Enigma2) and "services" (Enigma1).
#include <cinttypes>
#include <cstring>

#include "core/codes.h"
#include "writers/codeTables.h"
#include "writers/appendPieces.h"
#include "writers/text/enigmaFiles.h"

namespace {

// Writes the service database in two sections, each ending in "end", followed by the shared
// closing line. The transponders section holds each transponder that has a satellite and channels:
// a zone transponder gets the generation's terrestrial format, and any other gets an "s" line. The
// services section holds each real, resolved channel as a key line, its name, and a line of flags,
// PIDs and provider.
void addTransponder(ByteImage &out, const EnigmaList &list, const TransponderView &tp) {
  const T_dbTpItem &t = *tp.rec;
  appendPieces(out, Hex{list.ns(tp), 8}, ":", Hex{tp.tsid, 4}, ":", Hex{tp.onid, 4}, "\n\t");
  if (tp.inZone) {
    out.print(list.gen.terrestrialLine, tp.frequencyHz, t.bandwidth);
    return;
  }
  PieceLine line(out);
  line.add("s ", ZeroPadded{tp.frequencyKHz, 8}, ":", ZeroPadded{tp.symbolRate, 8}, ":");
  const int polarization = codeOf(DVB_POLARIZATION, t.polarity, -1);
  if (polarization >= 0) line.add(polarization);
  // An FEC that knownFec rejects is written as code 15 instead of its own value.
  if (knownFec(t.fec))
    line.add(":", t.fec, ":");
  else
    line.add(":15:");
  line.add(tp.sat->position, ":2:0");
  // Plain DVB-S QPSK transponders get no extra fields. Otherwise a modulation code other than the
  // two DVB-S2 ones leaves the modulation field empty, and a pilot outside 0 to 2 leaves the pilot
  // field empty.
  if (t.modulation != MOD_DVBS_QPSK) {
    line.add(":1:");
    if (t.modulation == MOD_DVBS2_QPSK) line.add("1");
    if (t.modulation == MOD_DVBS2_8PSK) line.add("2");
    line.add(":0:");
    if (t.pilot >= 0 && t.pilot <= 2) line.add(t.pilot);
  }
  line.add("\n/\n");
}

void addService(ByteImage &out, const EnigmaList &list, const ChannelView &c) {
  const T_dbChItem &ch = *c.rec;
  const T_dbTpItem &t = *c.tp->rec;
  PieceLine line(out);
  line.add(leading(ch.sid, 4), ":", Hex{list.ns(*c.tp), 8, true}, ":", leading(t.tid, 4), ":", leading(t.nid, 4), ":",
           dvbServiceType(ch), ":", c.index, "\n", list.name(ch.chName), "\n");

  // The bits are 1 for a duplicated sid, 2 for skip, 4 for a duplicated PID and 8 for a duplicated
  // name; for example, skip plus a duplicated name gives 10.
  const unsigned flags = (ch.dupdSid ? 1 : 0) | (ch.skip ? 2 : 0) | (ch.dupdPid ? 4 : 0) | (ch.dupdName ? 8 : 0);
  if (flags) line.add("f:00", Hex{flags, 2, true}, ",");
  if (strcmp(ch.vpid, "0000") != 0) line.add("c:00", FieldText(ch.vpid).view(), ",");
  const T_dbAudio &a = ch.audio[1];
  // Only the first audio track is written. Its PID goes under c:01 when ac3 is 0, under c:04 when
  // ac3 is 1, and under neither for any other ac3 value.
  const bool audio = a.apid[0] != 0;
  if (audio && a.ac3 == 0) line.add("c:01", FieldText(a.apid).view(), ",");
  if (strcmp(ch.txtPid, "0000") != 0) line.add("c:02", FieldText(ch.txtPid).view(), ",");
  line.add("c:03", FieldText(ch.pcrPid).view(), ",");
  if (audio && a.ac3 == 1) line.add("c:04", FieldText(a.apid).view(), ",");
  line.add("p:", list.name(ch.grpName), "\n");
}

}  // namespace

void buildServiceDb(ByteImage &out, const EnigmaList &list) {
  const ListView &view = list.view;
  out.print("%s\ntransponders\n", list.gen.serviceDbHeader);
  for (const TransponderView &tp : view.transponders())
    if (tp.sat && tp.channels) addTransponder(out, list, tp);
  out.add("end\nservices\n");
  for (const ChannelView &c : view.channels())
    if (!c.rec->fake && c.resolved()) addService(out, list, c);
  out.add("end\n");
  addClosingLine(out, view);
}

// The service database: "lamedb" (Enigma2) and "services" (Enigma1).
#include <cinttypes>
#include <cstring>

#include "core/codes.h"
#include "writers/codeTables.h"
#include "writers/text/enigmaFiles.h"

namespace {

void addTransponder(ByteImage &out, const EnigmaList &list, const TransponderView &tp) {
  const T_dbTpItem &t = *tp.rec;
  out.print("%08x:%04x:%04x\n\t", list.ns(tp), tp.tsid, tp.onid);
  if (tp.inZone) {
    out.print(list.gen.terrestrialLine, tp.frequencyHz, t.bandwidth);
    return;
  }
  out.print("s %08" PRId64 ":%08" PRId64 ":", tp.frequencyKHz, tp.symbolRate);
  const int polarization = codeOf(DVB_POLARIZATION, t.polarity, -1);
  if (polarization >= 0) out.print("%d", polarization);
  if (knownFec(t.fec))
    out.print(":%d:", t.fec);
  else
    out.add(":15:");
  out.print("%d:2:0", tp.sat->position);
  if (t.modulation != MOD_DVBS_QPSK) {
    out.add(":1:");
    if (t.modulation == MOD_DVBS2_QPSK) out.add("1");
    if (t.modulation == MOD_DVBS2_8PSK) out.add("2");
    out.add(":0:");
    if (t.pilot >= 0 && t.pilot <= 2) out.print("%d", t.pilot);
  }
  out.add("\n/\n");
}

void addService(ByteImage &out, const EnigmaList &list, const ChannelView &c) {
  const T_dbChItem &ch = *c.rec;
  const T_dbTpItem &t = *c.tp->rec;
  out.print("%.4s:%08X:%.4s:%.4s:%d:%d\n%s\n", ch.sid, list.ns(*c.tp), t.tid, t.nid, dvbServiceType(ch), c.index,
            list.name(ch.chName).c_str());

  int flags = (ch.dupdSid ? 1 : 0) | (ch.skip ? 2 : 0) | (ch.dupdPid ? 4 : 0) | (ch.dupdName ? 8 : 0);
  if (flags) out.print("f:00%02X,", flags);
  if (strcmp(ch.vpid, "0000") != 0) out.print("c:00%s,", ch.vpid);
  const T_dbAudio &a = ch.audio[1];
  const bool audio = a.apid[0] != 0;
  if (audio && a.ac3 == 0) out.print("c:01%s,", a.apid);
  if (strcmp(ch.txtPid, "0000") != 0) out.print("c:02%s,", ch.txtPid);
  out.print("c:03%s,", ch.pcrPid);
  if (audio && a.ac3 == 1) out.print("c:04%s,", a.apid);
  out.print("p:%s\n", list.name(ch.grpName).c_str());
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

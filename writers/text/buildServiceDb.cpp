// The service database: "lamedb" (Enigma2) and "services" (Enigma1).
#include <cstdlib>
#include <cstring>
#include <unordered_set>

#include "core/codes.h"
#include "writers/text/enigmaFiles.h"

namespace {

const char *const polarizationDigit[] = {"1", "0", "3", "2"};  // by POL_V, POL_H, POL_R, POL_L

int hexValue(const char *text) { return static_cast<int>(strtol(text, nullptr, 16)); }

int signedPosition(int position) { return position <= 1799 ? position : position - 3600; }

void addTransponder(OutBuf &out, const T_EnigmaList &list, int tp) {
  const T_dbTpItem &t = list.tpDB->item[tp];
  out.print("%08x:%04x:%04x\n\t", list.tpNs[tp], hexValue(t.tid), hexValue(t.nid));
  if (list.zoneKey && t.satKey == list.zoneKey) {
    out.print("t %08d:%d:5:5:3:2:4:4:2:0\n/\n", t.frequency * 100000, t.bandwidth);
    return;
  }
  out.print("s %08d:%08d:", t.frequency * 1000, t.sr * 1000);
  if (t.polarity >= POL_V && t.polarity <= POL_L) out.add(polarizationDigit[t.polarity]);
  if (t.fec >= FEC_AUTO && t.fec <= FEC_9_10)
    out.print(":%d:", t.fec);
  else
    out.add(":15:");
  out.print("%d:2:0", signedPosition(list.satDB->item[list.tpSat[tp]].position));
  if (t.modulation != MOD_DVBS_QPSK) {
    out.add(":1:");
    if (t.modulation == MOD_DVBS2_QPSK) out.add("1");
    if (t.modulation == MOD_DVBS2_8PSK) out.add("2");
    out.add(":0:");
    if (t.pilot >= 0 && t.pilot <= 2) out.print("%d", t.pilot);
  }
  out.add("\n/\n");
}

void addService(OutBuf &out, const T_EnigmaList &list, int c) {
  const T_dbChItem &ch = list.chDB->item[c];
  const int tp = list.chTp[c];
  const T_dbTpItem &t = list.tpDB->item[tp];
  out.print("%.4s:%08X:%.4s:%.4s:%d:%d\n%s\n", ch.sid, list.tpNs[tp], t.tid, t.nid,
            serviceType(ch), c, ch.chName);

  int flags = (ch.dupdSid ? 1 : 0) | (ch.skip ? 2 : 0) | (ch.dupdPid ? 4 : 0) | (ch.dupdName ? 8 : 0);
  if (flags) out.print("f:00%02X,", flags);
  if (strcmp(ch.vpid, "0000") != 0) out.print("c:00%s,", ch.vpid);
  const T_dbAudio &a = ch.audio[1];
  const bool audio = a.apid[0] != 0;
  if (audio && a.ac3 == 0) out.print("c:01%s,", a.apid);
  if (strcmp(ch.txtPid, "0000") != 0) out.print("c:02%s,", ch.txtPid);
  out.print("c:03%s,", ch.pcrPid);
  if (audio && a.ac3 == 1) out.print("c:04%s,", a.apid);
  out.print("p:%s\n", ch.grpName);
}

}  // namespace

void buildServiceDb(OutBuf &out, const T_EnigmaList &list) {
  out.print("%s\ntransponders\n", list.form->serviceDbHeader);

  std::unordered_set<long long> used;
  for (int c = 1; c <= list.chDB->count; c++)
    used.insert(idPair(list.chDB->item[c].satId, list.chDB->item[c].stpId));
  for (int t = 1; t <= list.tpDB->count; t++) {
    const T_dbTpItem &tp = list.tpDB->item[t];
    if (list.tpSat[t] && used.count(idPair(tp.satId, tp.stpId)))
      addTransponder(out, list, t);
  }

  out.add("end\nservices\n");
  for (int c = 1; c <= list.chDB->count; c++)
    if (!list.chDB->item[c].fake && channelResolved(list, c)) addService(out, list, c);
  out.add("end\n");
  addClosingLine(out, list);
}

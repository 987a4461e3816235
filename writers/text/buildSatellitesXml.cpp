// "satellites.xml": every enabled satellite of the server with all its transponders.
#include <cstdlib>

#include "core/codes.h"
#include "writers/text/enigmaFiles.h"
#include "writers/text/xmlText.h"

namespace {

const int xmlPolarization[] = {1, 0, 3, 2};  // by POL_V, POL_H, POL_R, POL_L

int signedPosition(int position) { return position < 1800 ? position : position - 3600; }

int findSat(const T_dbAllSat &allSat, int satId) {
  for (int s = 1; s <= allSat.count; s++)
    if (allSat.item[s].satId == satId) return s;
  return 0;
}

void addSatStart(OutBuf &out, const char *name, const char *location, const char *flags, int position) {
  out.add("<sat name=\"");
  addXmlText(out, name);
  out.add(" ");
  addXmlText(out, location);
  out.print("\" flags=\"%s\" position=\"%d\">", flags, position);
}

}  // namespace

void buildSatellitesXml(OutBuf &out, const T_dbAllSat &allSat, const T_dbAllTp &allTp, SatXmlForm form,
                        const T_dbSatItem *zoneSat) {
  out.add("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<satellites>");
  bool open = false;
  int openSatId = 0;
  for (int t = 1; t <= allTp.count; t++) {
    const T_dbAllTpItem &tp = allTp.item[t];
    if (!open || tp.satId != openSatId) {
      const int s = findSat(allSat, tp.satId);
      // A transponder of a satellite the server did not send would land in the wrong element.
      if (!s) continue;
      out.add(open ? "\n\t</sat>\n\t" : "\n\t");
      addSatStart(out, allSat.item[s].satName, allSat.item[s].location, "1",
                  signedPosition(allSat.item[s].position));
      open = true;
      openSatId = tp.satId;
    }
    const int pol = tp.polarity >= POL_V && tp.polarity <= POL_L ? xmlPolarization[tp.polarity] : 0;
    const int system = tp.modulation == MOD_DVBS2_QPSK || tp.modulation == MOD_DVBS2_8PSK ? 1 : 0;
    const int modulation = tp.modulation == MOD_DVBS2_8PSK ? 2 : 1;
    out.print("\n\t\t<transponder frequency=\"%d\" symbol_rate=\"%d\" polarization=\"%d\" fec_inner=\"%d\" "
              "system=\"%d\" modulation=\"%d\"",
              tp.frequency * 1000, tp.sr * 1000, pol, tp.fec, system, modulation);
    if (form == SATXML_ENIGMA)
      out.print(" onid=\"%d\" tsid=\"%d\"", int(strtol(tp.nid, nullptr, 16)), int(strtol(tp.tid, nullptr, 16)));
    out.add("/>");
  }
  if (open) out.add("\n\t</sat>\n");
  if (form == SATXML_NEUTRINO && zoneSat) {
    out.add("\t");
    addSatStart(out, zoneSat->name, zoneSat->location, "0", 0);
    out.add("\n\t</sat>\n");
  }
  out.add("</satellites>\n");
}

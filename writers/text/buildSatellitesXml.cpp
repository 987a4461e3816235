// "satellites.xml": every enabled satellite of the server with all its transponders.
#include "core/codes.h"
#include "writers/codeTables.h"
#include "writers/appendPieces.h"
#include "writers/text/enigmaFiles.h"
#include "writers/text/xmlText.h"

namespace {

// Writes satellites.xml by walking the server's transponders in order. A sat element is opened
// whenever the satellite id changes and the previous one is closed, so transponders of one
// satellite that are not consecutive end up split across several elements. A transponder whose
// satellite the server did not send is skipped. Each transponder line gives frequency, symbol
// rate, polarization, FEC, and a system and modulation derived from the modulation code. Only the
// Enigma form adds onid and tsid. The Neutrino form then appends an empty element for the list's
// DVB-T zone.
void addSatStart(ByteImage &out, const char *name, const char *location, const char *flags, int position) {
  out.add("<sat name=\"");
  addXmlText(out, name);
  out.add(" ");
  addXmlText(out, location);
  out.print("\" flags=\"%s\" position=\"%d\">", flags, position);
}

}  // namespace

void buildSatellitesXml(ByteImage &out, const ListView &view, SatXmlForm form) {
  out.add("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<satellites>");
  const ServerSatelliteView *open = nullptr;
  for (const ServerTransponderView &tp : view.serverTransponders()) {
    const T_dbAllTpItem &t = *tp.rec;
    if (!open || t.satId != open->rec->satId) {
      // A transponder of a satellite the server did not send would land in the wrong element.
      if (!tp.sat) continue;
      out.add(open ? "\n\t</sat>\n\t" : "\n\t");
      addSatStart(out, tp.sat->rec->satName, tp.sat->rec->location, "1", tp.sat->position);
      open = tp.sat;
    }
    // system is 1 for any DVB-S2 code, and modulation is 2 only for DVB-S2 8PSK, otherwise 1.
    const int system = isDvbS2(t.modulation) ? 1 : 0;
    const int modulation = t.modulation == MOD_DVBS2_8PSK ? 2 : 1;
    PieceLine line(out);
    line.add("\n\t\t<transponder frequency=\"", tp.frequencyKHz, "\" symbol_rate=\"", tp.symbolRate,
             "\" polarization=\"", codeOf(DVB_POLARIZATION, t.polarity, 0), "\" fec_inner=\"", t.fec, "\" system=\"",
             system, "\" modulation=\"", modulation, "\"");
    if (form == SATXML_ENIGMA) line.add(" onid=\"", int(tp.onid), "\" tsid=\"", int(tp.tsid), "\"");
    line.add("/>");
  }
  if (open) out.add("\n\t</sat>\n");
  if (form == SATXML_NEUTRINO && view.zone()) {
    out.add("\t");
    addSatStart(out, view.zone()->rec->name, view.zone()->rec->location, "0", 0);
    out.add("\n\t</sat>\n");
  }
  out.add("</satellites>\n");
}

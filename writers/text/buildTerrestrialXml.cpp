// "terrestrial.xml": the transponders of the list's DVB-T zone.
#include "writers/text/enigmaFiles.h"
#include "writers/text/xmlText.h"

void buildTerrestrialXml(OutBuf &out, const T_dbSat &satDB, const T_dbTp &tpDB, int zoneKey) {
  out.add("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<locations>");
  int zone = 0;
  for (int s = 1; s <= satDB.count && !zone; s++)
    if (satDB.item[s].satKey == zoneKey) zone = s;
  bool open = false;
  for (int t = 1; t <= tpDB.count && zone; t++) {
    const T_dbTpItem &tp = tpDB.item[t];
    if (tp.satKey != zoneKey) continue;
    if (!open) {
      out.add("\n\t<terrestrial name=\"");
      addXmlText(out, satDB.item[zone].name);
      out.add(" ");
      addXmlText(out, satDB.item[zone].location);
      out.add("\" flags=\"5\">");
      open = true;
    }
    out.print("\n\t\t<transponder centre_frequency=\"%d\" bandwidth=\"%d\" constellation=\"3\"/>",
              tp.frequency * 100000, tp.bandwidth);
  }
  if (open) out.add("\n\t</terrestrial>\n");
  out.add("</locations>\n");
}

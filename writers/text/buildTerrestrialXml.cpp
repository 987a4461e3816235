// "terrestrial.xml": the transponders of the list's DVB-T zone.
#include <cinttypes>

#include "writers/text/enigmaFiles.h"
#include "writers/text/xmlText.h"

// Writes terrestrial.xml: one terrestrial element, opened at the first zone transponder and closed
// after the last, lists each zone transponder's centre frequency in Hz and its bandwidth code.
// Without a zone, or with no zone transponders, only the empty locations element is written.
void buildTerrestrialXml(ByteImage &out, const ListView &view) {
  out.add("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<locations>");
  const SatelliteView *zone = view.zone();
  bool open = false;
  for (const TransponderView &tp : view.transponders()) {
    if (!zone || !tp.inZone) continue;
    if (!open) {
      out.add("\n\t<terrestrial name=\"");
      addXmlText(out, zone->rec->name);
      out.add(" ");
      addXmlText(out, zone->rec->location);
      out.add("\" flags=\"5\">");
      open = true;
    }
    out.print("\n\t\t<transponder centre_frequency=\"%" PRId64 "\" bandwidth=\"%d\" constellation=\"3\"/>",
              tp.frequencyHz, tp.rec->bandwidth);
  }
  if (open) out.add("\n\t</terrestrial>\n");
  out.add("</locations>\n");
}

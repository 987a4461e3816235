// The userbouquet index of one kind: "bouquets.tv" / "bouquets.radio" (Enigma2),
// "userbouquets.tv.epl" / "userbouquets.radio.epl" (Enigma1).
#include "writers/text/enigmaFiles.h"

static const char E1_CONFIG_DIR[] = "/var/tuxbox/config/enigma/";

// Writes one #SERVICE entry per userbouquet file, numbered dbe00 up to files-1 in two digits. With
// files 0, only the #NAME line is written.
void buildBouquetIndex(ByteImage &out, const EnigmaList &list, bool radio, int files) {
  const char *kind = radio ? "radio" : "tv";
  out.print("#NAME Kelvaro - bouquets (%s)\n", radio ? "Radio" : "TV");
  for (int k = 0; k < files; k++) {
    // With configPathIndex set, each entry names its file by the full E1_CONFIG_DIR path.
    // Otherwise the third field is 2 for radio and 1 for TV.
    if (list.gen.configPathIndex)
      out.print("#SERVICE: 4097:7:0:dbe%02d:0:0:0:0:0:0:%suserbouquet.dbe%02d.%s\n#TYPE 16385\n"
                "%suserbouquet.dbe%02d.%s\n",
                k, E1_CONFIG_DIR, k, kind, E1_CONFIG_DIR, k, kind);
    else
      out.print("#SERVICE: 1:7:%d:0:0:0:0:0:0:0:userbouquet.dbe%02d.%s\n", radio ? 2 : 1, k, kind);
  }
}

// The files of an Enigma list folder, in the order the receiver transfer and the user see them
// appear, with the progress point after each step.
#include "core/codes.h"
#include "writers/text/enigmaFiles.h"

namespace {

constexpr int PROGRESS_SERVICES = 20, PROGRESS_PARENTAL = 25, PROGRESS_XML = 35, PROGRESS_FAVOURITES = 60,
              PROGRESS_BOUQUETS = 70, PROGRESS_TV_INDEX = 80, PROGRESS_RADIO_INDEX = 90;

bool putIndex(const T_EnigmaList &list, bool radio, int files, EnigmaSink &sink) {
  if (!files) return true;
  OutBuf out;
  buildBouquetIndex(out, list, radio, files);
  if (!sink.put(radio ? list.form->radioIndexName : list.form->tvIndexName, out, false)) return false;
  sink.progress(radio ? PROGRESS_RADIO_INDEX : PROGRESS_TV_INDEX);
  return true;
}

}  // namespace

bool buildEnigmaFolder(const T_EnigmaList &list, int contentSwitch, EnigmaSink &sink) {
  {
    OutBuf out;
    buildServiceDb(out, list);
    if (!sink.put(list.form->serviceDbName, out, true)) return false;
    sink.progress(PROGRESS_SERVICES);
  }
  {
    OutBuf out;
    buildParentalList(out, list);
    if (!sink.put(list.form->parentalName, out, true)) return false;
    sink.progress(PROGRESS_PARENTAL);
  }
  {
    OutBuf out;
    buildSatellitesXml(out, *list.AllSatDB, *list.AllTpDB, SATXML_ENIGMA, nullptr);
    if (!sink.put("satellites.xml", out, true)) return false;
    sink.progress(PROGRESS_XML);
  }
  {
    OutBuf out;
    buildTerrestrialXml(out, *list.satDB, *list.tpDB, list.zoneKey);
    if (list.zoneKey && !sink.put("terrestrial.xml", out, true)) return false;
    sink.progress(PROGRESS_XML);
  }
  T_UbCounters n;
  if (contentSwitch == CONTENT_FAV_BOU || contentSwitch == CONTENT_FAV) {
    if (!buildFavUserbouquets(list, n, sink)) return false;
    sink.progress(PROGRESS_FAVOURITES);
  }
  if (contentSwitch == CONTENT_FAV_BOU || contentSwitch == CONTENT_BOU) {
    if (!buildBouUserbouquets(list, n, sink)) return false;
    sink.progress(PROGRESS_BOUQUETS);
  }
  if (list.form->bouquetDb) {
    OutBuf out;
    buildE1Bouquets(out, list);
    if (!sink.put("bouquets", out, false)) return false;
  }
  return putIndex(list, false, n.tv, sink) && putIndex(list, true, n.radio, sink);
}

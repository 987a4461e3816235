// The files of an Enigma list folder, in the order the receiver transfer and the user see them
// appear, with the progress point after each step.
#include "core/codes.h"
#include "core/formatText.h"
#include "writers/text/enigmaFiles.h"

namespace {

// Writes an Enigma folder for either generation from one EnigmaList. Each file is built into its
// own ByteImage, handed to the FileSet and followed by a progress point, and the first file the
// set refuses ends the build with false. The favourite and bouquet userbouquet builders share one
// T_UbCounters, so the bouquet files are numbered after the favourite files. Those counts then
// decide whether each index file is written and how many entries it lists. The warning and the
// note come last, after every file has been added.
constexpr int PROGRESS_SERVICES = 20, PROGRESS_PARENTAL = 25, PROGRESS_XML = 35, PROGRESS_FAVOURITES = 60,
              PROGRESS_BOUQUETS = 70, PROGRESS_TV_INDEX = 80, PROGRESS_RADIO_INDEX = 90;
constexpr int CHANNEL_WARNING = 10000;
constexpr FileOptions ANNOUNCED = {.announce = true};

// An index is written only when at least one userbouquet of its kind was written. With files at 0,
// nothing is added and no progress point is reported.
bool addIndex(const EnigmaList &list, bool radio, int files, FileSet &out) {
  if (!files) return true;
  ByteImage b;
  buildBouquetIndex(b, list, radio, files);
  if (!out.add(radio ? list.gen.radioIndexName : list.gen.tvIndexName, std::move(b))) return false;
  out.progress(radio ? PROGRESS_RADIO_INDEX : PROGRESS_TV_INDEX);
  return true;
}

}  // namespace

bool buildEnigmaFolder(const ListView &view, const EnigmaGeneration &gen, FileSet &out) {
  const EnigmaList list(view, gen);
  {
    ByteImage b;
    buildServiceDb(b, list);
    if (!out.add(gen.serviceDbName, std::move(b), ANNOUNCED)) return false;
    out.progress(PROGRESS_SERVICES);
  }
  {
    ByteImage b;
    buildParentalList(b, list);
    if (!out.add(gen.parentalName, std::move(b), ANNOUNCED)) return false;
    out.progress(PROGRESS_PARENTAL);
  }
  {
    ByteImage b;
    buildSatellitesXml(b, view, SATXML_ENIGMA);
    if (!out.add(SATELLITES_XML, std::move(b), ANNOUNCED)) return false;
    out.progress(PROGRESS_XML);
  }
  if (view.zoneCount()) {
    ByteImage b;
    buildTerrestrialXml(b, view);
    if (!out.add(TERRESTRIAL_XML, std::move(b), ANNOUNCED)) return false;
  }
  // PROGRESS_XML is reported again whether or not terrestrial.xml was written, so a list without a
  // zone reaches the same point.
  out.progress(PROGRESS_XML);
  T_UbCounters n;
  // contentSwitch selects the generation's config member, e1Type or e2Type; its value decides
  // which of the favourite and bouquet userbouquets are built.
  const int content = view.cfg().*gen.contentSwitch;
  if (content == CONTENT_FAV_BOU || content == CONTENT_FAV) {
    if (!buildFavUserbouquets(list, n, out)) return false;
    out.progress(PROGRESS_FAVOURITES);
  }
  if (content == CONTENT_FAV_BOU || content == CONTENT_BOU) {
    if (!buildBouUserbouquets(list, n, out)) return false;
    out.progress(PROGRESS_BOUQUETS);
  }
  if (gen.bouquetDb) {
    ByteImage b;
    buildE1Bouquets(b, list);
    if (!out.add(E1_BOUQUETS, std::move(b))) return false;
  }
  if (!addIndex(list, false, n.tv, out) || !addIndex(list, true, n.radio, out)) return false;

  const T_Report &r = view.report();
  // The first count is widened to long long, so the sum of the three report counts cannot overflow
  // int before it is compared.
  if (gen.warn10000 && (long long)r.tv + r.tvFake + r.radio > CHANNEL_WARNING)
    out.warn({view.lang().over10000Ch, MB_ICONWARNING, Notice::NO_STATUS, Notice::BEFORE_SUCCESS});
  // leftOut counts userbouquets that had no file number left; the note tells the user how many
  // were left out.
  if (n.leftOut) {
    out.note(formatText(view.lang().leftOutUserbouquets, n.leftOut, USERBOUQUET_FILES - 1));
  }
  return true;
}

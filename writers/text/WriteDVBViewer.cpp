// The DVBViewer writer job: the list as the files of the PC program DVBViewer, with the script
// that installs them, in a list folder of their own.
#include <cstdio>

#include "core/codes.h"
#include "writers/runWriter.h"
#include "writers/unicableCheck.h"
#include "writers/text/dvbViewerFiles.h"

namespace {

constexpr const char CHANNELS_CSV[] = "channels.csv", CHANNELS_DAT[] = "channels.dat",
                     FAVOURITES_XML[] = "favourites.xml", INSTALL_BAT[] = "install.bat",
                     TRANSPONDER_FILES[] = "Transponders/*";

// The bar stands at 20, 40, 60 and 80 after the four files of the folder itself; the transponder
// files do not move it.
bool add(FileSet &out, const char *name, ByteImage image, int percent) {
  if (!out.add(name, std::move(image), {.announce = true})) return false;
  out.progress(percent);
  return true;
}

bool build(const ListView &list, FileSet &out) {
  ByteImage csv, dat, favourites, install;
  buildDvbViewerCsv(csv, list);
  if (!add(out, CHANNELS_CSV, std::move(csv), 20)) return false;
  buildDvbViewerDat(dat, list);
  if (!add(out, CHANNELS_DAT, std::move(dat), 40)) return false;
  buildDvbViewerFavourites(favourites, list);
  if (!add(out, FAVOURITES_XML, std::move(favourites), 60)) return false;
  out.folder(DVBVIEWER_TRANSPONDERS);
  if (!buildDvbViewerTransponders(list, out)) return false;
  buildDvbViewerInstall(install, list);
  return add(out, INSTALL_BAT, std::move(install), 80);
}

const WriterForm form{.checks = noUnicableLnb,  // DVBViewer has no set-up for a Unicable LNB
                      // A run within the same second stops at "Transponders" (its folder is
                      // there): the earlier run's installer and report stay beside the new files.
                      .destination = Folder{.prefix = "KVlistDVBViewer", .preClean = {CHANNELS_DAT, FAVOURITES_XML}},
                      .files = {{CHANNELS_CSV}, {CHANNELS_DAT}, {FAVOURITES_XML}, {TRANSPONDER_FILES}, {INSTALL_BAT}},
                      .build = build};

}  // namespace

DWORD WriteDVBViewer(LPVOID fnData) { return runWriter(form, fnData); }
const WriterRegistration registerDVBViewer{FMT_DVBVIEWER, WriteDVBViewer, form};

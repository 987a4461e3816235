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

// The four files of the folder itself move the bar by 20 points each, byte by byte, so that it
// stands near 80 before the end; the transponder files do not move it.
constexpr FileOptions MOVES_THE_BAR = {.announce = true, .progress = ByteProgress::SHARE_EVERY_100_BYTES, .share = 20};

bool build(const ListView &list, FileSet &out) {
  ByteImage csv, dat, favourites, install;
  buildDvbViewerCsv(csv, list);
  if (!out.add(CHANNELS_CSV, std::move(csv), MOVES_THE_BAR)) return false;
  buildDvbViewerDat(dat, list);
  if (!out.add(CHANNELS_DAT, std::move(dat), MOVES_THE_BAR)) return false;
  buildDvbViewerFavourites(favourites, list);
  if (!out.add(FAVOURITES_XML, std::move(favourites), MOVES_THE_BAR)) return false;
  out.folder(DVBVIEWER_TRANSPONDERS);
  if (!buildDvbViewerTransponders(list, out)) return false;
  buildDvbViewerInstall(install, list);
  return out.add(INSTALL_BAT, std::move(install), MOVES_THE_BAR);
}

const WriterForm form{.checks = noUnicableLnb,  // DVBViewer has no set-up for a Unicable LNB
                      .destination = Folder{.prefix = "KVlistDVBViewer"},
                      .files = {{CHANNELS_CSV}, {CHANNELS_DAT}, {FAVOURITES_XML}, {TRANSPONDER_FILES}, {INSTALL_BAT}},
                      .build = build};

}  // namespace

DWORD WriteDVBViewer(LPVOID fnData) { return runWriter(form, fnData); }
const WriterRegistration registerDVBViewer{FMT_DVBVIEWER, WriteDVBViewer, form,
                                           {.caption = "DVBViewer",
                                            .infoCaption = " DVBViewer List Info ",
                                            .capacity = {"?", "?", "?", "?", "?", "?"},
                                            .place = {RIGHT_FRAME, 4, 0, 3},
                                            .tooltip = "Hauppauge, Technotrend, Technisat, Twinhan ..."}};

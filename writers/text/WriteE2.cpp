// The Enigma2 writer job: the list as an Enigma2 settings folder.
#include "core/codes.h"
#include "writers/runWriter.h"
#include "writers/text/enigmaFiles.h"

namespace {

// The Enigma2 folder comes whole from the Enigma builder shared with Enigma1, which is told which
// variant to write.
bool build(const ListView &list, FileSet &out) { return buildEnigmaFolder(list, enigma2, out); }

// The Enigma form shared with Enigma1, made for enigma2.
const WriterForm form = enigmaForm(enigma2, build);

}  // namespace

DWORD WriteE2(LPVOID fnData) { return runWriter(form, fnData); }
// Registered under FMT_ENIGMA2, second place in the left frame.
const WriterRegistration registerE2{FMT_ENIGMA2, WriteE2, form,
                                    {.caption = "Enigma2",
                                     .infoCaption = " Enigma2 List Info ",
                                     .capacity = {"255", "?", "10000", "5000", "?", "?"},
                                     .place = {LEFT_FRAME, 2, 0}}};

// The Enigma1 writer job: the list as an Enigma1 settings folder.
#include "core/codes.h"
#include "writers/runWriter.h"
#include "writers/text/enigmaFiles.h"

namespace {

// The Enigma1 folder comes whole from the Enigma builder shared with Enigma2, which is told which
// variant to write.
bool build(const ListView &list, FileSet &out) { return buildEnigmaFolder(list, enigma1, out); }

// The Enigma form shared with Enigma2, made for enigma1.
const WriterForm form = enigmaForm(enigma1, build);

}  // namespace

DWORD WriteE1(LPVOID fnData) { return runWriter(form, fnData); }
// Registered under FMT_ENIGMA1, first place in the left frame.
const WriterRegistration registerE1{FMT_ENIGMA1, WriteE1, form,
                                    {.caption = "Enigma1",
                                     .infoCaption = " Enigma1 List Info ",
                                     .capacity = {"255", "?", "~10000", "~5000", "?", "?"},
                                     .place = {LEFT_FRAME, 1, 0}}};

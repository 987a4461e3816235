// The list tables as the Enigma builders see them, for one generation: the view of the global
// tables (fill them first) and the Enigma list over it.
#pragma once
#include "core/codes.h"
#include "core/fnParam.h"
#include "writers/text/enigmaFiles.h"

struct EnigmaSample {
  explicit EnigmaSample(const EnigmaGeneration &gen);
  T_FnPARAM params;
  ListView view;
  EnigmaList list;
};

// Every file of the generation's folder with the content switch set to content.
FileSet enigmaFolder(const EnigmaGeneration &gen, int content = CONTENT_FAV_BOU);

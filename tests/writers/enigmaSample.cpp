/*
 * Creates the Enigma view and list over the global tables for one generation, and builds that
 * generation's whole folder after setting its content switch.
 */
#include "tests/writers/enigmaSample.h"

#include <gtest/gtest.h>

#include "core/langTexts.h"
#include "tests/listRecords.h"
#include "tests/writers/sampleList.h"

namespace {
const LangStruct english = langEnglish;
}

EnigmaSample::EnigmaSample(const EnigmaGeneration &gen)
    : params(listRecords::globalParams()), view(params, BY_SAT_ID, sampleStamp(), english), list(view, gen) {}

FileSet enigmaFolder(const EnigmaGeneration &gen, int content) {
  cfgParam.*gen.contentSwitch = content;
  EnigmaSample sample(gen);
  FileSet files;
  EXPECT_TRUE(buildEnigmaFolder(sample.view, gen, files));
  return files;
}

// The sample list of the ".cha" files (tests/writers/chaReader.h reads a built one back).
#pragma once
#include <cstdint>
#include <vector>

#include "writers/fileSet.h"

// The binary sample (binarySample.h, Unicable included) with the included bouquets that name the
// providers, and every positioner slot within the file's field.
void fillChaSample();

// The bytes of the one file a ".cha" build made; empty (and a test failure) without one.
std::vector<uint8_t> chaBytes(const FileSet &files);

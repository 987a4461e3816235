// The list and the backups of the ALi image tests: the shared sample list with the dish set-ups,
// names and audio tracks the ALi records tabulate, the FTP login the factory blocks take from the
// settings, and a dump of an image's chunks for the golden files.
#pragma once
#include <span>
#include <string>
#include <vector>

#include "tests/writers/aliImageGen.h"
#include "writers/fileSet.h"

// The sample list; without the zone for the models that take none (its transponders, channels and
// favourite entry go with it).
void fillAliSample(bool zone);
// A list of sats satellites with tps transponders each and chs channels on each transponder,
// named at varying lengths; groups favourite groups of perGroup channels each, taken in list order.
void fillAliBigList(int sats, int tps, int chs, int groups = 0, int perGroup = 0);
// The settings the factory blocks read their FTP login from.
void setAliLoginSettings();

// The one image of an ALi build; empty when there is none.
Bytes imageOf(const FileSet &files);
// The stored LZMA-alone bytes decoded by Python's lzma module, the decoder of our own oracle; with
// unknownSize the header's size is replaced by "unknown", so only the end marker stops it. A
// failure comes back as a text beginning "python:".
std::string lzmaAloneDecode(const Bytes &stored, bool unknownSize);
// Lines of 16 bytes in hex, offsets from base; a run of equal lines shown once with its count.
std::string hexDump(std::span<const uint8_t> bytes, size_t base = 0);

// The sample list as the Enigma builders see it, and a sink that keeps the files in memory.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/fnParam.h"
#include "tests/listRecords.h"
#include "writers/text/enigmaFiles.h"

using listRecords::globalParams;

struct MemorySink : EnigmaSink {
  std::map<std::string, std::string> files;
  std::vector<std::string> order;
  std::vector<std::string> announced;  // the files that get the "Writing" word before them
  std::vector<int> progressPoints;
  bool put(const char *name, const OutBuf &content, bool announce) override {
    files[name] = std::string(content.data() ? content.data() : "", content.size());
    order.push_back(name);
    if (announce) announced.push_back(name);
    return true;
  }
  void progress(int percent) override { progressPoints.push_back(percent); }
};

// The sample list prepared for one Enigma generation, with or without its DVB-T zone.
T_EnigmaList sampleEnigmaList(const T_EnigmaForm &form, int zoneKey = 9001);

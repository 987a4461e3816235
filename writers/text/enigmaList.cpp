// What sets the two Enigma generations apart, the list as their files see it, and the form both
// writers share.
#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "core/codes.h"
#include "core/dravikFunc.h"
#include "writers/lineText.h"
#include "writers/text/enigmaFiles.h"

namespace {
constexpr const char *E1_RECEIVER_FOLDERS[] = {"/var/tuxbox/config/enigma/"};
constexpr const char *E2_RECEIVER_FOLDERS[] = {"/etc/enigma2/", "/var/usr/local/share/enigma2/defaults/"};
}  // namespace

// Both constant-initialised: the writers' forms copy them while the program starts.
constinit const EnigmaGeneration enigma1 = {
    .folderPrefix = "KelvaroE1",
    .serviceDbName = "services",
    .serviceDbHeader = "eDVB services /2/",
    // The Enigma1 loader reads frequency, code rates HP and LP, bandwidth, constellation, guard
    // interval, hierarchy, transmission mode, inversion, flags: the Enigma2 values in its order.
    .terrestrialLine = "t %08" PRId64 ":5:5:%d:3:4:4:2:2:0\n/\n",
    .parentalName = "services.locked",
    .parentalHeader = "Parentallocked Services\n",
    .servicePrefix = "#SERVICE: ",
    .descPrefix = "#DESCRIPTION: ",
    .tvIndexName = "userbouquets.tv.epl",
    .radioIndexName = "userbouquets.radio.epl",
    .configPathIndex = true,
    .bouquetDb = true,
    .warn10000 = true,
    .utf8Names = false,
    .contentSwitch = &T_cfgStruct::e1Type,
    .receiverFolders = E1_RECEIVER_FOLDERS,
};

constinit const EnigmaGeneration enigma2 = {
    .folderPrefix = "KelvaroE2",
    .serviceDbName = "lamedb",
    .serviceDbHeader = "eDVB services /4/",
    .terrestrialLine = "t %08" PRId64 ":%d:5:5:3:2:4:4:2:0\n/\n",
    .parentalName = "blacklist",
    .parentalHeader = "",
    .servicePrefix = "#SERVICE ",
    .descPrefix = "#DESCRIPTION ",
    .tvIndexName = "bouquets.tv",
    .radioIndexName = "bouquets.radio",
    .configPathIndex = false,
    .bouquetDb = false,
    .warn10000 = false,
    // Enigma2 and its tools read the names as UTF-8; the list tables hold Windows-1252.
    .utf8Names = true,
    .contentSwitch = &T_cfgStruct::e2Type,
    .receiverFolders = E2_RECEIVER_FOLDERS,
};

EnigmaList::EnigmaList(const ListView &view, const EnigmaGeneration &gen) : view(view), gen(gen) {
  ns_.assign(view.transponders().size() + 1, 0);
  for (const TransponderView &tp : view.transponders()) {
    if (!tp.sat) continue;
    const T_dbTpItem &t = *tp.rec;
    ns_[size_t(tp.index)] = tp.inZone ? DTT_NAMESPACE
                                      : static_cast<unsigned>(buildNamespace(t.nid, t.tid, tp.sat->rec->position,
                                                                             t.frequency, t.polarity));
  }
}

std::string EnigmaList::name(const char *text) const {
  std::string line = lineText(text);
  return gen.utf8Names ? utf8FromCp1252(line.c_str()) : line;
}

void addClosingLine(ByteImage &out, const ListView &view) {
  const struct tm &t = view.stamp();
  out.print("Produced with %s%s by Kelvaro Team - %04d-%02d-%02d %02d:%02d:%02d\n", view.cfg().appName,
            view.cfg().appVersion, t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
}

namespace {

// Transponders whose network and transport stream ids are both "0000" get "0001" for both, in
// the shared table: the receivers treat a zero pair as no transport stream.
bool repairTransponderIds(WriterSteps &steps) {
  T_dbTp &tpDB = *steps.params().tpDB;
  for (int t = 1; t <= tpDB.count; t++) {
    T_dbTpItem &tp = tpDB.item[t];
    if (strcmp(tp.tid, "0000") == 0 && strcmp(tp.nid, "0000") == 0) {
      snprintf(tp.tid, sizeof tp.tid, "0001");
      snprintf(tp.nid, sizeof tp.nid, "0001");
    }
  }
  return true;
}

}  // namespace

WriterForm enigmaForm(const EnigmaGeneration &gen, bool (*build)(const ListView &, FileSet &)) {
  std::vector<ListFile> files = {{gen.serviceDbName},  {gen.parentalName},   {SATELLITES_XML},
                                 {TERRESTRIAL_XML},    {gen.tvIndexName},    {gen.radioIndexName},
                                 {TV_USERBOUQUET, USERBOUQUET_FILES}, {RADIO_USERBOUQUET, USERBOUQUET_FILES}};
  if (gen.bouquetDb) files.push_back({E1_BOUQUETS});
  return {.dtt = DTT_RULE_A,
          .lookup = BY_SAT_ID,
          .destination = Folder{.prefix = gen.folderPrefix,
                                .handOver = true,
                                .receiverFolders = {gen.receiverFolders.begin(), gen.receiverFolders.end()}},
          .files = files,
          .prepare = repairTransponderIds,
          .build = build};
}

// The fuzz corpus of the file readers (binary files, overlong lines, missing end tags, huge
// counts) run as ordinary cases: each file reads without fault and leaves bounded tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cfgFileTestUtil.h"
#include "core/cfgFile.h"
#include "core/ovcFile.h"
#include "core/settings.h"
#include "tests/fuzz/readerChecks.h"

using namespace cfgtest;

namespace {

std::vector<std::string> corpus(const std::string &target) {
  std::vector<std::string> files;
  // Lists every entry in the named corpus directory, in the order directory_iterator gives, which
  // is unspecified. directory_iterator throws filesystem_error if the directory is missing.
  for (const auto &e :
       std::filesystem::directory_iterator(std::string(OV_SOURCE_DIR) + "/tests/fuzz/corpus/" + target))
    files.push_back(e.path().string());
  return files;
}

}  // namespace

TEST(CfgFileCorpus, EveryUserConfigurationReadsIntoBoundedTables) {
  for (const std::string &path : corpus("cfg_reader")) {
    // Fresh tables for each file keep what one file read out of the next file's check.
    auto t = newTables();
    FILE *f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr) << path;
    readUserCfg(f, &t->cfg, &t->sat, &t->dtt, &t->favE, &t->bouE);
    std::fclose(f);
    // readerChecks returns null for sound tables, or otherwise a text naming the fault, which is
    // printed with the path.
    const char *fault = readerChecks::userCfgFault(t->cfg, t->sat, t->dtt, t->favE, t->bouE);
    EXPECT_EQ(fault, nullptr) << path << ": " << fault;
    std::string text(CFG_TEXT_SIZE, '\0');
    // The text rebuilt from the tables must fit into CFG_TEXT_SIZE with at least one byte to
    // spare.
    EXPECT_LT(buildCfgText(text.data(), &t->cfg, &t->sat, &t->dtt, &t->favE, &t->bouE),
              CFG_TEXT_SIZE);
  }
}

TEST(CfgFileCorpus, EveryApplicationConfigurationReadsIntoBoundedTables) {
  for (const std::string &path : corpus("ovc_reader")) {
    auto t = newTables();
    auto all = std::make_unique<T_idxBou>();
    FILE *f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr) << path;
    readOvc(f, &t->cat, &t->fav, all.get(), &t->nat);
    std::fclose(f);
    const char *fault = readerChecks::ovcFault(t->cat, t->fav, *all, t->nat);
    EXPECT_EQ(fault, nullptr) << path << ": " << fault;
    // With the excluded table as newTables leaves it, the included table must take every bouquet
    // read.
    buildIncludedBouquets(*all, t->bouE, &t->bouI);
    EXPECT_EQ(t->bouI.count, all->count) << path;
  }
}

TEST(CfgFileCorpus, EverySettingsFileReadsWithoutFault) {
  TempDir dir;
  // The file is copied as Settings.ini into a temporary working directory, so setting() reads the
  // corpus file and no real settings file is touched.
  InDir in(dir.path());
  ClearedEnv env{"OV_DB_HOST", "OV_PLUGIN_SERVER_URL"};
  for (const std::string &path : corpus("settings_reader")) {
    std::filesystem::copy_file(path, "Settings.ini",
                               std::filesystem::copy_options::overwrite_existing);
    std::string host = setting("DB_HOST");
    // Whatever the file holds, the host value is at most 1024 bytes and fits on one line.
    EXPECT_LE(host.size(), 1024u) << path;
    EXPECT_EQ(host.find('\n'), std::string::npos) << path;
    std::string url;
    // The URL is checked only when the reader reports it as valid.
    if (settingSchemeAndHost("PLUGIN_SERVER_URL", url) == UrlSetting::Valid) {
      EXPECT_EQ(readerChecks::schemeAndHostFault(url), nullptr) << path;
    }
  }
}

TEST(CfgFileCorpus, HugeCountsKeepTheFirstRecordsUpToTheCapacity) {
  auto t = newTables();
  readText(readFile(std::string(OV_SOURCE_DIR) + "/tests/fuzz/corpus/cfg_reader/huge_counts.cfg"),
           [&](FILE *f) { readUserCfg(f, &t->cfg, &t->sat, &t->dtt, &t->favE, &t->bouE); });
  // Records start at index 1, so item[SAT_LIMIT] is the last one kept. An id of SAT_LIMIT - 1
  // there shows the file's first records were kept, counting ids from 0, and the rest were
  // dropped.
  EXPECT_EQ(t->sat.count, SAT_LIMIT);
  EXPECT_EQ(t->sat.item[SAT_LIMIT].satId, SAT_LIMIT - 1);
  EXPECT_EQ(t->bouE.count, BOU_LIMIT);
  // The excluded bouquets likewise keep the file's first record, id 0, in item[1].
  EXPECT_EQ(t->bouE.item[1].bouId, 0);
}

// The download's tables made ready before the first download: every page in memory afterwards,
// and nothing a download writes meanwhile, or wrote before, lost.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "core/listTables.h"
#include "tests/pagesInMemory.h"

namespace {

// What a download leaves in a record, different for every slot.
int mark(int slot) { return slot * 7 + 3; }

TEST(ReadyListTables, PagesComeReadyAndKeepWhatADownloadWrites) {
  if (!systemReadiesPages()) GTEST_SKIP() << "the system cannot make pages ready ahead";
  // Written before: a readying that zeroed the pages would lose it.
  std::strcpy(chDB.item[DBCH_SLOTS - 1].chName, "written before");
  tpDB.item[1].frequency = 11747;
  // Written meanwhile, as a download started before the readying ends.
  std::thread readying(readyListTables);
  for (int slot = 1; slot < DBCH_SLOTS - 1; slot++) chDB.item[slot].satKey = mark(slot);
  for (int slot = 1; slot < DBCHFAV_SLOTS; slot++) chFavDB.item[slot].chIdx = mark(slot);
  readying.join();

  EXPECT_TRUE(pagesInMemory(&chDB, sizeof chDB));
  EXPECT_TRUE(pagesInMemory(&chFavDB, sizeof chFavDB));
  EXPECT_TRUE(pagesInMemory(&tpDB, sizeof tpDB));
  EXPECT_STREQ(chDB.item[DBCH_SLOTS - 1].chName, "written before");
  EXPECT_EQ(tpDB.item[1].frequency, 11747);
  int lost = 0;
  for (int slot = 1; slot < DBCH_SLOTS - 1; slot++) lost += chDB.item[slot].satKey != mark(slot);
  for (int slot = 1; slot < DBCHFAV_SLOTS; slot++) lost += chFavDB.item[slot].chIdx != mark(slot);
  EXPECT_EQ(lost, 0);
}

}  // namespace

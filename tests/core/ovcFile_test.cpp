/*
 * Tests readOvc through a small holder, Ovc, that reads text into a set of tables with bouquets in
 * their own T_idxBou, and tests buildIncludedBouquets. The cases show the category and favourite
 * tables filled from index 0 and the bouquet and nation tables from index 1. They also show how
 * section tags, skipped lines, repeated reads and full tables are handled.
 */
#include "core/ovcFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cfgFileTestUtil.h"

using namespace cfgtest;

namespace {

struct Ovc {
  std::unique_ptr<Tables> t = newTables();
  std::unique_ptr<T_idxBou> all = std::make_unique<T_idxBou>();
  void read(const std::string &text) {
    readText(text, [&](FILE *f) { readOvc(f, &t->cat, &t->fav, all.get(), &t->nat); });
  }
};

}  // namespace

TEST(OvcFileReader, ReadsEachSectionWithItsIndexBase) {
  Ovc o;
  // The tag with blanks around it is read, the ';' and blank lines are skipped, a record without
  // its last '#' still counts, and the second [CAT] adds nothing.
  o.read(crlf("# Kelvaro Team\n# Ostravell Global Application Config\n\n"
              " [ CAT ] \n0#Unknown#\n4#Sport#\n[/CAT]\n\n"
              "[FAV]\n; skipped\n10#Calcio#\n11#Cinema#\n[/FAV]\n"
              "[BOU]\n5#Sky Italia#380#Italia#\n\n7#Rai#380#Italia\n[/BOU]\n"
              "[NAT]\n380#Italia#\n250#France#\n[/NAT]\n"
              "[CAT]\n9#Lost#\n[/CAT]\n"));
  ASSERT_EQ(o.t->cat.count, 2);
  EXPECT_EQ(o.t->cat.item[0].catId, 0);
  EXPECT_STREQ(o.t->cat.item[0].catName, "Unknown");
  EXPECT_STREQ(o.t->cat.item[1].catName, "Sport");
  ASSERT_EQ(o.t->fav.count, 2);
  EXPECT_EQ(o.t->fav.item[0].favId, 10);
  ASSERT_EQ(o.all->count, 2);
  EXPECT_EQ(o.all->item[1].bouId, 5);
  EXPECT_STREQ(o.all->item[2].natName, "Italia");
  ASSERT_EQ(o.t->nat.count, 2);
  EXPECT_EQ(o.t->nat.item[1].natId, 380);
  EXPECT_STREQ(o.t->nat.item[2].natName, "France");
}

TEST(OvcFileReader, ReadingTwiceGivesTheSameTablesAndKeepsIsNew) {
  Ovc o;
  o.t->fav.item[0].isNew = 1;
  std::string text = crlf("[CAT]\n0#Unknown#\n[/CAT]\n[FAV]\n10#Calcio#\n[/FAV]\n");
  o.read(text);
  // Reading again resets the counts rather than appending, and isNew, set before the first read,
  // is left as it was.
  o.read(text);
  EXPECT_EQ(o.t->cat.count, 1);
  EXPECT_EQ(o.t->fav.count, 1);
  EXPECT_EQ(o.t->fav.item[0].isNew, 1);
}

TEST(OvcFileReader, SectionWithoutEndTagRunsToTheEnd) {
  Ovc o;
  o.read(crlf("[BOU]\n1#A#1#N#\n2#B#1#N#\n[NAT]\n3#C#\n"));
  EXPECT_EQ(o.all->count, 4);  // "[NAT]" and what follows are bouquet lines
  EXPECT_EQ(o.t->nat.count, 0);
}

TEST(OvcFileReader, SkipsRecordsPastEachTablesCapacity) {
  std::string text = "[CAT]\n";
  for (int i = 0; i < 50; i++) text += std::to_string(i) + "#c#\n";
  text += "[/CAT]\n[FAV]\n";
  for (int i = 0; i < 60; i++) text += std::to_string(i) + "#f#\n";
  text += "[/FAV]\n[BOU]\n";
  for (int i = 1; i <= 600; i++) text += std::to_string(i) + "#b#1#n#\n";
  text += "[/BOU]\n[NAT]\n";
  for (int i = 1; i <= 300; i++) text += std::to_string(i) + "#n#\n";
  text += "[/NAT]\n";
  Ovc o;
  o.read(text);
  EXPECT_EQ(o.t->cat.count, CAT_SLOTS);
  // The first records are kept: slot CAT_SLOTS - 1 holds id CAT_SLOTS - 1.
  EXPECT_EQ(o.t->cat.item[CAT_SLOTS - 1].catId, CAT_SLOTS - 1);
  EXPECT_EQ(o.t->fav.count, FAV_SLOTS);
  EXPECT_EQ(o.all->count, BOU_LIMIT);
  EXPECT_EQ(o.t->nat.count, NAT_LIMIT);
  // Nation slots and ids both start at 1, so the last slot kept holds id NAT_LIMIT.
  EXPECT_EQ(o.t->nat.item[NAT_LIMIT].natId, NAT_LIMIT);
}

TEST(IncludedBouquets, AreTheFilesBouquetsThatAreNotExcluded) {
  struct Case {
    std::vector<int> all, excluded, included;
  };
  const Case cases[] = {
      {{5, 7, 9}, {7}, {5, 9}},
      {{5, 7}, {8}, {5, 7}},  // an exclusion the file does not know stays excluded only
      {{}, {5, 7}, {}},
      {{9, 5, 7}, {}, {9, 5, 7}},
  };
  for (const Case &c : cases) {
    auto all = std::make_unique<T_idxBou>(), excl = std::make_unique<T_idxBou>(),
         incl = std::make_unique<T_idxBou>();
    // Both tables are filled from index 1, as the bouquet reader fills them.
    for (int id : c.all) all->item[++all->count] = {id, "b", 1, "n"};
    for (int id : c.excluded) excl->item[++excl->count] = {id, "b", 1, "n"};
    // The result keeps the order of all, drops its excluded ids, and leaves the excluded table
    // unchanged.
    buildIncludedBouquets(*all, *excl, incl.get());
    std::vector<int> got;
    for (int i = 1; i <= incl->count; i++) got.push_back(incl->item[i].bouId);
    EXPECT_EQ(got, c.included);
    EXPECT_EQ(excl->count, static_cast<int>(c.excluded.size()));
  }
}

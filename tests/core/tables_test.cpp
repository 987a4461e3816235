/*
 * Checks that makeFakeChannel fills a channel item as a flagged placeholder: the bouquet name
 * wrapped in @ marks, fixed dummy pids, one undefined audio track, set skip and name-update flags,
 * and a fixed update date.
 */
#include <gtest/gtest.h>

#include "core/listTables.h"
#include "core/tables.h"

TEST(FakeChannel, CarriesTheBouquetAndTheDummyPids) {
  T_dbChItem ch{};
  makeFakeChannel(ch, 130, 7, 12, "Sky Italia", 3);
  EXPECT_EQ(ch.fake, 1);
  EXPECT_STREQ(ch.chName, "@ Sky Italia @");
  EXPECT_STREQ(ch.sid, "FFF3");
  EXPECT_STREQ(ch.vpid, "0200");
  EXPECT_STREQ(ch.txtPid, "0000");
  EXPECT_EQ(ch.audioCount, 1);
  EXPECT_STREQ(ch.audio[1].langName, "UDF");
  EXPECT_EQ(ch.audio[1].langId, 255);
  EXPECT_EQ(ch.skip, 1);
  EXPECT_EQ(ch.dupdName, 1);
  EXPECT_STREQ(ch.updDate, "2010-01-01 01:01:01");
}

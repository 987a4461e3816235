/*
 * Helpers for the group-list tests: they run a download job headless with its closing box
 * answered, move a test onto a database of its own, find list satellites, channels and groups in
 * the global tables, and check what a job left there. The lookups and checks walk satDB, tpDB,
 * chDB, chFavDB and AllTpDB from index 1 through count, so they only mean something after runList
 * has run a job. useOwnDatabase records its database in ownDb, and TearDown drops that database
 * before the base fixture tears down.
 */
#include "groupListFixture.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "core/lang.h"
#include "ownDatabase.h"
#include "platform/headlessHost.h"

// ownDb stays empty unless useOwnDatabase succeeded, so the shared seed database is never dropped
// here.
void GroupListTest::TearDown() {
  if (!ownDb.empty()) runAdminSql("DROP DATABASE IF EXISTS " + ownDb + ";\n");
  DbTest::TearDown();
}

int GroupListTest::runList(Job job) {
  // Clearing first makes status and box checks see only this job's output; the queued IDOK lets
  // the job's closing box return without a user.
  platform::headless().clear();
  platform::headless().answerMessageBox("", IDOK);
  return static_cast<int>(job(&p));
}

void GroupListTest::useOwnDatabase(const std::string &extraRows) {
  const ::testing::TestInfo *t = ::testing::UnitTest::GetInstance()->current_test_info();
  // Short enough for the connection setting: the suite and a digest of the test's name and of
  // this process, so that copies of the test run at once never drop each other's database.
  char digest[17];
  // The digest is 16 hex digits plus the terminator; snprintf cuts anything wider, so the name
  // stays within mySqlDB.
  std::snprintf(digest, sizeof digest, "%016zx", std::hash<std::string>{}(std::string(t->name()) + "/" + std::to_string(getpid())));
  std::string name = std::string("ovt_") + t->test_suite_name() + "_" + digest;
  std::string error = makeOwnDatabase(name, extraRows);
  // ownDb is set only once the database exists, so a failed make leaves TearDown nothing to drop.
  ASSERT_EQ(error, "");
  ownDb = name;
  std::snprintf(cfgParam.mySqlDB, sizeof cfgParam.mySqlDB, "%s", name.c_str());
  // The fixture's own connection is moved too, so later checks read the same rows the job reads.
  ASSERT_EQ(mysql_select_db(own, name.c_str()), 0) << mysql_error(own);
}

const T_dbSatItem *GroupListTest::listSat(int key) const {
  // Returns the first match; satDB counts from 1.
  for (int i = 1; i <= satDB.count; ++i)
    if (satDB.item[i].satKey == key) return &satDB.item[i];
  return nullptr;
}

std::vector<int> GroupListTest::channelsOf(int key) const {
  std::vector<int> out;
  // The indexes are 1-based, as chDB.item is read.
  for (int i = 1; i <= chDB.count; ++i)
    if (chDB.item[i].satKey == key) out.push_back(i);
  return out;
}

std::vector<int> GroupListTest::groupsOf(int satId) const {
  std::vector<int> out;
  for (int i = 1; i <= satDB.count; ++i)
    if (satDB.item[i].satId == satId) out.push_back(satDB.item[i].grpId);
  return out;
}

void GroupListTest::expectBareClientErrorWithoutAudio(Job job) {
  select({{130}});
  // Points the job at the copy without the audio table, named from OV_DB_NAME with _noaudio
  // appended.
  std::snprintf(cfgParam.mySqlDB, sizeof cfgParam.mySqlDB, "%s_noaudio", std::getenv("OV_DB_NAME"));
  EXPECT_EQ(runList(job), 1);
  EXPECT_EQ(status(0), MsgLang.errTitle);
  EXPECT_NE(status(1).find("ChannelAudio"), std::string::npos) << status(1);
  // rfind at position 0 checks that the text does not start with "select", i.e. the client's error
  // is told without a statement name in front.
  EXPECT_EQ(status(1).rfind("select", 0), std::string::npos) << status(1);
  EXPECT_FALSE(listReady());
}

void GroupListTest::expectKeysAndJoins() const {
  std::set<int> keys;
  for (int i = 1; i <= satDB.count; ++i) {
    const T_dbSatItem &s = satDB.item[i];
    // For example, satellite 130 in group 2 gives key 130002; a repeated key would fail the insert
    // below.
    EXPECT_EQ(s.satKey, s.satId * 1000 + s.grpId) << i;
    EXPECT_TRUE(keys.insert(s.satKey).second) << "two list satellites with key " << s.satKey;
  }
  std::set<std::pair<int, int>> tps;
  for (int i = 1; i <= tpDB.count; ++i) {
    const T_dbTpItem &t = tpDB.item[i];
    EXPECT_EQ(t.satKey, t.satId * 1000 + t.grpId) << i;
    EXPECT_TRUE(keys.count(t.satKey)) << "transponder " << i << " without its list satellite";
    EXPECT_TRUE(tps.insert({t.satKey, t.stpId}).second) << "transponder " << i << " twice";
  }
  for (int i = 1; i <= chDB.count; ++i) {
    const T_dbChItem &c = chDB.item[i];
    EXPECT_EQ(c.fake, 0) << i;
    EXPECT_EQ(c.satKey, c.satId * 1000 + c.grpId) << i;
    EXPECT_TRUE(tps.count({c.satKey, c.stpId})) << "channel " << i << " without its transponder";
  }
  for (int i = 1; i <= chFavDB.count; ++i) {
    const T_dbChFavItem &m = chFavDB.item[i];
    // chIdx is 0-based: 0 names chDB.item[1]. The ASSERTs stop before an out-of-range read.
    ASSERT_GE(m.chIdx, 0);
    ASSERT_LT(m.chIdx, chDB.count);
    const T_dbChItem &c = chDB.item[m.chIdx + 1];
    EXPECT_EQ(m.satKey, c.satKey) << i;
    EXPECT_EQ(m.satId, c.satId) << i;
    EXPECT_EQ(m.stpId, c.stpId) << i;
    EXPECT_EQ(m.grpId, c.grpId) << i;
    EXPECT_STREQ(m.sid, c.sid) << i;
  }
}

void GroupListTest::expectOutOfRangeRowsLeftOut() const {
  std::set<std::pair<int, int>> tps, allTps;
  for (int i = 1; i <= tpDB.count; ++i) tps.insert({tpDB.item[i].satId, tpDB.item[i].stpId});
  for (int i = 1; i <= AllTpDB.count; ++i) allTps.insert({AllTpDB.item[i].satId, AllTpDB.item[i].stpId});
  std::set<std::string> sids;
  for (int i = 1; i <= chDB.count; ++i) sids.insert(chDB.item[i].sid);
  // Transponders at the edge of each range stay in the list; those past it must be gone.
  for (auto [sat, stp] : {std::pair{194, 1}, {194, 4}, {200, 1}, {200, 91}}) EXPECT_TRUE(tps.count({sat, stp})) << sat << "/" << stp;
  for (auto [sat, stp] : {std::pair{194, 2}, {194, 3}, {200, 90}}) EXPECT_FALSE(tps.count({sat, stp})) << sat << "/" << stp;
  EXPECT_TRUE(allTps.count({194, 1}) && allTps.count({194, 4}));
  EXPECT_FALSE(allTps.count({194, 2}) || allTps.count({194, 3}));
  for (const char *sid : {"0001", "0004", "0091", "0C01"}) EXPECT_TRUE(sids.count(sid)) << sid;
  for (const char *sid : {"0002", "0003", "0090"}) EXPECT_FALSE(sids.count(sid)) << sid;
  // The warning lists transponders in the order the job met them, not by stp_id.
  EXPECT_EQ(status(0), MsgLang.warnTitle);
  EXPECT_EQ(status(1), "Transponders left out with their channels, a list cannot hold their values: "
                       "sat_id 194 stp_id 3 (symbol rate -1), sat_id 194 stp_id 2 (frequency 2147484), "
                       "sat_id 200 stp_id 90 (frequency 21475).");
  // Exactly one box, which carries the same names as the status.
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0].text.find("sat_id 200 stp_id 90"), std::string::npos);
  EXPECT_TRUE(listReady());
}

void GroupListTest::expectHostileIdsLeftOut(const std::set<std::string> &sids, const std::string &channels) const {
  std::set<int> tps, allTps;
  for (int i = 1; i <= tpDB.count; ++i)
    if (tpDB.item[i].satId == 193) tps.insert(tpDB.item[i].stpId);
  for (int i = 1; i <= AllTpDB.count; ++i)
    if (AllTpDB.item[i].satId == 193) allTps.insert(AllTpDB.item[i].stpId);
  // Of satellite 193, only stp_id 1 and 8 survive, in both the list and the full table.
  EXPECT_EQ(tps, (std::set<int>{1, 8}));
  EXPECT_EQ(allTps, (std::set<int>{1, 8}));
  std::set<std::string> listed;
  for (int i = 1; i <= chDB.count; ++i) {
    const T_dbChItem &c = chDB.item[i];
    if (c.satId != 193) continue;
    listed.insert(c.sid);
    // One track each: the second of 0001 has a PID above 1FFF; the track of "10000" is not 1000's.
    const std::map<std::string, std::string> track = {{"0001", "0111"}, {"1000", "0121"}, {"a8", "0811"}};
    ASSERT_EQ(c.audioCount, 1) << c.sid;
    EXPECT_EQ(c.audio[1].apid, track.at(c.sid)) << c.sid;
    EXPECT_EQ(c.casCount, 0) << c.sid;
  }
  EXPECT_EQ(listed, sids);
  for (int i = 1; i <= chFavDB.count; ++i)
    EXPECT_TRUE(chFavDB.item[i].satId != 193 || sids.count(chFavDB.item[i].sid)) << chFavDB.item[i].sid;
  EXPECT_EQ(status(0), MsgLang.warnTitle);
  EXPECT_EQ(status(1), "Transponders left out with their channels, a list cannot hold their values: "
                       "sat_id 193 stp_id 2 (tid NULL), sat_id 193 stp_id 3 (tid \"\"), sat_id 193 stp_id 4 (nid NULL), "
                       "sat_id 193 stp_id 5 (nid \"\"), sat_id 193 stp_id 6 (tid \"FFFFFFFF\"), and 1 more. " +
                           channels +
                           " Audio tracks left out, a list cannot hold their PID: sat_id 193 stp_id 1 (sid 0001 apid "
                           "\"FFFFFFFF\").");
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0].text.find(channels), std::string::npos) << boxes()[0].text;
  EXPECT_TRUE(listReady());
}

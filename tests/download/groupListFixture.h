// The download jobs of the list types "bouquets as satellites" and "favourites as satellites"
// against the test server: the seed data of the shared database, or a database of the test's own
// that adds tests/download/data/groupLists.sql.
#pragma once
#include <set>
#include <string>
#include <vector>

#include "dbFixture.h"
#include "platform/win.h"

class GroupListTest : public DbTest {
 protected:
  using Job = DWORD(WINAPI *)(LPVOID);
  void TearDown() override;

  // Runs JOB on this thread and answers its closing box.
  int runList(Job job);
  // Moves the job and the counting connection to a database made for this test alone, with the
  // rows of EXTRAROWS (a path below the repository) on top of the seed data.
  void useOwnDatabase(const std::string &extraRows = "tests/download/data/groupLists.sql");

  // The list satellite with KEY, or null.
  const T_dbSatItem *listSat(int key) const;
  // The chDB indexes of the channels of list satellite KEY.
  std::vector<int> channelsOf(int key) const;
  // The groups of the list satellites of satellite SATID, in list order.
  std::vector<int> groupsOf(int satId) const;
  // Every record of satDB, tpDB, chDB and chFavDB carries the key satellite id x 1000 + group id,
  // and every channel, transponder and membership reaches its list satellite.
  void expectKeysAndJoins() const;
  // JOB on satellite 130 of a copy of the database that lacks the audio table fails with the
  // client's own error text and leaves the list not ready.
  void expectBareClientErrorWithoutAudio(Job job);

  // After a download of satellite 194 and DVB-T zone 200 from tests/download/data/outOfRange.sql:
  // the transponders no list can hold are left out with their channels, the closing status names
  // them, those at the edge and the others are in the list, and the list is ready.
  void expectOutOfRangeRowsLeftOut() const;

  // After a download of satellite 193 from tests/download/data/hostileIds.sql: the transponders
  // with an id no list holds are left out with their channels, so are the channels with such a
  // service id, and the audio track with such a PID alone. SIDS are the channels of satellite 193
  // the list type keeps; CHANNELS the sentence that names those it left out.
  void expectHostileIdsLeftOut(const std::set<std::string> &sids, const std::string &channels) const;

  std::string ownDb;
};

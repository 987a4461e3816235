// Runs the download jobs against the test database server (scripts/services/db.sh, env OV_DB_*)
// on the test thread, with a main window, a status bar, the download bar, the counter labels and
// the "Generate File" button made through the platform layer, message boxes answered by the
// headless host, and a connection of its own for counting what the server holds.
#pragma once
#include <gtest/gtest.h>
#include <mysql.h>

#include <string>
#include <vector>

#include "core/fnParam.h"
#include "platform/host.h"

struct SatChoice {
  int satId;
  const char *rCfg = "111";    // radio, free, coded
  const char *tCfg = "11111";  // TV, free, coded, HD, 3D
  int tpFeed = 1, tpS2 = 1, pc = 1;
  int type = 0;
};

// Every satellite of the seed data, the DVB-T zone last.
extern const std::vector<SatChoice> SEED_SATS;

class DbTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The selection table holds exactly these records, enabled.
  void select(const std::vector<SatChoice> &sats);
  // Runs the job on this thread and answers its message box.
  int run();
  // Runs it without answering any box.
  int runJob();
  std::string status(int part) const;
  int progress() const;
  std::string label(HWND h) const;
  bool listReady() const;
  // The boxes the job showed.
  std::vector<platform::MessageBoxRequest> boxes() const;

  // One integer from the server, through our own connection.
  long long sqlInt(const std::string &sql);
  // "sat_id IN (...)" of the selected satellites.
  std::string satList(const char *column = "sat_id") const;
  // FROM and WHERE of the memberships of the selected satellites in enabled groups, one row per
  // channel record of the bouquet lists.
  std::string membershipRows() const;

  T_FnPARAM p{};
  MYSQL *own = nullptr;
  std::vector<int> selected;
};

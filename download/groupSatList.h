// What the two list types that make one list satellite per (satellite, group) pair share: the
// rows of the wide channel query become list satellites, transponders and channels; the audio
// and CA rows are gathered per selected satellite; the keys become satellite id x 1000 + group
// id at the end; the closing box names what was left out.
#pragma once
#include <string>

#include "download/downloadJob.h"
#include "download/listRecords.h"
#include "download/rowIndex.h"

// Columns that both wide channel queries hold at the same place after those of every channel
// query.
enum {
  W_MODULATION = COMMON_CHANNEL_COLUMNS, W_POSITION, W_TP_NAME, W_FREQUENCY, W_POLARITY, W_SR,
  W_FEC, W_NID, W_TID, W_PILOT, W_HD, W_D3, W_LOCATION, W_SAT_NAME, W_NAT_ID
};
// The columns whose place differs between the two queries.
struct WideColumns {
  int bouId, bandwidth, chNum;
};

// A list satellite's key is satellite id x GROUP_KEY_FACTOR + group id, so a group id must stay
// below the factor, or two lists would share one key.
constexpr int GROUP_KEY_FACTOR = 1000;
bool groupKeyFits(int satId, int grpId);

// The state of the channel pass: the pair of the last admitted row and the transponders made so
// far by (satellite, transponder, group).
struct GroupPass {
  bool init(DownloadJob &j);
  bool startsRun(int grpId, int satId) const { return !any || grpId != lastGrp || satId != lastSat; }

  bool any = false;
  int lastGrp = 0, lastSat = 0;
  RowIndex tps;
  bool keyRefused = false;
};

// The clauses of the wide query that follow the selection record E.
struct WideFilters {
  std::string feed, s2, hd, d3, category, type;
};
WideFilters wideFilters(const DownloadJob &j, const T_satItem &e);

// One row of the wide query of selection record E, through the limits and the free/coded choice;
// an admitted row opens a list satellite when it starts a new run, and adds its channel and, the
// first time, its transponder. A row that does not fit the tables, whose group would not give a
// key of its own, or that holds a value no list can, is refused and noted.
void admitWideRow(DownloadJob &j, GroupPass &pass, const T_satItem &e, MYSQL_ROW row,
                  const WideColumns &cols);

// The steps that differ between the two list types, added to the job's run.
struct GroupListType {
  // The wide query of every enabled selection record through admitWideRow.
  void (*readChannels)(DownloadJob &j, GroupPass &pass);
  // The memberships of the list satellites' channels.
  void (*readMemberships)(DownloadJob &j);
  // The closing box's sentence on channels left out for their group id (a format of the id limit).
  const char *(*keyRefusedText)(const LangStruct &lang);
};
// The whole job of such a list type on the T_FnPARAM block PARAM; the thread procedure's result.
DWORD runGroupListJob(LPVOID param, const GroupListType &type);

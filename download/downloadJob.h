// What the three download jobs share: the job state with its working tables, the list-capacity
// guard, and the steps that every list type runs alike.
#pragma once
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "download/dbServer.h"
#include "download/jobUi.h"
#include "download/leftOutRows.h"
#include "download/listRecords.h"
#include "download/rowIndex.h"
#include "download/statementRun.h"

struct T_audioRow {
  int satKey;
  int stpId;
  char sid[5];
  char apid[7];
  int refused;  // 0, or the 1-based place of its PID's refusal in T_workTables::apidRefusals
  int langId;
  char langName[8];
  int dts;
  int ac3;
};

struct T_casRow {
  int satKey;
  int stpId;
  char sid[8];
  int casId;
};

constexpr int AUDIO_ROW_SLOTS = 60000, CAS_ROW_SLOTS = 60000, FAV_ROW_SLOTS = 48;

// The rows gathered from the server before they are attached to the list; used 1-based.
struct T_workTables {
  T_audioRow audio[AUDIO_ROW_SLOTS];
  int audioCount;
  T_casRow cas[CAS_ROW_SLOTS];
  int casCount;
  T_dbFavItem fav[FAV_ROW_SLOTS];
  int favCount;
  // Why the audio rows whose PID no list holds are refused; named when they meet a channel.
  std::vector<Refusal> apidRefusals;
};

// What a download takes from the heap at its peak, with room to spare: the working tables above,
// the rows of one reply held whole, the indexes of the channels and transponders and the
// connector's buffers come to about 8 MiB for the largest list the tables take. The window's
// start makes this much ready, so that the first download does not wait for it page by page.
constexpr size_t DOWNLOAD_HEAP_BYTES = size_t(16) << 20;

// The working tables of a job, taken from the heap once the start's readying of it has ended, so
// that a download clicked as soon as the window came up does not take fresh pages beside what is
// still being made ready. Uninitialised; null when the memory is not there.
std::unique_ptr<T_workTables> newWorkTables();

// What did not fit: the list is cut at the capacity and the user is told which part.
enum ListCut : unsigned {
  CUT_SAT = 1u << 0, CUT_TP = 1u << 1, CUT_CH = 1u << 2, CUT_CHFAV = 1u << 3,
  CUT_AUDIO = 1u << 4, CUT_CAS = 1u << 5, CUT_FAV = 1u << 6, CUT_ALLSAT = 1u << 7,
  CUT_ALLTP = 1u << 8
};
// "" when nothing was cut, else a fixed sentence naming the full tables.
std::string listCutNotice(unsigned cut, const LangStruct &lang);
// "" when the list holds a channel, else a fixed sentence that says no channel matched.
std::string emptyListNotice(const T_Report &r, const LangStruct &lang);

struct DownloadJob {
  explicit DownloadJob(void *param) : p(static_cast<T_FnPARAM *>(param)), s(p) {}
  T_Widget *w() const { return p->Widget; }
  LangStruct *lang() const { return p->MsgLang; }
  const T_cfgStruct &cfg() const { return *p->cfgParam; }
  // The next free record of a 1-based table, counted; null (and noted) when the table is full.
  template <typename Table>
  auto *add(Table &t, unsigned what) {
    if (t.count >= static_cast<int>(std::size(t.item)) - 1) {
      cut |= what;
      return static_cast<decltype(&t.item[0])>(nullptr);
    }
    return &t.item[++t.count];
  }

  T_FnPARAM *p;
  DbSession s;
  // The job's statements after the version gate and its work between them.
  StatementRun run;
  std::unique_ptr<T_workTables> work;
  JobProgress prog;
  unsigned cut = 0;
  LeftOutRows leftOut;
  // The channel records by (satKey, stpId, sid), once the channel pass is over: audio tracks, CA
  // systems and memberships find their channels through it.
  RowIndex channels;
};

// Shows in the status bar that the memory is not there; false, for the step to return.
bool memoryMissing(DownloadJob &j);
// Step 1 in part: takes the working tables, greys the inputs, empties the list tables and the
// counters. False (the job has shown why) when the memory is not there.
bool startJob(DownloadJob &j);
// Connection and message row; false after a failure was shown.
bool connectJob(DownloadJob &j);
// The steps below add their statements and the work on their rows to j.run, which runs them.
// The loading state, then every enabled satellite and its transponders (AllSatDB, AllTpDB).
void readAllSatTp(DownloadJob &j, bool satStatus);
// After the channel pass and before the audio and CA rows: the channel index, and every channel
// emptied of tracks and CA systems (fake channels get their one placeholder track). Work between
// the statements, so the server goes on meanwhile.
void matchAsGathered(DownloadJob &j);
// Audio and CA rows of one satellite into the working tables, keyed by SATKEY, and onto their
// channels as each reply comes, while the server works on the next statement. With a non-zero
// share each row moves the bar by share / rows; with 0 the rows do not move it.
void gatherAudio(DownloadJob &j, int satKey, float share, const char *prefix);
void gatherCas(DownloadJob &j, int satKey, float share);
// The favourite groups the server offers, into the working table.
void readFavGroups(DownloadJob &j, const char *prefix);
// The groups that have members and are selected (or all in test mode) into favDB; labels.
void listFavGroups(DownloadJob &j);
// What the message row told into the configuration, usage counter, close, the closing status and
// box, inputs restored with the list ready. EXTRA, when not empty, follows what was cut and what
// was left out in the closing status and box; a list without any channel says so last.
int finishJob(DownloadJob &j, const std::string &extra = "");

// The memberships' status.
void startMemberships(DownloadJob &j);
// Which column of a membership row names the channel's group in the list.
enum MemberGroup { GROUP_BY_BOUQUET, GROUP_BY_FAVOURITE };
// The membership rows of satellite SATID; PREFIX as the job names the query. Each row gives a
// chFavDB record for every channel record with that satellite, transponder, group and sid. With
// a non-zero share each row moves the bar by share / rows; with 0 the rows do not move it.
void readSatMemberships(DownloadJob &j, int satId, MemberGroup group, float share, const char *prefix);

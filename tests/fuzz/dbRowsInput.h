// One input of the readers of database rows, shared by their fuzz target and the test that runs
// the kept corpus. The bytes become rows of COLUMNS columns, each NULL or a short text of any
// bytes, and column places for the record fillers; every row is read through the field readers,
// the channel and transponder fillers, and the admission of a wide channel row into the list
// tables. Afterwards no text may lack its end, no table may pass its capacity, no transponder or
// channel in the list may hold a value or an id the writers cannot write, and no channel may
// stand without its transponder. Returns nullptr or what is wrong.
//
// Layout of the bytes: a flags byte (bit 0: the rows belong to the DVB-T zone, bit 1: keep the
// parental lock, bits 2-3: a TV limit of 0 to 3), 17 column places (ChannelColumns, WideColumns,
// TpColumns), then the columns row after row: a length byte, 0xFF for NULL, else that length
// modulo MAX_TEXT of text bytes.
#pragma once
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/codes.h"
#include "core/dravikFunc.h"
#include "core/fnParam.h"
#include "core/lang.h"
#include "core/listTables.h"
#include "core/widgetTable.h"
#include "download/groupSatList.h"
#include "download/listRecords.h"

namespace dbRows {

constexpr int COLUMNS = 40;  // more than any query of the downloads returns
constexpr size_t MAX_TEXT = 24;
constexpr uint8_t NULL_COLUMN = 0xFF;
constexpr int MAX_ROWS = 256;
constexpr uint8_t DTT_ROWS = 1, KEEP_LOCK = 2;
constexpr int TV_LIMIT_SHIFT = 2, TV_LIMIT_MASK = 3;

class Bytes {
 public:
  Bytes(const uint8_t *data, size_t size) : p(data), n(size) {}
  bool empty() const { return n == 0; }
  uint8_t next() {
    if (n == 0) return 0;
    --n;
    return *p++;
  }
  int column() { return next() % COLUMNS; }

 private:
  const uint8_t *p;
  size_t n;
};

template <size_t N>
bool ended(const char (&field)[N]) {
  return std::memchr(field, '\0', N) != nullptr;
}

inline bool channelEnded(const T_dbChItem &c) {
  return ended(c.grpName) && ended(c.chName) && ended(c.sid) && ended(c.vpid) && ended(c.pmtPid) &&
         ended(c.pcrPid) && ended(c.txtPid) && ended(c.updDate);
}

// One to four hex digits.
template <size_t N>
bool hexId(const char (&field)[N]) {
  size_t n = strnlen(field, N);
  return n >= 1 && n <= 4 && std::strspn(field, "0123456789abcdefABCDEF") == n;
}

inline bool transponderFits(const T_dbTpItem &t, bool terrestrial) {
  int64_t scale = terrestrial ? 100000 : 1000;
  if (t.frequency < 0 || t.frequency * scale > INT32_MAX || !hexId(t.nid) || !hexId(t.tid)) return false;
  return terrestrial || (t.sr >= 0 && t.sr * int64_t{1000} <= INT32_MAX);
}

// The list tables and what a download job needs around them, made once.
struct Tables {
  T_dbSat satDB;
  T_dbTp tpDB;
  T_dbCh chDB;
  T_Report report;
  T_cfgStruct cfg;
  T_Widget widget;
  LangStruct lang;
  T_FnPARAM p;
  Tables() : satDB(), tpDB(), chDB(), report(), cfg(), widget(), lang(), p() {
    p.satDB = &satDB, p.tpDB = &tpDB, p.chDB = &chDB, p.Report = &report, p.cfgParam = &cfg;
    p.Widget = &widget, p.MsgLang = &lang;
  }
};

inline const char *fault(const uint8_t *data, size_t size) {
  static std::unique_ptr<Tables> t(new Tables);
  Bytes in(data, size);
  uint8_t flags = in.next();
  ChannelColumns chCols{in.column(), in.column(), in.column()};
  WideColumns wide{in.column(), in.column(), in.column()};
  TpColumns tp{in.column(), in.column(), in.column(), in.column(), in.column(), in.column(),
               in.column(), in.column(), in.column(), in.column(), in.column()};
  bool terrestrial = flags & DTT_ROWS;

  t->satDB.count = t->tpDB.count = t->chDB.count = 0;
  t->report = T_Report{};
  t->cfg.gPc = (flags & KEEP_LOCK) ? 1 : 0;
  t->cfg.maxCtv = (flags >> TV_LIMIT_SHIFT) & TV_LIMIT_MASK;
  T_satItem e{};
  e.type = terrestrial ? SATTYPE_DTT : SATTYPE_SAT;
  e.pc = 1;
  std::strcpy(e.rCfg, "111");
  std::strcpy(e.tCfg, "11111");
  DownloadJob j(&t->p);
  GroupPass pass;
  if (!pass.init(j)) return nullptr;

  for (int r = 0; r < MAX_ROWS && !in.empty(); r++) {
    std::vector<std::string> texts(COLUMNS);
    std::vector<char *> row(COLUMNS, nullptr);
    for (int c = 0; c < COLUMNS; c++) {
      uint8_t len = in.next();
      if (len == NULL_COLUMN) continue;
      for (size_t k = 0; k < len % MAX_TEXT; k++) texts[c].push_back(static_cast<char>(in.next()));
      row[c] = texts[c].data();
    }
    MYSQL_ROW fields = row.data();
    char text[8];
    char message[64];
    for (int c = 0; c < COLUMNS; c++) {
      fieldInt(fields, c);
      fieldText(text, fields, c);
      if (!ended(text)) return "a field text has no end";
    }
    fieldText(message, fields, 0);
    TranslateBackSlashn(message);
    if (!ended(message)) return "the server's message has no end";

    T_dbChItem channel{};
    fillChannel(channel, fields, chCols, true);
    T_dbAllTpItem serverTp{};
    fillTransponder(serverTp, fields, tp);
    T_dbTpItem listTp{};
    fillTransponder(listTp, fields, tp, tp.nid, tp.tid);
    if (!channelEnded(channel) || !ended(serverTp.nid) || !ended(serverTp.tid) || !ended(listTp.tpName) ||
        !ended(listTp.nid) || !ended(listTp.tid))
      return "a record text has no end";
    Refusal why;
    if (!tpValuesRefused(fields, tp, terrestrial, &why) && !transponderFits(listTp, terrestrial))
      return "a transponder the writers cannot hold was taken";

    admitWideRow(j, pass, e, fields, wide);
  }

  if (t->satDB.count >= DBSAT_SLOTS || t->tpDB.count >= DBTP_SLOTS || t->chDB.count >= DBCH_SLOTS)
    return "a list table past its capacity";
  for (int i = 1; i <= t->satDB.count; i++) {
    const T_dbSatItem &s = t->satDB.item[i];
    if (!ended(s.name) || !ended(s.satName) || !ended(s.location)) return "a satellite text has no end";
  }
  for (int i = 1; i <= t->tpDB.count; i++) {
    if (!transponderFits(t->tpDB.item[i], terrestrial)) return "a listed transponder the writers cannot hold";
    if (!ended(t->tpDB.item[i].tpName)) return "a transponder name has no end";
  }
  for (int i = 1; i <= t->chDB.count; i++) {
    const T_dbChItem &c = t->chDB.item[i];
    if (!channelEnded(c)) return "a channel text has no end";
    if (!hexId(c.sid)) return "a listed channel whose service id the writers cannot hold";
    bool hasTp = false;
    for (int k = 1; k <= t->tpDB.count && !hasTp; k++) {
      const T_dbTpItem &tpItem = t->tpDB.item[k];
      hasTp = tpItem.satId == c.satId && tpItem.stpId == c.stpId && tpItem.grpId == c.grpId;
    }
    if (!hasTp) return "a channel without its transponder";
  }
  return nullptr;
}

}  // namespace dbRows

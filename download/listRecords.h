// The list records every download job makes alike: a list satellite takes the dish set-up of the
// user's selection record, a channel and a transponder take the columns of their query, and an
// admitted channel counts in the report.
#pragma once
#include <mysql.h>

#include "core/listTables.h"
#include "core/tables.h"

// The selection record's list type, dish and switch set-up, transponder options and filters: all
// of it but the satellite id and the name.
void copySelection(T_dbSatItem &s, const T_satItem &e);

// Every channel query holds these columns at these places; the group is the bouquet or the
// favourite group of the list type.
enum {
  COL_SAT_ID, COL_STP_ID, COL_GRP_ID, COL_GRP_NAME, COL_CH_TYPE, COL_CH_NAME, COL_SID, COL_VPID,
  COL_PMT_PID, COL_PCR_PID, COL_TXT_PID, COL_SUBTITLE, COL_SCRAMBLED, COL_LOCKED, COL_SKIP,
  COL_DUPDPID, COL_DUPDNAME, COL_DUPDSID, COL_CAT_ID, COMMON_CHANNEL_COLUMNS
};
// The channel columns whose place differs between the queries.
struct ChannelColumns {
  int hd, d3, natId;
};
// The channel of ROW: keys, group, type, name, PIDs and flags; the parental lock only with
// KEEPLOCK. The fake mark, the bouquet id, the audio, the CA systems and the update date are
// left as they are.
void fillChannel(T_dbChItem &ch, MYSQL_ROW row, const ChannelColumns &cols, bool keepLock);

// Where a transponder query holds each field.
struct TpColumns {
  int satId, stpId, frequency, polarity, sr, fec, modulation, nid, tid, pilot, bandwidth;
};
void fillTransponder(T_dbAllTpItem &t, MYSQL_ROW row, const TpColumns &cols);
// The same fields, satKey = satId, the name at NAMECOL and the channel count at CHNUMCOL; the
// group is left as it is.
void fillTransponder(T_dbTpItem &t, MYSQL_ROW row, const TpColumns &cols, int nameCol, int chNumCol);

// The field of a transponder row that no list can hold, or null. The writers give a satellite's
// frequency in kHz and its symbol rate in symbols/s, a DVB-T frequency (held in 100 kHz) in Hz,
// each in a signed 32-bit field; a negative value or one that overflows it once scaled is
// refused with its row. TERRESTRIAL: the row belongs to the DVB-T zone, which has no symbol rate.
struct TpRefusal {
  const char *field;
  int value;
};
bool tpValuesRefused(MYSQL_ROW row, const TpColumns &cols, bool terrestrial, TpRefusal *why);

// True when the TV or radio limit of CFG takes no more channels of CHTYPE.
bool limitRefuses(const T_cfgStruct &cfg, const T_Report &rep, int chType);
// An admitted channel in the TV or radio counters of the report.
void countChannel(T_Report &r, const T_dbChItem &ch);

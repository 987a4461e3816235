// The list records every download job makes alike: a list satellite takes the dish set-up of the
// user's selection record, a channel and a transponder take the columns of their query, and an
// admitted channel counts in the report.
#pragma once
#include <mysql.h>

#include <string>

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

// Why a row is left out: the field no list can hold and its value as the server gave it.
struct Refusal {
  std::string field, value;
  std::string text() const { return field + " " + value; }
};

// The ids the files hold in 16 bits (service, network and transport stream ids) and the audio
// PIDs they hold in 13.
constexpr unsigned MAX_ID = 0xFFFF, MAX_AUDIO_PID = 0x1FFF;
// True when TEXT, a column value (null for NULL), is one to four hexadecimal digits of at most
// MAX: a NULL, an empty text, a text with any other character or a wider one is no id.
bool idFits(const char *text, unsigned max);
// The id in column COL of ROW, named FIELD, against idFits; when it does not fit, *WHY names it
// and the result is true.
bool idRefused(MYSQL_ROW row, int col, const char *field, unsigned max, Refusal *why);

// The field of a transponder row that no list can hold, or null. The writers give a satellite's
// frequency in kHz and its symbol rate in symbols/s, a DVB-T frequency (held in 100 kHz) in Hz,
// each in a signed 32-bit field; a negative value or one that overflows it once scaled is
// refused with its row, and so is a network or transport stream id that idFits refuses.
// TERRESTRIAL: the row belongs to the DVB-T zone, which has no symbol rate.
bool tpValuesRefused(MYSQL_ROW row, const TpColumns &cols, bool terrestrial, Refusal *why);

// True when the TV or radio limit of CFG takes no more channels of CHTYPE.
bool limitRefuses(const T_cfgStruct &cfg, const T_Report &rep, int chType);
// An admitted channel in the TV or radio counters of the report.
void countChannel(T_Report &r, const T_dbChItem &ch);

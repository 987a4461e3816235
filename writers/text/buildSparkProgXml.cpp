// "tv_prog.xml" and "radio_prog.xml": each programme with its tuning keys, PIDs, first audio
// track and conditional-access systems.
#include <string>

#include "core/codes.h"
#include "writers/codeTables.h"
#include "writers/appendPieces.h"
#include "writers/text/sparkFiles.h"
#include "writers/text/xmlText.h"

namespace {

// The audio language of the server's language ids 0 to 23.
constexpr const char *LANGUAGE[] = {"eng", "fra", "swe", "fin", "hun", "cze", "ger", "por", "spa", "ita", "dan", "rus",
                                    "ara", "bul", "cat", "dut", "egy", "gre", "est", "nor", "pol", "rum", "tur", "chi"};
constexpr const char UNKNOWN[] = "NULL";
// The CA system of the server's CA codes 0 to 14; null where the receiver has none.
constexpr const char *CA_SYSTEM[] = {"0x0500", "0x0100", "0x0600", "0x1800", "0x1800", nullptr, "0x1700", "0x0b00",
                                     "0x0d00", "0x0900", "0x0e00", nullptr,  nullptr,  nullptr, "0x2600"};
constexpr int LAST_CA_CODE = 14;
constexpr unsigned RADIO_VIDEO_PID = 8191;

// What the first track gives; a channel without tracks has none to give.
struct FirstTrack {
  unsigned pid = 0;
  const char *lang = UNKNOWN;
  const char *type = "MPEG1 LAYER II";
};

FirstTrack firstTrack(const ChannelView &ch) {
  FirstTrack t;
  if (ch.rec->audioCount < 1) return t;
  const T_dbAudio &a = ch.rec->audio[1];
  t.pid = ch.apid(1);
  t.lang = codeOf(LANGUAGE, a.langId, UNKNOWN);
  if (a.ac3 == 1)
    t.type = "AC3";
  else if (a.dts == 1)
    t.type = "DTS";
  return t;
}

// Comma-joined by the entry's place; a code outside the table's range replaces the text so far.
std::string caText(const T_dbChItem &ch) {
  std::string text;
  for (int k = 1; k <= ch.casCount && k < CAS_SLOTS; k++) {
    const int code = ch.casId[k];
    if (code < 0 || code > LAST_CA_CODE) {
      text = UNKNOWN;
      continue;
    }
    if (!CA_SYSTEM[code]) continue;
    if (k > 1) text += ",";
    text += CA_SYSTEM[code];
  }
  return text;
}

void addProgramme(ByteImage &out, const ChannelView &ch) {
  const T_dbChItem &c = *ch.rec;
  const bool tv = c.chType == CH_TV, zone = ch.sat->isZone;
  const FirstTrack audio = firstTrack(ch);
  // The transponder's system decides the video type, whatever the channel's own HD flag says.
  const char *video = !tv ? "NULL" : isDvbS2(ch.tp->rec->modulation) ? "H264" : "MPEG2_VIDEO";
  PieceLine prog(out);
  prog.add("\n<prog sat_key=\"", zone ? SPARK_ZONE_SAT_KEY : ch.sat->index, "\" tp_key=\"", ch.tp->index,
           "\" service_key=\"", ch.index, "\" tuner_type_idex=\"0\" sat_type=\"", zone ? "T" : "S2", "\"");
  prog.add("\nservice_id=\"", ch.sid, "\" pmt_pid=\"", ch.pmtPid, "\" video_pid=\"", tv ? ch.vpid : RADIO_VIDEO_PID,
           "\" audio_pid=\"", audio.pid, "\"");
  prog.add("\npcr_pid=\"", ch.pcrPid, "\" block=\"", c.locked, "\" bskip=\"", c.skip, "\" audio_lang=\"", audio.lang, "\"");
  prog.add("\naudio_type=\"", audio.type, "\" video_type=\"", video, "\" provider=\"", xmlText(c.grpName), "\"");
  prog.add("\nencrypt=\"", caText(c), "\" hd=\"", c.hd, "\" name=\"", xmlText(c.chName), "\" />");
}

}  // namespace

void buildSparkProgXml(ByteImage &out, const ListView &list, int chType) {
  out.add("<?xml version=\"1.0\"?><programs progdb_version=\"1.0.0\">");
  for (const ChannelView &ch : list.channels())
    if (ch.rec->chType == chType && ch.resolved()) addProgramme(out, ch);
  out.add("\n</programs>");
}

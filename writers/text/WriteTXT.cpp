// The plain-text export of the "-exportTXT" mode: the channels, the favourite entries and the
// transponders of the list as three semicolon files in the working folder. Texts go out as the
// tables hold them but for the control bytes that would break their line (lineText), ids in
// decimal, every line ended by CR LF. A name may hold a semicolon or a double quote: its line
// gives its length in front of it, so a reader takes it by that length.
#include <charconv>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/codes.h"
#include "writers/codeTables.h"
#include "writers/lineText.h"
#include "writers/runWriter.h"

namespace {

constexpr const char CHANNELS_TXT[] = "Canali-DB.txt", FAVOURITES_TXT[] = "Favoriti-DB.txt",
                     TRANSPONDERS_TXT[] = "Frequenze-DB.txt";

constexpr const char CHANNELS_HEAD[] =
    "sat_name;netindex;network_id;transport_id;frequency;polarisation;"
    "name_len;channel_name;"
    "service_id;Type(TV-Radio);video_pid;audio_pid;pmt_pid;pcr_pid;TXT(pdata0_pid);provider_id;genre_id;upd_date \r\n";
constexpr const char FAVOURITES_HEAD[] = "Fav_num;netindex;network_id;transport_id;frequency;polar;servive_id;bou_id \r\n";
constexpr const char TRANSPONDERS_HEAD[] =
    "netindex;sat_name;posizione;stp_id;frequency;polarization;network_id;transport_id;symbol_rate;modulazione;FEC;"
    "pilot \r\n";

constexpr auto POLARITY = keyedCodes<int, POL_COUNT>({{POL_V, 1}, {POL_H, 0}, {POL_R, 2}, {POL_L, 3}});
static_assert(POLARITY.keyedOnce);
constexpr const char *MODULATION[] = {"DVB-S QPSK", "DVB-S2 QPSK", "DVB-S2 8PSK"};
constexpr const char *FEC[] = {"AUTO", "1/2", "2/3", "3/4", "5/6", "7/8", "8/9", "3/5", "4/5", "9/10"};
// The service type is the channel type moved up to these numbers: 257 TV, 258 radio.
constexpr int SERVICE_TYPE_BASE = 257;

int polarity(const T_dbTpItem &t) { return codeOf(POLARITY, t.polarity, POLARITY[POL_V]); }

// The pieces the lines are made of: " <number> ;" and "\"<text>\" ;". A large list is mostly
// such pieces, so each line is put together by hand rather than printed, and added to the file
// in one piece.
void number(std::string &line, long long value) {
  char digits[24];
  const char *end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  line += ' ';
  line.append(digits, size_t(end - digits));
  line += " ;";
}

template <typename... Number>
void numbers(std::string &line, Number... values) {
  (number(line, static_cast<long long>(values)), ...);
}

void quoted(std::string &line, const std::string &text) {
  line += '"';
  line += text;
  line += "\" ;";
}

void addChannelLine(ByteImage &out, std::string &line, const ChannelView &c) {
  const T_dbChItem &ch = *c.rec;
  const TransponderView &tp = *c.tp;
  line.clear();
  quoted(line, lineText(c.sat->rec->satName));
  const std::string name = lineText(ch.chName);
  numbers(line, ch.satKey, tp.onid, tp.tsid, tp.frequencyKHz, polarity(*tp.rec), name.size());
  quoted(line, name);
  numbers(line, c.sid, ch.chType + SERVICE_TYPE_BASE, c.vpid, ch.audioCount >= 1 ? c.apid(1) : 0u, c.pmtPid,
          c.pcrPid, c.txtPid, ch.grpId, ch.catId);
  line += '"';
  line += lineText(ch.updDate);
  line += "\" \r\n";
  out.add(line);
}

void buildChannels(ByteImage &out, const ListView &list) {
  std::string line;
  out.add(CHANNELS_HEAD);
  for (const ChannelView &c : list.channels())
    if (c.resolved()) addChannelLine(out, line, c);
}

// The member channel is the one the entry's index names: with bouquets as channels a channel
// stands once per bouquet, and the line carries that record's bouquet.
void buildFavourites(ByteImage &out, const ListView &list) {
  std::string line;
  out.add(FAVOURITES_HEAD);
  const std::vector<ChannelView> &channels = list.channels();
  for (const FavouriteGroupView &g : list.favouriteGroups())
    for (const FavouriteView *f : g.members) {
      const int at = f->rec->chIdx;
      if (at < 0 || at >= int(channels.size()) || !channels[size_t(at)].resolved()) continue;
      const ChannelView &c = channels[size_t(at)];
      const TransponderView &tp = *c.tp;
      line.clear();
      numbers(line, g.rec->favId, c.rec->satKey, tp.onid, tp.tsid, tp.frequencyKHz, polarity(*tp.rec), c.sid);
      line += ' ' + std::to_string(c.rec->grpId) + " \r\n";
      out.add(line);
    }
}

void buildTransponders(ByteImage &out, const ListView &list) {
  std::unordered_map<int, std::vector<const TransponderView *>> tpsOfSat;
  for (const TransponderView &tp : list.transponders()) tpsOfSat[tp.rec->satKey].push_back(&tp);
  out.add(TRANSPONDERS_HEAD);
  for (const SatelliteView &s : list.satellites())
    for (const TransponderView *tp : tpsOfSat[s.rec->satKey]) {
      const T_dbTpItem &t = *tp->rec;
      out.print("%d ;\"%s\" ;\"%s\" ;%d ;%lld ; %d ; %u ; %u ;%d ;\"%s\" ;\"%s\" ;%d \r\n", s.rec->satKey,
                lineText(s.rec->name).c_str(), lineText(s.rec->location).c_str(), t.stpId, (long long)tp->frequencyKHz, polarity(t), tp->onid, tp->tsid, t.sr,
                codeOf(MODULATION, t.modulation, MODULATION[MOD_DVBS_QPSK]), codeOf(FEC, t.fec, FEC[FEC_AUTO]),
                t.pilot);
    }
}

bool build(const ListView &list, FileSet &out) {
  struct Step {
    const char *name;
    void (*build)(ByteImage &, const ListView &);
  };
  static const Step steps[] = {
      {CHANNELS_TXT, buildChannels}, {FAVOURITES_TXT, buildFavourites}, {TRANSPONDERS_TXT, buildTransponders}};
  for (const Step &step : steps) {
    ByteImage b;
    step.build(b, list);
    if (!out.add(step.name, std::move(b))) return false;
  }
  return true;
}

const WriterForm form{.lookup = BY_SAT_KEY,
                      .destination = FixedFiles{},
                      .files = {{CHANNELS_TXT}, {FAVOURITES_TXT}, {TRANSPONDERS_TXT}},
                      .build = build};

}  // namespace

DWORD WriteTXT(LPVOID fnData) { return runWriter(form, fnData); }
const WriterRegistration registration{FMT_EXPORT_TXT, WriteTXT, form,
                                      {.caption = "Export TXT",
                                       .infoCaption = " Export TXT List Info ",
                                       .capacity = {"500", "3000", "15000", "5000", "50", "?"},
                                       .place = {RIGHT_FRAME, 7, 0, 3},
                                       .tooltip = "Export TXT(csv)"}};

// The channel list of the GoldBox Nokia 9701s: one XML-like ".xch" file with the channel table
// TCS (a fixed number of TV slots, then the radio channels), the transponder table TPT and the
// symbol-rate table TSR that the transponders refer to by position. CR LF line ends.
#include <algorithm>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/codes.h"
#include "writers/codeTables.h"
#include "writers/runWriter.h"
#include "writers/text/xmlText.h"
#include "writers/unicableCheck.h"

namespace {

constexpr int MAX_SATELLITES = 8, MAX_TRANSPONDERS = 1000, TV_SLOTS = 3998, MAX_RADIO = 1999,
              MAX_FAVOURITE_GROUPS = 4, MAX_SYMBOL_RATES = 99;
// The declared size of TCS: the TV slots and the radio channels.
constexpr int CHANNEL_SLOTS = TV_SLOTS + MAX_RADIO;
static_assert(CHANNEL_SLOTS == 5997);

// The LNB letter of a transponder: its satellite's place among the list's satellites.
constexpr char FIRST_LNB = 'A';
constexpr auto POLARITY = keyedCodes<const char *, POL_COUNT>({{POL_V, "V"}, {POL_H, "H"}, {POL_R, "V"}, {POL_L, "H"}});
static_assert(POLARITY.keyedOnce);
// The receiver knows five FEC values; every other code is written as 3/4.
constexpr const char *FEC[] = {"3/4", "1/2", "2/3", "3/4", "5/6", "7/8", "3/4", "3/4", "3/4", "3/4"};

constexpr const char *TRUE_FALSE[] = {"False", "True"};

// The distinct symbol rates of the transponders, in the order they first occur.
std::vector<int> symbolRates(const ListView &list) {
  std::vector<int> rates;
  std::unordered_set<int> seen;
  for (const TransponderView &t : list.transponders())
    if (seen.insert(t.rec->sr).second) rates.push_back(t.rec->sr);
  return rates;
}

bool checks(const ListView &list, Verdict &v) {
  const LangStruct &lang = list.lang();
  if (list.listType() != LIST_BOU_AS_CH) {
    char text[512];
    snprintf(text, sizeof text, "%s\n %s \"%s\"", lang.listTypeNotAllowed, lang.useWord, lang.listTypeCh);
    return v.refuse(text);
  }
  const T_Report &r = list.report();
  if (!v.limit(list.tableCounts().satellites, MAX_SATELLITES, lang.tooManySat) ||
      !v.limit(r.tp, MAX_TRANSPONDERS, lang.tooManyTp) ||
      !v.limit((long long)r.tv + r.tvFake, TV_SLOTS, lang.tooManyTv) || !v.limit(r.radio, MAX_RADIO, lang.tooManyRadio) ||
      !v.limit(r.favGrp, MAX_FAVOURITE_GROUPS, lang.tooManyFavGrp))
    return false;
  if (!noUnicableLnb(list, v)) return false;
  // The transponders name their rate by its place in TSR, which has room for 99.
  return v.limit((long long)symbolRates(list).size(), MAX_SYMBOL_RATES, lang.tooManyTp);
}

// The group number of each channel: the first of the first four groups that holds it, by the
// channel's satellite key, transponder and service id.
class Favourites {
public:
  explicit Favourites(const ListView &list) {
    const auto &groups = list.favouriteGroups();
    const size_t n = std::min(groups.size(), size_t(MAX_FAVOURITE_GROUPS));
    for (size_t g = n; g-- > 0;)
      for (const FavouriteView *f : groups[g].members) group_[key(f->rec->satKey, f->rec->stpId, f->rec->sid)] = int(g) + 1;
  }
  // 0 when the channel is in none of them.
  int of(const T_dbChItem &ch) const {
    auto it = group_.find(key(ch.satKey, ch.stpId, ch.sid));
    return it == group_.end() ? 0 : it->second;
  }

private:
  static std::string key(int satKey, int stpId, const char *sid) {
    return std::to_string(satKey) + ':' + std::to_string(stpId) + ':' + sid;
  }
  std::unordered_map<std::string, int> group_;
};

unsigned firstApid(const ChannelView &c) { return c.rec->audioCount >= 1 ? c.apid(1) : 0; }

void addTvChannel(ByteImage &out, const ChannelView &c, int tp, int group) {
  const T_dbChItem &ch = *c.rec;
  out.print("  <CH Name=\"%s\" Sid=\"%u\" TP=\"%d\" VideoPid=\"%u\" AudioPid=\"%u\" TeletextPid=\"%u\" PcrPid=\"%u\" "
            "PmtPid=\"%u\" Locked=\"%s\"",
            xmlText(ch.chName).c_str(), c.sid, tp, c.vpid, firstApid(c), c.txtPid, c.pcrPid, c.pmtPid,
            TRUE_FALSE[ch.locked == 1]);
  if (group) out.print(" Favorite=\"True\" Lists=\"%d\"", group);
  out.add("/>\r\n");
}

void addRadioChannel(ByteImage &out, const ChannelView &c, int tp, int group) {
  out.print("  <CH Name=\"%s\" Sid=\"%u\" TP=\"%d\" AudioPid=\"%u\" PcrPid=\"%u\" PmtPid=\"%u\"",
            xmlText(c.rec->chName).c_str(), c.sid, tp, firstApid(c), c.pcrPid, c.pmtPid);
  if (group) out.print(" Favorite=\"True\" Lists=\"%d\"", group);
  out.add("/>\r\n");
}

void addChannels(ByteImage &out, const ListView &list) {
  const Favourites favourites(list);
  out.print("<TCS Size=\"%d\">\r\n", CHANNEL_SLOTS);
  int tv = 0;
  for (int radio = 0; radio <= 1; radio++) {
    for (const ChannelView &c : list.channels()) {
      if ((c.rec->chType == CH_RADIO) != bool(radio)) continue;
      // A fake channel has no transponder of its own; a real one whose records are missing is
      // left out (and counted by the runner).
      if (!c.rec->fake && !c.resolved()) continue;
      const int tp = c.rec->fake ? 0 : c.tp->index;
      if (radio) {
        addRadioChannel(out, c, tp, favourites.of(*c.rec));
      } else {
        addTvChannel(out, c, tp, favourites.of(*c.rec));
        tv++;
      }
    }
    for (; !radio && tv < TV_SLOTS; tv++) out.add("  <VOID/>\r\n");
  }
  out.add("</TCS>\r\n");
}

// Satellites are lettered by their place among the list's satellites; a transponder of none of
// them (the DVB-T zone's) takes the last letter, and a list of the zone alone the first.
class LnbLetters {
public:
  explicit LnbLetters(const ListView &list) {
    for (const SatelliteView &s : list.satellites())
      if (s.rec->type == SATTYPE_SAT) place_.emplace(s.rec->satKey, ++sats_);
  }
  char of(int satKey) const {
    auto it = place_.find(satKey);
    return char(FIRST_LNB + (it != place_.end() ? it->second : std::max(sats_, 1)) - 1);
  }

private:
  std::unordered_map<int, int> place_;
  int sats_ = 0;
};

void addTransponders(ByteImage &out, const ListView &list, const std::vector<int> &rates) {
  const LnbLetters lnb(list);
  out.print("<TPT Size=\"%d\">\r\n", MAX_TRANSPONDERS);
  for (const TransponderView &tp : list.transponders()) {
    const T_dbTpItem &t = *tp.rec;
    const int rate = int(std::find(rates.begin(), rates.end(), t.sr) - rates.begin()) + 1;
    out.print("  <TP Frequency=\"%d.00\" Polarity=\"%s\" SR=\"%d\" Fec=\"%s\" Band=\"Low\" Lnb=\"%c\" Tid=\"%u\" "
              "Nid=\"%u\" Channels=\"%d\" Spectrum=\"Direct\"/>\r\n",
              t.frequency, codeOf(POLARITY, t.polarity, POLARITY[POL_V]), rate, codeOf(FEC, t.fec, FEC[FEC_AUTO]),
              lnb.of(t.satKey), tp.tsid, tp.onid, tp.channels);
  }
  out.add("</TPT>\r\n");
}

void addSymbolRates(ByteImage &out, const std::vector<int> &rates) {
  out.add("<TSR>\r\n");
  for (int sr : rates) out.print("  <SR Value=\"%d\"/>\r\n", sr);
  out.add("</TSR>\r\n");
}

bool build(const ListView &list, FileSet &out) {
  const std::vector<int> rates = symbolRates(list);
  ByteImage b;
  addChannels(b, list);
  b.add("\r\n");
  addTransponders(b, list, rates);
  b.add("\r\n");
  addSymbolRates(b, rates);
  return out.add("list.xch", std::move(b), {.announce = true});
}

const WriterForm form{.checks = checks,
                      .lookup = BY_SAT_KEY,
                      .destination = SaveFile{"xch", "KVlistN9701s-%Y%m%d.xch"},
                      .build = build};

}  // namespace

DWORD Write9701s(LPVOID fnData) { return runWriter(form, fnData); }
const WriterRegistration registration{FMT_NOKIA9701S, Write9701s, form,
                                      {.caption = "Nokia9701s",
                                       .infoCaption = " 9701s List Info ",
                                       .capacity = {"8", "1000", "3998", "1999", "4", "-"},
                                       .place = {RIGHT_FRAME, 2, 0, 3},
                                       .tooltip = "GoldBox Nokia 9701s"}};

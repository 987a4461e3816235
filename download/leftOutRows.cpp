/*
 * Notes each left-out row once and builds the closing notice from the notes. A transponder is
 * deduplicated by its satellite and transponder keys alone, in its own set. A channel or an audio
 * track is deduplicated by those keys plus the refusal text. For each kind, the first five rows
 * are kept as descriptions and every distinct row is counted. notice then writes one sentence per
 * kind that has rows.
 */
#include "download/leftOutRows.h"

#include "core/formatText.h"
#include "core/lang.h"

namespace {

// Rows named in the closing box; the others are counted.
constexpr size_t ROWS_NAMED = 5;

const char *sentence(int kind, const LangStruct &lang) {
  switch (kind) {
    case LEFT_OUT_TRANSPONDER: return lang.leftOutTpRows;
    case LEFT_OUT_CHANNEL: return lang.leftOutChRows;
    default: return lang.leftOutAudioRows;
  }
}

}  // namespace

void LeftOutRows::note(LeftOutKind kind, int satId, int stpId, const Refusal &why) {
  std::string text = why.text();
  if (kind == LEFT_OUT_TRANSPONDER) {
    if (!transponders.insert({satId, stpId}).second) return;
  } else if (!kinds[kind].seen.insert({satId, stpId, text}).second) {
    return;
  }
  Kind &k = kinds[kind];
  if (k.named.size() < ROWS_NAMED)
    k.named.push_back("sat_id " + std::to_string(satId) + " stp_id " + std::to_string(stpId) + " (" + text + ")");
  k.count++;
}

std::string LeftOutRows::notice(const LangStruct &lang) const {
  std::string text;
  for (int kind = 0; kind < LEFT_OUT_KINDS; kind++) {
    const Kind &k = kinds[kind];
    if (!k.count) continue;
    if (!text.empty()) text += " ";
    text += sentence(kind, lang);
    // Each named row ends in a comma while more rows are counted after it, and the last in a
    // period. With 7 rows, for example, all five named rows get commas and the andMore text gives
    // 2.
    for (size_t i = 0; i < k.named.size(); i++) text += " " + k.named[i] + (i + 1 < k.count ? "," : ".");
    if (k.count > ROWS_NAMED) text += " " + formatText(lang.andMore, int(k.count - ROWS_NAMED));
  }
  return text;
}

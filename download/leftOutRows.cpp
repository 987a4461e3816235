#include "download/leftOutRows.h"

namespace {

// Rows named in the closing box; the others are counted.
constexpr size_t ROWS_NAMED = 5;

constexpr const char *SENTENCE[LEFT_OUT_KINDS] = {
    "Transponders left out with their channels, a list cannot hold their values:",
    "Channels left out, a list cannot hold their service id:",
    "Audio tracks left out, a list cannot hold their PID:",
};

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

std::string LeftOutRows::notice() const {
  std::string text;
  for (int kind = 0; kind < LEFT_OUT_KINDS; kind++) {
    const Kind &k = kinds[kind];
    if (!k.count) continue;
    if (!text.empty()) text += " ";
    text += SENTENCE[kind];
    for (size_t i = 0; i < k.named.size(); i++) text += " " + k.named[i] + (i + 1 < k.count ? "," : ".");
    if (k.count > ROWS_NAMED) text += " and " + std::to_string(k.count - ROWS_NAMED) + " more.";
  }
  return text;
}

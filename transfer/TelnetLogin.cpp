#include "transfer/TelnetLogin.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr const char *REFUSAL = "login incorrect";
// The receiver's own words, quoted as it prints them in every language.
constexpr const char *REFUSAL_QUOTED = "\"Login incorrect\"";

// What a last line that asks again ends with, and what the refusal then says.
const struct {
  const char *request;
  char (LangStruct::*reason)[200];
} requests[] = {{"login:", &LangStruct::telnetAsksLogin}, {"password:", &LangStruct::telnetAsksPassword}};

std::string refusal(const LangStruct &lang, const std::string &detail) { return std::string(lang.telnetRefused) + ": " + detail; }

LoggedText refusal(const LangStruct &lang, const char *shownDetail, const char *loggedDetail) {
  return {refusal(lang, shownDetail), refusal(langEnglish, loggedDetail)};
}

std::string lowered(const std::string &text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool endsWith(const std::string &text, const std::string &end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

LoggedText telnetLoginRefusal(const std::string &afterPassword, const LangStruct &lang) {
  const std::string text = lowered(afterPassword);
  if (text.find(REFUSAL) != std::string::npos) return refusal(lang, REFUSAL_QUOTED, REFUSAL_QUOTED);
  // A request at the end; "Last login: ..." of a welcome text is none.
  const std::string trimmed = text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
  for (const auto &r : requests)
    if (endsWith(trimmed, r.request)) return refusal(lang, lang.*r.reason, langEnglish.*r.reason);
  return {};
}

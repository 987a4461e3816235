#include "transfer/TelnetLogin.h"

#include <algorithm>
#include <cctype>

namespace {
constexpr const char *REFUSAL = "login incorrect";
constexpr const char *PROMPT = "login:";

std::string lowered(const std::string &text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}
}  // namespace

bool telnetLoginRefused(const std::string &afterPassword) {
  std::string text = lowered(afterPassword);
  if (text.find(REFUSAL) != std::string::npos) return true;
  // A new prompt at the end; "Last login: ..." of a welcome text is no prompt.
  size_t end = text.find_last_not_of(" \t\r\n");
  const std::string prompt(PROMPT);
  return end != std::string::npos && end + 1 >= prompt.size() && text.compare(end + 1 - prompt.size(), prompt.size(), prompt) == 0;
}

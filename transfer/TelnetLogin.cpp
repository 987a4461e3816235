#include "transfer/TelnetLogin.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr const char *REFUSAL = "login incorrect";

// What a last line that asks again ends with, and what the refusal then says.
const struct {
  const char *request;
  const char *reason;
} requests[] = {{"login:", "The receiver refused the telnet login: it asks for the login again"},
                {"password:", "The receiver refused the telnet login: it asks for the password again"}};

std::string lowered(const std::string &text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool endsWith(const std::string &text, const std::string &end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

std::string telnetLoginRefusal(const std::string &afterPassword) {
  const std::string text = lowered(afterPassword);
  if (text.find(REFUSAL) != std::string::npos) return "The receiver refused the telnet login: \"Login incorrect\"";
  // A request at the end; "Last login: ..." of a welcome text is none.
  const std::string trimmed = text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
  for (const auto &r : requests)
    if (endsWith(trimmed, r.request)) return r.reason;
  return "";
}

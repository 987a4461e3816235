#include "transfer/opkgAnswer.h"

#include "transfer/TerminalText.h"

#include <cctype>
#include <vector>

#define STATUS_WORDS "opkg exit status: "

const char *const OPKG_STATUS_REPORT = " ; echo \"" STATUS_WORDS "$?\"";

namespace {

// opkg lists its errors under this line, one a line starting with " * ".
constexpr const char *ERRORS_HEADING = "Collected errors:";
constexpr const char *ERROR_ITEM = " * ";
constexpr const char *NOT_INSTALLED = "Cannot install package";
// The last error lines are what the failure shows; the log holds them all.
constexpr size_t SHOWN_LINES = 8;

std::vector<std::string> linesOf(const std::string &text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  lines.push_back(text.substr(start));
  for (std::string &line : lines) line.erase(line.find_last_not_of(" \r") + 1);
  return lines;
}

// The status of a line the report printed: the words, then digits only. The receiver's echo of
// the command line has "$?" there.
bool statusOf(const std::string &line, std::string &status) {
  const std::string words = STATUS_WORDS;
  const size_t at = line.find_first_not_of(" \r");
  if (at == std::string::npos || line.compare(at, words.size(), words) != 0) return false;
  const std::string digits = line.substr(at + words.size());
  if (digits.empty()) return false;
  for (char c : digits)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  status = digits;
  return true;
}

} // namespace

LoggedText opkgFailure(const std::string &answers, const LangStruct &lang) {
  std::string status;
  std::vector<std::string> errors;
  bool listing = false;
  for (const std::string &line : linesOf(withoutControlSequences(answers))) {
    // The shell reports before tail shows the package's log, which may hold such a line of its own.
    if (status.empty() && statusOf(line, status)) continue;
    listing = line.find(ERRORS_HEADING) != std::string::npos || (listing && line.rfind(ERROR_ITEM, 0) == 0);
    if (listing || line.find(NOT_INSTALLED) != std::string::npos) errors.push_back(line);
  }
  if (!status.empty() && status.find_first_not_of('0') == std::string::npos && errors.empty()) return {};
  LoggedText why = status.empty() ? loggedText(lang, &LangStruct::opkgNoStatus)
                                  : loggedText(lang, &LangStruct::opkgNotInstalled, status.c_str());
  if (errors.size() > SHOWN_LINES) errors.erase(errors.begin(), errors.end() - SHOWN_LINES);
  std::string lines;
  for (size_t i = 0; i < errors.size(); ++i) lines += (i == 0 ? ":\r\n" : "\r\n") + errors[i];
  return {why.shown + lines, why.logged + lines};
}

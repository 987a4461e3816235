#include "platform/ftp/FTPTypes.h"

#include <cctype>

namespace nsFTP {

namespace {
// A Unix "ls -l" line: mode, links, owner, group, size, month, day, time or year, then the name,
// which may hold blanks.
constexpr int unixFieldsBeforeName = 8;
} // namespace

CFTPFileStatus::CFTPFileStatus(const std::string &listLine) {
  size_t pos = 0;
  int fields = 0;
  while (fields < unixFieldsBeforeName && pos < listLine.size()) {
    while (pos < listLine.size() && std::isspace(static_cast<unsigned char>(listLine[pos]))) ++pos;
    while (pos < listLine.size() && !std::isspace(static_cast<unsigned char>(listLine[pos]))) ++pos;
    ++fields;
  }
  while (pos < listLine.size() && listLine[pos] == ' ') ++pos;
  // A line of another layout is taken whole as the name.
  name = fields == unixFieldsBeforeName && pos < listLine.size() ? listLine.substr(pos) : listLine;
  size_t arrow = name.find(" -> ");
  if (!listLine.empty() && listLine[0] == 'l' && arrow != std::string::npos) name.resize(arrow);
}

} // namespace nsFTP

#include "platform/ftp/FTPTypes.h"

#include <cctype>
#include <string>

namespace nsFTP {

namespace {
// A Unix "ls -l" line: mode, links, owner, group, size, month, day, time or year, then the name,
// which may hold blanks.
constexpr int unixFieldsBeforeName = 8;
constexpr int unixSizeField = 4;
constexpr size_t sizeDigitsMax = 18;
} // namespace

CFTPFileStatus::CFTPFileStatus(const std::string &listLine) {
  size_t pos = 0;
  int fields = 0;
  std::string sizeField;
  while (fields < unixFieldsBeforeName && pos < listLine.size()) {
    while (pos < listLine.size() && std::isspace(static_cast<unsigned char>(listLine[pos]))) ++pos;
    const size_t start = pos;
    while (pos < listLine.size() && !std::isspace(static_cast<unsigned char>(listLine[pos]))) ++pos;
    if (fields == unixSizeField) sizeField = listLine.substr(start, pos - start);
    ++fields;
  }
  while (pos < listLine.size() && listLine[pos] == ' ') ++pos;
  // A line of another layout is taken whole as the name, and gives no size.
  const bool unixLayout = fields == unixFieldsBeforeName && pos < listLine.size();
  name = unixLayout ? listLine.substr(pos) : listLine;
  size_t arrow = name.find(" -> ");
  if (!listLine.empty() && listLine[0] == 'l' && arrow != std::string::npos) name.resize(arrow);
  if (unixLayout && !sizeField.empty() && sizeField.size() <= sizeDigitsMax &&
      sizeField.find_first_not_of("0123456789") == std::string::npos)
    size = std::stoll(sizeField);
}

} // namespace nsFTP

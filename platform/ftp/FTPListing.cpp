/*
 * Splits listing text at each LF, trims one CR before it, and keeps a last line that has no LF.
 */
#include "platform/ftp/FTPTypes.h"

namespace nsFTP {

std::vector<std::string> ListingLines(const std::string &text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    size_t length = end - start;
    if (length > 0 && text[end - 1] == '\r') --length;
    // A line of only CR leaves length 0 here and is dropped.
    if (length > 0) lines.push_back(text.substr(start, length));
    start = end + 1;
  }
  return lines;
}

} // namespace nsFTP

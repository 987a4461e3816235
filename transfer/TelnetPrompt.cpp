#include "transfer/TelnetPrompt.h"

namespace {
const char *const promptEnds[] = {"# ", "$ ", "> "};
} // namespace

bool endsWithShellPrompt(const std::string &received) {
  const size_t lineStart = received.rfind('\n');
  const std::string line = lineStart == std::string::npos ? received : received.substr(lineStart + 1);
  for (const std::string end : promptEnds)
    if (line.size() >= end.size() && line.compare(line.size() - end.size(), end.size(), end) == 0) return true;
  return false;
}

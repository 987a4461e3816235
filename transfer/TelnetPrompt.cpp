/*
 * Decides from the last line alone, with control sequences removed, whether the receiver ended on
 * a shell prompt.
 */
#include "transfer/TelnetPrompt.h"

#include "transfer/TerminalText.h"

bool endsWithShellPrompt(const std::string &received) {
  const std::string text = withoutControlSequences(received);
  const size_t lineStart = text.rfind('\n');
  const std::string line = lineStart == std::string::npos ? text : text.substr(lineStart + 1);
  const size_t last = line.find_last_not_of(' ');
  if (last == std::string::npos) return false;
  // "box> " counts as a prompt, but a line ending in a bare ">" does not.
  const bool blankAfter = last + 1 < line.size();
  return line[last] == '#' || line[last] == '$' || (line[last] == '>' && blankAfter);
}

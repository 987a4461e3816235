/*
 * Cuts the buffered bytes into lines and groups them into replies. A line with a dash after its
 * code opens a multi-line reply, which ends at the first line that starts with the same code and a
 * blank. A finished reply's bytes are erased, so the offsets restart at zero.
 */
#include "platform/ftp/ReplyReader.h"

namespace nsFTP {

namespace {
constexpr size_t CODE_LENGTH = 3;
} // namespace

void CReplyReader::Add(const char *data, size_t size) { buffer.append(data, size); }

void CReplyReader::Clear() { *this = CReplyReader(); }

CReplyReader::Result CReplyReader::Next(std::string &reply) {
  for (;;) {
    const size_t end = buffer.find('\n', scanned);
    if (end == std::string::npos) {
      scanned = buffer.size();
      // The unfinished line counts toward the bound too, so a line that never ends fails here.
      return replyBytes + (buffer.size() - lineStart) > MAX_REPLY_BYTES ? TooLong : NeedMore;
    }
    std::string line = buffer.substr(lineStart, end - lineStart);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    replyBytes += end + 1 - lineStart;
    lineStart = scanned = end + 1;
    if (replyBytes > MAX_REPLY_BYTES) return TooLong;

    if (!inReply) {
      // Only a reply's first line must hold the code; later lines may be short.
      if (line.size() < CODE_LENGTH) return Malformed;
      inReply = true;
      text = line;
      if (line.size() > CODE_LENGTH && line[CODE_LENGTH] == '-') {
        lastLineStart = line.substr(0, CODE_LENGTH) + " ";
        continue;
      }
    } else {
      text += "\r\n" + line;
      if (line.compare(0, lastLineStart.size(), lastLineStart) != 0) continue;
    }
    reply = std::move(text);
    text.clear();
    inReply = false;
    replyBytes = 0;
    buffer.erase(0, lineStart);
    lineStart = scanned = 0;
    return Complete;
  }
}

} // namespace nsFTP

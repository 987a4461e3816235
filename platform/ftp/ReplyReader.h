// Assembles the server's replies from the bytes of the control connection as they come: a reply
// is one line "ddd text", or the lines from "ddd-text" to the next line "ddd text". Each reply is
// bounded, so a server that never ends a line or a multi-line reply costs a failure, not memory.
#pragma once
#include <cstddef>
#include <string>

namespace nsFTP {

constexpr size_t MAX_REPLY_BYTES = 64 * 1024;

class CReplyReader {
public:
  enum Result {
    NeedMore,  // no whole reply among the bytes added so far
    Complete,  // reply holds the next reply, its lines joined by CR LF
    TooLong,   // the reply passed MAX_REPLY_BYTES
    Malformed, // a reply whose first line is shorter than its code
  };

  void Add(const char *data, size_t size);
  // Takes the next reply out of the bytes added. Bytes behind it stay for the next call. After
  // TooLong or Malformed the session cannot be followed any more; Clear starts afresh.
  Result Next(std::string &reply);
  void Clear();

private:
  std::string buffer;
  // Where the current line starts, and how far the search for its end has come, so every byte is
  // looked at once however the bytes are cut into chunks.
  size_t lineStart = 0;
  size_t scanned = 0;
  // The reply being assembled.
  std::string text;
  size_t replyBytes = 0;
  bool inReply = false;
  std::string lastLineStart;
};

} // namespace nsFTP

// What the readers of a receiver's streams must hold to, whatever it sends: the FTP replies of the
// control connection, the lines of a listing, and the telnet stream shown with the password
// masked. Each check takes one fuzz input and returns nullptr or what is wrong. The first byte of
// an input cuts the stream into chunks of 1 to 64 bytes, as reads of a socket would; the telnet
// input names its secret first (a length byte, then the secret).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ftp/FTPTypes.h"
#include "platform/ftp/ReplyReader.h"
#include "transfer/PasswordMask.h"
#include "transfer/TelnetGreeting.h"
#include "transfer/TelnetLogin.h"
#include "transfer/opkgAnswer.h"
#include "transfer/TelnetPrompt.h"
#include "transfer/urlEncode.h"

namespace transferChecks {

constexpr size_t CODE_LENGTH = 3;

struct Input {
  size_t chunk;
  std::string stream;
};

inline Input chunked(const uint8_t *data, size_t size) {
  if (size == 0) return {1, ""};
  return {size_t(1) + data[0] % 64, std::string(reinterpret_cast<const char *>(data) + 1, size - 1)};
}

struct Replies {
  std::vector<std::string> replies;
  nsFTP::CReplyReader::Result last = nsFTP::CReplyReader::NeedMore;
};

inline Replies readReplies(const std::string &stream, size_t chunk) {
  nsFTP::CReplyReader reader;
  Replies r;
  for (size_t at = 0; at < stream.size(); at += chunk) {
    reader.Add(stream.data() + at, std::min(chunk, stream.size() - at));
    std::string reply;
    while ((r.last = reader.Next(reply)) == nsFTP::CReplyReader::Complete) r.replies.push_back(reply);
    if (r.last != nsFTP::CReplyReader::NeedMore) break;
  }
  return r;
}

// Replies are whole, bounded and end as they began; how the bytes were cut changes nothing.
inline const char *replyFault(const uint8_t *data, size_t size) {
  Input in = chunked(data, size);
  Replies cut = readReplies(in.stream, in.chunk);
  for (const std::string &reply : cut.replies) {
    if (reply.size() < CODE_LENGTH) return "a reply shorter than its code";
    if (reply.size() > nsFTP::MAX_REPLY_BYTES) return "a reply past the cap";
    if (reply.size() > CODE_LENGTH && reply[CODE_LENGTH] == '-') {
      size_t lastLine = reply.rfind("\r\n");
      if (lastLine == std::string::npos) return "a multi-line reply of one line";
      if (reply.compare(lastLine + 2, CODE_LENGTH, reply, 0, CODE_LENGTH) != 0 ||
          reply.size() < lastLine + 2 + CODE_LENGTH + 1 || reply[lastLine + 2 + CODE_LENGTH] != ' ')
        return "a multi-line reply that does not end with its code";
    }
  }
  Replies whole = readReplies(in.stream, in.stream.size() + 1);
  if (whole.replies != cut.replies || whole.last != cut.last) return "the chunks changed the replies";
  return nullptr;
}

// Lines without line feeds and without blank ones; every name is part of its line.
inline const char *listingFault(const uint8_t *data, size_t size) {
  const std::string text(reinterpret_cast<const char *>(data), size);
  size_t total = 0;
  for (const std::string &line : nsFTP::ListingLines(text)) {
    if (line.empty()) return "a blank line";
    if (line.find('\n') != std::string::npos) return "a line end within a line";
    total += line.size();
    const std::string name = nsFTP::CFTPFileStatus(line).Name();
    if (name.empty() || line.find(name) == std::string::npos) return "a name that is not part of its line";
  }
  if (total > text.size()) return "more text than was listed";
  return nullptr;
}

// Every occurrence of a secret replaced by the row, the longest secret first, all else kept.
inline std::string maskedAtOnce(const std::string &text, const std::vector<std::string> &secrets) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    size_t longest = 0;
    for (const std::string &s : secrets)
      if (!s.empty() && s.size() > longest && text.compare(i, s.size(), s) == 0) longest = s.size();
    if (longest > 0) {
      out += PASSWORD_ROW;
      i += longest;
    } else {
      out += text[i++];
    }
  }
  return out;
}

// The masked stream, read in chunks, shows what the whole text masked at once shows.
inline const char *telnetFault(const uint8_t *data, size_t size) {
  if (size == 0) return nullptr;
  const size_t secretLength = std::min<size_t>(data[0] % 16, size - 1);
  const std::string secret(reinterpret_cast<const char *>(data) + 1, secretLength);
  Input in = chunked(data + 1 + secretLength, size - 1 - secretLength);
  const std::vector<std::string> secrets = {secret, urlEncode(secret)};

  PasswordMask mask(secrets);
  std::string shown;
  for (size_t at = 0; at < in.stream.size(); at += in.chunk) {
    const size_t n = std::min(in.chunk, in.stream.size() - at);
    if (at == 0) {
      const std::string answer = telnetGreetingAnswer(in.stream.data(), n);
      if (!answer.empty() && answer.size() != 18 && answer.size() != 21) return "an answer of neither greeting";
    }
    shown += mask.feed(in.stream.data() + at, n);
  }
  shown += mask.flush();
  if (shown != maskedAtOnce(in.stream, secrets)) return "the chunks changed what the mask shows";
  telnetLoginRefusal(shown);
  opkgFailure(shown);
  endsWithShellPrompt(in.stream);
  return nullptr;
}

}  // namespace transferChecks

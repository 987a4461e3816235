/*
 * Tests that CReplyReader hands out FTP replies whole, however the incoming bytes are split, and
 * tests how nsFTP::ListingLines splits a listing. readInChunks adds the bytes one piece at a time
 * and takes every reply Next returns as Complete. The table runs each case with chunks of 1, 7 and
 * 1024 bytes and with the whole string. Replies and the final result must match for every size, so
 * no outcome may depend on where a chunk ends.
 */
#include "platform/ftp/ReplyReader.h"
#include "platform/ftp/FTPTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using nsFTP::CReplyReader;

namespace {

// The replies taken, in order, and the result of the last Next call.
struct Read {
  std::vector<std::string> replies;
  CReplyReader::Result last;
};

// The bytes added in chunks of the given size, every reply taken as soon as it is whole.
Read readInChunks(const std::string &bytes, size_t chunk) {
  CReplyReader reader;
  // Starting at NeedMore makes empty input report NeedMore.
  Read read{{}, CReplyReader::NeedMore};
  // Feeding stops after TooLong or Malformed, so later chunks cannot overwrite that result in
  // last.
  for (size_t at = 0; at < bytes.size() && read.last != CReplyReader::TooLong && read.last != CReplyReader::Malformed;
       at += chunk) {
    reader.Add(bytes.data() + at, std::min(chunk, bytes.size() - at));
    std::string reply;
    while ((read.last = reader.Next(reply)) == CReplyReader::Complete) read.replies.push_back(reply);
  }
  return read;
}

TEST(ReplyReader, RepliesComeWholeHoweverTheBytesAreCut) {
  // For "exactly the cap", 4 + (MAX_REPLY_BYTES - 6) + 2 bytes make exactly MAX_REPLY_BYTES, line
  // end included. "A line past the cap" must fail even though its line never ends.
  const struct {
    const char *name;
    std::string bytes;
    std::vector<std::string> replies;
    CReplyReader::Result last;
  } cases[] = {
      {"one line", "220 Ready.\r\n", {"220 Ready."}, CReplyReader::NeedMore},
      {"bare line feeds", "331 Password.\n230 In.\n", {"331 Password.", "230 In."}, CReplyReader::NeedMore},
      {"multi-line with inner code lines", "220-Welcome\r\n220-more\r\n  indented\r\n220 Ready.\r\n150 Next",
       {"220-Welcome\r\n220-more\r\n  indented\r\n220 Ready."}, CReplyReader::NeedMore},
      {"another code does not end it", "211-Status\r\n226 not yet\r\n211 End\r\n", {"211-Status\r\n226 not yet\r\n211 End"},
       CReplyReader::NeedMore},
      {"unfinished", "220-Welcome\r\n220-", {}, CReplyReader::NeedMore},
      {"short line", "ok\r\n", {}, CReplyReader::Malformed},
      {"exactly the cap", std::string("220 ") + std::string(nsFTP::MAX_REPLY_BYTES - 6, 'x') + "\r\n",
       {std::string("220 ") + std::string(nsFTP::MAX_REPLY_BYTES - 6, 'x')}, CReplyReader::NeedMore},
      {"a line past the cap", std::string("220 ") + std::string(nsFTP::MAX_REPLY_BYTES, 'x'), {}, CReplyReader::TooLong},
      {"lines past the cap", "220-x\r\n" + [] {
         // Well-formed lines are added until they exceed the cap, so this reply can fail only
         // through its total size.
         std::string lines;
         while (lines.size() <= nsFTP::MAX_REPLY_BYTES) lines += "more text of a reply that never ends\r\n";
         return lines;
       }(),
       {}, CReplyReader::TooLong},
  };
  for (const auto &c : cases)
    for (size_t chunk : {size_t(1), size_t(7), size_t(1024), c.bytes.size()}) {
      Read read = readInChunks(c.bytes, chunk);
      EXPECT_EQ(read.replies, c.replies) << c.name << ", chunks of " << chunk;
      EXPECT_EQ(read.last, c.last) << c.name << ", chunks of " << chunk;
    }
}

// Each reply is 4 + MAX_REPLY_BYTES/2 + 2 bytes, so four of them hold about twice the cap. All
// must still come back Complete.
TEST(ReplyReader, CapCountsEachReplyOnItsOwn) {
  CReplyReader reader;
  const std::string reply = "200 " + std::string(nsFTP::MAX_REPLY_BYTES / 2, 'x') + "\r\n";
  std::string taken;
  for (int i = 0; i < 4; i++) {
    reader.Add(reply.data(), reply.size());
    ASSERT_EQ(reader.Next(taken), CReplyReader::Complete) << i;
  }
}

TEST(FtpListing, LinesWithoutTheirEndsAndWithoutBlankOnes) {
  EXPECT_EQ(nsFTP::ListingLines("lamedb\r\nbouquets.tv\n\r\n\nuserbouquet.dbe00.tv"),
            (std::vector<std::string>{"lamedb", "bouquets.tv", "userbouquet.dbe00.tv"}));
  EXPECT_EQ(nsFTP::ListingLines(""), std::vector<std::string>{});
  // A lone "\r" counts as a blank line.
  EXPECT_EQ(nsFTP::ListingLines("\r"), std::vector<std::string>{});
}

} // namespace

// The fuzz corpus of a receiver's streams (FTP replies, listings, the telnet stream) run as
// ordinary cases: each input passes the checks the fuzz targets make.
#include "tests/fuzz/transferChecks.h"
#include "tests/readFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

void expectCorpusPasses(const std::string &target, const char *(*check)(const uint8_t *, size_t)) {
  int files = 0;
  for (const auto &e : std::filesystem::directory_iterator(std::string(OV_SOURCE_DIR) + "/tests/fuzz/corpus/" + target)) {
    const std::string bytes = readFile(e.path().string());
    const char *fault = check(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
    EXPECT_TRUE(fault == nullptr) << e.path() << ": " << fault;
    ++files;
  }
  EXPECT_GT(files, 0) << target;
}

TEST(StreamCorpus, EveryReplyStreamReadsIntoWholeBoundedReplies) {
  expectCorpusPasses("ftp_reply", transferChecks::replyFault);
}

TEST(StreamCorpus, EveryListingSplitsIntoLinesAndNames) {
  expectCorpusPasses("ftp_listing", transferChecks::listingFault);
}

TEST(StreamCorpus, EveryTelnetStreamIsMaskedAsAWholeTextWouldBe) {
  expectCorpusPasses("telnet_stream", transferChecks::telnetFault);
}

} // namespace

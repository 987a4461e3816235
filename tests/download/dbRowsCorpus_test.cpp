// The fuzz corpus of the database row readers (NULL columns, junk and overflowing numbers,
// over-long texts, rows of the DVB-T zone) run as ordinary cases: each input is read without
// fault, and what reaches the list tables holds together.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/fuzz/dbRowsInput.h"
#include "tests/readFile.h"

TEST(DbRowsCorpus, EveryInputReadsIntoAListThatHoldsTogether) {
  const std::filesystem::path folder = std::filesystem::path(OV_SOURCE_DIR) / "tests/fuzz/corpus/db_rows";
  int files = 0;
  for (const auto &entry : std::filesystem::directory_iterator(folder)) {
    std::string bytes = readFile(entry.path());
    const char *fault = dbRows::fault(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
    EXPECT_EQ(fault, nullptr) << entry.path() << ": " << fault;
    files++;
  }
  EXPECT_GT(files, 0);
}

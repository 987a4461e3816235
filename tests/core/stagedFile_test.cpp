// A set of files replaced together: a file kept before it is replaced goes back whole, with its
// permissions, and a name that held nothing is emptied again; what no copy can stand for is refused.
// A file of any size is kept in the memory of a piece.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "cfgFileTestUtil.h"
#include "core/replaceFile.h"
#include "tests/download/peakMemory.h"
#include "tests/fileSizeLimit.h"

using namespace cfgtest;

TEST(KeptFile, PutsBackWhatTheNameHeld) {
  TempDir dir;
  const std::string held = dir.file("held"), empty = dir.file("empty");
  writeAll(held, "old\r\n");
  ASSERT_EQ(chmod(held.c_str(), 0604), 0);
  KeptFile keptHeld, keptEmpty;
  ASSERT_TRUE(keptHeld.keep(held));
  ASSERT_TRUE(keptEmpty.keep(empty));
  StagedFile newHeld, newEmpty;
  for (auto [path, staged] : {std::pair{held, &newHeld}, std::pair{empty, &newEmpty}}) {
    ASSERT_TRUE(staged->write(path, "new", 3, 0644));
    ASSERT_TRUE(staged->place());
    EXPECT_EQ(readFile(path), "new");
  }
  ASSERT_EQ(keptHeld.putBack(newHeld), KeptFile::PUT_BACK);
  ASSERT_EQ(keptEmpty.putBack(newEmpty), KeptFile::PUT_BACK);
  EXPECT_EQ(readFile(held), "old\r\n");
  struct stat st;
  ASSERT_EQ(stat(held.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0604u);
  EXPECT_FALSE(std::filesystem::exists(empty));
  EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"held"}) << "no copy left beside";
}

TEST(KeptFile, RefusesWhatNoCopyCanStandFor) {
  TempDir dir;
  const std::string folder = dir.file("folder"), fifo = dir.file("fifo");
  ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  const struct {
    std::string path;
    int error;
  } cases[] = {{folder, EISDIR}, {fifo, EINVAL}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.path);
    KeptFile kept;
    errno = 0;
    EXPECT_FALSE(kept.keep(c.path));
    EXPECT_EQ(errno, c.error);
  }
  EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"folder", "fifo"})) << "nothing left beside";
}

// A file is kept a piece at a time, whatever its size: one larger than the disk takes is refused
// with the system's reason once the disk is full, in no more memory than a piece, and nothing is
// left beside it; one of many pieces goes back byte for byte.
TEST(KeptFile, CopiesAFileOfAnySizeAPieceAtATime) {
  TempDir dir;
  const std::string large = dir.file("large"), pieces = dir.file("pieces");
  writeAll(large, "old\r\n");
  ASSERT_EQ(truncate(large.c_str(), off_t{256} << 20), 0);
  {
    const FileSizeLimit disk(1 << 20);
    KeptFile kept;
    resetPeak();
    errno = 0;
    EXPECT_FALSE(kept.keep(large));
    EXPECT_EQ(errno, EFBIG);
    EXPECT_LT(peakGrowth(), 16 << 20) << "bytes held at once";
  }
  EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"large"}) << "nothing left beside";

  std::string bytes(3 << 20, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 % 251);
  writeAll(pieces, bytes);
  KeptFile kept;
  ASSERT_TRUE(kept.keep(pieces));
  StagedFile staged;
  ASSERT_TRUE(staged.write(pieces, "new", 3, 0644));
  ASSERT_TRUE(staged.place());
  ASSERT_EQ(kept.putBack(staged), KeptFile::PUT_BACK);
  EXPECT_TRUE(readFile(pieces) == bytes);
  EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"large", "pieces"}));
}

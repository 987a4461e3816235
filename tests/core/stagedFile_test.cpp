// A set of files replaced together: a file kept before it is replaced goes back whole, with its
// permissions, and a name that held nothing is emptied again; what no copy can stand for is refused.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>

#include "cfgFileTestUtil.h"
#include "core/replaceFile.h"

using namespace cfgtest;

TEST(KeptFile, PutsBackWhatTheNameHeld) {
  TempDir dir;
  const std::string held = dir.file("held"), empty = dir.file("empty");
  writeAll(held, "old\r\n");
  ASSERT_EQ(chmod(held.c_str(), 0604), 0);
  KeptFile keptHeld, keptEmpty;
  ASSERT_TRUE(keptHeld.keep(held));
  ASSERT_TRUE(keptEmpty.keep(empty));
  for (const std::string &path : {held, empty}) {
    StagedFile staged;
    ASSERT_TRUE(staged.write(path, "new", 3, 0644));
    ASSERT_TRUE(staged.place());
    EXPECT_EQ(readFile(path), "new");
  }
  ASSERT_TRUE(keptHeld.putBack());
  ASSERT_TRUE(keptEmpty.putBack());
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

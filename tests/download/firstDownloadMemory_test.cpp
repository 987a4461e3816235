// The first download in a process takes its working memory from pages the start made ready, also
// when it is clicked as soon as the window came up, without waiting for the readying of the
// tables it writes later; and once those are ready its thread writes them without a page fault of
// its own (the system's count of the thread's faults): a process of its own, started as the
// program starts (tests/download/freshProcess), since a thread of a process that ran other tests
// may be handed memory they left.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

constexpr int CANNOT_READY = 2;

TEST(FirstDownloadMemory, TheWorkingTablesOfADownloadClickedAtOnceAreInMemory) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizer's allocator keeps freed memory for itself";
#endif
  FILE *child = popen(OV_BINARY_DIR "/tests/first_download_memory", "r");
  ASSERT_NE(child, nullptr);
  std::string said;
  char buf[256];
  while (std::fgets(buf, sizeof buf, child)) said += buf;
  const int status = pclose(child);
  ASSERT_TRUE(WIFEXITED(status)) << said;
  if (WEXITSTATUS(status) == CANNOT_READY) GTEST_SKIP() << "the system cannot make pages ready ahead";
  EXPECT_EQ(WEXITSTATUS(status), 0) << said;
}

}  // namespace

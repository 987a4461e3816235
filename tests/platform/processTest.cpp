// Process services: threads, heap, the exit, the current directory, the command line.
#include <gtest/gtest.h>

#include <atomic>

#include "platform/platform.h"
#include "platform/win.h"

namespace {

DWORD job(LPVOID parameter) {
  auto *counter = (std::atomic<int> *)parameter;
  // The counter starts at 1, so the increment gives 2 and the thread's exit code is 2 + 40 = 42.
  return (DWORD)++*counter + 40;
}

// The thread returns its own id as its exit code, so the test can compare it with the id
// CreateThread reported.
DWORD ownId(LPVOID) { return GetCurrentThreadId(); }

DWORD exitingJob(LPVOID) { ExitProcess(2); }

TEST(ProcessTest, ThreadRunsWaitsAndReportsItsCode) {
  std::atomic<int> counter{1};
  HANDLE thread = CreateThread(nullptr, 0, job, &counter, 0, nullptr);
  ASSERT_NE(thread, nullptr);
  EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
  DWORD code = 0;
  EXPECT_TRUE(GetExitCodeThread(thread, &code));
  EXPECT_EQ(code, 42u);
  EXPECT_TRUE(CloseHandle(thread));
  // A second close of the same handle fails, and waiting on the closed handle gives WAIT_FAILED.
  EXPECT_FALSE(CloseHandle(thread));
  EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_FAILED);

  DWORD id = 0;
  thread = CreateThread(nullptr, 0, ownId, nullptr, 0, &id);
  WaitForSingleObject(thread, INFINITE);
  GetExitCodeThread(thread, &code);
  CloseHandle(thread);
  EXPECT_EQ(code, id);
  EXPECT_NE(id, GetCurrentThreadId());
}

TEST(ProcessTest, ExitProcessCanBeInterceptedOnAnyThread) {
  platform::interceptExitProcess(true);
  // With interception on, ExitProcess throws on the calling thread. On the other thread the exit
  // is recorded instead, so both codes appear as {2, 2}. Interception is switched off at the end
  // so later tests exit normally.
  EXPECT_THROW(ExitProcess(2), platform::ExitProcessCalled);
  HANDLE thread = CreateThread(nullptr, 0, exitingJob, nullptr, 0, nullptr);
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
  EXPECT_EQ(platform::interceptedExits(), (std::vector<UINT>{2, 2}));
  platform::interceptExitProcess(false);
}

TEST(ProcessTest, HeapIsZeroFilledAndFailuresCanBeForced) {
  auto *block = (unsigned char *)HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, 160);
  ASSERT_NE(block, nullptr);
  for (int i = 0; i < 160; i++) EXPECT_EQ(block[i], 0);
  EXPECT_TRUE(HeapFree(GetProcessHeap(), 0, block));
  // Each forced failure applies to the next call only, for heap allocation and for thread
  // creation.
  platform::failNextHeapAlloc();
  EXPECT_EQ(HeapAlloc(GetProcessHeap(), 0, 8), nullptr);
  platform::failNextCreateThread();
  EXPECT_EQ(CreateThread(nullptr, 0, job, nullptr, 0, nullptr), nullptr);
}

TEST(ProcessTest, CurrentDirectoryRoundTrips) {
  char before[MAX_PATH];
  DWORD n = GetCurrentDirectoryA(MAX_PATH, before);
  ASSERT_GT(n, 0u);
  char small[2];
  // A 2-byte buffer is too small, so the call returns the size it needs: the length plus the
  // terminator.
  EXPECT_EQ(GetCurrentDirectoryA(sizeof small, small), n + 1);  // the size it needs
  ASSERT_TRUE(SetCurrentDirectoryA("/"));
  char now[MAX_PATH];
  GetCurrentDirectoryA(MAX_PATH, now);
  EXPECT_STREQ(now, "/");
  EXPECT_FALSE(SetCurrentDirectoryA("/no/such/folder"));
  // The original directory is restored for the tests that follow.
  SetCurrentDirectoryA(before);
}

// Backslashes are literal unless a quote follows them. Two backslashes before a quote become one,
// and the quote then opens or closes a quoted part ("c\\\"d e\"" gives c\d e). \" becomes a
// literal quote. a\\b stays as it is.
TEST(ProcessTest, CommandLineSplitsByWindowsRules) {
  struct Case {
    const char *line;
    std::vector<std::string> args;
  } cases[] = {
      {"ostravell -exportTXT", {"ostravell", "-exportTXT"}},
      {"\"C:\\Program Files\\o.exe\" -testFavorite  -exportTXT", {"C:\\Program Files\\o.exe", "-testFavorite", "-exportTXT"}},
      {"o \"a b\" c\\\\\"d e\" f\\\"g", {"o", "a b", "c\\d e", "f\"g"}},
      {"o a\\\\b", {"o", "a\\\\b"}},
      {"o", {"o"}},
  };
  for (const Case &c : cases) {
    platform::setCommandLine(c.line);
    int argc = 0;
    char **argv = CommandLineToArgvA(GetCommandLineA(), &argc);
    ASSERT_EQ(argc, (int)c.args.size()) << c.line;
    for (int i = 0; i < argc; i++) EXPECT_EQ(argv[i], c.args[i]) << c.line;
    EXPECT_EQ(argv[argc], nullptr);
  }
  // When built from an argv array, the command line must quote "two words" so that splitting it
  // again gives that argument back whole.
  char a0[] = "ostravell", a1[] = "-exportTXT", a2[] = "two words";
  char *argv[] = {a0, a1, a2};
  platform::setCommandLine(3, argv);
  int argc = 0;
  char **back = CommandLineToArgvA(GetCommandLineA(), &argc);
  ASSERT_EQ(argc, 3);
  EXPECT_STREQ(back[2], "two words");
}

TEST(ProcessTest, FixedVirtualScreen) {
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), platform::SCREEN_WIDTH);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), platform::SCREEN_HEIGHT);
  EXPECT_EQ(GetSystemMetrics(SM_CXSMICON), 16);
}

}  // namespace

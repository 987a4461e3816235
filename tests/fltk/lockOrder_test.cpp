// ThreadSanitizer's suppressions of the project (scripts/sanitize/tsan.supp) leave an inversion of
// two of the program's own locks reported when one order is taken under FLTK's loop, as every lock
// that the window thread takes from that loop is: the program's small twin of it, run with the
// project's suppressions, ends with the report of the lock-order inversion, its stacks through
// FLTK's loop.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#if defined(__SANITIZE_THREAD__)
#define OV_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define OV_THREAD_SANITIZER 1
#endif
#endif

namespace {

// The program's output, both streams, and its wait status.
struct Ended {
  std::string output;
  int status = -1;
};

Ended runWithProjectSuppressions(const char *program) {
  Ended run;
  int out[2];
  if (pipe(out) != 0) return run;
  pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], 1);
    dup2(out[1], 2);
    close(out[0]);
    close(out[1]);
    setenv("TSAN_OPTIONS",
           "halt_on_error=1:second_deadlock_stack=1:suppressions=" OV_SOURCE_DIR "/scripts/sanitize/tsan.supp", 1);
    execl(program, program, (char *)nullptr);
    _exit(127);
  }
  close(out[1]);
  char buffer[4096];
  ssize_t n;
  while ((n = read(out[0], buffer, sizeof buffer)) > 0) run.output.append(buffer, n);
  close(out[0]);
  if (pid > 0) waitpid(pid, &run.status, 0);
  return run;
}

TEST(LockOrder, AnInversionOfTheProgramsLocksUnderFltksLoopIsReported) {
#ifndef OV_THREAD_SANITIZER
  GTEST_SKIP() << "only a build with ThreadSanitizer (scripts/sanitize.sh) sees the order of locks";
#endif
  Ended run = runWithProjectSuppressions(OV_BINARY_DIR "/tests/inverted_locks_under_loop");
  ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
  const int exitCode = WEXITSTATUS(run.status);
  EXPECT_NE(exitCode, 0) << run.output;
  EXPECT_THAT(run.output, testing::HasSubstr("ThreadSanitizer: lock-order-inversion")) << run.output;
  EXPECT_THAT(run.output, testing::HasSubstr("firstThenSecondUnderFltksLoop")) << run.output;
  EXPECT_THAT(run.output, testing::HasSubstr("Fl::wait")) << run.output;
}

}  // namespace

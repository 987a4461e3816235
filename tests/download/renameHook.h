// Every rename of the test program passes here: while a hook lives, a test acts just before a
// rename onto one of the files it watches, as a crash or another program at that moment would, or
// makes that rename fail.
#pragma once
#include <functional>
#include <set>
#include <string>

class RenameHook {
 public:
  // ACT runs before each rename onto one of TARGETS, on the thread that renames, with the number of
  // such renames so far (1 for the first) and the target; it returns 0 for the rename to go on, or
  // the errno with which it fails.
  using Act = std::function<int(int renames, const std::string &target)>;
  RenameHook(std::set<std::string> targets, Act act);
  ~RenameHook();
  RenameHook(const RenameHook &) = delete;
  RenameHook &operator=(const RenameHook &) = delete;

  // A rename of the test's own, past the hook.
  static int renameAround(const std::string &from, const std::string &to);
  // Every rename of the program, through the hook that lives.
  static int hooked(const char *from, const char *to);

 private:
  std::set<std::string> targets_;
  Act act_;
  int renames_ = 0;
};

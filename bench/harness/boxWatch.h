// What the user sees come up on the X display: every top-level window mapped, noted with the
// moment its map reached a connection of the watch's own. A box (a window that stands for
// another, as every box and dialog of the program does) is answered at once with the Return key,
// which presses its default button.
#pragma once
#include <chrono>
#include <map>
#include <memory>
#include <string>

namespace bench {

struct Mapped {
  std::chrono::steady_clock::time_point when;
  std::string title;
  bool box;
  unsigned long window;  // its X window
  // The minor page faults of each thread of this process by its id, read as the map was seen,
  // before a box is answered: a job's thread still waits in its box.
  std::map<long, long> threadFaults;
};

class BoxWatch {
 public:
  // Watches the display DISPLAY names; fails when it cannot be opened. Maps from here on count.
  BoxWatch();
  ~BoxWatch();
  BoxWatch(const BoxWatch &) = delete;
  BoxWatch &operator=(const BoxWatch &) = delete;

  // How many windows mapped so far, and the last one.
  int count() const;
  Mapped last() const;
  // Waits until more than N windows mapped; false when none came within the display's limit.
  bool waitForMoreThan(int n) const;

 private:
  struct State;
  std::shared_ptr<State> state;
};

}  // namespace bench

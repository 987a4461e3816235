// Two locks of the program's own taken in opposite orders: the first then the second in a timeout
// that FLTK's loop runs, with FLTK's lock held as the display host holds it, and the second then
// the first on another thread. Exits 0 when both orders were taken and nothing was reported; 2
// when the timeout did not run.
#include <FL/Fl.H>

#include <cstdio>
#include <mutex>
#include <thread>

namespace {

std::mutex first, second;
bool ran = false;

void firstThenSecondUnderFltksLoop(void *) {
  std::lock_guard<std::mutex> one(first);
  std::lock_guard<std::mutex> two(second);
  ran = true;
}

}  // namespace

int main() {
  Fl::lock();
  std::thread([] {
    std::lock_guard<std::mutex> two(second);
    std::lock_guard<std::mutex> one(first);
  }).join();
  // A timeout of no time is due at the loop's next turn, which then does not wait.
  Fl::add_timeout(0.0, firstThenSecondUnderFltksLoop);
  Fl::wait(0.0);
  Fl::unlock();
  if (!ran) {
    std::fputs("the timeout did not run in FLTK's loop\n", stderr);
    return 2;
  }
  return 0;
}

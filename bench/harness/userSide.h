// What the user does and sees on the display of the program's window, on a connection of its own
// and a thread other than the program's: the click through the X server, the window's first
// change, the program's threads at rest.
#pragma once
#include <chrono>

namespace bench {

// Clicks the point X, Y of the X window WINDOW once the window holds still, and waits for the
// first change of its pixels, seen through XDamage: the seconds from the click to it.
double clickToFirstChange(unsigned long window, int x, int y);

// The context switches of the process's threads, voluntary or not, over PERIOD, the calling
// thread not counted.
long contextSwitchesOver(std::chrono::seconds period);

}  // namespace bench

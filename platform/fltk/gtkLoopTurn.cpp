#include "platform/fltk/gtkLoopTurn.h"

#include <atomic>
#include <cmath>

#include "platform/fltk/gtkCalls.h"

namespace platform::fltk {

namespace {

// As GDK's X events: the program's calls wait behind none of GTK's drawing.
constexpr int G_PRIORITY_DEFAULT = 0;
constexpr int G_SOURCE_REMOVE = 0;

// Set on the user-interface thread before `serving`, read by any thread after it; GTK stays loaded.
std::atomic<const GtkCalls *> glib{nullptr};
std::atomic<bool> serving{false};
// A wake added to GLib's loop that has not run yet. One left there as the chooser ended runs as the
// next one starts, and serves nothing before that one is shown, which wakes the loop again.
std::atomic<bool> wakeAdded{false};

// The user-interface thread's alone, as GTK's loop runs on it.
const std::function<void()> *living = nullptr;
bool livingShown = false;  // the living turn's chooser is on the screen
bool frameAdded = false;

int turn() {
  if (living && livingShown) (*living)();
  return G_SOURCE_REMOVE;
}

// Cleared before the turn, so that a wake of a call queued during it comes again.
int woken(void *) {
  wakeAdded = false;
  return turn();
}

int frameCame(void *) {
  frameAdded = false;
  return turn();
}

}  // namespace

GtkLoopTurn::GtkLoopTurn(std::function<void()> serve) : serve(std::move(serve)) {
  const GtkCalls *gtk = gtkCalls();
  if (!gtk) return;
  taken = true;
  outer = living;
  outerShown = livingShown;
  living = &this->serve;
  livingShown = false;
  glib = gtk;
  serving = true;
}

GtkLoopTurn::~GtkLoopTurn() {
  if (!taken) return;
  living = outer;
  livingShown = outerShown;
  serving = outer != nullptr;
}

void gtkChooserShown() {
  if (!living || livingShown) return;
  livingShown = true;
  wakeGtkLoop();
}

void wakeGtkLoop() {
  if (!serving || wakeAdded.exchange(true)) return;
  glib.load()->idleAdd(G_PRIORITY_DEFAULT, woken, nullptr, nullptr);
}

void wakeGtkLoopAfter(double seconds) {
  if (!serving || frameAdded) return;
  frameAdded = true;
  glib.load()->timeoutAdd(G_PRIORITY_DEFAULT, (unsigned)std::ceil(seconds * 1000), frameCame, nullptr, nullptr);
}

}  // namespace platform::fltk

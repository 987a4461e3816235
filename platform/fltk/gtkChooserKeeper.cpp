#include "platform/fltk/gtkChooserKeeper.h"

#include "platform/fltk/gtkCalls.h"
#include "platform/fltk/xErrors.h"

namespace platform::fltk {

namespace {

const GtkCalls *gtk = nullptr;
// Whether the program's handler of X errors is back for this chooser.
bool handlerBack = false;

int filter(void *, void *, void *) {
  // Outside any trap of GDK's, which would put back the handler it found as it ends.
  if (!handlerBack && gtk->trapsPutHandlerBack) tellXErrors();
  handlerBack = true;
  return GDK_FILTER_CONTINUE;
}

}  // namespace

GtkChooserKeeper::GtkChooserKeeper() {
  gtk = gtkCalls();
  if (!gtk) return;
  handlerBack = false;
  gtk->addFilter(nullptr, filter, nullptr);
  listening = true;
}

GtkChooserKeeper::~GtkChooserKeeper() {
  if (listening) gtk->removeFilter(nullptr, filter, nullptr);
}

}  // namespace platform::fltk

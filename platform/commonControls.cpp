// Common-control initialisation: the classes are always there.
#include "platform/model.h"

void InitCommonControls() { platform::registerBuiltInClasses(); }

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX *icc) {
  if (!icc) return FALSE;
  platform::registerBuiltInClasses();
  return TRUE;
}

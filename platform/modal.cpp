// Running a dialog modal to its owner.
#include "platform/modal.h"

#include "platform/model.h"
#include "platform/threadCalls.h"

namespace platform {

LRESULT runModal(HWND owner, std::function<LRESULT()> dialog) {
  if (!findWindow(owner)) return dialog();
  // Re-entered on the owner's thread, where ownsWindow then holds.
  if (!ownsWindow(owner)) return runOnOwner(owner, [=] { return runModal(owner, dialog); });
  bool wasEnabled = IsWindowEnabled(owner);
  // Only an owner that was enabled before is re-enabled afterwards.
  if (wasEnabled) EnableWindow(owner, FALSE);
  LRESULT result = dialog();
  if (wasEnabled) EnableWindow(owner, TRUE);
  return result;
}

}  // namespace platform

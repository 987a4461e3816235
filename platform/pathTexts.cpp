// Paths among the program's texts: marked inside a text, or the whole text of a control.
#include <algorithm>

#include "platform/model.h"
#include "platform/platform.h"

namespace platform {

std::string markPath(const std::string &path) { return PATH_START + path + PATH_END; }

std::string withoutPathMarks(std::string text) {
  text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == PATH_START || c == PATH_END; }),
             text.end());
  return text;
}

bool holdsPaths(HWND control) {
  std::shared_ptr<Window> w = findWindow(control);
  if (!w) return false;
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  return w->fileNames || (sameClassName(w->windowClass->name, WC_EDIT) && (w->style & ES_OEMCONVERT));
}

}  // namespace platform

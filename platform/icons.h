// Icons and cursors as pixel records, shared by modules, image lists and the drag image.
#pragma once
#include <memory>

#include "platform/iconLibrary.h"
#include "platform/win.h"

namespace platform {

struct Icon {
  IconImage image;
  int stockId = 0;  // system cursor or icon resource number, for the system's own
  bool shared = false;
};

std::shared_ptr<Icon> findIcon(HICON icon);
HICON addIcon(std::shared_ptr<Icon> icon);

}  // namespace platform

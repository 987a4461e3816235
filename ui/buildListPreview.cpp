// Page 4: the frame whose caption names the preview on show, and the four preview buttons; the
// tree view of the frame fills the rest while the page is shown.
#include "core/lang.h"
#include "ui/CntrlSpec.h"
#include "ui/Ostravell.h"
#include "ui/uiGlobals.h"

void CppWnd::buildListPreview() {
  build({
      {&previewGroup, K_GROUP, nullptr, 5, 28, 905, 520, ID_GROUP},
      {&previewSat, K_PUSH, MsgLang.satellitesCap, 40, 55, 200, 30, 950},
      {&previewFav, K_PUSH, MsgLang.favoriteCap, 250, 55, 200, 30, 951},
      {&previewBou, K_PUSH, MsgLang.bouquetsCap, 460, 55, 200, 30, 952},
      {&previewCat, K_PUSH, MsgLang.categoriesCap, 670, 55, 200, 30, 953},
  });
}

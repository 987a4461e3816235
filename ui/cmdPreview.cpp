// The preview buttons: the tree view shows the downloaded list in the chosen order.
#include "ui/ListPreview.h"
#include "ui/Ostravell.h"
#include "ui/treeGlobals.h"
#include "ui/uiGlobals.h"

LRESULT CppWnd::previewCommand(int id) {
  showPreviewOfButton(hTreeView, pFnData, id);
  return 0;
}

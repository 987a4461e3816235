#include "ui/ListPreviewNodes.h"

#include "core/codes.h"
#include "ui/ListPreview.h"
#include "ui/uiGlobals.h"

void startPreview(HWND tree, T_FnPARAM *fn, int preview, const char *caption) {
  TreeView_DeleteAllItems(tree);
  currPreview = preview;
  SetWindowText(fn->Widget->hPreviewGroup, caption);
}

HTREEITEM addNode(HWND tree, HTREEITEM parent, const char *text, int image, int index) {
  TVINSERTSTRUCT is{};
  is.hParent = parent;
  is.hInsertAfter = TVI_LAST;
  is.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
  is.item.pszText = (LPSTR)text;
  is.item.iImage = is.item.iSelectedImage = image;
  is.item.lParam = index;
  return TreeView_InsertItem(tree, &is);
}

int chImage(const T_dbChItem &ch) {
  bool coded = ch.scrambled != 0;
  if (ch.chType != CH_TV) return coded ? IMG_RADIO_COD : IMG_RADIO_FTA;
  if (ch.hd) return coded ? IMG_HD_COD : IMG_HD_FTA;
  return coded ? IMG_TV_COD : IMG_TV_FTA;
}

namespace {
bool sameRun(const T_dbChItem &head, const T_dbChItem &c) {
  return !c.fake && c.satKey == head.satKey && c.grpId == head.grpId;
}
}  // namespace

int chRunEnd(const T_dbCh &ch, int start) {
  int end = start + 1;
  while (end <= ch.count && sameRun(ch.item[start], ch.item[end])) end++;
  return end;
}

// The list's first run and every fake channel start a group; so does any run that the download
// left without a fake channel, so that a group node never mixes two runs.
bool chRunStarts(const T_dbCh &ch, int j) {
  return j == 1 || ch.item[j].fake || !sameRun(ch.item[j - 1], ch.item[j]);
}

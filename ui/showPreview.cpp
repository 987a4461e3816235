// Which builder makes a preview: by the preview kind, or by the preview button pressed.
#include "core/codes.h"
#include "ui/ListPreview.h"
#include "ui/uiGlobals.h"

// Any preview kind other than the four named ones, PREVIEW_CAT included, goes to the category
// builder.
int showPreview(HWND tree, T_FnPARAM *fn, int preview) {
  switch (preview) {
    case PREVIEW_SAT_FAKE:
      return showSatPreviewChFake(tree, fn);
    case PREVIEW_SAT:
      return showSatPreviewNoChFake(tree, fn);
    case PREVIEW_FAV:
      return showFavPreview(tree, fn);
    case PREVIEW_BOU:
      return showBouPreview(tree, fn);
    default:
      return showCatPreview(tree, fn);
  }
}

// Maps a preview button to its preview kind and builds that preview. Buttons not in the table
// build nothing and return 0.
int showPreviewOfButton(HWND tree, T_FnPARAM *fn, int buttonId) {
  if (buttonId == ID_PREVIEW_SAT) {
    // The fake-channel builder is used only when the list puts bouquets as channels and chFake is
    // 1. A null fn gives the plain satellite preview.
    bool fake = fn && fn->cfgParam->list == LIST_BOU_AS_CH && fn->cfgParam->chFake == 1;
    return showPreview(tree, fn, fake ? PREVIEW_SAT_FAKE : PREVIEW_SAT);
  }
  static const struct {
    int button;
    int preview;
  } previews[] = {{ID_PREVIEW_FAV, PREVIEW_FAV}, {ID_PREVIEW_BOU, PREVIEW_BOU}, {ID_PREVIEW_CAT, PREVIEW_CAT}};
  for (const auto &p : previews)
    if (p.button == buttonId) return showPreview(tree, fn, p.preview);
  return 0;
}

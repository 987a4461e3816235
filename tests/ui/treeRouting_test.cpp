// The real main window hands the preview buttons, the tree view's Delete key and the drag to the
// list editor, except while the category preview (a view only) is shown.
#include <gtest/gtest.h>

#include "ListPreviewFixture.h"
#include "core/listTables.h"
#include "mainWindowFixture.h"
#include "ui/jobStart.h"
#include "ui/treeGlobals.h"
#include "ui/uiGlobals.h"

namespace {

// A main window on the built test list, with the four preview buttons enabled and the preview page
// open; its helpers expand the tree before looking up rows.
struct PreviewWindow : MainWindow {
  PreviewWindow() {
    buildTestList();
    // Static so pFnData still points at live storage after the constructor returns.
    static T_FnPARAM block;
    fillFnParam(&block, false, true, true);
    pFnData = &block;
    for (const CppCntrl *b : {&app.previewSat, &app.previewFav, &app.previewBou, &app.previewCat})
      EnableWindow(b->hwnd, TRUE);
    page(PAGE_PREVIEW);
  }
  void expandAll() {
    // Collapsed branches are expanded first so their rows can be found by text.
    for (const uitest::TreeRow &row : ui.treeRows(hTreeView)) TreeView_Expand(hTreeView, row.item, TVE_EXPAND);
  }
  bool remove(const char *part) {
    expandAll();
    // Delete is pressed only if selecting the row succeeded; either failure returns false.
    return ui.selectTreeItem(hTreeView, ui.treeItem(hTreeView, part)) && ui.pressDelete(hTreeView);
  }
  bool drag(const char *from, const char *to) {
    expandAll();
    return ui.drag(hTreeView, ui.treeItem(hTreeView, from), ui.treeItem(hTreeView, to));
  }
};

}  // namespace

TEST(TreeRouting, PreviewButtonDeleteAndDragReachTheEditor) {
  inMainWindow<PreviewWindow>([](PreviewWindow &w) {
    ASSERT_TRUE(w.click(w.app.previewSat));
    EXPECT_EQ(currPreview, PREVIEW_SAT_FAKE);
    EXPECT_FALSE(w.ui.treeRows(hTreeView).empty());

    // After the drag, row 5 holds "Italia 1" and row 8 "Canale 5" in the channel table itself.
    ASSERT_TRUE(w.drag("[0005]", "[0008]"));
    EXPECT_STREQ(chDB.item[5].chName, "Italia 1");
    EXPECT_STREQ(chDB.item[8].chName, "Canale 5");

    int before = chDB.count;
    ASSERT_TRUE(w.remove("[0002]"));
    EXPECT_EQ(chDB.count, before - 1);
  });
}

// The results of remove and drag are ignored on purpose; only the unchanged tables matter.
TEST(TreeRouting, CategoryPreviewIsNotEdited) {
  inMainWindow<PreviewWindow>([](PreviewWindow &w) {
    ASSERT_TRUE(w.click(w.app.previewCat));
    EXPECT_EQ(currPreview, PREVIEW_CAT);
    int before = chDB.count;
    w.remove("[0002]");
    EXPECT_EQ(chDB.count, before);
    EXPECT_STREQ(chDB.item[5].chName, "Canale 5");
    w.drag("[0005]", "[0008]");
    EXPECT_STREQ(chDB.item[5].chName, "Canale 5");
  });
}

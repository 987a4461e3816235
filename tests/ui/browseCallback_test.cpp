// The folder dialogs open on the current directory, whatever it is at that moment.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/BrowseCallbackProc.h"
#include "platform/testing/driver.h"
#include "uiTestSupport.h"

TEST(BrowseCallbackProc, PreselectsTheCurrentDirectory) {
  inFreshProcess([] {
    WorkDir dir;
    uitest::Driver ui;
    std::filesystem::create_directory(dir.path() + "/other");
    // Two passes, first the working directory and then its "other" subfolder, show that the dialog
    // follows whichever directory is current at each call.
    for (std::string current : {dir.path(), dir.path() + "/other"}) {
      std::filesystem::current_path(current);
      // Accepting the preselected folder makes the returned path show what the callback chose.
      ui.acceptPreselectedFolder();
      char name[MAX_PATH] = "";
      BROWSEINFO bi{};
      bi.pszDisplayName = name;
      bi.lpszTitle = "Kelvaro TEAM\n\nChoose Target Folder:";
      bi.lpfn = BrowseCallbackProc;
      // This path matches neither folder, so the checks pass only if lParam plays no part in the
      // preselection.
      bi.lParam = (LPARAM) "/not/used";
      LPITEMIDLIST chosen = SHBrowseForFolder(&bi);
      ASSERT_NE(chosen, nullptr);
      char path[MAX_PATH] = "";
      SHGetPathFromIDList(chosen, path);
      CoTaskMemFree(chosen);
      EXPECT_EQ(std::string(path), current);
      EXPECT_EQ(ui.folderDialogs().back().preselected, current);
    }
    // A selection-change message with a null window still returns 0.
    EXPECT_EQ(BrowseCallbackProc(nullptr, BFFM_SELCHANGED, 0, 0), 0);
  });
}

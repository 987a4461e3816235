// The product's icon library: the window icon and the twelve tree images, each a picture of
// its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "uiTestSupport.h"

TEST(IconLibrary, HoldsTheWindowIconAndTwelveDistinctTreeImages) {
  inFreshProcess([] {
    std::string path = std::string(OV_SOURCE_DIR) + "/scripts/run-defaults/Ostravell.icl";
    HMODULE lib = LoadLibrary(path.c_str());
    ASSERT_NE(lib, nullptr) << path << " is made by the build (target icon_library)";
    std::vector<std::vector<uint32_t>> pictures;
    // Ids 0 through 12 give thirteen icons, the window icon and the twelve tree images, and the
    // check on id 13 below shows that the numbering stops there.
    for (int id = 0; id <= 12; id++) {
      HICON icon = (HICON)LoadImage(lib, MAKEINTRESOURCE(id), IMAGE_ICON, 0, 0, 0);
      int w = 0, h = 0;
      std::vector<uint32_t> rgba;
      ASSERT_TRUE(platform::iconPixels(icon, &w, &h, &rgba)) << "icon " << id;
      EXPECT_EQ(w, 16);
      EXPECT_EQ(h, 16);
      int opaque = 0;
      // The top byte of each pixel is its alpha, so any pixel not fully transparent counts; a
      // 16x16 icon has 256 pixels, of which more than 20 must show.
      for (uint32_t p : rgba) opaque += (p >> 24) != 0;
      EXPECT_GT(opaque, 20) << "icon " << id << " shows next to nothing";
      // Each new picture is compared with every earlier one, so across thirteen icons all 78 pairs
      // are checked once.
      for (size_t k = 0; k < pictures.size(); k++)
        EXPECT_NE(rgba, pictures[k]) << "icons " << k << " and " << id << " look the same";
      pictures.push_back(rgba);
    }
    EXPECT_EQ(LoadImage(lib, MAKEINTRESOURCE(13), IMAGE_ICON, 0, 0, 0), nullptr);
  });
}

// The icon library: written, loaded as a module, its icons taken by id and by position, copied
// into an image list; damaged files are refused.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "platform/iconLibrary.h"
#include "platform/platform.h"
#include "platform/win.h"
#include "tests/fuzz/iconLibraryInput.h"
#include "tests/readFile.h"

namespace fs = std::filesystem;

namespace {

// Each icon is 16×16 and filled with opaque black plus its id in the low byte, so one pixel names
// the icon: id 5 reads 0xFF000005.
class IconLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The layer is reset both before and after each test, so no loaded module or handle from
    // another test is seen here.
    platform::reset();
    // The process id in the file name keeps test processes running side by side from writing the
    // same library.
    path = (fs::temp_directory_path() / ("ov" + std::to_string(getpid()) + ".icl")).string();
    for (uint32_t id = 0; id <= 12; id++) {
      platform::IconImage icon;
      icon.id = id;
      icon.rgba.assign(16 * 16, 0xFF000000u | id);
      icons.push_back(icon);
    }
    ASSERT_TRUE(platform::writeIconLibrary(path, icons));
  }
  void TearDown() override {
    fs::remove(path);
    platform::reset();
  }

  std::string path;
  std::vector<platform::IconImage> icons;
};

TEST_F(IconLibraryTest, IconsLoadByIdAndPosition) {
  HMODULE library = LoadLibraryA(path.c_str());
  ASSERT_NE(library, nullptr);
  HICON window = (HICON)LoadImageA(library, MAKEINTRESOURCE(0), IMAGE_ICON, 0, 0, LR_SHARED | LR_DEFAULTSIZE);
  ASSERT_NE(window, nullptr);
  // With LR_SHARED, loading the same id again returns the same handle. The next lookup uses id 13,
  // one past the last id written.
  EXPECT_EQ(window, (HICON)LoadImageA(library, MAKEINTRESOURCE(0), IMAGE_ICON, 0, 0, LR_SHARED));
  std::vector<uint32_t> pixels;
  int w = 0, h = 0;
  ASSERT_TRUE(platform::iconPixels(window, &w, &h, &pixels));
  EXPECT_EQ(w, 16);
  EXPECT_EQ(pixels[0], 0xFF000000u);
  EXPECT_EQ(LoadImageA(library, MAKEINTRESOURCE(13), IMAGE_ICON, 0, 0, LR_SHARED), nullptr);

  HIMAGELIST list = ImageList_Create(24, 24, ILC_COLOR32 | ILC_MASK, 1, 1);
  // Ids 1 to 12 become indices 0 to 11 in the list; the list's 24×24 size differs from the 16×16
  // icons it is given.
  for (int id = 1; id <= 12; id++) {
    HICON icon = (HICON)LoadImageA(library, MAKEINTRESOURCE(id), IMAGE_ICON, 0, 0, LR_SHARED | LR_DEFAULTSIZE);
    EXPECT_EQ(ImageList_AddIcon(list, icon), id - 1);
    DestroyIcon(icon);
  }
  EXPECT_EQ(ImageList_GetImageCount(list), 12);
  EXPECT_TRUE(FreeLibrary(library));
  // Once the module is freed, its shared icon handles no longer work, so iconPixels fails on the
  // first one.
  EXPECT_FALSE(platform::iconPixels(window, nullptr, nullptr, nullptr));
  EXPECT_EQ(ImageList_GetImageCount(list), 12);  // the list keeps its copies

  // ExtractIconA counts from zero in file order, where position equals id, so position 5 has id 5
  // and pixel 0xFF000005; position 13 is past the end.
  HICON fifth = ExtractIconA(GetModuleHandleA(nullptr), path.c_str(), 5);
  ASSERT_TRUE(platform::iconPixels(fifth, nullptr, nullptr, &pixels));
  EXPECT_EQ(pixels[0], 0xFF000005u);
  EXPECT_TRUE(DestroyIcon(fifth));
  EXPECT_EQ(ExtractIconA(nullptr, path.c_str(), 13), nullptr);
}

TEST_F(IconLibraryTest, MissingOrDamagedLibrariesAreRefused) {
  EXPECT_EQ(LoadLibraryA((path + ".missing").c_str()), nullptr);
  // Three refused inputs: a path that does not exist, a library cut one byte short, and a file
  // that starts with "MZ" but holds nothing else of a library.
  fs::resize_file(path, fs::file_size(path) - 1);
  EXPECT_EQ(LoadLibraryA(path.c_str()), nullptr);
  FILE *f = fopen(path.c_str(), "wb");
  fputs("MZ not ours", f);
  fclose(f);
  EXPECT_EQ(LoadLibraryA(path.c_str()), nullptr);
  platform::IconImage wrong;
  wrong.rgba.resize(3);
  EXPECT_FALSE(platform::writeIconLibrary(path, {wrong}));
}

}  // namespace

// The fuzz corpus of the reader as ordinary cases: every file is read without fault; only the
// whole libraries are taken.
TEST(IconLibraryCorpus, EveryFileReadsWithoutFaultAndOnlyWholeLibrariesAreTaken) {
  const fs::path folder = fs::path(OV_SOURCE_DIR) / "tests/fuzz/corpus/icon_library";
  int files = 0;
  for (const auto &entry : fs::directory_iterator(folder)) {
    std::string bytes = readFile(entry.path());
    const auto *data = reinterpret_cast<const uint8_t *>(bytes.data());
    EXPECT_EQ(iconLibraryInput::fault(data, bytes.size()), nullptr) << entry.path();
    std::vector<platform::IconImage> icons;
    // Only the corpus files named "valid" and "empty_library" must read as whole libraries; every
    // other file must be refused, and none may fault.
    bool whole = entry.path().stem() == "valid" || entry.path().stem() == "empty_library";
    EXPECT_EQ(platform::readIconLibrary(entry.path().string(), &icons), whole) << entry.path();
    files++;
  }
  // directory_iterator throws if the folder is missing; this check also fails when the folder
  // exists but is empty.
  EXPECT_GT(files, 0);
}

// Message boxes, file and folder dialogs, shell requests: scripted answers, modality, the
// caller's buffer edited in place.
#include <gtest/gtest-spi.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <type_traits>

#include "core/BrowseCallbackProc.h"
#include "fixture.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

// BrowseCallbackProc must have exactly the BFFCALLBACK type, so it goes into BROWSEINFO's lpfn
// without a cast.
static_assert(std::is_same_v<decltype(&BrowseCallbackProc), BFFCALLBACK>, "the folder callback fits BROWSEINFO");

// Preselects the current directory, as the program's folder callback does.
int preselectCurrentDirectory(HWND dialog, UINT msg, LPARAM, LPARAM) {
  char path[MAX_PATH];
  // BFFM_SETSELECTIONA with TRUE marks lParam as a path string. The callback returns 0 for every
  // message.
  if (msg == BFFM_INITIALIZED && GetCurrentDirectoryA(MAX_PATH, path))
    SendMessageA(dialog, BFFM_SETSELECTIONA, TRUE, (LPARAM)path);
  return 0;
}

// Each test gets a folder under the temp directory named after the process id. TearDown removes it
// before the base class tears down.
class DialogTest : public LayerTest {
 protected:
  void SetUp() override {
    LayerTest::SetUp();
    dir = fs::temp_directory_path() / ("ovdlg" + std::to_string(getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override {
    fs::remove_all(dir);
    LayerTest::TearDown();
  }

  fs::path dir;
};

TEST_F(DialogTest, MessageBoxAnswersMatchCaptionOrText) {
  // An answer matches a box when its string appears in either the caption or the text. "Exit
  // without saving" is found in the second box's text, and "ERROR" in the first box's caption.
  // Boxes are recorded in call order.
  ui.answerMessageBox("Exit without saving", IDYES);
  ui.answerMessageBox("ERROR", IDOK);
  EXPECT_EQ(MessageBoxA(nullptr, "Failed to create wnd", "ERROR", MB_OK | MB_ICONERROR), IDOK);
  EXPECT_EQ(MessageBoxA(nullptr, "Changed.\r\nExit without saving?", "Warning", MB_YESNO | MB_ICONWARNING), IDYES);
  std::vector<platform::MessageBoxRequest> boxes = ui.messageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].type, MB_OK | MB_ICONERROR);
  EXPECT_EQ(boxes[1].owner, nullptr);
  ui.expectAllAnswersUsed();
}

TEST_F(DialogTest, UnexpectedMessageBoxFailsWithItsTextAndCancels) {
  int answer = 0;
  // The failure message must contain the box's text. For a Yes/No box the cancelling answer is
  // IDNO.
  EXPECT_NONFATAL_FAILURE(answer = MessageBoxA(main, "Language ID unknow", "Application cfg Error!", MB_YESNO),
                          "Language ID unknow");
  EXPECT_EQ(answer, IDNO);
}

// A job thread's box is carried to the UI thread and is modal to its owner while the test pumps.
TEST_F(DialogTest, JobThreadMessageBoxIsModalToItsOwner) {
  HWND button = rec::makeControl(main, WC_BUTTON, "b", BS_PUSHBUTTON, 1);
  std::atomic<int> result{0};
  bool ownerEnabled = true, clickTaken = true;
  DWORD boxThread = 0;
  // The answer runs while the box is up, so it records the thread, whether the owner was enabled
  // and whether a click on its button got through.
  ui.answerMessageBox("Done", [&](const platform::MessageBoxRequest &) {
    boxThread = GetCurrentThreadId();
    ownerEnabled = IsWindowEnabled(main);
    clickTaken = ui.click(button);
    return IDOK;
  });
  std::thread job([&] { result = MessageBoxA(main, "List written", "Done", MB_OK | MB_ICONINFORMATION); });
  ui.pumpUntil([&] { return result != 0; }, 5000, "the job's box");
  job.join();
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(boxThread, GetCurrentThreadId());
  EXPECT_FALSE(ownerEnabled);
  EXPECT_FALSE(clickTaken);
  // Once the box closes, main is enabled again, and the refused click left no event.
  EXPECT_TRUE(IsWindowEnabled(main));
  EXPECT_TRUE(rec::events.empty());
}

TEST_F(DialogTest, SaveDialogEditsTheBufferInPlaceAndAsksBeforeOverwriting) {
  std::string existing = (dir / "old.cfg").string();
  fclose(fopen(existing.c_str(), "w"));
  char file[MAX_PATH] = "Default.cfg";
  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = main;
  ofn.lpstrFilter = "Cfg Files (*.cfg)\0*.cfg\0All Files (*.*)\0*.*\0";
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = file;
  ofn.nMaxFile = MAX_PATH;
  ofn.lpstrDefExt = "cfg";
  ofn.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;

  // The first pick already exists, so OFN_OVERWRITEPROMPT raises the "already exists" box. The No
  // answer sends the dialog back for the next pick. "new" has no extension and gets lpstrDefExt
  // appended, giving new.cfg. One call therefore records two dialogs.
  ui.answerFileDialog(existing);
  ui.answerMessageBox("already exists", IDNO);
  ui.answerFileDialog((dir / "new").string());
  ASSERT_TRUE(GetSaveFileNameA(&ofn));
  EXPECT_EQ(std::string(file), (dir / "new.cfg").string());
  // nFileOffset and nFileExtension are offsets into the caller's buffer: the name starts after the
  // last separator, the extension after the dot.
  EXPECT_EQ(std::string(file + ofn.nFileOffset), "new.cfg");
  EXPECT_EQ(std::string(file + ofn.nFileExtension), "cfg");
  ASSERT_EQ(ui.fileDialogs().size(), 2u);
  EXPECT_EQ(ui.fileDialogs()[0].initialFile, "Default.cfg");
  EXPECT_EQ(ui.fileDialogs()[0].filter, "Cfg Files (*.cfg)|*.cfg|All Files (*.*)|*.*");
  EXPECT_EQ(ui.messageBoxes().at(0).owner, main);

  ui.answerFileDialog(existing);
  ui.answerMessageBox("already exists", IDYES);
  ASSERT_TRUE(GetSaveFileNameA(&ofn));
  EXPECT_EQ(std::string(file), existing);

  // A cancel returns FALSE and leaves the buffer as the previous call wrote it.
  ui.cancelFileDialog();
  EXPECT_FALSE(GetSaveFileNameA(&ofn));
  EXPECT_EQ(std::string(file), existing);
  ui.expectAllAnswersUsed();
}

TEST_F(DialogTest, OpenDialogRequiresAnExistingFileAndKeepsTheCurrentFolder) {
  char before[MAX_PATH];
  GetCurrentDirectoryA(MAX_PATH, before);
  std::string existing = (dir / "a.cfg").string();
  fclose(fopen(existing.c_str(), "w"));
  char file[MAX_PATH] = "";
  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.lpstrFile = file;
  ofn.nMaxFile = MAX_PATH;
  ofn.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
  ui.answerFileDialog((dir / "missing.cfg").string());  // the dialog does not take it
  ui.answerFileDialog(existing);
  ASSERT_TRUE(GetOpenFileNameA(&ofn));
  EXPECT_EQ(std::string(file), existing);
  char now[MAX_PATH];
  GetCurrentDirectoryA(MAX_PATH, now);
  EXPECT_STREQ(now, before);

  // A path longer than the caller's buffer is refused with a box, not cut, and the dialog asks
  // again.
  char small[8] = "";
  ofn.lpstrFile = small;
  // Eight bytes leave room for a path of 7 plus its terminator, hence "at most 7 bytes" in the box
  // text, followed by the path in platform::markPath form.
  ofn.nMaxFile = sizeof small;
  ui.answerFileDialog(existing);
  ui.answerMessageBox("This path is too long", IDOK);
  ui.cancelFileDialog();
  EXPECT_FALSE(GetOpenFileNameA(&ofn));
  EXPECT_STREQ(small, "");
  ASSERT_EQ(ui.messageBoxes().size(), 1u);
  EXPECT_EQ(ui.messageBoxes()[0].text, "This path is too long: the program takes paths of at most 7 bytes.\n" +
                                           platform::markPath(existing));
  ui.expectAllAnswersUsed();
}

TEST_F(DialogTest, FolderDialogRunsItsCallbackAndHonoursTheSelection) {
  char before[MAX_PATH];
  GetCurrentDirectoryA(MAX_PATH, before);
  // The current directory is set to the temp folder so that the callback preselects it and
  // acceptPreselectedFolder returns it.
  SetCurrentDirectoryA(dir.c_str());
  LPMALLOC allocator = nullptr;
  ASSERT_EQ(SHGetMalloc(&allocator), S_OK);
  BROWSEINFOA bi{};
  bi.hwndOwner = main;
  bi.lpszTitle = "Kelvaro TEAM\n\nChoose Destination Folder:";
  bi.ulFlags = BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT | BIF_NEWDIALOGSTYLE;
  bi.lpfn = preselectCurrentDirectory;
  char name[MAX_PATH] = "";
  bi.pszDisplayName = name;

  ui.acceptPreselectedFolder();
  LPITEMIDLIST list = SHBrowseForFolderA(&bi);
  ASSERT_NE(list, nullptr);
  char path[MAX_PATH];
  ASSERT_TRUE(SHGetPathFromIDListA(list, path));
  // The temp folder is compared in canonical form because the current directory is reported with
  // links resolved. pszDisplayName receives only the last component.
  EXPECT_EQ(fs::path(path), fs::canonical(dir));
  EXPECT_EQ(std::string(name), dir.filename().string());
  // 0x45 is BIF_RETURNONLYFSDIRS 0x1 plus BIF_STATUSTEXT 0x4 plus BIF_NEWDIALOGSTYLE 0x40.
  EXPECT_EQ(ui.folderDialogs().at(0).flags, 0x45u);
  allocator->Free(list);
  allocator->Release();

  ui.cancelFolderDialog();
  EXPECT_EQ(SHBrowseForFolderA(&bi), nullptr);

  // A folder whose path the program's buffers cannot hold is refused, not cut: the dialog asks
  // again.
  const std::string deep = "/" + std::string(MAX_PATH, 'd');
  // deep is MAX_PATH + 1 characters, one more than a MAX_PATH buffer holds with its terminator.
  ui.answerFolderDialog(deep);
  ui.answerMessageBox("This path is too long", IDOK);
  ui.answerFolderDialog(dir.string());
  list = SHBrowseForFolderA(&bi);
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(SHGetPathFromIDListA(list, path));
  EXPECT_EQ(std::string(path), dir.string());
  CoTaskMemFree(list);
  ui.expectAllAnswersUsed();
  SetCurrentDirectoryA(before);
}

TEST_F(DialogTest, ShellOpenIsRecorded) {
  // ShellExecute reports success with a value above 32. The request is recorded with its operation
  // and file.
  EXPECT_GT((intptr_t)ShellExecuteA(nullptr, "open", "https://example.invalid/forum", nullptr, nullptr, SW_SHOWNORMAL), 32);
  ASSERT_EQ(ui.shellRequests().size(), 1u);
  EXPECT_EQ(ui.shellRequests()[0].file, "https://example.invalid/forum");
  EXPECT_EQ(ui.shellRequests()[0].operation, "open");
}

}  // namespace

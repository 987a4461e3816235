// The frame of the main window: paths, window class, menus, the window itself (whose creation
// builds the pages), tab control, status bar, progress bars and the tree view with its images.
#include <cstdio>
#include <cstring>

#include "core/cfgFile.h"
#include "core/keepFreedMemory.h"
#include "core/lang.h"
#include "core/listTables.h"
#include "core/tables.h"
#include "core/widgetTable.h"
#include "core/workFolder.h"
#include "download/dbLibrary.h"
#include "download/downloadJob.h"
#include "ui/Ostravell.h"
#include "ui/commandIds.h"
#include "ui/uiGlobals.h"

namespace {

const char APP_NAME[] = "Ostravell";
const char APP_VERSION[] = "2.5";
const char ERROR_CAPTION[] = "ERROR";
constexpr int TREE_IMAGES = 12;  // icon resources 1..12 become images 0..11
constexpr int TREE_IMAGE_MARGIN = 8;
constexpr int STATUS_PART0_END = 80;
constexpr int PROGRESS_LEFT = 181, PROGRESS_WIDTH = 545, PROGRESS_HEIGHT = 15;
constexpr int PROG_DOWN_TOP = 77, PROG_GEN_TOP = 307;
constexpr int TAB_HEIGHT = 25;
constexpr int TREE_TOP = 27;

const char *const pageCaptions[] = {"Satelliti - Setup",     "Satelliti - Search Filter",
                                    "General Search Filter", "Download and Generate",
                                    "List Preview / Editor", "FTP Function"};

struct MenuItem {
  UINT id;  // 0: separator
  const char *caption;
};
const MenuItem fileItems[] = {{ID_OPEN_CFG, "Open Cfg"},
                              {ID_SAVE_CFG, "Save Cfg"},
                              {0, nullptr},
                              {ID_UPDATE_APP_CFG, "Update Application Cfg"},
                              {0, nullptr},
                              {ID_EXIT, "Exit"}};
const MenuItem langItems[] = {
    {LANG_MENU_FIRST + 0, "Italian"}, {LANG_MENU_FIRST + 1, "English"},
    {LANG_MENU_FIRST + 2, "French"},  {LANG_MENU_FIRST + 3, "Deutsch"},
    {LANG_MENU_FIRST + 4, "Spanish"}, {LANG_MENU_FIRST + 5, "Catala"}};
const MenuItem forumItems[] = {{ID_FORUM, "Kelvaro Forum"}};

template <size_t N>
HMENU popupMenu(const MenuItem (&items)[N]) {
  HMENU menu = CreatePopupMenu();
  for (const MenuItem &item : items) {
    if (item.id == 0)
      AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    else
      AppendMenu(menu, MF_STRING, item.id, item.caption);
  }
  return menu;
}

void fixPaths() {
  DWORD n = GetCurrentDirectory(PATH_LEN, currDir);
  // Unreadable: the working folder is still the current one, named relatively.
  if (n == 0 || n >= PATH_LEN) snprintf(currDir, sizeof currDir, ".");
  setWorkFolder(currDir);
  snprintf(cfgParam.appName, sizeof cfgParam.appName, "%s", APP_NAME);
  snprintf(cfgParam.appVersion, sizeof cfgParam.appVersion, "%s", APP_VERSION);
  snprintf(cfgFile, sizeof cfgFile, "%s/%s", currDir, DEFAULT_CFG_NAME);
  snprintf(ovPath, sizeof ovPath, "%s", currDir);
  // A deep working folder leaves no room for the library's name: better no icons than a cut path.
  if (snprintf(icoFile, sizeof icoFile, "%s/%s.icl", currDir, cfgParam.appName) >= PATH_LEN)
    icoFile[0] = '\0';
}

void failBox(const char *text) { MessageBox(nullptr, text, ERROR_CAPTION, MB_OK | MB_ICONERROR); }

// The heap a download takes its memory from, then the download's tables, get their pages while
// the user looks at the window, off its thread, so that the first download does not wait for
// them. One thread, the heap first: a download clicked meanwhile waits for the heap alone, which
// no readying of tables it writes only later shares the processor with, and the tables come
// ready in the order it writes them.
void readyTablesMeanwhile() {
  readyHeapMeanwhile(DOWNLOAD_HEAP_BYTES, readyListTables);
  dbLibraryStartMeanwhile();
}

}  // namespace

HWND CppWnd::Create(HWND) {
  fixPaths();

  hIconLib = LoadLibrary(icoFile);
  // A copy of its own: a shared icon would go with the library, which is unloaded once the
  // tree images are taken, and leave the window class with a dead icon.
  HICON icon = nullptr;
  if (hIconLib != nullptr) icon = (HICON)LoadImage(hIconLib, MAKEINTRESOURCE(0), IMAGE_ICON, 0, 0, 0);

  WNDCLASSEX wc{};
  wc.cbSize = sizeof wc;
  wc.style = classStyle;
  wc.lpfnWndProc = MainWndProc;
  wc.hInstance = hInstance;
  wc.hIcon = icon;
  wc.hIconSm = icon;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = CreateSolidBrush(bgc);
  wc.lpszClassName = className;
  if (!RegisterClassEx(&wc)) {
    failBox("Failed to register wnd class");
    return nullptr;
  }

  hFileMenu = popupMenu(fileItems);
  hLangMenu = popupMenu(langItems);
  hForumMenu = popupMenu(forumItems);
  hMenuBar = CreateMenu();
  AppendMenu(hMenuBar, MF_POPUP, (UINT_PTR)hFileMenu, "File");
  AppendMenu(hMenuBar, MF_POPUP, (UINT_PTR)hLangMenu, "Language");
  AppendMenu(hMenuBar, MF_POPUP, (UINT_PTR)hForumMenu, "Forum");
  AppendMenu(hMenuBar, MF_STRING, ID_DISCLAIMER, "Disclaimer");

  snprintf(caption, sizeof caption, "%s%s - Kelvaro TEAM", cfgParam.appName,
           cfgParam.appVersion);

  HWND created = CreateWindowEx(0, className, caption, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                                GetSystemMetrics(SM_CXSCREEN) / 10,
                                GetSystemMetrics(SM_CYSCREEN) / 12, width, height, nullptr,
                                hMenuBar, hInstance, nullptr);
  // OnCreate destroys the window when the configuration cannot be used.
  if (created == nullptr || !IsWindow(created)) {
    failBox("Failed to create wnd");
    return nullptr;
  }
  hMainWnd = created;

  if (!createFrameControls()) {
    failBox("Failed to create Tabs");
    return nullptr;
  }

  ShowWindow(hMainWnd, SW_SHOW);
  UpdateWindow(hMainWnd);
  readyTablesMeanwhile();
  return hMainWnd;
}

bool CppWnd::createFrameControls() {
  HWND tabs = CreateWindowEx(0, WC_TABCONTROL, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP,
                             0, 0, width, TAB_HEIGHT, hMainWnd, nullptr, hInstance, nullptr);
  if (tabs == nullptr) return false;
  int page = 0;
  for (const char *text : pageCaptions) {
    TCITEM item{};
    item.mask = TCIF_TEXT;
    item.pszText = (LPSTR)text;
    SendMessage(tabs, TCM_INSERTITEM, page++, (LPARAM)&item);
  }

  hStatusBar = CreateWindowEx(0, STATUSCLASSNAME, "", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0,
                              0, 0, hMainWnd, (HMENU)(INT_PTR)ID_STATUS_BAR, hInstance, nullptr);
  int parts[2] = {STATUS_PART0_END, -1};
  SendMessage(hStatusBar, SB_SETPARTS, 2, (LPARAM)parts);

  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_PROGRESS_CLASS | ICC_TREEVIEW_CLASSES};
  InitCommonControlsEx(&icc);

  hProgDown = CreateWindowEx(0, PROGRESS_CLASS, nullptr, WS_CHILD, PROGRESS_LEFT, PROG_DOWN_TOP,
                             PROGRESS_WIDTH, PROGRESS_HEIGHT, hMainWnd, (HMENU)(INT_PTR)ID_PROG_DOWN,
                             hInstance, nullptr);
  hProgGen = CreateWindowEx(0, PROGRESS_CLASS, nullptr, WS_CHILD, PROGRESS_LEFT, PROG_GEN_TOP,
                            PROGRESS_WIDTH, PROGRESS_HEIGHT, hMainWnd, (HMENU)(INT_PTR)ID_PROG_GEN,
                            hInstance, nullptr);

  hTreeView = CreateWindowEx(WS_EX_CLIENTEDGE, WC_TREEVIEW, "",
                             WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT,
                             0, TREE_TOP, 0, 0, hMainWnd, nullptr, hInstance, nullptr);
  SendMessage(hTreeView, TVM_SETBKCOLOR, 0, (LPARAM)bgc);

  hImages = ImageList_Create(GetSystemMetrics(SM_CXSMICON) + TREE_IMAGE_MARGIN,
                             GetSystemMetrics(SM_CYSMICON) + TREE_IMAGE_MARGIN,
                             ILC_COLOR32 | ILC_MASK, 1, 1);
  if (hIconLib != nullptr) {
    for (int k = 1; k <= TREE_IMAGES; k++) {
      HICON icon = (HICON)LoadImage(hIconLib, MAKEINTRESOURCE(k), IMAGE_ICON, 0, 0, LR_SHARED);
      ImageList_AddIcon(hImages, icon);
      DestroyIcon(icon);
    }
    FreeLibrary(hIconLib);
  }
  SendMessage(hTreeView, TVM_SETIMAGELIST, TVSIL_NORMAL, (LPARAM)hImages);

  Widget.hMainWnd = hMainWnd;
  Widget.hStatusBar = hStatusBar;
  Widget.hProgDown = hProgDown;
  Widget.hProgGen = hProgGen;
  Widget.hTabCtrl = tabs;
  Widget.hTreeView = hTreeView;
  return true;
}

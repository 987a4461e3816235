// The shell: the folder dialog with its callback, item lists, the allocator, opening addresses.
#include <cstdlib>
#include <cstring>

#include "platform/controls.h"
#include "platform/host.h"
#include "platform/modal.h"
#include "platform/model.h"

using namespace platform;

namespace {

// What the folder dialog window keeps of its callback's requests.
struct FolderDialogData : ControlData {
  // Filled by the callback's BFFM_SETSELECTIONA and BFFM_SETSTATUSTEXTA while the dialog window
  // exists, then copied into the host request.
  std::string selection;
  std::string status;
};

// One static instance is handed out, so its reference counts stay fixed at 1. Alloc and Free use
// calloc and free, the same pair as CoTaskMemFree and the item lists made below.
struct ShellAllocator : IMalloc {
  void *Alloc(size_t size) override { return calloc(1, size ? size : 1); }
  void Free(void *block) override { free(block); }
  ULONG_PTR AddRef() override { return 1; }
  ULONG_PTR Release() override { return 1; }
};

// Trailing slashes are dropped before taking the last part. "/a/b/" gives "b", "name" gives
// "name", and "/" gives an empty name.
std::string lastName(const std::string &path) {
  size_t end = path.size();
  while (end > 1 && path[end - 1] == '/') end--;
  size_t slash = path.find_last_of('/', end - 1);
  return slash == std::string::npos ? path.substr(0, end) : path.substr(slash + 1, end - slash - 1);
}

}  // namespace

namespace platform {

LRESULT folderDialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  std::shared_ptr<Window> w = findWindow(hwnd);
  if (!w) return 0;
  if (msg == WM_NCCREATE) w->data = std::make_unique<FolderDialogData>();
  auto *data = dynamic_cast<FolderDialogData *>(w->data.get());
  switch (msg) {
    case BFFM_SETSELECTIONA:
      // A nonzero wParam means lParam is a path string; otherwise it is an item list whose path is
      // taken.
      if (wParam && lParam) data->selection = (const char *)lParam;
      else if (lParam) data->selection = ((LPCITEMIDLIST)lParam)->path;
      return 0;
    case BFFM_SETSTATUSTEXTA:
      data->status = lParam ? (const char *)lParam : "";
      return 0;
    case BFFM_ENABLEOK:
      return 0;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace platform

LPITEMIDLIST SHBrowseForFolderA(LPBROWSEINFOA bi) {
  if (!bi) return nullptr;
  // The dialog window exists only so that the callback at BFFM_INITIALIZED can send its selection
  // and status requests. Their results are copied into the request, and the window is destroyed
  // before the host is asked. The owner becomes the parent only if it is a live window.
  return (LPITEMIDLIST)runModal(bi->hwndOwner, [=]() -> LRESULT {
    HWND dialog = CreateWindowExA(0, FOLDER_DIALOG_CLASS, bi->lpszTitle, WS_POPUP, 0, 0, 0, 0,
                                  findWindow(bi->hwndOwner) ? bi->hwndOwner : nullptr, nullptr,
                                  nullptr, nullptr);
    if (bi->lpfn) bi->lpfn(dialog, BFFM_INITIALIZED, 0, bi->lParam);
    FolderDialogRequest request;
    request.owner = bi->hwndOwner;
    request.title = bi->lpszTitle ? bi->lpszTitle : "";
    request.flags = bi->ulFlags;
    if (auto *data = controlData<FolderDialogData>(dialog)) {
      request.preselected = data->selection;
      request.statusText = data->status;
    }
    DestroyWindow(dialog);
    PathAnswer answer;
    do answer = host().folderDialog(request);
    while (answer.chosen && !pathFits(bi->hwndOwner, answer.path, MAX_PATH, "Browse For Folder"));
    if (!answer.chosen) return 0;
    // Allocated with calloc, so CoTaskMemFree or the shell allocator's Free releases it.
    auto *list = (LPITEMIDLIST)calloc(1, sizeof(ITEMIDLIST));
    memcpy(list->path, answer.path.c_str(), answer.path.size() + 1);
    if (bi->pszDisplayName) {
      std::string name = lastName(answer.path);
      // The folder's last name is truncated to MAX_PATH - 1 bytes and always terminated.
      strncpy(bi->pszDisplayName, name.c_str(), MAX_PATH - 1);
      bi->pszDisplayName[MAX_PATH - 1] = 0;
    }
    return (LRESULT)list;
  });
}

BOOL SHGetPathFromIDListA(LPCITEMIDLIST pidl, LPSTR path) {
  if (!pidl || !path || !pidl->path[0]) return FALSE;
  // Copies at most MAX_PATH - 1 bytes plus the terminator; an item list with an empty path fails.
  memcpy(path, pidl->path, strnlen(pidl->path, MAX_PATH - 1) + 1);
  path[MAX_PATH - 1] = 0;
  return TRUE;
}

HRESULT SHGetMalloc(LPMALLOC *malloc) {
  static ShellAllocator allocator;
  if (!malloc) return E_FAIL;
  *malloc = &allocator;
  return S_OK;
}

void CoTaskMemFree(LPVOID block) { free(block); }

HRESULT CoInitialize(LPVOID) { return S_OK; }

void CoUninitialize() {}

HINSTANCE ShellExecuteA(HWND hwnd, LPCSTR operation, LPCSTR file, LPCSTR parameters,
                        LPCSTR directory, int showCmd) {
  // A null file fails with ERROR_FILE_NOT_FOUND before the host is asked; missing operation,
  // parameters and directory default to "open" and empty texts.
  if (!file) return (HINSTANCE)(intptr_t)ERROR_FILE_NOT_FOUND;
  ShellRequest request;
  request.hwnd = hwnd;
  request.operation = operation ? operation : "open";
  request.file = file;
  request.parameters = parameters ? parameters : "";
  request.directory = directory ? directory : "";
  request.show = showCmd;
  // The host returns 0 for success, or an error code that is passed back as it is.
  int error = host().shellOpen(request);
  // Windows tells success by any value above 32.
  return (HINSTANCE)(intptr_t)(error ? error : 33);
}

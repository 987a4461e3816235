// Modules (the process and loaded icon libraries), icons and cursors.
#include <map>

#include "platform/icons.h"
#include "platform/model.h"
#include "platform/platform.h"

using namespace platform;

namespace {

// The icon images read from a library, and the shared handles already made for them keyed by
// resource id; process marks the module GetModuleHandleA creates, which FreeLibrary refuses.
struct Module {
  std::vector<IconImage> icons;
  std::map<uint32_t, HICON> sharedIcons;
  bool process = false;
};

HandleTable<Module> &modules() {
  static auto *table = new HandleTable<Module>;
  return *table;
}

HandleTable<Icon> &icons() {
  static auto *table = new HandleTable<Icon>;
  return *table;
}

// Stock icon handles by integer resource id, so every load of one id gives the same handle.
std::map<int, HICON> &stockIcons() {
  static auto *map = new std::map<int, HICON>;
  return *map;
}

std::shared_ptr<Module> findModule(HINSTANCE module) {
  return lookUp(modules(), module);
}

HICON stockIcon(LPCSTR name) {
  // Only integer resource names are served; a string name gives null.
  if (!IS_INTRESOURCE(name)) return nullptr;
  int id = (int)(uintptr_t)name;
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  // operator[] inserts a null handle for a new id, which findIcon does not find, so the first call
  // creates the icon; after clearModules the handle is stale and gets remade.
  HICON &icon = stockIcons()[id];
  if (!findIcon(icon)) {
    auto i = std::make_shared<Icon>();
    i->image.id = (uint32_t)id;
    // 16 by 16 pixels, all 256 set to 0xFF000000.
    i->image.rgba.assign(16 * 16, 0xFF000000);
    i->stockId = id;
    i->shared = true;
    icon = addIcon(i);
  }
  return icon;
}

HICON moduleIcon(HINSTANCE module, LPCSTR name) {
  if (!IS_INTRESOURCE(name)) return nullptr;
  uint32_t id = (uint32_t)(uintptr_t)name;
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  std::shared_ptr<Module> m = findModule(module);
  if (!m) return nullptr;
  auto cached = m->sharedIcons.find(id);
  // A cached handle is reused only while it is still live; otherwise a new shared icon is made
  // from the first image with this id and cached.
  if (cached != m->sharedIcons.end() && findIcon(cached->second)) return cached->second;
  for (const IconImage &image : m->icons) {
    if (image.id != id) continue;
    auto icon = std::make_shared<Icon>();
    icon->image = image;
    icon->shared = true;
    return m->sharedIcons[id] = addIcon(icon);
  }
  return nullptr;
}

}  // namespace

namespace platform {

std::shared_ptr<Icon> findIcon(HICON icon) {
  return lookUp(icons(), icon);
}

HICON addIcon(std::shared_ptr<Icon> icon) {
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  return (HICON)icons().add(std::move(icon));
}

// Also drops the process module; GetModuleHandleA's cached handle then no longer resolves, so the
// next call makes a new one.
void clearModules() {
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  icons().clear();
  stockIcons().clear();
  modules().clear();
}

// 0 for an unknown handle.
int stockCursorId(HCURSOR cursor) {
  std::shared_ptr<Icon> icon = findIcon(cursor);
  return icon ? icon->stockId : 0;
}

// Each out pointer may be null; rgba receives a copy of the pixels.
bool iconPixels(HICON handle, int *width, int *height, std::vector<uint32_t> *rgba) {
  std::shared_ptr<Icon> icon = findIcon(handle);
  if (!icon) return false;
  if (width) *width = icon->image.width;
  if (height) *height = icon->image.height;
  if (rgba) *rgba = icon->image.rgba;
  return true;
}

}  // namespace platform

// Only a null name, meaning the process, is answered; the module is made on first use and again
// whenever the cached handle has gone stale.
HINSTANCE GetModuleHandleA(LPCSTR moduleName) {
  if (moduleName) return nullptr;
  static HINSTANCE process = nullptr;
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  if (!findModule(process)) {
    auto m = std::make_shared<Module>();
    m->process = true;
    process = (HINSTANCE)modules().add(m);
  }
  return process;
}

HMODULE LoadLibraryExA(LPCSTR path, HANDLE, DWORD) {
  auto m = std::make_shared<Module>();
  // The file is read before the lock is taken; a null path or an unreadable library sets
  // ERROR_FILE_NOT_FOUND and gives null.
  if (!path || !readIconLibrary(path, &m->icons)) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return nullptr;
  }
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  return (HMODULE)modules().add(m);
}

HMODULE LoadLibraryA(LPCSTR path) { return LoadLibraryExA(path, nullptr, 0); }

BOOL FreeLibrary(HMODULE module) {
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  std::shared_ptr<Module> m = findModule(module);
  if (!m || m->process) return FALSE;
  // The shared icons handed out for this module are removed with it, so their handles go stale.
  for (auto &entry : m->sharedIcons) icons().remove((uintptr_t)entry.second);
  modules().remove((uintptr_t)module);
  return TRUE;
}

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name) {
  return instance ? moduleIcon(instance, name) : stockIcon(name);
}

HICON LoadIconA(HINSTANCE instance, LPCSTR name) {
  return instance ? moduleIcon(instance, name) : stockIcon(name);
}

HANDLE LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int, int, UINT flags) {
  if (type != IMAGE_ICON && type != IMAGE_CURSOR) return nullptr;
  // With no instance the stock icon comes back shared, whatever the flags say.
  if (!instance) return stockIcon(name);
  HICON shared = moduleIcon(instance, name);
  // Without LR_SHARED the caller gets an unshared copy, which DestroyIcon does remove, while the
  // shared original stays cached.
  if (!shared || (flags & LR_SHARED)) return shared;
  auto copy = std::make_shared<Icon>(*findIcon(shared));
  copy->shared = false;
  return addIcon(copy);
}

HICON ExtractIconA(HINSTANCE, LPCSTR file, UINT index) {
  std::vector<IconImage> list;
  // index counts the file's images from 0; an index past the end gives null.
  if (!file || !readIconLibrary(file, &list) || index >= list.size()) return nullptr;
  auto icon = std::make_shared<Icon>();
  icon->image = list[index];
  return addIcon(icon);
}

BOOL DestroyIcon(HICON icon) {
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  std::shared_ptr<Icon> i = findIcon(icon);
  if (!i) return FALSE;
  // Shared icons report success but stay, because their module or the stock table hands out the
  // same handle again.
  if (!i->shared) icons().remove((uintptr_t)icon);
  return TRUE;
}

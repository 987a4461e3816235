// Menus: menu bars and pop-ups with their command items and check marks.
#include "platform/host.h"
#include "platform/model.h"
#include "platform/platform.h"

using namespace platform;

namespace {

// A menu's items in the order they were appended; popup is true for a menu made by CreatePopupMenu
// and false for one made by CreateMenu.
struct Menu {
  bool popup = false;
  std::vector<MenuItem> items;
};

// Allocated on first use and never deleted, so the table is not destroyed when the process exits.
HandleTable<Menu> &menus() {
  static auto *table = new HandleTable<Menu>;
  return *table;
}

// Null for a null or stale handle; lookUp takes the model lock itself.
std::shared_ptr<Menu> findMenu(HMENU menu) {
  return lookUp(menus(), menu);
}

// The menu is fully set up before it enters the table under the lock, so no lookup ever sees it
// half built.
HMENU newMenu(bool popup) {
  auto m = std::make_shared<Menu>();
  m->popup = popup;
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  return (HMENU)menus().add(m);
}

// The item that `item` names (by command, searched through the pop-ups, or by position).
MenuItem *locate(HMENU menu, UINT item, UINT flags) {
  // Returns a pointer into the menu's item vector, so callers hold the model lock while they use
  // it; a push_back on that menu could move the items.
  std::shared_ptr<Menu> m = findMenu(menu);
  if (!m) return nullptr;
  // By position, only this menu's own items count, pop-up entries included; an index past the end
  // gives null.
  if (flags & MF_BYPOSITION) return item < m->items.size() ? &m->items[item] : nullptr;
  // By command the search is depth first, in list order: with items [pop-up P holding id 5, item
  // id 5], locate(menu, 5, MF_BYCOMMAND) returns the item inside P.
  for (MenuItem &entry : m->items) {
    if (!(entry.flags & MF_POPUP) && !(entry.flags & MF_SEPARATOR) && entry.id == item) return &entry;
    // The flags passed down lack MF_BYPOSITION, so nested menus are also searched by command.
    if (entry.flags & MF_POPUP)
      if (MenuItem *found = locate(entry.popup, item, flags)) return found;
  }
  return nullptr;
}

}  // namespace

namespace platform {

// Drops every menu at once without walking pop-ups; handles still held elsewhere go stale and find
// nothing.
void clearMenus() {
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  menus().clear();
}

// A copy, so the caller can read it after the lock is released; an unknown handle gives the same
// empty list as an empty menu.
std::vector<MenuItem> menuItems(HMENU menu) {
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  std::shared_ptr<Menu> m = findMenu(menu);
  return m ? m->items : std::vector<MenuItem>{};
}

// item may be null to test only whether the command exists; the copy is taken under the lock
// because found points into a menu's vector.
bool findMenuItem(HMENU menu, UINT id, MenuItem *item) {
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  MenuItem *found = locate(menu, id, MF_BYCOMMAND);
  if (found && item) *item = *found;
  return found != nullptr;
}

}  // namespace platform

HMENU CreateMenu() { return newMenu(false); }

HMENU CreatePopupMenu() { return newMenu(true); }

BOOL DestroyMenu(HMENU menu) {
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  std::shared_ptr<Menu> m = findMenu(menu);
  if (!m) return FALSE;
  // Pop-ups appended to this menu are destroyed first, recursively; the recursive lock lets the
  // nested calls lock again, and a pop-up already gone just gives FALSE there.
  for (MenuItem &item : m->items)
    if (item.flags & MF_POPUP) DestroyMenu(item.popup);
  menus().remove((uintptr_t)menu);
  changed(nullptr);
  return TRUE;
}

BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR idNewItem, LPCSTR text) {
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  std::shared_ptr<Menu> m = findMenu(menu);
  if (!m) return FALSE;
  MenuItem item;
  item.flags = flags;
  if (flags & MF_POPUP) {
    item.popup = (HMENU)idNewItem;
    // For MF_POPUP the id argument carries the submenu handle, which must name a live menu, or
    // nothing is appended.
    if (!findMenu(item.popup)) return FALSE;
  } else {
    item.id = idNewItem;
  }
  // Separators keep no text even when one is passed.
  if (text && !(flags & MF_SEPARATOR)) item.text = text;
  m->items.push_back(item);
  changed(nullptr);
  return TRUE;
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT check) {
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  // check doubles as the lookup flags, so MF_BYPOSITION in it selects the item by position.
  MenuItem *entry = locate(menu, item, check);
  // (DWORD)-1 for a missing item; otherwise the previous MF_CHECKED bit, e.g. 0 when it was
  // unchecked.
  if (!entry) return (DWORD)-1;
  DWORD old = entry->flags & MF_CHECKED;
  // The new flags keep every bit but MF_CHECKED, which is taken from check.
  changeTo(nullptr, entry->flags, (entry->flags & ~MF_CHECKED) | (check & MF_CHECKED));
  return old;
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable) {
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  // Returns the previous MF_GRAYED and MF_DISABLED bits, or -1 for a missing item; both bits are
  // taken from enable and all other bits are kept.
  MenuItem *entry = locate(menu, item, enable);
  if (!entry) return -1;
  BOOL old = (BOOL)(entry->flags & (MF_GRAYED | MF_DISABLED));
  changeTo(nullptr, entry->flags, (entry->flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED)));
  return old;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  MenuItem *entry = locate(menu, item, flags);
  if (!entry) return (UINT)-1;
  // Only these state bits are reported; any other bits the item was appended with are masked off.
  return entry->flags & (MF_CHECKED | MF_GRAYED | MF_DISABLED | MF_POPUP | MF_SEPARATOR);
}

int GetMenuItemCount(HMENU menu) {
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  std::shared_ptr<Menu> m = findMenu(menu);
  // -1 tells an unknown handle apart from an empty menu, which gives 0; items inside pop-ups are
  // not counted.
  return m ? (int)m->items.size() : -1;
}

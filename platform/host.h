// The host: what only a screen can do. The headless host answers from a script; a display host
// mirrors the model into real widgets. Every request reaches the host on the thread that owns
// the dialog's owner window (the user-interface thread), with the owner disabled meanwhile.
#pragma once
#include <string>

#include "platform/win.h"

namespace platform {

struct MessageBoxRequest {
  HWND owner = nullptr;
  std::string text;
  std::string caption;
  UINT type = 0;
};

struct FileDialogRequest {
  HWND owner = nullptr;
  bool save = false;
  std::string title;
  std::string initialFile;  // the text the caller's buffer held
  std::string filter;       // pairs separated by '|' in place of the NUL characters
  std::string defaultExtension;
  DWORD flags = 0;
};

struct FolderDialogRequest {
  HWND owner = nullptr;
  std::string title;
  UINT flags = 0;
  std::string preselected;  // what the callback selected with BFFM_SETSELECTION
  std::string statusText;
};

struct ShellRequest {
  HWND hwnd = nullptr;
  std::string operation;
  std::string file;
  std::string parameters;
  std::string directory;
  int show = 0;
};

// A dialog's answer: chosen, with the path, or cancelled.
struct PathAnswer {
  bool chosen = false;
  std::string path;
};

class Host {
 public:
  virtual ~Host() = default;
  virtual int messageBox(const MessageBoxRequest &request) = 0;
  virtual PathAnswer fileDialog(const FileDialogRequest &request) = 0;
  virtual PathAnswer folderDialog(const FolderDialogRequest &request) = 0;
  // 0 when a program took the request; otherwise why none did, as ShellExecute tells it:
  // SE_ERR_NOASSOC when no program opens web addresses here, ERROR_FILE_NOT_FOUND when the file
  // is none the host opens.
  virtual int shellOpen(const ShellRequest &request) = 0;
  // The idle part of the message loop: wait at most `ms` for display events. True when the host
  // itself waited and wakes on wake(), so the loop need not wait on its queue as well.
  virtual bool waitEvents(int ms) { return false; }
  // Another thread queued a message or a call: end waitEvents early.
  virtual void wake() {}
  // The model changed: a window was created, destroyed, moved, shown, hidden, enabled,
  // disabled, relabelled, or a control's content changed; with a null handle, a menu changed.
  virtual void modelChanged(HWND hwnd) {}
};

Host &host();
// Replaces the host; null brings back the headless host. The caller keeps ownership.
void setHost(Host *newHost);

// Tells the host that `hwnd` changed (null: a menu).
void changed(HWND hwnd);

// Sets a field of `hwnd`'s state and tells the host, only when the value is a new one: what sets
// a control to what it holds, or only reads it, gives the display nothing to do. Whether it was new.
template <class T, class V>
bool changeTo(HWND hwnd, T &field, const V &value) {
  if (field == value) return false;
  field = value;
  changed(hwnd);
  return true;
}

}  // namespace platform

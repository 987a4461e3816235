// Message boxes and the open and save dialogs. The dialogs leave the current directory alone
// (Windows' open dialog moves it to the chosen folder): the process-wide current directory is
// shared by every job and test, and the program restores it after the dialog anyway.
#include <sys/stat.h>

#include <cstring>

#include "platform/host.h"
#include "platform/modal.h"
#include "platform/model.h"
#include "platform/platform.h"

using namespace platform;

namespace {

bool isFolder(const std::string &path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool exists(const std::string &path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

std::string folderOf(const std::string &path) {
  size_t slash = path.find_last_of('/');
  // A bare name's folder is ".". "/a" gives "/", and "/home/x/a.txt" gives "/home/x".
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string filterText(LPCSTR filter) {
  std::string text;
  if (!filter) return text;
  // The filter is a run of NUL-ended strings closed by an empty one, joined here with '|'. For
  // example, "Text\0*.txt\0\0" becomes "Text|*.txt".
  for (const char *p = filter; *p; p += strlen(p) + 1) {
    if (!text.empty()) text += '|';
    text += p;
  }
  return text;
}

// What the dialog refuses on its own, before it closes: a missing folder, a missing file.
bool acceptable(const OPENFILENAMEA &ofn, const std::string &path, bool save) {
  // Either flag requires the path's folder to exist.
  if ((ofn.Flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST)) && !isFolder(folderOf(path))) return false;
  // Only an open dialog requires the file itself to exist.
  if (!save && (ofn.Flags & OFN_FILEMUSTEXIST) && !exists(path)) return false;
  return true;
}

BOOL fileDialog(LPOPENFILENAMEA ofn, bool save) {
  // Without a buffer, or with a zero size, no dialog is shown and the call fails.
  if (!ofn || !ofn->lpstrFile || ofn->nMaxFile == 0) return FALSE;
  FileDialogRequest request;
  request.owner = ofn->hwndOwner;
  request.save = save;
  request.title = ofn->lpstrTitle ? ofn->lpstrTitle : (save ? "Save As" : "Open");
  request.initialFile = ofn->lpstrFile;
  request.filter = filterText(ofn->lpstrFilter);
  request.defaultExtension = ofn->lpstrDefExt ? ofn->lpstrDefExt : "";
  request.flags = ofn->Flags;
  // The host dialog is shown again until a path passes every check below or the user cancels.
  // Cancelling returns FALSE and leaves the buffer untouched.
  return (BOOL)runModal(ofn->hwndOwner, [=]() -> LRESULT {
    for (;;) {
      PathAnswer answer = host().fileDialog(request);
      if (!answer.chosen) return FALSE;
      std::string path = answer.path;
      size_t slash = path.find_last_of('/');
      // name is the offset of the file name, just past the last slash, or 0 when there is no
      // slash.
      size_t name = slash == std::string::npos ? 0 : slash + 1;
      // Only a dot in the file name counts. With "txt", "/tmp/a.b/report" becomes
      // "/tmp/a.b/report.txt", but "/tmp/report.old" is kept as it is.
      if (!request.defaultExtension.empty() && path.find('.', name) == std::string::npos)
        path += "." + request.defaultExtension;
      if (!acceptable(*ofn, path, save)) continue;
      // pathFits lets through only paths shorter than nMaxFile, so the copy below, NUL included,
      // fits the buffer.
      if (!pathFits(ofn->hwndOwner, path, ofn->nMaxFile, request.title)) continue;
      if (save && (ofn->Flags & OFN_OVERWRITEPROMPT) && exists(path)) {
        std::string text = markPath(path.substr(name)) + " already exists.\nDo you want to replace it?";
        // Any answer but Yes reopens the dialog.
        if (MessageBoxA(ofn->hwndOwner, text.c_str(), request.title.c_str(), MB_YESNO | MB_ICONWARNING) != IDYES)
          continue;
      }
      memcpy(ofn->lpstrFile, path.c_str(), path.size() + 1);
      size_t dot = path.find_last_of('.');
      ofn->nFileOffset = (WORD)name;
      // For "/tmp/a.txt", name is 5 and dot is 6, so the offset is 7. A name with no dot points at
      // the closing NUL.
      ofn->nFileExtension = (WORD)(dot != std::string::npos && dot > name ? dot + 1 : path.size());
      if (ofn->lpstrFileTitle && ofn->nMaxFileTitle) {
        // The title is cut to nMaxFileTitle - 1 bytes and then always ends with a NUL.
        strncpy(ofn->lpstrFileTitle, path.c_str() + name, ofn->nMaxFileTitle - 1);
        ofn->lpstrFileTitle[ofn->nMaxFileTitle - 1] = 0;
      }
      return TRUE;
    }
  });
}

}  // namespace

namespace platform {

bool pathFits(HWND owner, const std::string &path, size_t bufferSize, const std::string &caption) {
  // A buffer of 260 bytes takes paths of up to 259 bytes plus the NUL.
  if (path.size() < bufferSize) return true;
  std::string text = "This path is too long: the program takes paths of at most " + std::to_string(bufferSize - 1) +
                     " bytes.\n" + markPath(path);
  MessageBoxA(owner, text.c_str(), caption.c_str(), MB_OK | MB_ICONWARNING);
  return false;
}

}  // namespace platform

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  MessageBoxRequest request;
  // A handle that names no known window leaves the box without an owner.
  request.owner = findWindow(owner) ? owner : nullptr;
  request.text = text ? text : "";
  // A null caption is shown as "Error".
  request.caption = caption ? caption : "Error";
  request.type = type;
  return (int)runModal(request.owner, [=] { return (LRESULT)host().messageBox(request); });
}

BOOL GetOpenFileNameA(LPOPENFILENAMEA ofn) { return fileDialog(ofn, false); }

BOOL GetSaveFileNameA(LPOPENFILENAMEA ofn) { return fileDialog(ofn, true); }

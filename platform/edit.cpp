// EDIT: single-line and multi-line edits. Code that sets the text sends no notification; what
// the user types or pastes is checked against ES_NUMBER, ES_READONLY and the text limit, and
// each change is announced with EN_UPDATE and EN_CHANGE.
#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/controls.h"
#include "platform/host.h"
#include "platform/model.h"
#include "platform/platform.h"

namespace platform {

namespace {

constexpr size_t DEFAULT_LIMIT = 30000;

struct EditData : ControlData {
  size_t limit = DEFAULT_LIMIT;
  size_t selStart = 0, selEnd = 0;
  char passwordChar = '*';
  bool modified = false;
  // The line scrolled to the top. The model knows no line height, so scrolling to the bottom
  // makes it the last line; the display shows the end of the text then.
  size_t firstLine = 0;
  std::string pending;  // the first bytes of a character being typed into a path edit
};

// A path edit holds the file system's bytes (UTF-8): a character of several bytes comes byte by
// byte, as Windows sends the two bytes of a double-byte character, and goes in whole or not at all.
bool pathEdit(const Window &w) { return (w.style & ES_OEMCONVERT) != 0; }

size_t utf8Length(unsigned char lead) { return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1; }

bool continues(char c) { return ((unsigned char)c & 0xC0) == 0x80; }

// The start of the character before `pos` and the end of the one at `pos`: a byte, or in a path
// edit the bytes of one UTF-8 character.
size_t before(const Window &w, size_t pos) {
  pos--;
  while (pathEdit(w) && pos > 0 && continues(w.text[pos])) pos--;
  return pos;
}

size_t after(const Window &w, size_t pos) {
  pos++;
  while (pathEdit(w) && pos < w.text.size() && continues(w.text[pos])) pos++;
  return pos;
}

// `text` cut to at most `size` bytes, in a path edit at the start of a character.
std::string cutTo(const Window &w, std::string text, size_t size) {
  if (text.size() <= size) return text;
  if (pathEdit(w))
    while (size > 0 && continues(text[size])) size--;
  text.resize(size);
  return text;
}

void clampSelection(const Window &w, EditData &d) {
  d.selStart = std::min(d.selStart, w.text.size());
  d.selEnd = std::min(d.selEnd, w.text.size());
  if (d.selStart > d.selEnd) std::swap(d.selStart, d.selEnd);
}

void announce(HWND hwnd, EditData &d) {
  d.modified = true;
  changed(hwnd);
  notifyParentCommand(hwnd, EN_UPDATE);
  notifyParentCommand(hwnd, EN_CHANGE);
}

// Replaces the selection by `text`; false when nothing would change.
bool replaceSelection(Window &w, EditData &d, const std::string &text) {
  clampSelection(w, d);
  if (text.empty() && d.selStart == d.selEnd) return false;
  w.text.replace(d.selStart, d.selEnd - d.selStart, text);
  d.selStart = d.selEnd = d.selStart + text.size();
  return true;
}

std::string caseOf(const Window &w, std::string text) {
  for (char &c : text) {
    if (w.style & ES_UPPERCASE) c = (char)toupper((unsigned char)c);
    if (w.style & ES_LOWERCASE) c = (char)tolower((unsigned char)c);
  }
  return text;
}

size_t room(const Window &w, const EditData &d) {
  size_t kept = w.text.size() - (d.selEnd - d.selStart);
  return kept >= d.limit ? 0 : d.limit - kept;
}

size_t lastLine(const Window &w) { return (size_t)std::count(w.text.begin(), w.text.end(), '\n'); }

// Scrolls by `lines` (negative: up), within the text.
void scrollBy(HWND hwnd, const Window &w, EditData &d, long lines) {
  long line = std::clamp((long)d.firstLine + lines, 0L, (long)lastLine(w));
  if ((size_t)line == d.firstLine) return;
  d.firstLine = (size_t)line;
  changed(hwnd);
}

void typeChar(HWND hwnd, Window &w, EditData &d, char c) {
  if (w.style & ES_READONLY) return;
  clampSelection(w, d);
  if (c == '\b') {
    if (d.selStart == d.selEnd && d.selStart > 0) d.selStart = before(w, d.selStart);
    if (replaceSelection(w, d, "")) announce(hwnd, d);
    return;
  }
  std::string text(1, c);
  if (pathEdit(w) && (unsigned char)c >= 0x80) {
    // A lead byte starts a character; a stray continuation byte stands for itself.
    if (!continues(c)) d.pending.clear();
    d.pending += c;
    if (d.pending.size() < utf8Length((unsigned char)d.pending[0])) return;
    text = std::exchange(d.pending, std::string());
  }
  if (c == '\r' || c == '\n') {
    if (!(w.style & ES_MULTILINE)) return;
    text = "\r\n";
  } else if ((unsigned char)c < 0x20) {
    return;
  }
  if ((w.style & ES_NUMBER) && !isdigit((unsigned char)c)) return;
  if (room(w, d) < text.size()) {
    notifyParentCommand(hwnd, EN_MAXTEXT);
    return;
  }
  replaceSelection(w, d, caseOf(w, text));
  announce(hwnd, d);
}

void paste(HWND hwnd, Window &w, EditData &d) {
  if (w.style & ES_READONLY) return;
  clampSelection(w, d);
  std::string text = clipboardText();
  if (!(w.style & ES_MULTILINE)) text = text.substr(0, text.find_first_of("\r\n"));
  size_t space = room(w, d);
  if (text.size() > space) {
    text = cutTo(w, text, space);
    notifyParentCommand(hwnd, EN_MAXTEXT);
  }
  if (replaceSelection(w, d, caseOf(w, text))) announce(hwnd, d);
}

void keyDown(HWND hwnd, Window &w, EditData &d, int key) {
  clampSelection(w, d);
  switch (key) {
    case VK_DELETE:
      if (w.style & ES_READONLY) return;
      if (d.selStart == d.selEnd && d.selEnd < w.text.size()) d.selEnd = after(w, d.selEnd);
      if (replaceSelection(w, d, "")) announce(hwnd, d);
      return;
    case VK_LEFT:
      d.selStart = d.selEnd = d.selStart > 0 ? before(w, d.selStart) : 0;
      return;
    case VK_RIGHT:
      d.selStart = d.selEnd = d.selEnd < w.text.size() ? after(w, d.selEnd) : w.text.size();
      return;
    case VK_HOME:
      d.selStart = d.selEnd = 0;
      return;
    case VK_END:
      d.selStart = d.selEnd = w.text.size();
      return;
  }
}

}  // namespace

LRESULT editProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  std::shared_ptr<Window> w = findWindow(hwnd);
  if (!w) return 0;
  if (msg == WM_NCCREATE) w->data = std::make_unique<EditData>();
  auto *d = dynamic_cast<EditData *>(w->data.get());
  if (!d) return DefWindowProcA(hwnd, msg, wParam, lParam);
  switch (msg) {
    case WM_SETTEXT: {
      // The same text again, with nothing selected or scrolled, leaves the edit as it is.
      const char *text = lParam ? (const char *)lParam : "";
      if (w->text == text && d->selStart == 0 && d->selEnd == 0 && !d->modified && d->firstLine == 0) return TRUE;
      w->text = text;
      d->selStart = d->selEnd = 0;
      d->modified = false;
      d->firstLine = 0;
      changed(hwnd);
      return TRUE;
    }
    case WM_CHAR:
      typeChar(hwnd, *w, *d, (char)wParam);
      return 0;
    case WM_KEYDOWN:
      keyDown(hwnd, *w, *d, (int)wParam);
      return 0;
    case WM_PASTE:
      paste(hwnd, *w, *d);
      return 0;
    case WM_CLEAR:
      if (!(w->style & ES_READONLY) && replaceSelection(*w, *d, "")) announce(hwnd, *d);
      return 0;
    case WM_LBUTTONDOWN:
      SetFocus(hwnd);
      if (findWindow(hwnd)) d->selStart = d->selEnd = w->text.size();
      return 0;
    case WM_SETFOCUS:
      notifyParentCommand(hwnd, EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      notifyParentCommand(hwnd, EN_KILLFOCUS);
      return 0;
    case EM_LIMITTEXT:
      d->limit = wParam ? (size_t)wParam : 0x7FFFFFFE;
      return 0;
    case EM_GETLIMITTEXT:
      return (LRESULT)d->limit;
    case EM_GETSEL:
      clampSelection(*w, *d);
      if (wParam) *(DWORD *)wParam = (DWORD)d->selStart;
      if (lParam) *(DWORD *)lParam = (DWORD)d->selEnd;
      return MAKELRESULT(std::min<size_t>(d->selStart, 0xFFFF), std::min<size_t>(d->selEnd, 0xFFFF));
    case EM_SETSEL: {
      long start = (long)(int)wParam, end = (long)(int)lParam;
      size_t n = w->text.size();
      if (start == -1) {
        d->selStart = d->selEnd = std::min(d->selEnd, n);
        return 0;
      }
      d->selStart = std::min((size_t)std::max(start, 0L), n);
      d->selEnd = end < 0 ? n : std::min((size_t)end, n);
      if (d->selStart > d->selEnd) std::swap(d->selStart, d->selEnd);
      return 0;
    }
    case EM_REPLACESEL:
      if (replaceSelection(*w, *d, lParam ? (const char *)lParam : "")) changed(hwnd);
      return 0;
    case EM_SETREADONLY:
      changeTo(hwnd, w->style, wParam ? w->style | ES_READONLY : w->style & ~ES_READONLY);
      return TRUE;
    case EM_SETPASSWORDCHAR:
      d->passwordChar = (char)wParam;
      changeTo(hwnd, w->style, wParam ? w->style | ES_PASSWORD : w->style & ~ES_PASSWORD);
      return 0;
    case EM_GETPASSWORDCHAR:
      return (w->style & ES_PASSWORD) ? (unsigned char)d->passwordChar : 0;
    case EM_GETMODIFY:
      return d->modified;
    case EM_SETMODIFY:
      d->modified = wParam != 0;
      return 0;
    case EM_GETLINECOUNT:
      return 1 + (LRESULT)std::count(w->text.begin(), w->text.end(), '\n');
    case WM_VSCROLL:
      switch (LOWORD(wParam)) {
        case SB_TOP: scrollBy(hwnd, *w, *d, -(long)d->firstLine); break;
        case SB_BOTTOM: scrollBy(hwnd, *w, *d, (long)lastLine(*w)); break;
        case SB_LINEUP: scrollBy(hwnd, *w, *d, -1); break;
        case SB_LINEDOWN: scrollBy(hwnd, *w, *d, 1); break;
      }
      return 0;
    case EM_LINESCROLL:
      scrollBy(hwnd, *w, *d, (long)(int)lParam);
      return TRUE;
    case EM_GETFIRSTVISIBLELINE:
      return (LRESULT)d->firstLine;
    case EM_SCROLLCARET:
    case WM_HSCROLL:
      return TRUE;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace platform

// Fonts, brushes and device contexts as recorded objects: nothing is drawn, but what the
// program chose can be read back.
#include <cstring>
#include <utility>

#include "platform/model.h"
#include "platform/platform.h"

using namespace platform;

namespace {

// A font keeps its LOGFONTA and a brush its colour; a stock object is never removed by
// DeleteObject.
struct GdiObject {
  enum Kind { Font, Brush } kind;
  LOGFONTA font{};
  COLORREF colour = 0;
  bool stock = false;
};

// paintControl resets these to black text on white, opaque, before each colour message, so no
// setting from an earlier paint leaks into the next.
struct DeviceContext {
  HWND hwnd = nullptr;
  COLORREF text = 0;
  COLORREF background = 0xFFFFFF;
  int mode = OPAQUE;
};

// Made on first call and never destroyed, so it can still be used while other statics are
// destroyed.
HandleTable<GdiObject> &objects() {
  static auto *table = new HandleTable<GdiObject>;
  return *table;
}

HandleTable<DeviceContext> &contexts() {
  static auto *table = new HandleTable<DeviceContext>;
  return *table;
}

std::shared_ptr<GdiObject> findObject(HGDIOBJ object) {
  return lookUp(objects(), object);
}

std::shared_ptr<DeviceContext> findContext(HDC dc) {
  return lookUp(contexts(), dc);
}

// HandleTable has no lock of its own, so every change to it takes the model lock.
HGDIOBJ addObject(const GdiObject &object) {
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  return (HGDIOBJ)objects().add(std::make_shared<GdiObject>(object));
}

// The control's own device context, made on first use.
HDC contextOf(HWND hwnd) {
  std::shared_ptr<Window> w = findWindow(hwnd);
  if (!w) return nullptr;
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  // An absent or stale w->dc finds nothing, so a new context is made and stored on the window;
  // later calls return that same handle.
  if (!findContext(w->dc)) {
    auto dc = std::make_shared<DeviceContext>();
    dc->hwnd = hwnd;
    w->dc = (HDC)contexts().add(dc);
  }
  return w->dc;
}

// Picks the message the parent gets for this control. Push buttons get WM_CTLCOLORBTN and other
// button styles get WM_CTLCOLORSTATIC. Read-only or disabled edits get WM_CTLCOLORSTATIC, and so
// does any unknown class.
UINT colourMessage(const Window &w) {
  const std::string &cls = w.windowClass->name;
  if (sameClassName(cls, WC_STATIC)) return WM_CTLCOLORSTATIC;
  if (sameClassName(cls, WC_BUTTON)) {
    DWORD type = w.style & BS_TYPEMASK;
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON ? WM_CTLCOLORBTN : WM_CTLCOLORSTATIC;
  }
  if (sameClassName(cls, WC_EDIT))
    return (w.style & (ES_READONLY | WS_DISABLED)) ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
  if (sameClassName(cls, WC_LISTBOX)) return WM_CTLCOLORLISTBOX;
  return WM_CTLCOLORSTATIC;
}

}  // namespace

namespace platform {

void clearGdi() {
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  objects().clear();
  contexts().clear();
}

ControlColours paintControl(HWND control) {
  ControlColours result;
  std::shared_ptr<Window> w = findWindow(control);
  // A control without a parent has no one to ask, so it gets the default ControlColours.
  if (!w || !w->parent) return result;
  HDC dc = contextOf(control);
  std::shared_ptr<DeviceContext> ctx = findContext(dc);
  *ctx = DeviceContext{control, 0, 0xFFFFFF, OPAQUE};
  // Whatever the parent's handler sets on this context through SetTextColor, SetBkColor or
  // SetBkMode is read back below.
  HBRUSH brush = (HBRUSH)SendMessageA(w->parent, colourMessage(*w), (WPARAM)dc, (LPARAM)control);
  w->colourBrush = brush;
  // A null brush counts as no answer, even if the handler set colours.
  result.answered = brush != nullptr;
  result.text = ctx->text;
  result.background = ctx->background;
  result.backgroundMode = ctx->mode;
  result.brush = brush;
  return result;
}

bool brushColour(HBRUSH brush, COLORREF *colour) {
  std::shared_ptr<GdiObject> o = findObject(brush);
  if (!o || o->kind != GdiObject::Brush) return false;
  if (colour) *colour = o->colour;
  return true;
}

bool fontInfo(HFONT font, LOGFONTA *info) {
  std::shared_ptr<GdiObject> o = findObject(font);
  if (!o || o->kind != GdiObject::Font) return false;
  if (info) *info = o->font;
  return true;
}

}  // namespace platform

// Packs the arguments into a LOGFONTA; each DWORD flag is cut to a BYTE.
HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                  DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, LPCSTR faceName) {
  LOGFONTA f{};
  f.lfHeight = height;
  f.lfWidth = width;
  f.lfEscapement = escapement;
  f.lfOrientation = orientation;
  f.lfWeight = weight;
  f.lfItalic = (BYTE)italic;
  f.lfUnderline = (BYTE)underline;
  f.lfStrikeOut = (BYTE)strikeOut;
  f.lfCharSet = (BYTE)charSet;
  f.lfOutPrecision = (BYTE)outPrecision;
  f.lfClipPrecision = (BYTE)clipPrecision;
  f.lfQuality = (BYTE)quality;
  f.lfPitchAndFamily = (BYTE)pitchAndFamily;
  // Copies one character less than the field holds, so the zero left by f{} always ends the name.
  if (faceName) strncpy(f.lfFaceName, faceName, sizeof f.lfFaceName - 1);
  return CreateFontIndirectA(&f);
}

HFONT CreateFontIndirectA(const LOGFONTA *font) {
  if (!font) return nullptr;
  GdiObject o{GdiObject::Font, *font, 0, false};
  return (HFONT)addObject(o);
}

HBRUSH CreateSolidBrush(COLORREF colour) {
  GdiObject o{GdiObject::Brush, {}, colour, false};
  return (HBRUSH)addObject(o);
}

// Each index below 32 is made once and handed out again after that. DEFAULT_GUI_FONT makes a font
// and any other index a brush of colour 0. After clearGdi the old handle finds nothing, so a fresh
// object is made.
HGDIOBJ GetStockObject(int object) {
  static HGDIOBJ stock[32];
  if (object < 0 || object >= 32) return nullptr;
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  if (!findObject(stock[object])) {
    GdiObject o{object == DEFAULT_GUI_FONT ? GdiObject::Font : GdiObject::Brush, {}, 0, true};
    stock[object] = addObject(o);
  }
  return stock[object];
}

BOOL DeleteObject(HGDIOBJ object) {
  std::lock_guard<std::recursive_mutex> lock(modelLock());
  std::shared_ptr<GdiObject> o = findObject(object);
  if (!o) return FALSE;
  // A stock object reports success but stays in the table.
  if (!o->stock) objects().remove((uintptr_t)object);
  return TRUE;
}

int GetObjectA(HGDIOBJ object, int size, LPVOID buffer) {
  std::shared_ptr<GdiObject> o = findObject(object);
  if (!o || o->kind != GdiObject::Font) return 0;
  // With no buffer, reports the size needed; a brush or an unknown handle gives 0.
  if (!buffer) return (int)sizeof(LOGFONTA);
  if (size < (int)sizeof(LOGFONTA)) return 0;
  memcpy(buffer, &o->font, sizeof(LOGFONTA));
  return (int)sizeof(LOGFONTA);
}

COLORREF SetTextColor(HDC dc, COLORREF colour) {
  std::shared_ptr<DeviceContext> c = findContext(dc);
  if (!c) return CLR_INVALID;
  // Returns the previous colour, or CLR_INVALID for an unknown context.
  return std::exchange(c->text, colour);
}

COLORREF SetBkColor(HDC dc, COLORREF colour) {
  std::shared_ptr<DeviceContext> c = findContext(dc);
  if (!c) return CLR_INVALID;
  return std::exchange(c->background, colour);
}

int SetBkMode(HDC dc, int mode) {
  std::shared_ptr<DeviceContext> c = findContext(dc);
  if (!c) return 0;
  return std::exchange(c->mode, mode);
}

HDC GetDC(HWND hwnd) { return contextOf(hwnd); }

// The context stays with its window; only the handle is checked.
int ReleaseDC(HWND, HDC dc) { return findContext(dc) ? 1 : 0; }

HDC BeginPaint(HWND hwnd, PAINTSTRUCT *paint) {
  HDC dc = contextOf(hwnd);
  if (paint) {
    *paint = PAINTSTRUCT{};
    paint->hdc = dc;
    // The whole client area is given as the area to paint.
    GetClientRect(hwnd, &paint->rcPaint);
  }
  return dc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT *) { return TRUE; }

// Our own Windows-named user-interface layer: the subset of the Windows API the program uses.
// Message numbers, styles and codes carry the values Windows gives them, because the program
// stores and compares them as numbers. Only the ANSI (8-bit, Windows-1252) forms exist; the
// unsuffixed names forward to them.
#pragma once
#include <cstddef>
#include <cstdint>

// BOOL is a plain int, so any nonzero value counts as true. The control helpers below cast an
// LRESULT straight to BOOL, so a true result need not equal TRUE. Test against FALSE or for
// nonzero, never with == TRUE.
typedef int BOOL;
typedef unsigned char BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef unsigned int UINT;
// LONG is the language's long, whose width the platform decides. RECT, POINT and the window-long
// functions therefore change size between data models, while DWORD and the fixed-width typedefs do
// not.
typedef long LONG;
// WPARAM is unsigned and pointer-wide. LPARAM and LRESULT are signed and pointer-wide. A pointer
// fits in any of them, and a negative result such as CB_ERR (-1) survives the trip through
// LRESULT.
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;
typedef uintptr_t UINT_PTR;
typedef intptr_t INT_PTR;
typedef intptr_t LONG_PTR;
typedef uintptr_t ULONG_PTR;
typedef uintptr_t DWORD_PTR;
typedef char CHAR;
typedef char *LPSTR;
typedef const char *LPCSTR;
typedef void *LPVOID;
typedef const void *LPCVOID;
// A COLORREF is the DWORD that RGB builds below. Red is in the low byte, blue in the third byte
// and the top byte is zero.
typedef DWORD COLORREF;
typedef void *HANDLE;
typedef long HRESULT;
typedef DWORD *LPDWORD;
typedef BOOL *LPBOOL;

// Window-table handles are opaque pointers that encode an index and a generation count, so a
// handle to a destroyed window is recognised and every call on it does nothing.
struct HWND__ { int unused; };
// Each handle kind points to its own one-member struct, so the kinds are distinct pointer types.
// Passing an HMENU where an HWND is wanted fails to compile unless it is cast.
typedef HWND__ *HWND;
struct HINSTANCE__ { int unused; };
typedef HINSTANCE__ *HINSTANCE;
// HMODULE is the same type as HINSTANCE, so a GetModuleHandleA or LoadLibraryA result can go
// straight into a WNDCLASS hInstance or a CreateWindowExA instance argument.
typedef HINSTANCE HMODULE;
struct HMENU__ { int unused; };
typedef HMENU__ *HMENU;
struct HFONT__ { int unused; };
typedef HFONT__ *HFONT;
struct HBRUSH__ { int unused; };
typedef HBRUSH__ *HBRUSH;
struct HICON__ { int unused; };
typedef HICON__ *HICON;
// HCURSOR is just HICON. Cursors and icons are the same type here, and only the loader used to
// obtain one tells them apart.
typedef HICON HCURSOR;
struct HDC__ { int unused; };
typedef HDC__ *HDC;
// HGDIOBJ is void*, so an HFONT or HBRUSH converts to it without a cast for DeleteObject and
// GetObjectA. Going back the other way needs an explicit cast.
typedef void *HGDIOBJ;
struct _TREEITEM;
// _TREEITEM is declared but never defined, so an HTREEITEM can only be stored and compared, never
// dereferenced. The TVI_ values further down are sentinels of this same pointer type.
typedef _TREEITEM *HTREEITEM;
struct _IMAGELIST;
typedef _IMAGELIST *HIMAGELIST;

#ifndef TRUE
// TRUE and FALSE are defined only if no earlier header did so first, and then as 1 and 0.
#define TRUE 1
#define FALSE 0
#endif
#ifndef MAX_PATH
// The limit is defined only when absent. It sizes ITEMIDLIST's path, so the path text of an item
// list can hold at most 259 characters plus its terminating zero.
#define MAX_PATH 260
#endif

#define CALLBACK
#define WINAPI
#define APIENTRY

// ---------------------------------------------------------------------------------------------
// Helper macros
// ---------------------------------------------------------------------------------------------
#define LOWORD(l) ((WORD)(((DWORD_PTR)(l)) & 0xffff))
// Both word macros go through DWORD_PTR, so they accept a pointer-wide LPARAM and ignore every bit
// above 31. For 0x12345678, LOWORD gives 0x5678 and HIWORD gives 0x1234.
#define HIWORD(l) ((WORD)((((DWORD_PTR)(l)) >> 16) & 0xffff))
// The byte macros do the same at eight bits. For 0xABCD, LOBYTE gives 0xCD and HIBYTE gives 0xAB.
#define LOBYTE(w) ((BYTE)(((DWORD_PTR)(w)) & 0xff))
#define HIBYTE(w) ((BYTE)((((DWORD_PTR)(w)) >> 8) & 0xff))
// The first argument becomes the low byte. Each argument is cut to a byte first, so
// MAKEWORD(0x1FF, 2) is 0x02FF, not 0x03FF.
#define MAKEWORD(a, b) ((WORD)(((BYTE)(a)) | ((WORD)((BYTE)(b))) << 8))
// The first argument becomes the low word. MAKELONG(0x5678, 0x1234) is 0x12345678, and each
// argument is first cut to 16 bits.
#define MAKELONG(a, b) ((LONG)(((WORD)(a)) | ((DWORD)((WORD)(b))) << 16))
// The detour through DWORD stops sign extension. MAKELPARAM(0, 0x8000) is +0x80000000 in a
// pointer-wide LPARAM, even where the LONG step would read as negative.
#define MAKEWPARAM(l, h) ((WPARAM)(DWORD)MAKELONG(l, h))
#define MAKELPARAM(l, h) ((LPARAM)(DWORD)MAKELONG(l, h))
#define MAKELRESULT(l, h) ((LRESULT)(DWORD)MAKELONG(l, h))
// The cast through short restores negative coordinates. A low word of 0xFFFB gives x = -5, where
// LOWORD alone would give 65531.
#define GET_X_LPARAM(lp) ((int)(short)LOWORD(lp))
#define GET_Y_LPARAM(lp) ((int)(short)HIWORD(lp))
// RGB(0x11, 0x22, 0x33) is 0x00332211. Each channel is cut to a byte, so the top byte of the
// result is always zero.
#define RGB(r, g, b) ((COLORREF)(((BYTE)(r) | ((WORD)((BYTE)(g)) << 8)) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(rgb) (LOBYTE(rgb))
// The green channel is taken from the low word shifted down by eight. For 0x00332211 that is 0x22,
// and GetBValue gives 0x33.
#define GetGValue(rgb) (LOBYTE(((WORD)(rgb)) >> 8))
#define GetBValue(rgb) (LOBYTE((rgb) >> 16))
// The number is cut to 16 bits and stored as the pointer's value; the pointer never addresses
// text. MAKEINTRESOURCE(100) is pointer value 100, and MAKEINTRESOURCE(0x12345) becomes 0x2345.
#define MAKEINTRESOURCEA(i) ((LPSTR)((ULONG_PTR)((WORD)(i))))
#define MAKEINTRESOURCE(i) MAKEINTRESOURCEA(i)
// This is true when the pointer's value is below 0x10000. That holds for every MAKEINTRESOURCE
// result and for a null pointer. It is how a name argument is told apart from a real string
// pointer.
#define IS_INTRESOURCE(p) ((((ULONG_PTR)(p)) >> 16) == 0)
// Only the sign decides. S_FALSE (1) succeeds just as S_OK does, and every negative value fails.
#define SUCCEEDED(hr) (((HRESULT)(hr)) >= 0)
#define FAILED(hr) (((HRESULT)(hr)) < 0)

constexpr HRESULT S_OK = 0;
// S_OK and S_FALSE both pass SUCCEEDED. Code that compares a result with == S_OK treats S_FALSE as
// failure.
constexpr HRESULT S_FALSE = 1;
// The cast through int32_t makes these error values negative even where long is 64 bits. A direct
// (HRESULT)0x80004005 would then be a large positive number, and FAILED would not hold.
constexpr HRESULT E_FAIL = (HRESULT)(int32_t)0x80004005;
constexpr HRESULT E_OUTOFMEMORY = (HRESULT)(int32_t)0x8007000E;

// ---------------------------------------------------------------------------------------------
// Records
// ---------------------------------------------------------------------------------------------
struct POINT { LONG x; LONG y; };
typedef POINT *LPPOINT;
struct SIZE { LONG cx; LONG cy; };
// A rectangle's width is right - left and its height is bottom - top. All four fields are LONG, so
// the record's size follows the platform's long.
struct RECT { LONG left; LONG top; LONG right; LONG bottom; };
typedef RECT *LPRECT;
typedef const RECT *LPCRECT;

// This is a plain function pointer with the default calling convention; CALLBACK and WINAPI expand
// to nothing. Window procedures, DispatchMessageA and CallWindowProcA all share this signature.
typedef LRESULT (*WNDPROC)(HWND, UINT, WPARAM, LPARAM);
// A thread start routine for CreateThread. The DWORD it returns is what GetExitCodeThread later
// reports.
typedef DWORD (*LPTHREAD_START_ROUTINE)(LPVOID);

// A queued message as GetMessageA and PeekMessageA fill it in and DispatchMessageA takes it back.
// time and pt ride along with the four values the window procedure receives.
struct MSG {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  DWORD time;
  POINT pt;
};
typedef MSG *LPMSG;

// Same fields in the same order as WNDCLASSA, plus cbSize at the front and hIconSm at the end.
// hbrBackground may hold a system colour written as (HBRUSH)(COLOR_x + 1).
struct WNDCLASSEXA {
  UINT cbSize;
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;
  LPCSTR lpszMenuName;
  LPCSTR lpszClassName;
  HICON hIconSm;
};
typedef WNDCLASSEXA WNDCLASSEX;

struct WNDCLASSA {
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;
  LPCSTR lpszMenuName;
  LPCSTR lpszClassName;
};
typedef WNDCLASSA WNDCLASS;

// The geometry fields run cy, cx, y, x, the reverse of CreateWindowExA's x, y, width, height
// parameters. Read them by name, never by position or by copying a block.
struct CREATESTRUCTA {
  LPVOID lpCreateParams;
  HINSTANCE hInstance;
  HMENU hMenu;
  HWND hwndParent;
  int cy;
  int cx;
  int y;
  int x;
  LONG style;
  LPCSTR lpszName;
  LPCSTR lpszClass;
  DWORD dwExStyle;
};
typedef CREATESTRUCTA CREATESTRUCT;
typedef CREATESTRUCTA *LPCREATESTRUCT;

// NMHDR is the first member of NMTREEVIEWA and NMTVKEYDOWN. A WM_NOTIFY record can therefore be
// read as NMHDR first, and cast to the larger record once hwndFrom and code show which one it is.
struct NMHDR {
  HWND hwndFrom;
  UINT_PTR idFrom;
  UINT code;
};
typedef NMHDR *LPNMHDR;

// BeginPaint fills this record and EndPaint takes the same one back. rcPaint is the region to
// repaint.
struct PAINTSTRUCT {
  HDC hdc;
  BOOL fErase;
  RECT rcPaint;
  BOOL fRestore;
  BOOL fIncUpdate;
  BYTE rgbReserved[32];
};

// A font description for CreateFontIndirectA or GetObjectA. The face name holds at most 31
// characters plus its terminating zero, and the style fields are single bytes.
struct LOGFONTA {
  LONG lfHeight;
  LONG lfWidth;
  LONG lfEscapement;
  LONG lfOrientation;
  LONG lfWeight;
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;
  BYTE lfPitchAndFamily;
  CHAR lfFaceName[32];
};
typedef LOGFONTA LOGFONT;

// nLength is the record's size.
struct SECURITY_ATTRIBUTES {
  DWORD nLength;
  LPVOID lpSecurityDescriptor;
  BOOL bInheritHandle;
};
typedef SECURITY_ATTRIBUTES *LPSECURITY_ATTRIBUTES;

// ---------------------------------------------------------------------------------------------
// Window messages
// ---------------------------------------------------------------------------------------------
constexpr UINT WM_NULL = 0x0000;
// Message numbers are plain UINTs. A window procedure switches on them, so each value below may
// appear only once in a switch.
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_MOVE = 0x0003;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_ACTIVATE = 0x0006;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_ENABLE = 0x000A;
constexpr UINT WM_SETREDRAW = 0x000B;
constexpr UINT WM_SETTEXT = 0x000C;
constexpr UINT WM_GETTEXT = 0x000D;
constexpr UINT WM_GETTEXTLENGTH = 0x000E;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_ERASEBKGND = 0x0014;
constexpr UINT WM_SHOWWINDOW = 0x0018;
constexpr UINT WM_SETCURSOR = 0x0020;
constexpr UINT WM_SETFONT = 0x0030;
constexpr UINT WM_GETFONT = 0x0031;
constexpr UINT WM_NOTIFY = 0x004E;
constexpr UINT WM_SETICON = 0x0080;
constexpr UINT WM_NCCREATE = 0x0081;
constexpr UINT WM_NCDESTROY = 0x0082;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_SYSCOMMAND = 0x0112;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_HSCROLL = 0x0114;
constexpr UINT WM_VSCROLL = 0x0115;
// One WM_CTLCOLOR message per control kind. The edit, list box, button and static values are not
// contiguous: 0x0136 and 0x0137 are not defined here.
constexpr UINT WM_CTLCOLOREDIT = 0x0133;
constexpr UINT WM_CTLCOLORLISTBOX = 0x0134;
constexpr UINT WM_CTLCOLORBTN = 0x0135;
constexpr UINT WM_CTLCOLORSTATIC = 0x0138;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_CAPTURECHANGED = 0x0215;
constexpr UINT WM_CUT = 0x0300;
constexpr UINT WM_COPY = 0x0301;
constexpr UINT WM_PASTE = 0x0302;
constexpr UINT WM_CLEAR = 0x0303;
// The private messages of the control classes below start here. SB_SETTEXTA, PBM_SETRANGE and
// TTM_ACTIVATE are all WM_USER + 1 (0x0401), so such a number only has meaning for the class of
// the window that receives it.
constexpr UINT WM_USER = 0x0400;
// A range above every WM_USER-based control message, for messages the program defines itself.
constexpr UINT WM_APP = 0x8000;

// Key and mouse states.
constexpr UINT MK_LBUTTON = 0x0001;
constexpr UINT MK_RBUTTON = 0x0002;
// Virtual-key codes are ints compared against key-message values. VK_LEFT through VK_DOWN run 0x25
// to 0x28 in a row, so one range test covers all four arrows.
constexpr int VK_BACK = 0x08;
constexpr int VK_TAB = 0x09;
constexpr int VK_RETURN = 0x0D;
constexpr int VK_SHIFT = 0x10;
constexpr int VK_CONTROL = 0x11;
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_SPACE = 0x20;
constexpr int VK_END = 0x23;
constexpr int VK_HOME = 0x24;
constexpr int VK_LEFT = 0x25;
constexpr int VK_UP = 0x26;
constexpr int VK_RIGHT = 0x27;
constexpr int VK_DOWN = 0x28;
constexpr int VK_INSERT = 0x2D;
constexpr int VK_DELETE = 0x2E;
constexpr int VK_F1 = 0x70;

// PeekMessage.
constexpr UINT PM_NOREMOVE = 0x0000;
// PM_NOREMOVE is zero, so leaving the message in the queue is the default. PM_NOYIELD is ORed onto
// either value.
constexpr UINT PM_REMOVE = 0x0001;
constexpr UINT PM_NOYIELD = 0x0002;

// MsgWaitForMultipleObjects: the input that ends the wait.
constexpr DWORD QS_SENDMESSAGE = 0x0040;

// ---------------------------------------------------------------------------------------------
// Window styles, class styles, show commands, window longs
// ---------------------------------------------------------------------------------------------
constexpr DWORD WS_OVERLAPPED = 0x00000000;
// The popup bit is the top bit of a DWORD. Stored through SetWindowLongA into a 32-bit LONG, the
// style reads back as negative, so cast it to DWORD before testing bits.
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_MINIMIZE = 0x20000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
constexpr DWORD WS_MAXIMIZE = 0x01000000;
// WS_CAPTION is WS_BORDER | WS_DLGFRAME (0x800000 | 0x400000). A bare (style & WS_CAPTION) test is
// also true for a plain border, so compare the masked value with WS_CAPTION.
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_DLGFRAME = 0x00400000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_THICKFRAME = 0x00040000;
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_TABSTOP = 0x00010000;
// The minimize and maximize box bits equal WS_GROUP and WS_TABSTOP. Which meaning applies depends
// on the window, and a switch cannot list both names as separate cases.
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
// This combination adds up to 0x00CF0000.
constexpr DWORD WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
// This combination adds up to 0x80880000.
constexpr DWORD WS_POPUPWINDOW = WS_POPUP | WS_BORDER | WS_SYSMENU;

// Extended styles are a separate word: the first argument of CreateWindowExA, read back with
// GWL_EXSTYLE. Mixing them into the WS_ style word sets unrelated bits.
constexpr DWORD WS_EX_DLGMODALFRAME = 0x00000001;
constexpr DWORD WS_EX_TOPMOST = 0x00000008;
constexpr DWORD WS_EX_TRANSPARENT = 0x00000020;
constexpr DWORD WS_EX_TOOLWINDOW = 0x00000080;
constexpr DWORD WS_EX_WINDOWEDGE = 0x00000100;
constexpr DWORD WS_EX_CLIENTEDGE = 0x00000200;
constexpr DWORD WS_EX_STATICEDGE = 0x00020000;

// 0x80000000 converted to int is INT_MIN on a two's-complement int. CreateWindowExA accepts it as
// x or width to ask for a default.
constexpr int CW_USEDEFAULT = (int)0x80000000;

// Class styles go in WNDCLASS style and are read with GCL_STYLE, separate from window styles.
constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
constexpr UINT CS_DBLCLKS = 0x0008;

// SW_NORMAL and SW_MAXIMIZE are aliases of SW_SHOWNORMAL and SW_SHOWMAXIMIZED, so a switch over
// show commands can list only one name of each pair.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_NORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_MAXIMIZE = 3;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_SHOWMINNOACTIVE = 7;
constexpr int SW_SHOWNA = 8;
constexpr int SW_RESTORE = 9;
constexpr int SW_SHOWDEFAULT = 10;

// Window-long indices are negative. Each GWLP_ twin has the same value as its GWL_ name, so the
// two spellings are interchangeable.
constexpr int GWL_WNDPROC = -4;
constexpr int GWL_HINSTANCE = -6;
constexpr int GWL_HWNDPARENT = -8;
constexpr int GWL_ID = -12;
constexpr int GWL_STYLE = -16;
constexpr int GWL_EXSTYLE = -20;
constexpr int GWL_USERDATA = -21;
constexpr int GWLP_WNDPROC = -4;
constexpr int GWLP_HINSTANCE = -6;
constexpr int GWLP_HWNDPARENT = -8;
constexpr int GWLP_ID = -12;
constexpr int GWLP_USERDATA = -21;

// Class-long indices overlap the window-long ones; GCL_HCURSOR (-12) equals GWL_ID. The index
// means something only to the matching class or window function.
constexpr int GCL_HBRBACKGROUND = -10;
constexpr int GCL_HCURSOR = -12;
constexpr int GCL_HICON = -14;
constexpr int GCL_STYLE = -26;
constexpr int GCLP_HBRBACKGROUND = -10;
constexpr int GCLP_HCURSOR = -12;
constexpr int GCLP_HICON = -14;
constexpr int GCLP_HICONSM = -34;

// Indices for GetSystemMetrics. They are not contiguous; 2 through 10 and 13 through 48 are not
// defined here.
constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;
constexpr int SM_CXSMICON = 49;
constexpr int SM_CYSMICON = 50;

// The flags combine with |. SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER (0x0007) leaves position, size
// and stacking alone, for example when only SWP_SHOWWINDOW is wanted.
constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;
// HWND_TOP is a null window pointer. As SetWindowPos's insertAfter argument it is a position, not
// a missing window.
#define HWND_TOP ((HWND)0)

// Standard cursors and icons (resource numbers of the system).
#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_WAIT MAKEINTRESOURCE(32514)
#define IDC_APPSTARTING MAKEINTRESOURCE(32650)
// IDI_APPLICATION has the same number as IDC_ARROW. Whether it names a cursor or an icon depends
// only on whether it goes to LoadCursorA or LoadIconA.
#define IDI_APPLICATION MAKEINTRESOURCE(32512)

// System colours for class backgrounds ((HBRUSH)(COLOR_x + 1)).
constexpr int COLOR_WINDOW = 5;
// As a class background, (HBRUSH)(COLOR_BTNFACE + 1) is pointer value 16. The + 1 keeps a colour
// index of zero from producing a null brush.
constexpr int COLOR_BTNFACE = 15;

// ---------------------------------------------------------------------------------------------
// Buttons
// ---------------------------------------------------------------------------------------------
constexpr DWORD BS_PUSHBUTTON = 0x00000000;
// The button types are values in a four-bit field, not separate bits.
constexpr DWORD BS_DEFPUSHBUTTON = 0x00000001;
constexpr DWORD BS_CHECKBOX = 0x00000002;
constexpr DWORD BS_AUTOCHECKBOX = 0x00000003;
constexpr DWORD BS_RADIOBUTTON = 0x00000004;
constexpr DWORD BS_3STATE = 0x00000005;
constexpr DWORD BS_AUTO3STATE = 0x00000006;
constexpr DWORD BS_GROUPBOX = 0x00000007;
constexpr DWORD BS_AUTORADIOBUTTON = 0x00000009;
// Always compare (style & BS_TYPEMASK) with a type. BS_AUTORADIOBUTTON (9) & BS_DEFPUSHBUTTON (1)
// is nonzero, although a radio button is not a default push button.
constexpr DWORD BS_TYPEMASK = 0x0000000F;
constexpr DWORD BS_LEFTTEXT = 0x00000020;
// BS_RIGHTBUTTON is another name for BS_LEFTTEXT; both set 0x20.
constexpr DWORD BS_RIGHTBUTTON = BS_LEFTTEXT;
constexpr DWORD BS_LEFT = 0x00000100;
constexpr DWORD BS_RIGHT = 0x00000200;
// BS_CENTER is BS_LEFT | BS_RIGHT, and BS_VCENTER is BS_TOP | BS_BOTTOM. Mask with 0x300 or 0xC00
// and compare, because style & BS_LEFT is also true for a centred button.
constexpr DWORD BS_CENTER = 0x00000300;
constexpr DWORD BS_TOP = 0x00000400;
constexpr DWORD BS_BOTTOM = 0x00000800;
constexpr DWORD BS_VCENTER = 0x00000C00;
constexpr DWORD BS_MULTILINE = 0x00002000;
constexpr DWORD BS_NOTIFY = 0x00004000;
constexpr DWORD BS_FLAT = 0x00008000;

// Button messages sit below WM_USER, in the 0x00F0 range, next to the EM_ values of edits.
constexpr UINT BM_GETCHECK = 0x00F0;
constexpr UINT BM_SETCHECK = 0x00F1;
constexpr UINT BM_GETSTATE = 0x00F2;
constexpr UINT BM_SETSTATE = 0x00F3;
constexpr UINT BM_SETSTYLE = 0x00F4;
constexpr UINT BM_CLICK = 0x00F5;

// BM_GETCHECK results. BST_INDETERMINATE (2) only applies to three-state buttons, and PUSHED and
// FOCUS are separate bits of BM_GETSTATE.
constexpr int BST_UNCHECKED = 0x0000;
constexpr int BST_CHECKED = 0x0001;
constexpr int BST_INDETERMINATE = 0x0002;
constexpr int BST_PUSHED = 0x0004;
constexpr int BST_FOCUS = 0x0008;

// BN_CLICKED is zero, so a notification code of 0 from a button means a click.
constexpr UINT BN_CLICKED = 0;
constexpr UINT BN_DBLCLK = 5;
constexpr UINT BN_SETFOCUS = 6;
constexpr UINT BN_KILLFOCUS = 7;

// ---------------------------------------------------------------------------------------------
// Static controls
// ---------------------------------------------------------------------------------------------
constexpr DWORD SS_LEFT = 0x00000000;
// SS_LEFT is zero, so it cannot be detected with &.
constexpr DWORD SS_CENTER = 0x00000001;
constexpr DWORD SS_RIGHT = 0x00000002;
constexpr DWORD SS_ICON = 0x00000003;
// SS_SIMPLE (0xB) holds the bits of SS_CENTER and SS_RIGHT. Test the low static type with an
// equality after masking, never with & alone.
constexpr DWORD SS_SIMPLE = 0x0000000B;
constexpr DWORD SS_LEFTNOWORDWRAP = 0x0000000C;
constexpr DWORD SS_NOTIFY = 0x00000100;
constexpr DWORD SS_CENTERIMAGE = 0x00000200;
constexpr DWORD SS_SUNKEN = 0x00001000;

// ---------------------------------------------------------------------------------------------
// Edits
// ---------------------------------------------------------------------------------------------
constexpr DWORD ES_LEFT = 0x0000;
// Alignment values. ES_LEFT is zero, so a left-aligned edit is recognised only by having neither
// ES_CENTER nor ES_RIGHT set.
constexpr DWORD ES_CENTER = 0x0001;
constexpr DWORD ES_RIGHT = 0x0002;
// The remaining ES_ values are single bits and combine with |.
constexpr DWORD ES_MULTILINE = 0x0004;
constexpr DWORD ES_UPPERCASE = 0x0008;
constexpr DWORD ES_LOWERCASE = 0x0010;
constexpr DWORD ES_PASSWORD = 0x0020;
constexpr DWORD ES_AUTOVSCROLL = 0x0040;
constexpr DWORD ES_AUTOHSCROLL = 0x0080;
constexpr DWORD ES_NOHIDESEL = 0x0100;
// Windows keeps such an edit's text in the file system's character set; here that is UTF-8: the
// edit holds a path as the file system's bytes, and what the user types stays in that form.
constexpr DWORD ES_OEMCONVERT = 0x0400;
// ES_READONLY is set at creation. EM_SETREADONLY changes the same state afterwards.
constexpr DWORD ES_READONLY = 0x0800;
constexpr DWORD ES_WANTRETURN = 0x1000;
constexpr DWORD ES_NUMBER = 0x2000;

// Edit messages are below WM_USER, from 0x00B0 upward, beside the BM_ values.
constexpr UINT EM_GETSEL = 0x00B0;
constexpr UINT EM_SETSEL = 0x00B1;
constexpr UINT EM_LINESCROLL = 0x00B6;
constexpr UINT EM_SCROLLCARET = 0x00B7;
constexpr UINT EM_GETMODIFY = 0x00B8;
constexpr UINT EM_SETMODIFY = 0x00B9;
constexpr UINT EM_GETLINECOUNT = 0x00BA;
constexpr UINT EM_REPLACESEL = 0x00C2;
constexpr UINT EM_LIMITTEXT = 0x00C5;
// EM_SETLIMITTEXT and EM_LIMITTEXT are the same message, so a switch may list only one of them.
constexpr UINT EM_SETLIMITTEXT = EM_LIMITTEXT;
constexpr UINT EM_SETPASSWORDCHAR = 0x00CC;
constexpr UINT EM_GETFIRSTVISIBLELINE = 0x00CE;
constexpr UINT EM_SETREADONLY = 0x00CF;
constexpr UINT EM_GETPASSWORDCHAR = 0x00D2;
constexpr UINT EM_GETLIMITTEXT = 0x00D5;

// Edit notification codes are multiples of 0x100, with EN_MAXTEXT at 0x0501.
constexpr UINT EN_SETFOCUS = 0x0100;
constexpr UINT EN_KILLFOCUS = 0x0200;
constexpr UINT EN_CHANGE = 0x0300;
constexpr UINT EN_UPDATE = 0x0400;
constexpr UINT EN_MAXTEXT = 0x0501;

// ---------------------------------------------------------------------------------------------
// Combo boxes
// ---------------------------------------------------------------------------------------------
constexpr DWORD CBS_SIMPLE = 0x0001;
// The combo box kind is a two-bit field.
constexpr DWORD CBS_DROPDOWN = 0x0002;
// CBS_DROPDOWNLIST (3) is CBS_SIMPLE | CBS_DROPDOWN. Test (style & 3) == CBS_DROPDOWN, because
// style & CBS_DROPDOWN is also true for a drop-down list.
constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
constexpr DWORD CBS_AUTOHSCROLL = 0x0040;
constexpr DWORD CBS_SORT = 0x0100;
constexpr DWORD CBS_HASSTRINGS = 0x0200;
constexpr DWORD CBS_DISABLENOSCROLL = 0x0800;

// Combo box messages run from 0x0140 upward, with gaps at 0x0145 and between 0x0151 and 0x0157.
constexpr UINT CB_GETEDITSEL = 0x0140;
constexpr UINT CB_LIMITTEXT = 0x0141;
constexpr UINT CB_SETEDITSEL = 0x0142;
constexpr UINT CB_ADDSTRING = 0x0143;
constexpr UINT CB_DELETESTRING = 0x0144;
constexpr UINT CB_GETCOUNT = 0x0146;
constexpr UINT CB_GETCURSEL = 0x0147;
constexpr UINT CB_GETLBTEXT = 0x0148;
constexpr UINT CB_GETLBTEXTLEN = 0x0149;
constexpr UINT CB_INSERTSTRING = 0x014A;
constexpr UINT CB_RESETCONTENT = 0x014B;
constexpr UINT CB_FINDSTRING = 0x014C;
constexpr UINT CB_SELECTSTRING = 0x014D;
constexpr UINT CB_SETCURSEL = 0x014E;
constexpr UINT CB_SHOWDROPDOWN = 0x014F;
constexpr UINT CB_GETITEMDATA = 0x0150;
constexpr UINT CB_SETITEMDATA = 0x0151;
constexpr UINT CB_GETDROPPEDSTATE = 0x0157;
constexpr UINT CB_FINDSTRINGEXACT = 0x0158;
constexpr UINT CB_SETHORIZONTALEXTENT = 0x015E;
constexpr UINT CB_SETDROPPEDWIDTH = 0x0160;

// The helpers cast results to int, so CB_ERR (-1) and CB_ERRSPACE (-2) stay negative. A
// non-negative result is an index or a count.
constexpr int CB_OKAY = 0;
constexpr int CB_ERR = -1;
constexpr int CB_ERRSPACE = -2;

// (UINT)-1 wraps to 0xFFFFFFFF, so compare a notification code with it as a UINT.
constexpr UINT CBN_ERRSPACE = (UINT)-1;
constexpr UINT CBN_SELCHANGE = 1;
constexpr UINT CBN_DBLCLK = 2;
constexpr UINT CBN_SETFOCUS = 3;
constexpr UINT CBN_KILLFOCUS = 4;
constexpr UINT CBN_EDITCHANGE = 5;
constexpr UINT CBN_DROPDOWN = 7;
constexpr UINT CBN_CLOSEUP = 8;
constexpr UINT CBN_SELENDOK = 9;
constexpr UINT CBN_SELENDCANCEL = 10;

// ---------------------------------------------------------------------------------------------
// List boxes
// ---------------------------------------------------------------------------------------------
constexpr DWORD LBS_NOTIFY = 0x0001;
constexpr DWORD LBS_SORT = 0x0002;
constexpr DWORD LBS_NOREDRAW = 0x0004;
constexpr DWORD LBS_MULTIPLESEL = 0x0008;
constexpr DWORD LBS_HASSTRINGS = 0x0040;
constexpr DWORD LBS_USETABSTOPS = 0x0080;
constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x0100;
constexpr DWORD LBS_EXTENDEDSEL = 0x0800;
constexpr DWORD LBS_DISABLENOSCROLL = 0x1000;
// LBS_STANDARD mixes list box bits with window style bits: 0x1 | 0x2 | 0x200000 | 0x800000 =
// 0x00A00003.
constexpr DWORD LBS_STANDARD = LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER;

// List box messages run from 0x0180 upward; 0x0183 and 0x0190 through 0x0196 are not defined here.
constexpr UINT LB_ADDSTRING = 0x0180;
constexpr UINT LB_INSERTSTRING = 0x0181;
constexpr UINT LB_DELETESTRING = 0x0182;
constexpr UINT LB_RESETCONTENT = 0x0184;
constexpr UINT LB_SETSEL = 0x0185;
constexpr UINT LB_SETCURSEL = 0x0186;
constexpr UINT LB_GETSEL = 0x0187;
constexpr UINT LB_GETCURSEL = 0x0188;
constexpr UINT LB_GETTEXT = 0x0189;
constexpr UINT LB_GETTEXTLEN = 0x018A;
constexpr UINT LB_GETCOUNT = 0x018B;
constexpr UINT LB_SELECTSTRING = 0x018C;
constexpr UINT LB_DIR = 0x018D;
constexpr UINT LB_GETTOPINDEX = 0x018E;
constexpr UINT LB_FINDSTRING = 0x018F;
constexpr UINT LB_SETTOPINDEX = 0x0197;
constexpr UINT LB_GETITEMDATA = 0x0199;
constexpr UINT LB_SETITEMDATA = 0x019A;
constexpr UINT LB_FINDSTRINGEXACT = 0x01A2;

// These mirror the CB_ results: -1 for an error, -2 for lack of space, and any other value is an
// index or a count.
constexpr int LB_OKAY = 0;
constexpr int LB_ERR = -1;
constexpr int LB_ERRSPACE = -2;

constexpr UINT LBN_ERRSPACE = (UINT)-2;
// LBN_SELCHANGE and CBN_SELCHANGE are both 1. A notification code means something only once the
// sending control's class is known.
constexpr UINT LBN_SELCHANGE = 1;
constexpr UINT LBN_DBLCLK = 2;
constexpr UINT LBN_SELCANCEL = 3;
constexpr UINT LBN_SETFOCUS = 4;
constexpr UINT LBN_KILLFOCUS = 5;

// Directory listing into a dialog list box.
constexpr UINT DDL_READWRITE = 0x0000;
// File-type flags for DlgDirListA, combined with |. DDL_READWRITE is zero and adds nothing to a
// mask.
constexpr UINT DDL_READONLY = 0x0001;
constexpr UINT DDL_HIDDEN = 0x0002;
constexpr UINT DDL_SYSTEM = 0x0004;
constexpr UINT DDL_DIRECTORY = 0x0010;
constexpr UINT DDL_ARCHIVE = 0x0020;
constexpr UINT DDL_DRIVES = 0x4000;
constexpr UINT DDL_EXCLUSIVE = 0x8000;

// Scroll-bar codes (WM_VSCROLL, WM_HSCROLL).
constexpr int SB_HORZ = 0;
// SB_HORZ and SB_VERT select a bar. The SB_LINEUP and following codes say what a scroll message
// asks for, and the two sets share values: SB_HORZ and SB_LINEUP are both 0.
constexpr int SB_VERT = 1;
constexpr int SB_LINEUP = 0;
constexpr int SB_LINEDOWN = 1;
constexpr int SB_PAGEUP = 2;
constexpr int SB_PAGEDOWN = 3;
constexpr int SB_THUMBPOSITION = 4;
// SB_THUMBTRACK (5) arrives while the thumb is being dragged. SB_THUMBPOSITION (4) is a separate
// code.
constexpr int SB_THUMBTRACK = 5;
constexpr int SB_TOP = 6;
constexpr int SB_BOTTOM = 7;
constexpr int SB_ENDSCROLL = 8;

// ---------------------------------------------------------------------------------------------
// Menus
// ---------------------------------------------------------------------------------------------
constexpr UINT MF_STRING = 0x0000;
// MF_STRING, MF_ENABLED, MF_UNCHECKED and MF_BYCOMMAND are all zero. They only make calls
// readable, and testing any of them with & is always false.
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
// MF_BYPOSITION makes the item argument of CheckMenuItem, EnableMenuItem and GetMenuState an
// index. Without it the item is a command id.
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_SEPARATOR = 0x0800;

// ---------------------------------------------------------------------------------------------
// Message boxes
// ---------------------------------------------------------------------------------------------
constexpr UINT MB_OK = 0x00000000;
// The button set is a value from 0 to 5 in a four-bit field.
constexpr UINT MB_OKCANCEL = 0x00000001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x00000002;
constexpr UINT MB_YESNOCANCEL = 0x00000003;
constexpr UINT MB_YESNO = 0x00000004;
constexpr UINT MB_RETRYCANCEL = 0x00000005;
// Compare (type & MB_TYPEMASK) with a button set. MB_YESNOCANCEL (3) & MB_OKCANCEL (1) is nonzero
// although the two are different sets.
constexpr UINT MB_TYPEMASK = 0x0000000F;
constexpr UINT MB_ICONHAND = 0x00000010;
// ICONERROR and ICONSTOP are aliases of ICONHAND.
constexpr UINT MB_ICONERROR = MB_ICONHAND;
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
constexpr UINT MB_ICONQUESTION = 0x00000020;
constexpr UINT MB_ICONEXCLAMATION = 0x00000030;
constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr UINT MB_ICONASTERISK = 0x00000040;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
// The icons are a field too. MB_ICONEXCLAMATION (0x30) holds the bits of both HAND and QUESTION,
// so mask with MB_ICONMASK before comparing.
constexpr UINT MB_ICONMASK = 0x000000F0;
constexpr UINT MB_DEFBUTTON1 = 0x00000000;
// The default button is a field in bits 8 and 9. DEFBUTTON1 is zero.
constexpr UINT MB_DEFBUTTON2 = 0x00000100;
constexpr UINT MB_DEFBUTTON3 = 0x00000200;
constexpr UINT MB_APPLMODAL = 0x00000000;
constexpr UINT MB_SYSTEMMODAL = 0x00001000;
constexpr UINT MB_TASKMODAL = 0x00002000;
constexpr UINT MB_SETFOREGROUND = 0x00010000;
constexpr UINT MB_TOPMOST = 0x00040000;

// MessageBoxA results, one per button, from 1 to 7.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// ---------------------------------------------------------------------------------------------
// Fonts, brushes, painting
// ---------------------------------------------------------------------------------------------
constexpr int FW_DONTCARE = 0;
// Weights are plain numbers on one scale, 400 for normal to 700 for bold. FW_DONTCARE (0) leaves
// the choice open.
constexpr int FW_NORMAL = 400;
constexpr int FW_MEDIUM = 500;
constexpr int FW_SEMIBOLD = 600;
constexpr int FW_BOLD = 700;
// These are typed DWORD to match CreateFontA's parameters. LOGFONTA stores the same settings as
// BYTEs, so putting one there narrows it.
constexpr DWORD ANSI_CHARSET = 0;
constexpr DWORD DEFAULT_CHARSET = 1;
constexpr DWORD OUT_DEFAULT_PRECIS = 0;
constexpr DWORD CLIP_DEFAULT_PRECIS = 0;
constexpr DWORD DEFAULT_QUALITY = 0;
constexpr DWORD DEFAULT_PITCH = 0;
constexpr DWORD FF_DONTCARE = 0x00;
// Families sit in the high nibble and are ORed with a pitch: DEFAULT_PITCH | FF_SWISS is 0x20.
constexpr DWORD FF_ROMAN = 0x10;
constexpr DWORD FF_SWISS = 0x20;
constexpr DWORD FF_MODERN = 0x30;
// Modes for SetBkMode.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;
// These are indices passed to GetStockObject, not handles.
constexpr int DEFAULT_GUI_FONT = 17;
constexpr int NULL_BRUSH = 5;
// CLR_INVALID, CLR_NONE and CLR_DEFAULT all have a nonzero top byte, which RGB never produces, so
// no colour built with RGB equals them. CLR_INVALID and CLR_NONE are the same value.
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;
constexpr COLORREF CLR_NONE = 0xFFFFFFFF;
constexpr COLORREF CLR_DEFAULT = 0xFF000000;

// ---------------------------------------------------------------------------------------------
// Common controls: class names, initialisation, notifications
// ---------------------------------------------------------------------------------------------
#define WC_BUTTON "Button"
// The class names are string literals, given to CreateWindowExA as className.
#define WC_STATIC "Static"
#define WC_EDIT "Edit"
#define WC_COMBOBOX "ComboBox"
#define WC_LISTBOX "ListBox"
#define WC_TABCONTROL "SysTabControl32"
#define WC_TREEVIEW "SysTreeView32"
#define STATUSCLASSNAME "msctls_statusbar32"
#define PROGRESS_CLASS "msctls_progress32"
#define TOOLTIPS_CLASS "tooltips_class32"

// dwSize is the record's size. dwICC is an OR of ICC_ flags.
struct INITCOMMONCONTROLSEX {
  DWORD dwSize;
  DWORD dwICC;
};
constexpr DWORD ICC_LISTVIEW_CLASSES = 0x00000001;
constexpr DWORD ICC_TREEVIEW_CLASSES = 0x00000002;
constexpr DWORD ICC_BAR_CLASSES = 0x00000004;
constexpr DWORD ICC_TAB_CLASSES = 0x00000008;
constexpr DWORD ICC_PROGRESS_CLASS = 0x00000020;
// ICC_WIN95_CLASSES (0xFF) covers every ICC_ bit listed above it. ICC_STANDARD_CLASSES (0x4000)
// lies outside it.
constexpr DWORD ICC_WIN95_CLASSES = 0x000000FF;
constexpr DWORD ICC_STANDARD_CLASSES = 0x00004000;

// Notification codes are negative offsets stored as unsigned numbers. NM_CLICK is 0U - 2 =
// 0xFFFFFFFE, and NMHDR.code is compared against it directly.
constexpr UINT NM_FIRST = 0U;
constexpr UINT NM_CLICK = NM_FIRST - 2;
constexpr UINT NM_DBLCLK = NM_FIRST - 3;

// ---------------------------------------------------------------------------------------------
// Tab control
// ---------------------------------------------------------------------------------------------
constexpr DWORD TCS_TABS = 0x0000;
constexpr DWORD TCS_SINGLELINE = 0x0000;
constexpr DWORD TCS_BUTTONS = 0x0100;
constexpr DWORD TCS_MULTILINE = 0x0200;
constexpr DWORD TCS_FIXEDWIDTH = 0x0400;
constexpr DWORD TCS_FOCUSNEVER = 0x8000;

// Tab control messages: TCM_GETITEMCOUNT is 0x1304.
constexpr UINT TCM_FIRST = 0x1300;
constexpr UINT TCM_GETITEMCOUNT = TCM_FIRST + 4;
constexpr UINT TCM_GETITEMA = TCM_FIRST + 5;
constexpr UINT TCM_SETITEMA = TCM_FIRST + 6;
constexpr UINT TCM_INSERTITEMA = TCM_FIRST + 7;
constexpr UINT TCM_DELETEITEM = TCM_FIRST + 8;
constexpr UINT TCM_DELETEALLITEMS = TCM_FIRST + 9;
constexpr UINT TCM_GETCURSEL = TCM_FIRST + 11;
constexpr UINT TCM_SETCURSEL = TCM_FIRST + 12;
// The unsuffixed names are the same numbers as the A forms.
constexpr UINT TCM_GETITEM = TCM_GETITEMA;
constexpr UINT TCM_SETITEM = TCM_SETITEMA;
constexpr UINT TCM_INSERTITEM = TCM_INSERTITEMA;

// Mask bits that say which TCITEMA fields a get or set call uses.
constexpr UINT TCIF_TEXT = 0x0001;
constexpr UINT TCIF_IMAGE = 0x0002;
constexpr UINT TCIF_PARAM = 0x0008;
constexpr UINT TCIF_STATE = 0x0010;

// 0U - 550U wraps to 0xFFFFFDDA, so TCN_SELCHANGE is 0xFFFFFDD9 and TCN_SELCHANGING is 0xFFFFFDD8.
constexpr UINT TCN_FIRST = 0U - 550U;
constexpr UINT TCN_KEYDOWN = TCN_FIRST - 0;
constexpr UINT TCN_SELCHANGE = TCN_FIRST - 1;
constexpr UINT TCN_SELCHANGING = TCN_FIRST - 2;

// mask picks the fields that count. For a get, pszText points to a buffer of cchTextMax chars.
struct TCITEMA {
  UINT mask;
  DWORD dwState;
  DWORD dwStateMask;
  LPSTR pszText;
  int cchTextMax;
  int iImage;
  LPARAM lParam;
};
typedef TCITEMA TCITEM;
typedef TCITEMA TC_ITEM;

// ---------------------------------------------------------------------------------------------
// Status bar
// ---------------------------------------------------------------------------------------------
constexpr DWORD SBARS_SIZEGRIP = 0x0100;
// Status bar messages are WM_USER + n, the same numbers as PBM_ and TTM_ messages.
constexpr UINT SB_SETTEXTA = WM_USER + 1;
constexpr UINT SB_GETTEXTA = WM_USER + 2;
constexpr UINT SB_GETTEXTLENGTHA = WM_USER + 3;
constexpr UINT SB_SETPARTS = WM_USER + 4;
constexpr UINT SB_GETPARTS = WM_USER + 6;
constexpr UINT SB_SIMPLE = WM_USER + 9;
constexpr UINT SB_SETTEXT = SB_SETTEXTA;
constexpr UINT SB_GETTEXT = SB_GETTEXTA;
constexpr UINT SB_GETTEXTLENGTH = SB_GETTEXTLENGTHA;
constexpr UINT SBT_NOBORDERS = 0x0100;
constexpr UINT SBT_POPOUT = 0x0200;

// ---------------------------------------------------------------------------------------------
// Progress bar
// ---------------------------------------------------------------------------------------------
constexpr DWORD PBS_SMOOTH = 0x01;
// Progress bar messages, also WM_USER + n. PBM_SETRANGE and SB_SETTEXTA are both 0x0401.
constexpr UINT PBM_SETRANGE = WM_USER + 1;
constexpr UINT PBM_SETPOS = WM_USER + 2;
constexpr UINT PBM_DELTAPOS = WM_USER + 3;
constexpr UINT PBM_SETSTEP = WM_USER + 4;
constexpr UINT PBM_STEPIT = WM_USER + 5;
constexpr UINT PBM_SETRANGE32 = WM_USER + 6;
constexpr UINT PBM_GETRANGE = WM_USER + 7;
constexpr UINT PBM_GETPOS = WM_USER + 8;

// ---------------------------------------------------------------------------------------------
// Tooltips
// ---------------------------------------------------------------------------------------------
constexpr DWORD TTS_ALWAYSTIP = 0x01;
// Tooltip styles. TTF_ values go in TTTOOLINFOA.uFlags instead.
constexpr DWORD TTS_NOPREFIX = 0x02;
constexpr DWORD TTS_BALLOON = 0x40;
// uId is a UINT_PTR, wide enough to carry a window handle, which is what TTF_IDISHWND marks it as
// holding.
constexpr UINT TTF_IDISHWND = 0x0001;
constexpr UINT TTF_CENTERTIP = 0x0002;
constexpr UINT TTF_SUBCLASS = 0x0010;
constexpr UINT TTM_ACTIVATE = WM_USER + 1;
constexpr UINT TTM_SETDELAYTIME = WM_USER + 3;
constexpr UINT TTM_ADDTOOLA = WM_USER + 4;
constexpr UINT TTM_DELTOOLA = WM_USER + 5;
constexpr UINT TTM_GETTEXTA = WM_USER + 11;
constexpr UINT TTM_UPDATETIPTEXTA = WM_USER + 12;
constexpr UINT TTM_GETTOOLCOUNT = WM_USER + 13;
constexpr UINT TTM_SETMAXTIPWIDTH = WM_USER + 24;
constexpr UINT TTM_GETMAXTIPWIDTH = WM_USER + 25;
constexpr UINT TTM_ADDTOOL = TTM_ADDTOOLA;
constexpr UINT TTM_DELTOOL = TTM_DELTOOLA;
constexpr UINT TTM_GETTEXT = TTM_GETTEXTA;
constexpr UINT TTM_UPDATETIPTEXT = TTM_UPDATETIPTEXTA;
// A pointer whose value is all ones, not text. Compare lpszText with it before treating the field
// as a string.
#define LPSTR_TEXTCALLBACKA ((LPSTR)-1L)

// cbSize is the record's size.
struct TTTOOLINFOA {
  UINT cbSize;
  UINT uFlags;
  HWND hwnd;
  UINT_PTR uId;
  RECT rect;
  HINSTANCE hinst;
  LPSTR lpszText;
  LPARAM lParam;
};
typedef TTTOOLINFOA TOOLINFOA;
typedef TTTOOLINFOA TOOLINFO;
typedef TTTOOLINFOA TTTOOLINFO;
// The size field value of the record's original 32-bit form; any size is accepted here.
constexpr UINT TTTOOLINFOA_V1_SIZE = 44;

// ---------------------------------------------------------------------------------------------
// Tree view
// ---------------------------------------------------------------------------------------------
constexpr DWORD TVS_HASBUTTONS = 0x0001;
// Tree view styles are single bits and combine with |.
constexpr DWORD TVS_HASLINES = 0x0002;
constexpr DWORD TVS_LINESATROOT = 0x0004;
constexpr DWORD TVS_EDITLABELS = 0x0008;
constexpr DWORD TVS_DISABLEDRAGDROP = 0x0010;
constexpr DWORD TVS_SHOWSELALWAYS = 0x0020;

// Tree view messages: TVM_INSERTITEMA is 0x1100 and TVM_GETITEMRECT is 0x1104. 0x1103 and several
// later offsets are not defined here.
constexpr UINT TV_FIRST = 0x1100;
constexpr UINT TVM_INSERTITEMA = TV_FIRST + 0;
constexpr UINT TVM_DELETEITEM = TV_FIRST + 1;
constexpr UINT TVM_EXPAND = TV_FIRST + 2;
constexpr UINT TVM_GETITEMRECT = TV_FIRST + 4;
constexpr UINT TVM_GETCOUNT = TV_FIRST + 5;
constexpr UINT TVM_GETINDENT = TV_FIRST + 6;
constexpr UINT TVM_SETINDENT = TV_FIRST + 7;
constexpr UINT TVM_GETIMAGELIST = TV_FIRST + 8;
constexpr UINT TVM_SETIMAGELIST = TV_FIRST + 9;
// The wParam is a TVGN_ code and the lParam a starting item. The GetChild, GetParent and similar
// helpers below fix the code.
constexpr UINT TVM_GETNEXTITEM = TV_FIRST + 10;
constexpr UINT TVM_SELECTITEM = TV_FIRST + 11;
constexpr UINT TVM_GETITEMA = TV_FIRST + 12;
constexpr UINT TVM_SETITEMA = TV_FIRST + 13;
constexpr UINT TVM_GETVISIBLECOUNT = TV_FIRST + 16;
constexpr UINT TVM_HITTEST = TV_FIRST + 17;
constexpr UINT TVM_CREATEDRAGIMAGE = TV_FIRST + 18;
constexpr UINT TVM_ENSUREVISIBLE = TV_FIRST + 20;
constexpr UINT TVM_SETITEMHEIGHT = TV_FIRST + 27;
constexpr UINT TVM_GETITEMHEIGHT = TV_FIRST + 28;
constexpr UINT TVM_SETBKCOLOR = TV_FIRST + 29;
constexpr UINT TVM_SETTEXTCOLOR = TV_FIRST + 30;
constexpr UINT TVM_GETBKCOLOR = TV_FIRST + 31;
constexpr UINT TVM_GETTEXTCOLOR = TV_FIRST + 32;
constexpr UINT TVM_INSERTITEM = TVM_INSERTITEMA;
constexpr UINT TVM_GETITEM = TVM_GETITEMA;
constexpr UINT TVM_SETITEM = TVM_SETITEMA;

// TVGN_ROOT and the caret, drop-highlight and first and last visible codes need no starting item,
// so their helpers pass nullptr.
constexpr UINT TVGN_ROOT = 0x0000;
constexpr UINT TVGN_NEXT = 0x0001;
constexpr UINT TVGN_PREVIOUS = 0x0002;
constexpr UINT TVGN_PARENT = 0x0003;
constexpr UINT TVGN_CHILD = 0x0004;
constexpr UINT TVGN_FIRSTVISIBLE = 0x0005;
constexpr UINT TVGN_NEXTVISIBLE = 0x0006;
constexpr UINT TVGN_PREVIOUSVISIBLE = 0x0007;
constexpr UINT TVGN_DROPHILITE = 0x0008;
constexpr UINT TVGN_CARET = 0x0009;
constexpr UINT TVGN_LASTVISIBLE = 0x000A;

// TVE_TOGGLE is TVE_COLLAPSE | TVE_EXPAND.
constexpr UINT TVE_COLLAPSE = 0x0001;
constexpr UINT TVE_EXPAND = 0x0002;
constexpr UINT TVE_TOGGLE = 0x0003;

// Bits that say which TVITEMA fields a call fills or reads.
constexpr UINT TVIF_TEXT = 0x0001;
constexpr UINT TVIF_IMAGE = 0x0002;
constexpr UINT TVIF_PARAM = 0x0004;
constexpr UINT TVIF_STATE = 0x0008;
constexpr UINT TVIF_HANDLE = 0x0010;
constexpr UINT TVIF_SELECTEDIMAGE = 0x0020;
constexpr UINT TVIF_CHILDREN = 0x0040;

// Item state bits. A set call changes only the bits that are also in stateMask.
constexpr UINT TVIS_SELECTED = 0x0002;
constexpr UINT TVIS_CUT = 0x0004;
constexpr UINT TVIS_DROPHILITED = 0x0008;
constexpr UINT TVIS_BOLD = 0x0010;
constexpr UINT TVIS_EXPANDED = 0x0020;

// Image-list kinds for TreeView_SetImageList and GetImageList.
constexpr UINT TVSIL_NORMAL = 0;
constexpr UINT TVSIL_STATE = 2;

constexpr UINT TVHT_NOWHERE = 0x0001;
constexpr UINT TVHT_ONITEMICON = 0x0002;
constexpr UINT TVHT_ONITEMLABEL = 0x0004;
constexpr UINT TVHT_ONITEMINDENT = 0x0008;
constexpr UINT TVHT_ONITEMBUTTON = 0x0010;
constexpr UINT TVHT_ONITEMRIGHT = 0x0020;
constexpr UINT TVHT_ONITEMSTATEICON = 0x0040;
// TVHT_ONITEM is 0x02 | 0x04 | 0x40 = 0x46. Test (flags & TVHT_ONITEM) != 0 to mean any part of an
// item. ABOVE, BELOW, TORIGHT and TOLEFT are separate bits.
constexpr UINT TVHT_ONITEM = TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON;
constexpr UINT TVHT_ABOVE = 0x0100;
constexpr UINT TVHT_BELOW = 0x0200;
constexpr UINT TVHT_TORIGHT = 0x0400;
constexpr UINT TVHT_TOLEFT = 0x0800;

// Values of NMTREEVIEWA.action that say how a change was made.
constexpr UINT TVC_UNKNOWN = 0x0000;
constexpr UINT TVC_BYMOUSE = 0x0001;
constexpr UINT TVC_BYKEYBOARD = 0x0002;

// 0U - 400U wraps to 0xFFFFFE70, so TVN_SELCHANGED is 0xFFFFFE6E and TVN_KEYDOWN is 0xFFFFFE64.
constexpr UINT TVN_FIRST = 0U - 400U;
constexpr UINT TVN_SELCHANGINGA = TVN_FIRST - 1;
constexpr UINT TVN_SELCHANGEDA = TVN_FIRST - 2;
constexpr UINT TVN_ITEMEXPANDINGA = TVN_FIRST - 5;
constexpr UINT TVN_ITEMEXPANDEDA = TVN_FIRST - 6;
constexpr UINT TVN_BEGINDRAGA = TVN_FIRST - 7;
constexpr UINT TVN_DELETEITEMA = TVN_FIRST - 9;
constexpr UINT TVN_KEYDOWN = TVN_FIRST - 12;
constexpr UINT TVN_SELCHANGING = TVN_SELCHANGINGA;
constexpr UINT TVN_SELCHANGED = TVN_SELCHANGEDA;
constexpr UINT TVN_ITEMEXPANDING = TVN_ITEMEXPANDINGA;
constexpr UINT TVN_ITEMEXPANDED = TVN_ITEMEXPANDEDA;
constexpr UINT TVN_BEGINDRAG = TVN_BEGINDRAGA;
constexpr UINT TVN_DELETEITEM = TVN_DELETEITEMA;

// Four sentinel items with consecutive values at the top of the address range; on a 64-bit build
// TVI_ROOT is 0xFFFFFFFFFFFF0000. TVI_ROOT is used as a parent, and FIRST, LAST and SORT as
// hInsertAfter.
#define TVI_ROOT ((HTREEITEM)(ULONG_PTR)-0x10000)
#define TVI_FIRST ((HTREEITEM)(ULONG_PTR)-0x0FFFF)
#define TVI_LAST ((HTREEITEM)(ULONG_PTR)-0x0FFFE)
#define TVI_SORT ((HTREEITEM)(ULONG_PTR)-0x0FFFD)

// mask says which fields count. hItem names the item for a get or set. For text, pszText and
// cchTextMax describe the buffer.
struct TVITEMA {
  UINT mask;
  HTREEITEM hItem;
  UINT state;
  UINT stateMask;
  LPSTR pszText;
  int cchTextMax;
  int iImage;
  int iSelectedImage;
  int cChildren;
  LPARAM lParam;
};
typedef TVITEMA TVITEM;
typedef TVITEMA TV_ITEM;
typedef TVITEMA *LPTVITEM;

// The new item goes under hParent, placed after hInsertAfter, which is an item or one of the TVI_
// sentinels.
struct TVINSERTSTRUCTA {
  HTREEITEM hParent;
  HTREEITEM hInsertAfter;
  TVITEMA item;
};
typedef TVINSERTSTRUCTA TVINSERTSTRUCT;
typedef TVINSERTSTRUCTA TV_INSERTSTRUCT;
typedef TVINSERTSTRUCTA *LPTVINSERTSTRUCT;

// hdr comes first, so it can be reached from the NMHDR of a WM_NOTIFY. itemOld and itemNew hold
// the item before and after a change.
struct NMTREEVIEWA {
  NMHDR hdr;
  UINT action;
  TVITEMA itemOld;
  TVITEMA itemNew;
  POINT ptDrag;
};
typedef NMTREEVIEWA NMTREEVIEW;
typedef NMTREEVIEWA NM_TREEVIEW;
typedef NMTREEVIEWA *LPNMTREEVIEW;

// wVKey holds a VK_ code in 16 bits.
struct NMTVKEYDOWN {
  NMHDR hdr;
  WORD wVKey;
  UINT flags;
};
typedef NMTVKEYDOWN TV_KEYDOWN;
typedef NMTVKEYDOWN *LPNMTVKEYDOWN;

// The caller fills pt. TreeView_HitTest passes the record non-const so flags and hItem can be
// written back.
struct TVHITTESTINFO {
  POINT pt;
  UINT flags;
  HTREEITEM hItem;
};
typedef TVHITTESTINFO TV_HITTESTINFO;
typedef TVHITTESTINFO *LPTVHITTESTINFO;

// ---------------------------------------------------------------------------------------------
// Image lists
// ---------------------------------------------------------------------------------------------
constexpr UINT ILC_MASK = 0x0001;
// Colour depths form a field, not bits: ILC_COLOR24 (0x18) is COLOR8 | COLOR16. ILC_MASK is ORed
// on, so ILC_COLOR32 | ILC_MASK is 0x21.
constexpr UINT ILC_COLOR = 0x0000;
constexpr UINT ILC_COLOR4 = 0x0004;
constexpr UINT ILC_COLOR8 = 0x0008;
constexpr UINT ILC_COLOR16 = 0x0010;
constexpr UINT ILC_COLOR24 = 0x0018;
constexpr UINT ILC_COLOR32 = 0x0020;
// Draw flags. ILD_NORMAL is zero.
constexpr UINT ILD_NORMAL = 0x0000;
constexpr UINT ILD_TRANSPARENT = 0x0001;

// ---------------------------------------------------------------------------------------------
// Images and modules
// ---------------------------------------------------------------------------------------------
constexpr UINT IMAGE_BITMAP = 0;
// The type argument of LoadImageA, which also decides what the returned HANDLE must be cast to.
constexpr UINT IMAGE_ICON = 1;
constexpr UINT IMAGE_CURSOR = 2;
// LoadImageA flags, combined with |. LR_DEFAULTCOLOR is zero.
constexpr UINT LR_DEFAULTCOLOR = 0x00000000;
constexpr UINT LR_LOADFROMFILE = 0x00000010;
constexpr UINT LR_DEFAULTSIZE = 0x00000040;
constexpr UINT LR_SHARED = 0x00008000;
// Flags for LoadLibraryExA.
constexpr DWORD DONT_RESOLVE_DLL_REFERENCES = 0x00000001;
constexpr DWORD LOAD_LIBRARY_AS_DATAFILE = 0x00000002;
constexpr DWORD LOAD_LIBRARY_AS_IMAGE_RESOURCE = 0x00000020;

// ---------------------------------------------------------------------------------------------
// Common dialogs
// ---------------------------------------------------------------------------------------------
typedef UINT_PTR (*LPOFNHOOKPROC)(HWND, UINT, WPARAM, LPARAM);

// lpstrFile is a buffer of nMaxFile chars that receives the chosen path. nFileOffset and
// nFileExtension are WORD offsets into that same buffer.
struct OPENFILENAMEA {
  DWORD lStructSize;
  HWND hwndOwner;
  HINSTANCE hInstance;
  LPCSTR lpstrFilter;
  LPSTR lpstrCustomFilter;
  DWORD nMaxCustFilter;
  DWORD nFilterIndex;
  LPSTR lpstrFile;
  DWORD nMaxFile;
  LPSTR lpstrFileTitle;
  DWORD nMaxFileTitle;
  LPCSTR lpstrInitialDir;
  LPCSTR lpstrTitle;
  DWORD Flags;
  WORD nFileOffset;
  WORD nFileExtension;
  LPCSTR lpstrDefExt;
  LPARAM lCustData;
  LPOFNHOOKPROC lpfnHook;
  LPCSTR lpTemplateName;
  void *pvReserved;
  DWORD dwReserved;
  DWORD FlagsEx;
};
typedef OPENFILENAMEA OPENFILENAME;
typedef OPENFILENAMEA *LPOPENFILENAMEA;
typedef OPENFILENAMEA *LPOPENFILENAME;

// Option bits for Flags, combined with |.
constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_CREATEPROMPT = 0x00002000;
constexpr DWORD OFN_NOREADONLYRETURN = 0x00008000;
constexpr DWORD OFN_EXPLORER = 0x00080000;

// ---------------------------------------------------------------------------------------------
// Shell: folder dialog, shell allocator, shell open
// ---------------------------------------------------------------------------------------------
// An item list here is the chosen folder's path; free it with the shell allocator or CoTaskMemFree.
struct ITEMIDLIST {
  // The whole record is the path text, so sizeof(ITEMIDLIST) is MAX_PATH bytes.
  // SHGetPathFromIDListA reads the folder from here.
  char path[MAX_PATH];
};
typedef ITEMIDLIST *LPITEMIDLIST;
typedef const ITEMIDLIST *LPCITEMIDLIST;
typedef ITEMIDLIST *PIDLIST_ABSOLUTE;

// The browse-dialog callback type, stored in BROWSEINFOA.lpfn.
typedef int (*BFFCALLBACK)(HWND, UINT, LPARAM, LPARAM);

// lpfn and lParam are the callback and its data. pszDisplayName is a caller buffer.
struct BROWSEINFOA {
  HWND hwndOwner;
  LPCITEMIDLIST pidlRoot;
  LPSTR pszDisplayName;
  LPCSTR lpszTitle;
  UINT ulFlags;
  BFFCALLBACK lpfn;
  LPARAM lParam;
  int iImage;
};
typedef BROWSEINFOA BROWSEINFO;
typedef BROWSEINFOA *LPBROWSEINFOA;
typedef BROWSEINFOA *LPBROWSEINFO;

constexpr UINT BIF_RETURNONLYFSDIRS = 0x00000001;
constexpr UINT BIF_DONTGOBELOWDOMAIN = 0x00000002;
constexpr UINT BIF_STATUSTEXT = 0x00000004;
constexpr UINT BIF_EDITBOX = 0x00000010;
constexpr UINT BIF_VALIDATE = 0x00000020;
constexpr UINT BIF_NEWDIALOGSTYLE = 0x00000040;
// BIF_USENEWUI is 0x40 | 0x10 = 0x50.
constexpr UINT BIF_USENEWUI = BIF_NEWDIALOGSTYLE | BIF_EDITBOX;
constexpr UINT BIF_NONEWFOLDERBUTTON = 0x00000200;

// BFFM_INITIALIZED and BFFM_SELCHANGED are small codes. The BFFM_SET values begin at WM_USER +
// 100.
constexpr UINT BFFM_INITIALIZED = 1;
constexpr UINT BFFM_SELCHANGED = 2;
constexpr UINT BFFM_SETSTATUSTEXTA = WM_USER + 100;
constexpr UINT BFFM_ENABLEOK = WM_USER + 101;
constexpr UINT BFFM_SETSELECTIONA = WM_USER + 102;
constexpr UINT BFFM_SETSTATUSTEXT = BFFM_SETSTATUSTEXTA;
constexpr UINT BFFM_SETSELECTION = BFFM_SETSELECTIONA;

// The shell's allocator: frees item lists handed out by SHBrowseForFolder.
struct IMalloc {
  // The destructor is virtual, so an allocator object can be deleted through an IMalloc pointer.
  // AddRef and Release return a pointer-wide count.
  virtual ~IMalloc() = default;
  virtual void *Alloc(size_t size) = 0;
  virtual void Free(void *block) = 0;
  virtual ULONG_PTR AddRef() = 0;
  virtual ULONG_PTR Release() = 0;
};
typedef IMalloc *LPMALLOC;

// ---------------------------------------------------------------------------------------------
// Process, threads, heap, files
// ---------------------------------------------------------------------------------------------
constexpr DWORD INFINITE = 0xFFFFFFFF;
// Wait results: WAIT_OBJECT_0 + i names the i-th handle. INFINITE and WAIT_FAILED share
// 0xFFFFFFFF, one as a timeout argument, the other as a result.
constexpr DWORD WAIT_OBJECT_0 = 0x00000000;
constexpr DWORD WAIT_ABANDONED = 0x00000080;
constexpr DWORD WAIT_TIMEOUT = 0x00000102;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;
constexpr DWORD STILL_ACTIVE = 0x00000103;
constexpr DWORD CREATE_SUSPENDED = 0x00000004;
// Heap flags, combined with |. HEAP_ZERO_MEMORY makes HeapAlloc clear the block.
constexpr DWORD HEAP_NO_SERIALIZE = 0x00000001;
constexpr DWORD HEAP_GENERATE_EXCEPTIONS = 0x00000004;
constexpr DWORD HEAP_ZERO_MEMORY = 0x00000008;
// A handle of all ones, distinct from a null handle. A check for failure must say which of the two
// it expects.
#define INVALID_HANDLE_VALUE ((HANDLE)(LONG_PTR)-1)

// GetLastError values. They are not in numeric order: ERROR_FILE_EXISTS (80) is below
// ERROR_INVALID_PARAMETER (87).
constexpr DWORD ERROR_SUCCESS = 0;
constexpr DWORD ERROR_FILE_NOT_FOUND = 2;
constexpr DWORD ERROR_PATH_NOT_FOUND = 3;
constexpr DWORD ERROR_ACCESS_DENIED = 5;
constexpr DWORD ERROR_INVALID_HANDLE = 6;
constexpr DWORD ERROR_NOT_ENOUGH_MEMORY = 8;
constexpr DWORD ERROR_INVALID_PARAMETER = 87;
constexpr DWORD ERROR_ALREADY_EXISTS = 183;
constexpr DWORD ERROR_FILE_EXISTS = 80;
// ShellExecute: no program is associated with what was to be opened.
constexpr int SE_ERR_NOASSOC = 31;

// ---------------------------------------------------------------------------------------------
// Functions: process, threads, heap, files
// ---------------------------------------------------------------------------------------------
HANDLE CreateThread(LPSECURITY_ATTRIBUTES attributes, size_t stackSize, LPTHREAD_START_ROUTINE start,
                    LPVOID parameter, DWORD flags, LPDWORD threadId);
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);
// Waits for the first of the threads to end (WAIT_OBJECT_0 + its index) or, with QS_SENDMESSAGE in
// the mask, for a call of another thread to this one (WAIT_OBJECT_0 + count), which PeekMessage
// then serves; WAIT_TIMEOUT after `milliseconds`. Waiting for all of them (waitAll) is not offered.
DWORD MsgWaitForMultipleObjects(DWORD count, const HANDLE *handles, BOOL waitAll, DWORD milliseconds,
                                DWORD wakeMask);
BOOL GetExitCodeThread(HANDLE thread, LPDWORD exitCode);
BOOL CloseHandle(HANDLE handle);
DWORD GetCurrentThreadId();
void Sleep(DWORD milliseconds);
DWORD SleepEx(DWORD milliseconds, BOOL alertable);
// The tick count is a DWORD that wraps around. Unsigned subtraction still gives the elapsed time:
// now 0x00000100 minus start 0xFFFFFF00 is 0x200, or 512 ms.
DWORD GetTickCount();
HANDLE GetProcessHeap();
LPVOID HeapAlloc(HANDLE heap, DWORD flags, size_t bytes);
BOOL HeapFree(HANDLE heap, DWORD flags, LPVOID block);
// Marked [[noreturn]], so the compiler treats code after a call as unreachable.
[[noreturn]] void ExitProcess(UINT exitCode);
// The buffer length comes before the buffer, the reverse of GetWindowTextA.
DWORD GetCurrentDirectoryA(DWORD bufferLength, LPSTR buffer);
BOOL SetCurrentDirectoryA(LPCSTR path);
LPSTR GetCommandLineA();
BOOL CreateDirectoryA(LPCSTR path, LPSECURITY_ATTRIBUTES attributes);
BOOL DeleteFileA(LPCSTR path);
DWORD GetLastError();
void SetLastError(DWORD error);
HINSTANCE GetModuleHandleA(LPCSTR moduleName);
HMODULE LoadLibraryA(LPCSTR path);
HMODULE LoadLibraryExA(LPCSTR path, HANDLE reserved, DWORD flags);
BOOL FreeLibrary(HMODULE module);
// index is one of the SM_ values.
int GetSystemMetrics(int index);

// The command line split by the Windows rules; the program path is the first argument. The
// vector and its texts live until the process ends; no release is needed.
char **CommandLineToArgvA(LPCSTR commandLine, int *argc);

// The unsuffixed forms are inline forwarders, so they add no separate symbols of their own.
inline DWORD GetCurrentDirectory(DWORD n, LPSTR b) { return GetCurrentDirectoryA(n, b); }
inline BOOL SetCurrentDirectory(LPCSTR p) { return SetCurrentDirectoryA(p); }
inline LPSTR GetCommandLine() { return GetCommandLineA(); }
inline BOOL CreateDirectory(LPCSTR p, LPSECURITY_ATTRIBUTES a) { return CreateDirectoryA(p, a); }
inline BOOL DeleteFile(LPCSTR p) { return DeleteFileA(p); }
inline HINSTANCE GetModuleHandle(LPCSTR m) { return GetModuleHandleA(m); }
inline HMODULE LoadLibrary(LPCSTR p) { return LoadLibraryA(p); }
inline HMODULE LoadLibraryEx(LPCSTR p, HANDLE r, DWORD f) { return LoadLibraryExA(p, r, f); }

// ---------------------------------------------------------------------------------------------
// Functions: window classes and windows
// ---------------------------------------------------------------------------------------------
WORD RegisterClassExA(const WNDCLASSEXA *wc);
WORD RegisterClassA(const WNDCLASSA *wc);
BOOL UnregisterClassA(LPCSTR className, HINSTANCE instance);
// exStyle comes first, then the class name. WS_EX_ bits belong in exStyle and WS_ bits in style.
// CW_USEDEFAULT is accepted for x and width.
HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     LPVOID param);
// Per the handle rule above, calling this again on the same handle does nothing.
BOOL DestroyWindow(HWND hwnd);
// A destroyed window's handle keeps failing this test even after its table slot is reused, because
// the generation count differs.
BOOL IsWindow(HWND hwnd);
BOOL ShowWindow(HWND hwnd, int cmdShow);
BOOL UpdateWindow(HWND hwnd);
BOOL InvalidateRect(HWND hwnd, const RECT *rect, BOOL erase);
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsWindowEnabled(HWND hwnd);
BOOL IsWindowVisible(HWND hwnd);
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
// flags is an OR of SWP_ values. insertAfter may be HWND_TOP.
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
BOOL GetWindowRect(HWND hwnd, LPRECT rect);
BOOL GetClientRect(HWND hwnd, LPRECT rect);
BOOL ClientToScreen(HWND hwnd, LPPOINT point);
BOOL ScreenToClient(HWND hwnd, LPPOINT point);
// count is the number of POINTs at points; RECT corners can be passed as two points.
int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count);
HWND SetFocus(HWND hwnd);
HWND GetFocus();
HWND GetActiveWindow();
BOOL SetForegroundWindow(HWND hwnd);
BOOL SetWindowTextA(HWND hwnd, LPCSTR text);
int GetWindowTextA(HWND hwnd, LPSTR buffer, int maxCount);
int GetWindowTextLengthA(HWND hwnd);
BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text);
UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int maxCount);
HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND hwnd);
HWND GetParent(HWND hwnd);
HWND GetWindow(HWND hwnd, UINT cmd);
int GetClassNameA(HWND hwnd, LPSTR buffer, int maxCount);
// LONG is whatever long is, while the Ptr forms take pointer-wide LONG_PTR. Store pointers, such
// as GWLP_USERDATA values or window procedures, with the Ptr forms.
LONG GetWindowLongA(HWND hwnd, int index);
LONG SetWindowLongA(HWND hwnd, int index, LONG value);
LONG_PTR GetWindowLongPtrA(HWND hwnd, int index);
LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value);
// The getter returns DWORD but the setter takes LONG. Values with the top bit set must be cast on
// the way in.
DWORD GetClassLongA(HWND hwnd, int index);
DWORD SetClassLongA(HWND hwnd, int index, LONG value);
ULONG_PTR GetClassLongPtrA(HWND hwnd, int index);
ULONG_PTR SetClassLongPtrA(HWND hwnd, int index, LONG_PTR value);
// Returns the window that held the capture before.
HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();
int ShowCursor(BOOL show);
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name);
HICON LoadIconA(HINSTANCE instance, LPCSTR name);
// The HANDLE is cast to HICON, HCURSOR or another type according to the IMAGE_ value passed as
// type.
HANDLE LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int cx, int cy, UINT flags);
HICON ExtractIconA(HINSTANCE instance, LPCSTR file, UINT index);
BOOL DestroyIcon(HICON icon);
HMENU GetMenu(HWND hwnd);
BOOL SetMenu(HWND hwnd, HMENU menu);

// GW_ codes for GetWindow.
constexpr UINT GW_HWNDFIRST = 0;
constexpr UINT GW_HWNDLAST = 1;
constexpr UINT GW_HWNDNEXT = 2;
constexpr UINT GW_HWNDPREV = 3;
constexpr UINT GW_OWNER = 4;
constexpr UINT GW_CHILD = 5;

// Forwarders to the A forms.
inline WORD RegisterClassEx(const WNDCLASSEXA *wc) { return RegisterClassExA(wc); }
inline WORD RegisterClass(const WNDCLASSA *wc) { return RegisterClassA(wc); }
inline HWND CreateWindowEx(DWORD ex, LPCSTR cls, LPCSTR name, DWORD style, int x, int y, int w,
                           int h, HWND parent, HMENU menu, HINSTANCE inst, LPVOID param) {
  return CreateWindowExA(ex, cls, name, style, x, y, w, h, parent, menu, inst, param);
}
// CreateWindowA is CreateWindowExA with an exStyle of 0, and CreateWindow forwards to it.
inline HWND CreateWindowA(LPCSTR cls, LPCSTR name, DWORD style, int x, int y, int w, int h,
                          HWND parent, HMENU menu, HINSTANCE inst, LPVOID param) {
  return CreateWindowExA(0, cls, name, style, x, y, w, h, parent, menu, inst, param);
}
inline HWND CreateWindow(LPCSTR cls, LPCSTR name, DWORD style, int x, int y, int w, int h,
                         HWND parent, HMENU menu, HINSTANCE inst, LPVOID param) {
  return CreateWindowA(cls, name, style, x, y, w, h, parent, menu, inst, param);
}
inline BOOL SetWindowText(HWND h, LPCSTR t) { return SetWindowTextA(h, t); }
inline int GetWindowText(HWND h, LPSTR b, int n) { return GetWindowTextA(h, b, n); }
inline int GetWindowTextLength(HWND h) { return GetWindowTextLengthA(h); }
inline BOOL SetDlgItemText(HWND d, int id, LPCSTR t) { return SetDlgItemTextA(d, id, t); }
inline UINT GetDlgItemText(HWND d, int id, LPSTR b, int n) { return GetDlgItemTextA(d, id, b, n); }
inline int GetClassName(HWND h, LPSTR b, int n) { return GetClassNameA(h, b, n); }
inline LONG GetWindowLong(HWND h, int i) { return GetWindowLongA(h, i); }
inline LONG SetWindowLong(HWND h, int i, LONG v) { return SetWindowLongA(h, i, v); }
inline LONG_PTR GetWindowLongPtr(HWND h, int i) { return GetWindowLongPtrA(h, i); }
inline LONG_PTR SetWindowLongPtr(HWND h, int i, LONG_PTR v) { return SetWindowLongPtrA(h, i, v); }
inline DWORD GetClassLong(HWND h, int i) { return GetClassLongA(h, i); }
inline DWORD SetClassLong(HWND h, int i, LONG v) { return SetClassLongA(h, i, v); }
inline ULONG_PTR GetClassLongPtr(HWND h, int i) { return GetClassLongPtrA(h, i); }
inline ULONG_PTR SetClassLongPtr(HWND h, int i, LONG_PTR v) { return SetClassLongPtrA(h, i, v); }
inline HCURSOR LoadCursor(HINSTANCE i, LPCSTR n) { return LoadCursorA(i, n); }
inline HICON LoadIcon(HINSTANCE i, LPCSTR n) { return LoadIconA(i, n); }
inline HANDLE LoadImage(HINSTANCE i, LPCSTR n, UINT t, int cx, int cy, UINT f) {
  return LoadImageA(i, n, t, cx, cy, f);
}
inline HICON ExtractIcon(HINSTANCE i, LPCSTR f, UINT n) { return ExtractIconA(i, f, n); }

// ---------------------------------------------------------------------------------------------
// Functions: messages
// ---------------------------------------------------------------------------------------------
BOOL GetMessageA(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax);
// removeMsg is PM_NOREMOVE or PM_REMOVE, optionally ORed with PM_NOYIELD.
BOOL PeekMessageA(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeMsg);
BOOL WaitMessage();
BOOL TranslateMessage(const MSG *msg);
// Returns what the target window procedure returned.
LRESULT DispatchMessageA(const MSG *msg);
// PostMessageA queues the message and returns at once, so anything lParam points to must outlive
// the queue. SendMessageA returns the procedure's LRESULT.
BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// threadId is a value such as GetCurrentThreadId returns.
BOOL PostThreadMessageA(DWORD threadId, UINT msg, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Sends to the child with control id `id` instead of to a handle.
LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Calls proc with the four message values, for example a procedure saved from GWLP_WNDPROC.
LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL InSendMessage();

inline BOOL GetMessage(LPMSG m, HWND h, UINT a, UINT b) { return GetMessageA(m, h, a, b); }
inline BOOL PeekMessage(LPMSG m, HWND h, UINT a, UINT b, UINT r) {
  return PeekMessageA(m, h, a, b, r);
}
inline LRESULT DispatchMessage(const MSG *m) { return DispatchMessageA(m); }
inline BOOL PostMessage(HWND h, UINT m, WPARAM w, LPARAM l) { return PostMessageA(h, m, w, l); }
inline LRESULT SendMessage(HWND h, UINT m, WPARAM w, LPARAM l) { return SendMessageA(h, m, w, l); }
inline LRESULT SendDlgItemMessage(HWND d, int id, UINT m, WPARAM w, LPARAM l) {
  return SendDlgItemMessageA(d, id, m, w, l);
}
inline LRESULT DefWindowProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }
inline LRESULT CallWindowProc(WNDPROC p, HWND h, UINT m, WPARAM w, LPARAM l) {
  return CallWindowProcA(p, h, m, w, l);
}

// ---------------------------------------------------------------------------------------------
// Functions: menus
// ---------------------------------------------------------------------------------------------
HMENU CreateMenu();
// A popup menu is attached to a parent with AppendMenuA, MF_POPUP and its HMENU cast to UINT_PTR
// as idNewItem.
HMENU CreatePopupMenu();
BOOL DestroyMenu(HMENU menu);
BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR idNewItem, LPCSTR text);
// item is a command id or a position, chosen by MF_BYCOMMAND or MF_BYPOSITION in the same flags
// word.
DWORD CheckMenuItem(HMENU menu, UINT item, UINT check);
BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable);
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
int GetMenuItemCount(HMENU menu);
BOOL DrawMenuBar(HWND hwnd);
inline BOOL AppendMenu(HMENU m, UINT f, UINT_PTR id, LPCSTR t) { return AppendMenuA(m, f, id, t); }

// ---------------------------------------------------------------------------------------------
// Functions: fonts, brushes, painting (recorded objects; nothing is drawn)
// ---------------------------------------------------------------------------------------------
HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                  DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, LPCSTR faceName);
// Takes the same settings as CreateFontA, collected in a LOGFONTA.
HFONT CreateFontIndirectA(const LOGFONTA *font);
// Brushes and fonts made here are released with DeleteObject.
HBRUSH CreateSolidBrush(COLORREF color);
HGDIOBJ GetStockObject(int object);
BOOL DeleteObject(HGDIOBJ object);
// size is the buffer's size in bytes, for example sizeof(LOGFONTA) when reading a font back.
int GetObjectA(HGDIOBJ object, int size, LPVOID buffer);
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF SetBkColor(HDC dc, COLORREF color);
int SetBkMode(HDC dc, int mode);
// GetDC pairs with ReleaseDC, and BeginPaint with EndPaint on the same PAINTSTRUCT.
HDC GetDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC dc);
HDC BeginPaint(HWND hwnd, PAINTSTRUCT *paint);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT *paint);
inline HFONT CreateFont(int h, int w, int e, int o, int wt, DWORD i, DWORD u, DWORD s, DWORD cs,
                        DWORD op, DWORD cp, DWORD q, DWORD pf, LPCSTR face) {
  return CreateFontA(h, w, e, o, wt, i, u, s, cs, op, cp, q, pf, face);
}
inline HFONT CreateFontIndirect(const LOGFONTA *f) { return CreateFontIndirectA(f); }
inline int GetObject(HGDIOBJ o, int n, LPVOID b) { return GetObjectA(o, n, b); }

// ---------------------------------------------------------------------------------------------
// Functions: common controls, image lists
// ---------------------------------------------------------------------------------------------
void InitCommonControls();
// icc->dwSize holds the record's size. dwICC is an OR of ICC_ flags.
BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX *icc);

// flags is an ILC_ depth ORed with ILC_MASK as needed. initial and grow are image counts.
HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int initial, int grow);
BOOL ImageList_Destroy(HIMAGELIST list);
// Index -1 asks for the icon to be added instead of replacing one; ImageList_AddIcon relies on
// this.
int ImageList_ReplaceIcon(HIMAGELIST list, int index, HICON icon);
int ImageList_GetImageCount(HIMAGELIST list);
BOOL ImageList_GetIconSize(HIMAGELIST list, int *cx, int *cy);
HICON ImageList_GetIcon(HIMAGELIST list, int index, UINT flags);
BOOL ImageList_Remove(HIMAGELIST list, int index);
// The track list can come from TreeView_CreateDragImage.
BOOL ImageList_BeginDrag(HIMAGELIST track, int index, int dxHotspot, int dyHotspot);
BOOL ImageList_DragEnter(HWND lock, int x, int y);
BOOL ImageList_DragMove(int x, int y);
BOOL ImageList_DragShowNolock(BOOL show);
BOOL ImageList_DragLeave(HWND lock);
void ImageList_EndDrag();
// Adds by calling ReplaceIcon with index -1 and returns ReplaceIcon's result unchanged.
inline int ImageList_AddIcon(HIMAGELIST l, HICON i) { return ImageList_ReplaceIcon(l, -1, i); }

// ---------------------------------------------------------------------------------------------
// Functions: message boxes, common dialogs, shell
// ---------------------------------------------------------------------------------------------
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
// On a true result the chosen path is in ofn->lpstrFile.
BOOL GetOpenFileNameA(LPOPENFILENAMEA ofn);
BOOL GetSaveFileNameA(LPOPENFILENAMEA ofn);
// The returned item list's path goes into a caller buffer through SHGetPathFromIDListA, so size
// that buffer at MAX_PATH.
LPITEMIDLIST SHBrowseForFolderA(LPBROWSEINFOA bi);
BOOL SHGetPathFromIDListA(LPCITEMIDLIST pidl, LPSTR path);
// The allocator comes back through the out pointer. Check the HRESULT with SUCCEEDED, and call
// Release on the allocator when done.
HRESULT SHGetMalloc(LPMALLOC *malloc);
void CoTaskMemFree(LPVOID block);
// Pair each CoInitialize with CoUninitialize. S_FALSE passes SUCCEEDED just as S_OK does.
HRESULT CoInitialize(LPVOID reserved);
void CoUninitialize();
// The result is a handle type but carries a number. Cast it to INT_PTR to compare it with values
// such as SE_ERR_NOASSOC.
HINSTANCE ShellExecuteA(HWND hwnd, LPCSTR operation, LPCSTR file, LPCSTR parameters,
                        LPCSTR directory, int showCmd);

inline int MessageBox(HWND o, LPCSTR t, LPCSTR c, UINT ty) { return MessageBoxA(o, t, c, ty); }
inline BOOL GetOpenFileName(LPOPENFILENAMEA o) { return GetOpenFileNameA(o); }
inline BOOL GetSaveFileName(LPOPENFILENAMEA o) { return GetSaveFileNameA(o); }
inline LPITEMIDLIST SHBrowseForFolder(LPBROWSEINFOA b) { return SHBrowseForFolderA(b); }
inline BOOL SHGetPathFromIDList(LPCITEMIDLIST p, LPSTR s) { return SHGetPathFromIDListA(p, s); }
inline HINSTANCE ShellExecute(HWND h, LPCSTR o, LPCSTR f, LPCSTR p, LPCSTR d, int s) {
  return ShellExecuteA(h, o, f, p, d, s);
}

// ---------------------------------------------------------------------------------------------
// Functions: directory listing into a list box
// ---------------------------------------------------------------------------------------------
// Fills the list box `idListBox` of `dialog` with the names in the folder `pathSpec` (a folder, or
// a folder followed by a file pattern such as "*.*"). Works on a copy of the path: the caller's
// text and the current directory are left as they were.
int DlgDirListA(HWND dialog, LPSTR pathSpec, int idListBox, int idStaticPath, UINT fileType);
// Forwards to DlgDirListA.
inline int DlgDirList(HWND d, LPSTR p, int l, int s, UINT f) { return DlgDirListA(d, p, l, s, f); }

// ---------------------------------------------------------------------------------------------
// Control helpers (the Windows macros as inline functions)
// ---------------------------------------------------------------------------------------------
inline int TabCtrl_GetItemCount(HWND h) { return (int)SendMessageA(h, TCM_GETITEMCOUNT, 0, 0); }
// The index goes in wParam and the record pointer in lParam. The int cast keeps a -1 result
// negative.
inline int TabCtrl_InsertItem(HWND h, int i, const TCITEMA *item) {
  return (int)SendMessageA(h, TCM_INSERTITEMA, (WPARAM)i, (LPARAM)item);
}
inline BOOL TabCtrl_GetItem(HWND h, int i, TCITEMA *item) {
  return (BOOL)SendMessageA(h, TCM_GETITEMA, (WPARAM)i, (LPARAM)item);
}
inline BOOL TabCtrl_SetItem(HWND h, int i, const TCITEMA *item) {
  return (BOOL)SendMessageA(h, TCM_SETITEMA, (WPARAM)i, (LPARAM)item);
}
inline BOOL TabCtrl_DeleteItem(HWND h, int i) { return (BOOL)SendMessageA(h, TCM_DELETEITEM, (WPARAM)i, 0); }
inline BOOL TabCtrl_DeleteAllItems(HWND h) { return (BOOL)SendMessageA(h, TCM_DELETEALLITEMS, 0, 0); }
inline int TabCtrl_GetCurSel(HWND h) { return (int)SendMessageA(h, TCM_GETCURSEL, 0, 0); }
// Selects tab i and returns the control's result as an int.
inline int TabCtrl_SetCurSel(HWND h, int i) { return (int)SendMessageA(h, TCM_SETCURSEL, (WPARAM)i, 0); }

// The LRESULT is turned back into an item pointer.
inline HTREEITEM TreeView_InsertItem(HWND h, const TVINSERTSTRUCTA *is) {
  return (HTREEITEM)SendMessageA(h, TVM_INSERTITEMA, 0, (LPARAM)is);
}
inline BOOL TreeView_DeleteItem(HWND h, HTREEITEM i) {
  return (BOOL)SendMessageA(h, TVM_DELETEITEM, 0, (LPARAM)i);
}
// Clears the tree by deleting the TVI_ROOT sentinel with the ordinary delete message.
inline BOOL TreeView_DeleteAllItems(HWND h) {
  return (BOOL)SendMessageA(h, TVM_DELETEITEM, 0, (LPARAM)TVI_ROOT);
}
// The TVE_ code goes in wParam and the item in lParam.
inline BOOL TreeView_Expand(HWND h, HTREEITEM i, UINT code) {
  return (BOOL)SendMessageA(h, TVM_EXPAND, (WPARAM)code, (LPARAM)i);
}
inline UINT TreeView_GetCount(HWND h) { return (UINT)SendMessageA(h, TVM_GETCOUNT, 0, 0); }
inline UINT TreeView_GetIndent(HWND h) { return (UINT)SendMessageA(h, TVM_GETINDENT, 0, 0); }
// The TVGN_ code goes in wParam and the start item in lParam. Each helper below fixes one code.
inline HTREEITEM TreeView_GetNextItem(HWND h, HTREEITEM i, UINT code) {
  return (HTREEITEM)SendMessageA(h, TVM_GETNEXTITEM, (WPARAM)code, (LPARAM)i);
}
inline HTREEITEM TreeView_GetChild(HWND h, HTREEITEM i) { return TreeView_GetNextItem(h, i, TVGN_CHILD); }
inline HTREEITEM TreeView_GetNextSibling(HWND h, HTREEITEM i) { return TreeView_GetNextItem(h, i, TVGN_NEXT); }
inline HTREEITEM TreeView_GetPrevSibling(HWND h, HTREEITEM i) {
  return TreeView_GetNextItem(h, i, TVGN_PREVIOUS);
}
inline HTREEITEM TreeView_GetParent(HWND h, HTREEITEM i) { return TreeView_GetNextItem(h, i, TVGN_PARENT); }
// The root needs no start item, so nullptr is passed.
inline HTREEITEM TreeView_GetRoot(HWND h) { return TreeView_GetNextItem(h, nullptr, TVGN_ROOT); }
inline HTREEITEM TreeView_GetSelection(HWND h) { return TreeView_GetNextItem(h, nullptr, TVGN_CARET); }
inline HTREEITEM TreeView_GetDropHilight(HWND h) {
  return TreeView_GetNextItem(h, nullptr, TVGN_DROPHILITE);
}
inline HTREEITEM TreeView_GetFirstVisible(HWND h) {
  return TreeView_GetNextItem(h, nullptr, TVGN_FIRSTVISIBLE);
}
inline HTREEITEM TreeView_GetNextVisible(HWND h, HTREEITEM i) {
  return TreeView_GetNextItem(h, i, TVGN_NEXTVISIBLE);
}
inline HTREEITEM TreeView_GetPrevVisible(HWND h, HTREEITEM i) {
  return TreeView_GetNextItem(h, i, TVGN_PREVIOUSVISIBLE);
}
inline HTREEITEM TreeView_GetLastVisible(HWND h) {
  return TreeView_GetNextItem(h, nullptr, TVGN_LASTVISIBLE);
}
// code selects which highlight moves: the caret, the drop target or the first visible item.
inline BOOL TreeView_Select(HWND h, HTREEITEM i, UINT code) {
  return (BOOL)SendMessageA(h, TVM_SELECTITEM, (WPARAM)code, (LPARAM)i);
}
inline BOOL TreeView_SelectItem(HWND h, HTREEITEM i) { return TreeView_Select(h, i, TVGN_CARET); }
inline BOOL TreeView_SelectDropTarget(HWND h, HTREEITEM i) { return TreeView_Select(h, i, TVGN_DROPHILITE); }
inline BOOL TreeView_SelectSetFirstVisible(HWND h, HTREEITEM i) {
  return TreeView_Select(h, i, TVGN_FIRSTVISIBLE);
}
// Set item->mask and item->hItem before the call; the control fills the masked fields.
inline BOOL TreeView_GetItem(HWND h, TVITEMA *item) { return (BOOL)SendMessageA(h, TVM_GETITEMA, 0, (LPARAM)item); }
inline BOOL TreeView_SetItem(HWND h, const TVITEMA *item) {
  return (BOOL)SendMessageA(h, TVM_SETITEMA, 0, (LPARAM)item);
}
// Returns the item under info->pt and also writes it into info.
inline HTREEITEM TreeView_HitTest(HWND h, TVHITTESTINFO *info) {
  return (HTREEITEM)SendMessageA(h, TVM_HITTEST, 0, (LPARAM)info);
}
inline HIMAGELIST TreeView_CreateDragImage(HWND h, HTREEITEM i) {
  return (HIMAGELIST)SendMessageA(h, TVM_CREATEDRAGIMAGE, 0, (LPARAM)i);
}
inline BOOL TreeView_EnsureVisible(HWND h, HTREEITEM i) {
  return (BOOL)SendMessageA(h, TVM_ENSUREVISIBLE, 0, (LPARAM)i);
}
// kind is TVSIL_NORMAL or TVSIL_STATE, passed in wParam with the list in lParam.
inline HIMAGELIST TreeView_SetImageList(HWND h, HIMAGELIST l, int kind) {
  return (HIMAGELIST)SendMessageA(h, TVM_SETIMAGELIST, (WPARAM)kind, (LPARAM)l);
}
inline HIMAGELIST TreeView_GetImageList(HWND h, int kind) {
  return (HIMAGELIST)SendMessageA(h, TVM_GETIMAGELIST, (WPARAM)kind, 0);
}
// The COLORREF is widened to LPARAM; CLR_DEFAULT can be passed this way.
inline COLORREF TreeView_SetBkColor(HWND h, COLORREF c) {
  return (COLORREF)SendMessageA(h, TVM_SETBKCOLOR, 0, (LPARAM)c);
}
inline COLORREF TreeView_GetBkColor(HWND h) { return (COLORREF)SendMessageA(h, TVM_GETBKCOLOR, 0, 0); }
// The height goes in wParam.
inline int TreeView_SetItemHeight(HWND h, int cy) { return (int)SendMessageA(h, TVM_SETITEMHEIGHT, (WPARAM)cy, 0); }
inline int TreeView_GetItemHeight(HWND h) { return (int)SendMessageA(h, TVM_GETITEMHEIGHT, 0, 0); }
inline UINT TreeView_GetVisibleCount(HWND h) { return (UINT)SendMessageA(h, TVM_GETVISIBLECOUNT, 0, 0); }
// The rectangle of an item; with textOnly the rectangle of its text. The item goes in *rect.
inline BOOL TreeView_GetItemRect(HWND h, HTREEITEM i, RECT *rect, BOOL textOnly) {
  *(HTREEITEM *)rect = i;
  // The handle occupies the first pointer-sized bytes of *rect, overwriting left and possibly top.
  // The control reads the item from there before writing the rectangle, so the RECT must be
  // writable.
  return (BOOL)SendMessageA(h, TVM_GETITEMRECT, (WPARAM)textOnly, (LPARAM)rect);
}

// Returns its argument unchanged.
inline HWND Button_GetCheckHwnd(HWND h) { return h; }
// Returns a BST_ value.
inline int Button_GetCheck(HWND h) { return (int)SendMessageA(h, BM_GETCHECK, 0, 0); }
// Any result of BM_SETCHECK is discarded.
inline void Button_SetCheck(HWND h, int c) { SendMessageA(h, BM_SETCHECK, (WPARAM)c, 0); }
// The int cast keeps CB_ERR (-1) negative when nothing is selected.
inline int ComboBox_GetCurSel(HWND h) { return (int)SendMessageA(h, CB_GETCURSEL, 0, 0); }
inline int ComboBox_SetCurSel(HWND h, int i) { return (int)SendMessageA(h, CB_SETCURSEL, (WPARAM)i, 0); }
inline int ComboBox_AddString(HWND h, LPCSTR s) { return (int)SendMessageA(h, CB_ADDSTRING, 0, (LPARAM)s); }
inline int ComboBox_GetCount(HWND h) { return (int)SendMessageA(h, CB_GETCOUNT, 0, 0); }
inline int ComboBox_ResetContent(HWND h) { return (int)SendMessageA(h, CB_RESETCONTENT, 0, 0); }
// The list box helpers mirror the combo box ones; LB_ERR is -1 after the int cast.
inline int ListBox_GetCurSel(HWND h) { return (int)SendMessageA(h, LB_GETCURSEL, 0, 0); }
inline int ListBox_SetCurSel(HWND h, int i) { return (int)SendMessageA(h, LB_SETCURSEL, (WPARAM)i, 0); }
inline int ListBox_AddString(HWND h, LPCSTR s) { return (int)SendMessageA(h, LB_ADDSTRING, 0, (LPARAM)s); }
inline int ListBox_GetCount(HWND h) { return (int)SendMessageA(h, LB_GETCOUNT, 0, 0); }
inline int ListBox_ResetContent(HWND h) { return (int)SendMessageA(h, LB_RESETCONTENT, 0, 0); }
// No buffer length is passed. The caller sizes b from LB_GETTEXTLEN for item i first.
inline int ListBox_GetText(HWND h, int i, LPSTR b) { return (int)SendMessageA(h, LB_GETTEXT, (WPARAM)i, (LPARAM)b); }
// The limit n goes in wParam.
inline void Edit_LimitText(HWND h, int n) { SendMessageA(h, EM_LIMITTEXT, (WPARAM)n, 0); }
// Start goes in wParam and end in lParam.
inline void Edit_SetSel(HWND h, int s, int e) { SendMessageA(h, EM_SETSEL, (WPARAM)s, (LPARAM)e); }
// The font goes in wParam and the redraw flag in lParam.
inline void SetWindowFont(HWND h, HFONT f, BOOL redraw) {
  SendMessageA(h, WM_SETFONT, (WPARAM)f, (LPARAM)redraw);
}
// The LRESULT is cast back to HFONT.
inline HFONT GetWindowFont(HWND h) { return (HFONT)SendMessageA(h, WM_GETFONT, 0, 0); }

// Our own Windows-named user-interface layer: the subset of the Windows API the program uses.
#pragma once
#include <cstdint>

typedef int BOOL;
typedef unsigned char BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef unsigned int UINT;
typedef long LONG;
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;
typedef uintptr_t UINT_PTR;
typedef intptr_t INT_PTR;
typedef intptr_t LONG_PTR;
typedef uintptr_t ULONG_PTR;
typedef char CHAR;
typedef char *LPSTR;
typedef const char *LPCSTR;
typedef void *LPVOID;
typedef DWORD COLORREF;
typedef void *HANDLE;

// Window-table handles are opaque pointers that encode an index and a generation count, so a
// handle to a destroyed window is recognised and every call on it does nothing.
struct HWND__ { int unused; };
typedef HWND__ *HWND;
struct HINSTANCE__ { int unused; };
typedef HINSTANCE__ *HINSTANCE;
struct HMENU__ { int unused; };
typedef HMENU__ *HMENU;
struct HFONT__ { int unused; };
typedef HFONT__ *HFONT;
struct HBRUSH__ { int unused; };
typedef HBRUSH__ *HBRUSH;
struct HICON__ { int unused; };
typedef HICON__ *HICON;
typedef HICON HCURSOR;
struct HDC__ { int unused; };
typedef HDC__ *HDC;
struct _TREEITEM;
typedef _TREEITEM *HTREEITEM;
struct _IMAGELIST;
typedef _IMAGELIST *HIMAGELIST;

#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif
#ifndef MAX_PATH
#define MAX_PATH 260
#endif

// How a job gives a folder to the FTP page. The page belongs to the main window, which alone
// knows its controls: the job sends (never posts) this message to T_Widget.hMainWnd, so the page
// shows the folder before the job goes on.
#pragma once
#include "platform/win.h"

// wParam: an FtpPageFolder; lParam: the folder, a const char *.
constexpr UINT WM_FTP_PAGE_FOLDER = WM_APP + 1;

enum FtpPageFolder : WPARAM {
  // A list folder just written: "PC => STB" sends it, its files are listed and the button offered.
  FTP_FOLDER_TO_SEND,
  // The backup folder a download filled: its files are listed.
  FTP_FOLDER_FETCHED,
};

inline void handFolderToFtpPage(HWND mainWnd, FtpPageFolder what, const char *folder) {
  SendMessage(mainWnd, WM_FTP_PAGE_FOLDER, what, reinterpret_cast<LPARAM>(folder));
}

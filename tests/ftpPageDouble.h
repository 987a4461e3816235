// The FTP page as a job meets it, for tests without the main window: the procedure of a main
// window that notes each folder handed to the page with the files it held at that moment, which
// the page would list.
#pragma once
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/ftpPageFolder.h"

struct FtpPageDouble {
  struct HandOver {
    WPARAM what;
    std::string folder;
    std::vector<std::string> files;  // sorted, as the page's list sorts them
  };

  // Makes hwnd's procedure (FtpPageDouble::proc) note its hand-overs here.
  void attach(HWND hwnd) { SetWindowLongPtr(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this)); }

  static LRESULT proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto *page = reinterpret_cast<FtpPageDouble *>(GetWindowLongPtr(hwnd, GWLP_USERDATA));
    if (msg != WM_FTP_PAGE_FOLDER || !page) return DefWindowProc(hwnd, msg, wParam, lParam);
    HandOver h{wParam, reinterpret_cast<const char *>(lParam), {}};
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator(h.folder, error))
      if (!entry.is_directory()) h.files.push_back(entry.path().filename().string());
    std::sort(h.files.begin(), h.files.end());
    page->handOvers.push_back(h);
    return 0;
  }

  // The last hand-over of this kind; an empty one when none came.
  HandOver last(FtpPageFolder what) const {
    for (auto h = handOvers.rbegin(); h != handOvers.rend(); ++h)
      if (h->what == what) return *h;
    return {};
  }

  std::vector<HandOver> handOvers;
};

// The display host: the model shown in FLTK windows on an X display. The user's actions on the
// widgets reach the program through platform/input, as the test driver's do; dialogs are FLTK
// dialogs on the user-interface thread (the thread that opened the host).
#pragma once
#include <atomic>
#include <chrono>
#include <memory>
#include <string>

#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>

#include "platform/host.h"

namespace platform::fltk {

class Mirror;

class FltkHost : public Host {
 public:
  FltkHost();
  ~FltkHost() override;
  // Opens the display on the calling thread, which becomes the user-interface thread; false
  // when no display can be opened, which `openFailure` then names.
  bool open();
  const std::string &openFailure() const { return failure; }

  int messageBox(const MessageBoxRequest &request) override;
  PathAnswer fileDialog(const FileDialogRequest &request) override;
  PathAnswer folderDialog(const FolderDialogRequest &request) override;
  int shellOpen(const ShellRequest &request) override;
  bool waitEvents(int ms) override;
  void wake() override;
  void modelChanged(HWND hwnd) override;

  // Brings the widgets up to date with the model now (the user-interface thread).
  void sync();
  // The same once a frame has passed since the last pass; sooner, a pass is set for then.
  void syncDue();
  // The widget that shows `hwnd`, null when none does.
  Fl_Widget *widgetOf(HWND hwnd) const;

 private:
  // Serves what other threads queued, in whichever FLTK loop runs when they wake it: the program's,
  // a box's, FLTK's chooser's, a pop-up's.
  static void awoken(void *self);
  // What a wake does there, and in GTK's loop while the desktop's chooser runs it: the calls other
  // threads queued, and the widgets' pass when a frame has passed.
  void serveWake();
  static void frameDue(void *self);
  // Runs `call` on the user-interface thread.
  template <class F>
  auto onUiThread(F call) -> decltype(call());
  // Shows a dialog on the user-interface thread with the widgets up to date.
  template <class F>
  auto inDialog(F show) -> decltype(show());
  // The window a dialog belongs to: its owner's, or the program's main window for a dialog
  // without an owner, as every dialog of the program belongs to it; null before it is shown.
  Fl_Window *dialogOwner(HWND owner) const;
  // One turn of a modal loop: calls sent from other threads, posted messages, the screen.
  void modalStep();

  DWORD uiThread = 0;
  bool opened = false;
  std::string failure;
  std::atomic<bool> awakePending{false};
  std::chrono::steady_clock::time_point lastSync;
  std::unique_ptr<Mirror> mirror;
};

// Whether the program should use the display: one is named in DISPLAY, and neither the switch
// "-headless" nor OV_HEADLESS=1 asks for a run without it.
bool displayWanted(int argc, char **argv);

}  // namespace platform::fltk

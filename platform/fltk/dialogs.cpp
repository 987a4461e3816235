#include "platform/fltk/dialogs.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_File_Chooser.H>
#include <FL/Fl_File_Input.H>
#include <FL/Fl_Native_File_Chooser.H>
#include <FL/fl_draw.H>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/fltk/dialogWindow.h"
#include "platform/fltk/gtkLoopTurn.h"
#include "platform/fltk/text.h"
#include "platform/fltk/widgets.h"

namespace platform::fltk {

namespace {

constexpr int TEXT_WIDTH = 420;
constexpr int ICON_SIZE = 40;
constexpr int MARGIN = 12;
constexpr int BUTTON_WIDTH = 80, BUTTON_HEIGHT = 25;
constexpr UINT DEFAULT_BUTTON_MASK = 0x00000F00;
constexpr int TEXT_SIZE = 13;
constexpr int WRAP_SLACK = 8;  // the label box wraps a little sooner than fl_measure

// A box's button answers to its underlined letter, plain or with Alt, as on Windows; the default
// button to Enter as well.
class BoxButton : public Fl_Button {
 public:
  BoxButton(int x, int y, int w, int h, const char *label, bool isDefault)
      : Fl_Button(x, y, w, h, label), isDefault(isDefault) {}
  int handle(int event) override {
    if (event == FL_SHORTCUT && (test_shortcut() || (isDefault && isEnter(Fl::event_key())))) {
      do_callback();
      return 1;
    }
    return Fl_Button::handle(event);
  }

 private:
  static bool isEnter(int key) { return key == FL_Enter || key == FL_KP_Enter; }
  bool isDefault;
};

struct Choice {
  const char *caption;
  int id;
};

std::vector<Choice> buttonsOf(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{"OK", IDOK}, {"Cancel", IDCANCEL}};
    case MB_ABORTRETRYIGNORE: return {{"&Abort", IDABORT}, {"&Retry", IDRETRY}, {"&Ignore", IDIGNORE}};
    case MB_YESNOCANCEL: return {{"&Yes", IDYES}, {"&No", IDNO}, {"Cancel", IDCANCEL}};
    case MB_YESNO: return {{"&Yes", IDYES}, {"&No", IDNO}};
    case MB_RETRYCANCEL: return {{"&Retry", IDRETRY}, {"Cancel", IDCANCEL}};
    default: return {{"OK", IDOK}};
  }
}

// What the close box and Escape answer; 0 where Windows offers no way out but the buttons.
int closingAnswer(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OK: return IDOK;
    case MB_OKCANCEL: case MB_YESNOCANCEL: case MB_RETRYCANCEL: return IDCANCEL;
    default: return 0;
  }
}

struct IconLook {
  UINT flag;
  const char *symbol;
  Fl_Color colour;
};
const IconLook iconLooks[] = {
    {MB_ICONERROR, "X", FL_RED},
    {MB_ICONQUESTION, "?", FL_BLUE},
    {MB_ICONWARNING, "!", FL_YELLOW},
    {MB_ICONINFORMATION, "i", FL_BLUE},
};

std::string folderOf(const std::string &path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return "";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string currentFolder() {
  char buffer[4096];
  return getcwd(buffer, sizeof buffer) ? buffer : ".";
}

std::vector<std::string> split(const std::string &text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

std::string oneLine(const std::string &text) {
  std::string out;
  bool inBreak = false;
  for (char c : text) {
    if (c == '\r' || c == '\n') {
      if (!inBreak && !out.empty()) out += " - ";
      inBreak = true;
    } else {
      out += c;
      inBreak = false;
    }
  }
  return out;
}

// FLTK's chooser puts the pattern in parentheses behind a filter's name itself, and takes what
// stands between the first '(' and the last ')' as the pattern: a name that shows its pattern
// already ("Cfg Files (*.cfg)") would match no file.
std::string withoutPatterns(std::string name) {
  size_t open = name.find('(');
  if (open != std::string::npos && name.back() == ')') name.erase(open);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

// FLTK's own chooser offers the whole path in its name field, all of it selected, and takes a name
// without a folder there for one in the working folder: at each letter it expands it to that path,
// with the cursor put in front, where the next letter lands. As in any Save dialog, only the name is
// selected at the start, and a name typed without a folder, over the whole field or into it emptied,
// is one in the folder shown, its letters where they were typed. GTK's chooser shows the name alone
// and has no such field.
class NameField {
 public:
  NameField() { Fl::add_check(take, this); }
  ~NameField() {
    Fl::remove_check(take, this);
    if (field) field->callback(fltkCallback, fltkData);
  }
  NameField(const NameField &) = delete;
  NameField &operator=(const NameField &) = delete;

 private:
  // FLTK runs the checks before it reads the events of its next turn: the chooser, once shown with
  // the keyboard in its name field, is taken before the user's first key.
  static void take(void *self) {
    auto *name = (NameField *)self;
    auto *field = dynamic_cast<Fl_File_Input *>(Fl::focus());
    if (name->field || !field || !Fl::modal() || field->top_window() != Fl::modal()) return;
    name->field = field;
    const char *path = field->value();
    if (const char *slash = strrchr(path, '/')) field->position(field->size(), (int)(slash + 1 - path));
    name->fltkCallback = field->callback();
    name->fltkData = field->user_data();
    field->callback(typed, name);
  }
  // FLTK's own callback then finds a path, which it leaves where it is, and completes as before.
  static void typed(Fl_Widget *widget, void *self) {
    auto *name = (NameField *)self;
    Fl_File_Input *field = name->field;
    // FLTK's chooser is its window's user data; it shows no folder over the list of file systems.
    const char *folder = ((Fl_File_Chooser *)field->top_window()->user_data())->directory();
    const char *value = field->value();
    if (*value && *value != '/' && *folder) {
      std::string path = folder;
      if (path.back() != '/') path += '/';
      const int shift = (int)path.size(), position = field->position() + shift, mark = field->mark() + shift;
      field->value((path + value).c_str());
      field->position(position, mark);
    }
    name->fltkCallback(widget, name->fltkData);
  }
  Fl_File_Input *field = nullptr;
  Fl_Callback *fltkCallback = nullptr;
  void *fltkData = nullptr;
};

}  // namespace

std::string fileFilter(const std::string &windowsFilter) {
  std::vector<std::string> parts = split(windowsFilter, '|');
  std::string out;
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    std::vector<std::string> patterns = split(parts[i + 1], ';');
    for (std::string &p : patterns)
      if (p == "*.*") p = "*";
    std::string pattern = patterns[0];
    if (patterns.size() > 1) {
      pattern = "{";
      for (size_t k = 0; k < patterns.size(); k++) pattern += (k ? "," : "") + patterns[k];
      pattern += "}";
    }
    if (!out.empty()) out += "\n";
    out += toUtf8(withoutPatterns(parts[i])) + "\t" + toUtf8(pattern);
  }
  return out;
}

int showMessageBox(const MessageBoxRequest &request, Fl_Window *owner, const std::function<void()> &step) {
  std::string text = labelText(request.text);
  std::vector<Choice> choices = buttonsOf(request.type);
  fl_font(ARIAL, TEXT_SIZE);
  int textWidth = TEXT_WIDTH, textHeight = 0;
  fl_measure(text.c_str(), textWidth, textHeight, 0);
  textWidth += WRAP_SLACK;
  textWidth = std::max(textWidth, (int)choices.size() * (BUTTON_WIDTH + MARGIN));
  textHeight = std::max(textHeight, ICON_SIZE);
  int width = 3 * MARGIN + ICON_SIZE + textWidth;
  int height = 3 * MARGIN + textHeight + BUTTON_HEIGHT;

  int answer = 0;
  std::string caption = shownText(request.caption);
  Fl_Double_Window window(width, height, caption.c_str());
  window.callback([](Fl_Widget *w, void *data) {
    auto *result = (std::pair<int *, int> *)data;
    if (result->second) *result->first = result->second;
  }, nullptr);
  std::pair<int *, int> closing{&answer, closingAnswer(request.type)};
  window.user_data(&closing);

  auto *icon = new Fl_Box(MARGIN, MARGIN, ICON_SIZE, ICON_SIZE);
  for (const IconLook &look : iconLooks) {
    if ((request.type & MB_ICONMASK) != look.flag) continue;
    icon->label(look.symbol);
    icon->box(FL_OVAL_BOX);
    icon->color(look.colour);
    icon->labelcolor(look.colour == FL_YELLOW ? FL_BLACK : FL_WHITE);
    icon->labelfont(FL_HELVETICA_BOLD);
    icon->labelsize(26);
  }
  auto *message = new Fl_Box(2 * MARGIN + ICON_SIZE, MARGIN, textWidth, textHeight);
  message->copy_label(text.c_str());
  message->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_WRAP);
  message->labelfont(ARIAL);
  message->labelsize(TEXT_SIZE);

  int defaultIndex = (request.type & DEFAULT_BUTTON_MASK) == MB_DEFBUTTON2 ? 1 : (request.type & DEFAULT_BUTTON_MASK) == MB_DEFBUTTON3 ? 2 : 0;
  std::vector<std::pair<int *, int>> results;
  results.reserve(choices.size());
  int left = width - MARGIN - (int)choices.size() * (BUTTON_WIDTH + MARGIN) + MARGIN;
  for (size_t i = 0; i < choices.size(); i++) {
    results.emplace_back(&answer, choices[i].id);
    auto *button = new BoxButton(left + (int)i * (BUTTON_WIDTH + MARGIN), height - MARGIN - BUTTON_HEIGHT,
                                 BUTTON_WIDTH, BUTTON_HEIGHT, choices[i].caption, (int)i == defaultIndex);
    button->callback([](Fl_Widget *, void *data) {
      auto *result = (std::pair<int *, int> *)data;
      *result->first = result->second;
    }, &results.back());
    if ((int)i == defaultIndex) button->take_focus();
  }
  window.end();
  window.set_modal();
  window.position((Fl::w() - width) / 2, (Fl::h() - height) / 2);
  showDialog(window, owner);
  DialogKeeper keeper(owner);
  for (; answer == 0; step()) keeper.turn(window);
  // Hidden before the keeper goes, which gives the owner the keyboard back.
  window.hide();
  return answer;
}

PathAnswer showFileDialog(const FileDialogRequest &request, Fl_Window *owner, const std::function<void()> &woken) {
  Fl_Native_File_Chooser chooser;
  chooser.type(request.save ? Fl_Native_File_Chooser::BROWSE_SAVE_FILE : Fl_Native_File_Chooser::BROWSE_FILE);
  std::string title = toUtf8(request.title), filter = fileFilter(request.filter);
  chooser.title(title.c_str());
  if (!filter.empty()) chooser.filter(filter.c_str());
  std::string folder = folderOf(request.initialFile);
  std::string name = request.initialFile.substr(folder.empty() ? 0 : folder.size() + (folder == "/" ? 0 : 1));
  // Paths go to the chooser and come back as the file system's bytes, which FLTK takes as UTF-8.
  std::string directory = folder.empty() ? currentFolder() : folder;
  chooser.directory(directory.c_str());
  // With its folder: FLTK's own chooser takes a bare name for one in the working folder and shows
  // that folder instead; GTK's shows the name alone in the folder of the path.
  std::string preset = directory + (directory == "/" ? "" : "/") + name;
  if (!name.empty()) chooser.preset_file(preset.c_str());
  chooser.options(Fl_Native_File_Chooser::NEW_FOLDER);
  ChooserWatch watch(owner);
  NameField nameField;
  GtkLoopTurn turn(woken);
  if (chooser.show() != 0 || !chooser.filename()) return PathAnswer{};
  return PathAnswer{true, chooser.filename()};
}

PathAnswer showFolderDialog(const FolderDialogRequest &request, Fl_Window *owner,
                            const std::function<void()> &woken) {
  Fl_Native_File_Chooser chooser;
  chooser.type(Fl_Native_File_Chooser::BROWSE_DIRECTORY);
  // Windows shows this text inside the dialog; here it is the title, on one line.
  std::string title = toUtf8(oneLine(request.title));
  std::string directory = request.preselected.empty() ? currentFolder() : request.preselected;
  chooser.title(title.c_str());
  chooser.directory(directory.c_str());
  chooser.options(Fl_Native_File_Chooser::NEW_FOLDER);
  ChooserWatch watch(owner);
  GtkLoopTurn turn(woken);
  if (chooser.show() != 0 || !chooser.filename()) return PathAnswer{};
  // FLTK's chooser ends a folder with '/'; a folder dialog on Windows names it without.
  std::string folder = chooser.filename();
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return PathAnswer{true, folder};
}

}  // namespace platform::fltk

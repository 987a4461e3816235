// The program's texts are Windows-1252 bytes, its paths the file system's bytes (UTF-8); FLTK
// shows and takes UTF-8.
#pragma once
#include <string>

namespace platform::fltk {

// How a control's text is written: Windows-1252, or the file system's bytes (a path edit, a list
// of file names).
enum class Form { WINDOWS_1252, FILE_SYSTEM };

std::string toUtf8(const std::string &cp1252);
// Characters that Windows-1252 cannot hold become '?'.
std::string fromUtf8(const std::string &utf8);
// One character of `text` at byte `i`, read in `form`, appended to `out` as UTF-8; returns the
// bytes it takes in `text`. In the file system's form a valid UTF-8 character is taken as it is,
// and a byte that starts none stands for its Windows-1252 character, so any name stays legible.
size_t showChar(const std::string &text, size_t i, Form form, std::string &out);
// A text of `form` as UTF-8.
std::string shown(const std::string &text, Form form);
// What the user typed (UTF-8) in a control's form.
std::string typed(const std::string &utf8, Form form);
// A program text as UTF-8: Windows-1252, with the paths marked in it (platform::markPath) shown
// as the file system's bytes. `outside` is the form of what stands outside the marks: a control
// that holds paths (platform::holdsPaths) has the file system's bytes there too.
std::string shownText(const std::string &text, Form outside = Form::WINDOWS_1252);
// The same for a FLTK label that draws symbols: '@' taken literally, Windows line breaks as '\n'.
std::string labelText(const std::string &text);
// The same for texts where FLTK also reads '&' as a shortcut mark (menu and combo box entries).
std::string itemText(const std::string &text);

}  // namespace platform::fltk

// A text of the language table that the window shows in the user's language while the FTP log
// keeps it in English: the log is read as it is, whatever the window's language.
#pragma once
#include <cstddef>
#include <string>

#include "core/formatText.h"
#include "core/langTexts.h"

struct LoggedText {
  std::string shown;   // the window's language
  std::string logged;  // English
};

template <size_t N, class... Args>
LoggedText loggedText(const LangStruct &lang, char (LangStruct::*slot)[N], Args... args) {
  if constexpr (sizeof...(Args) == 0) return {lang.*slot, langEnglish.*slot};
  else return {formatText(lang.*slot, args...), formatText(langEnglish.*slot, args...)};
}

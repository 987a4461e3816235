/*
 * Checks that a writer's output names match its form. A save-file destination must hold exactly
 * one file and one item. Otherwise each item must be a listed name, an expansion of a numbered
 * name, or a name lying directly inside a folder pattern's sub-folder. Any other name refuses the
 * run with the application error.
 */
#include <cstdio>
#include <cstring>
#include <unordered_set>

#include "writers/writerRun.h"

namespace {

// "Transponders/*": any one file in that sub-folder.
constexpr const char ANY_FILE[] = "/*";

bool isFolderPattern(const char *name) {
  const size_t n = strlen(name);
  return n > 2 && strcmp(name + n - 2, ANY_FILE) == 0;
}

// A name inside the pattern's sub-folder that stays there: no deeper folder, no "." or "..".
bool inFolder(const char *pattern, const std::string &name) {
  // Drops only the "*", keeping the trailing slash, so "TransponderX" cannot pass as inside
  // "Transponder/".
  const std::string folder(pattern, strlen(pattern) - 1);  // "Transponders/"
  if (name.compare(0, folder.size(), folder) != 0) return false;
  const std::string rest = name.substr(folder.size());
  // Rejects the folder itself, "." and "..", and deeper names such as "Transponders/a/b".
  return !rest.empty() && rest != "." && rest != ".." && rest.find('/') == std::string::npos;
}

}  // namespace

std::vector<std::string> formFileNames(const WriterForm &form) {
  std::vector<std::string> names;
  for (const ListFile &f : form.files) {
    if (isFolderPattern(f.name)) continue;
    if (!f.numbered) {
      names.push_back(f.name);
      continue;
    }
    char name[MAX_PATH];
    for (int k = 0; k < f.numbered; k++) {
      // The name is a printf format given k from 0 to numbered - 1. For example, "fav%d.txt"
      // numbered 3 gives fav0.txt, fav1.txt and fav2.txt, each cut to MAX_PATH.
      snprintf(name, sizeof name, f.name, k);
      names.push_back(name);
    }
  }
  return names;
}

bool namesFitForm(WriterRun &run, const FileSet &files) {
  if (std::holds_alternative<SaveFile>(run.form.destination)) {
    if (files.files().size() == 1 && files.items().size() == 1) return true;
    return run.refuse(run.texts.appError);
  }
  const std::vector<std::string> listed = formFileNames(run.form);
  const std::unordered_set<std::string> known(listed.begin(), listed.end());
  for (const FileSet::Item &item : files.items()) {
    // Progress items are never checked.
    if (item.kind == FileSet::Item::PROGRESS || known.count(item.name)) continue;
    bool fits = false;
    for (const ListFile &f : run.form.files)
      if (isFolderPattern(f.name))
        fits = fits || (item.kind == FileSet::Item::FOLDER ? item.name + ANY_FILE == f.name : inFolder(f.name, item.name));
    if (!fits) return run.refuse(run.texts.appError);
  }
  return true;
}

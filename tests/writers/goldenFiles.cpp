/*
 * Builds writer output in memory for the tests and compares it with files kept under the source
 * tree. A format's registered form runs its optional prepare step over headless steps, and only if
 * that succeeds is a list view made over the global tables, with English texts and the sample's
 * fixed stamp, and handed to the build. The helpers that follow read names, text, announcements
 * and progress back out of the resulting FileSet. Setting OV_UPDATE_GOLDEN to 1 turns the
 * comparison into rewriting the golden files.
 */
#include "tests/writers/goldenFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include "core/langTexts.h"
#include "tests/headlessSteps.h"
#include "tests/listRecords.h"
#include "tests/readFile.h"
#include "tests/writers/sampleList.h"
#include "writers/writerTable.h"

namespace fs = std::filesystem;

namespace {

// Only the exact value "1" turns updating on; an unset variable or any other value leaves the
// comparison in force.
bool updating() {
  const char *update = getenv("OV_UPDATE_GOLDEN");
  return update && strcmp(update, "1") == 0;
}

}  // namespace

// An unregistered format fails the expectation and returns an empty FileSet, so the caller's later
// checks fail on missing files instead of crashing.
FileSet buildFiles(int format, std::vector<unsigned char> input) {
  const WriterForm *form = writerFormOf(format);
  EXPECT_NE(form, nullptr) << "no writer registered for format " << format;
  return form ? buildFiles(*form, std::move(input)) : FileSet();
}

FileSet buildFiles(const WriterForm &form, std::vector<unsigned char> input) {
  bool built = false;
  // The refusal text reported is the first message the set holds, or nothing if it holds none.
  FileSet files = tryBuildFiles(form, std::move(input), built);
  EXPECT_TRUE(built) << "the prepare step or the build refused, or a file could not be held: "
                     << (files.messages().empty() ? "" : files.messages()[0].notice.text);
  return files;
}

FileSet tryBuildFiles(int format, std::vector<unsigned char> input, bool &built) {
  const WriterForm *form = writerFormOf(format);
  EXPECT_NE(form, nullptr) << "no writer registered for format " << format;
  built = false;
  return form ? tryBuildFiles(*form, std::move(input), built) : FileSet();
}

// Each call makes its own parameter copy, pointed at a static English text table that lives
// through every test, so messages read the same whatever language the globals hold.
FileSet tryBuildFiles(const WriterForm &form, std::vector<unsigned char> input, bool &built) {
  static const LangStruct english = langEnglish;
  T_FnPARAM p = listRecords::globalParams();
  p.MsgLang = const_cast<LangStruct *>(&english);
  const struct tm stamp = sampleStamp();
  HeadlessSteps steps(p, english, input);
  FileSet files;
  built = false;
  // A prepare step that refuses ends the run before any view exists: the refusals are stored in
  // the set and built stays false.
  if (form.prepare && !form.prepare(steps)) {
    for (const std::string &refusal : steps.refusals) files.refuse(refusal);
    return files;
  }
  // The view is created only after prepare has run, so it sees the tables as prepare left them.
  const ListView view(p, form.lookup, stamp, english, std::move(input));
  built = form.build(view, files);
  return files;
}

std::string goldenPath(const std::string &name) { return std::string(OV_SOURCE_DIR) + "/tests/writers/data/" + name; }

void expectGolden(const std::string &name, const std::string &content) {
  // When updating, the content is written in binary, creating the directory first, and no
  // comparison is made.
  if (updating()) {
    fs::create_directories(fs::path(goldenPath(name)).parent_path());
    std::ofstream(goldenPath(name), std::ios::binary) << content;
    return;
  }
  EXPECT_EQ(readFile(goldenPath(name)), content) << "golden file " << name;
}

void expectGoldenFiles(const FileSet &files, const std::string &dir) {
  std::set<std::string> built;
  for (const FileSet::Item *f : files.files()) {
    built.insert(f->name);
    expectGolden(dir + "/" + f->name, std::string(f->bytes.str()));
  }
  // Updating only writes; it never deletes, so a golden file that is no longer built stays in the
  // folder until removed by hand.
  if (updating()) return;
  std::set<std::string> golden;
  // Golden names are relative to the folder, so they match FileSet names exactly; a file built and
  // not kept, or kept and not built, makes the two sets differ.
  for (const auto &e : fs::recursive_directory_iterator(goldenPath(dir)))
    if (e.is_regular_file()) golden.insert(fs::relative(e.path(), goldenPath(dir)).string());
  EXPECT_EQ(built, golden) << "the files built and the golden folder " << dir;
}

std::vector<std::string> fileNames(const FileSet &files) {
  std::vector<std::string> names;
  for (const FileSet::Item *f : files.files()) names.push_back(f->name);
  return names;
}

std::string fileText(const FileSet &files, const std::string &name) {
  const FileSet::Item *f = files.file(name);
  // A name that was not built reads as an empty string.
  return f ? std::string(f->bytes.str()) : "";
}

std::vector<std::string> announcedFiles(const FileSet &files) {
  std::vector<std::string> names;
  for (const FileSet::Item *f : files.files())
    if (f->options.announce) names.push_back(f->name);
  return names;
}

std::vector<int> progressPoints(const FileSet &files) {
  std::vector<int> points;
  // The set's items include progress entries as well as files; only the PROGRESS items are
  // collected, in the order they were added.
  for (const FileSet::Item &item : files.items())
    if (item.kind == FileSet::Item::PROGRESS) points.push_back(item.percent);
  return points;
}

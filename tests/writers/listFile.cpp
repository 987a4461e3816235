/*
 * Runs a registered writer form on the current list tables through a ListView with English texts,
 * either its build or its own checks, and reports success through a flag instead of asserting it.
 * The helpers then read the built file's bytes or split a Verdict's messages by their refusal
 * flag.
 */
#include "tests/writers/listFile.h"

#include <gtest/gtest.h>

#include "core/langTexts.h"
#include "tests/listRecords.h"
#include "tests/writers/sampleList.h"
#include "writers/writerForm.h"
#include "writers/writerTable.h"

std::vector<uint8_t> listFileBytes(const FileSet &files) {
  const auto all = files.files();
  EXPECT_EQ(all.size(), 1u);
  // EXPECT_EQ does not stop the test, so this return keeps all[0] from being read on an empty set.
  if (all.size() != 1) return {};
  const std::string_view bytes = all[0]->bytes.str();
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

namespace {
const LangStruct &english() {
  // The static copy gives a lasting address for the MsgLang pointer set in buildAllowingRefusal.
  static const LangStruct texts = langEnglish;
  return texts;
}
}  // namespace

FileSet buildAllowingRefusal(int format, bool &built) {
  const WriterForm *form = writerFormOf(format);
  FileSet files;
  built = false;
  if (!form) {
    ADD_FAILURE() << "no writer registered for format " << format;
    return files;
  }
  T_FnPARAM p = listRecords::globalParams();
  p.MsgLang = const_cast<LangStruct *>(&english());
  const ListView view(p, form->lookup, sampleStamp(), english());
  built = form->build(view, files);
  return files;
}

Verdict ownChecks(int format, bool &passed) {
  const WriterForm *form = writerFormOf(format);
  Verdict v;
  passed = false;
  // A form without checks counts as a failure, and passed stays false.
  if (!form || !form->checks) {
    ADD_FAILURE() << "no checks of format " << format;
    return v;
  }
  T_FnPARAM p = listRecords::globalParams();
  const ListView view(p, form->lookup, sampleStamp(), english());
  passed = form->checks(view, v);
  return v;
}

std::vector<std::string> refusals(const Verdict &v) {
  std::vector<std::string> texts;
  for (const Verdict::Message &m : v.messages())
    if (m.refusal) texts.push_back(m.notice.text);
  return texts;
}

std::vector<std::string> notices(const Verdict &v) {
  std::vector<std::string> texts;
  for (const Verdict::Message &m : v.messages())
    if (!m.refusal) texts.push_back(m.notice.text);
  return texts;
}

/*
 * Keeps every writer registration in one list and looks formats up in it by linear search. The
 * WriterRegistration constructors fill the list during static initialisation. Lookups return null
 * for a format with no entry, and when a format is registered twice the first entry wins.
 */
#include "writers/writerTable.h"

namespace {

// Built on first use: registrations run during static initialisation, in no fixed order.
std::vector<WriterEntry> &entries() {
  static std::vector<WriterEntry> all;
  return all;
}

const WriterEntry *entryOf(int format) {
  for (const WriterEntry &e : entries())
    if (e.format == format) return &e;
  return nullptr;
}

}  // namespace

WriterRegistration::WriterRegistration(int format, LPTHREAD_START_ROUTINE proc, const WriterForm &form,
                                       const FormatFacts &facts) {
  // Only the address of form is stored, so the form must outlive the table.
  entries().push_back({format, proc, &form, facts});
}

LPTHREAD_START_ROUTINE writerOfFormat(int format) {
  const WriterEntry *e = entryOf(format);
  return e ? e->proc : nullptr;
}

const WriterForm *writerFormOf(int format) {
  const WriterEntry *e = entryOf(format);
  return e ? e->form : nullptr;
}

const FormatFacts *formatFactsOf(int format) {
  const WriterEntry *e = entryOf(format);
  return e ? &e->facts : nullptr;
}

const std::vector<WriterEntry> &registeredWriters() { return entries(); }

// The writer of each output format. Each writer registers itself in its own file, one line per
// format it serves, so adding a writer touches no shared file:
//
//   const WriterRegistration registration{FMT_ENIGMA2, WriteE2, form};
//
// The writer libraries are linked whole (writers/CMakeLists.txt), so every registration runs
// before main.
#pragma once
#include <vector>

#include "platform/win.h"

struct WriterForm;

struct WriterEntry {
  int format;
  LPTHREAD_START_ROUTINE proc;
  const WriterForm *form;
};

struct WriterRegistration {
  WriterRegistration(int format, LPTHREAD_START_ROUTINE proc, const WriterForm &form);
};

// The thread procedure of a format, or null when this build has no writer for it.
LPTHREAD_START_ROUTINE writerOfFormat(int format);
// Its form, or null.
const WriterForm *writerFormOf(int format);
// Every registration, in the order they ran.
const std::vector<WriterEntry> &registeredWriters();

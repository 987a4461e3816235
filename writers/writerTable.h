// The writer of each output format. Each writer registers itself in its own file, one line per
// format it serves, with what the window shows of the format, so adding a writer touches no
// shared file:
//
//   const WriterRegistration registration{FMT_ENIGMA2, WriteE2, form,
//       {.caption = "Enigma2", .infoCaption = " Enigma2 List Info ",
//        .capacity = {"255", "?", "10000", "5000", "?", "?"}, .place = {LEFT_FRAME, 2, 0}}};
//
// The writer libraries are linked whole (writers/CMakeLists.txt), so every registration runs
// before main.
#pragma once
#include <vector>

#include "platform/win.h"
#include "writers/formatFacts.h"

struct WriterForm;

struct WriterEntry {
  int format;
  LPTHREAD_START_ROUTINE proc;
  const WriterForm *form;
  FormatFacts facts;
};

struct WriterRegistration {
  WriterRegistration(int format, LPTHREAD_START_ROUTINE proc, const WriterForm &form, const FormatFacts &facts);
};

// The thread procedure of a format, or null when this build has no writer for it.
LPTHREAD_START_ROUTINE writerOfFormat(int format);
// Its form, or null.
const WriterForm *writerFormOf(int format);
// What the window shows of it, or null.
const FormatFacts *formatFactsOf(int format);
// Every registration, in the order they ran.
const std::vector<WriterEntry> &registeredWriters();

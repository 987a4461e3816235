// The thread procedure of a writer that serves several formats: the form each format registered.
#include "core/fnParam.h"
#include "writers/runWriter.h"

DWORD runRegisteredWriter(void *fnData) {
  // A format without a form (none registered) runs a form that names no build: refused, appError.
  static const WriterForm unregistered{};
  const WriterForm *form = writerFormOf(static_cast<T_FnPARAM *>(fnData)->cfgParam->file);
  return runWriter(form ? *form : unregistered, fnData);
}

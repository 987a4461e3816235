/*
 * Adds a closing note counting left-out transponders, only when there are any.
 */
#include "writers/leftOutTransponders.h"

#include "core/formatText.h"

void noteLeftOutTransponders(FileSet &out, const ListView &list, int count) {
  if (count) out.note(formatText(list.lang().leftOutTps, count));
}

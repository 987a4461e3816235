// The closing note of a list that left out transponders whose satellite is missing from
// the list: the runner counts the channels and favourite entries, the writer these.
#pragma once
#include "writers/fileSet.h"
#include "writers/listView.h"

void noteLeftOutTransponders(FileSet &out, const ListView &list, int count);

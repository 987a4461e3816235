// The mVision ".udb" list (HD-200, HD-300CN, HD-270CN): a file of fixed size without header or
// checksum, every position in it fixed: the satellite, transponder and channel tables, two pairs
// of TV and radio index lists, eight favourite groups and an end marker, each section filled to
// its length. Every number is little-endian. The models differ in the sizes of the tables.
#pragma once
#include <cstddef>
#include <vector>

#include "core/fnParam.h"
#include "core/lang.h"
#include "writers/fileSet.h"
#include "writers/listView.h"
#include "writers/writerForm.h"

struct UdbModel {
  size_t transponderTableAt;
  int transponderRecords;
  int channelRecords;  // the index lists hold one slot more in their long form
  size_t indexListsAt;
  size_t fileSize;
  int maxChannels;  // the limit on the list's channels
};

bool buildUdb(const UdbModel &model, const ListView &list, FileSet &out);

// The form of a model's writer job, with the default file name of its format.
WriterForm udbForm(const UdbModel &model, const char *defaultName, bool (*build)(const ListView &, FileSet &));

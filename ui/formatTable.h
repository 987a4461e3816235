// The output formats on the download-and-generate page, laid out from the writers'
// registrations (writers/writerTable.h): the format radios with their places and tooltips, and
// the capacity panel's fixed labels.
#pragma once
#include <vector>

#include "core/codes.h"
#include "ui/commandIds.h"
#include "writers/writerTable.h"

constexpr int FMT_RADIO_ID0 = 823;  // radio id of format 0; format k is radio FMT_RADIO_ID0 + k
static_assert(FMT_RADIO_ID0 + FMT_COUNT <= ID_E1_TYPE0, "a format radio would take an Enigma1 content radio's id");

extern const char *const capacityLabels[CAPACITY_ROWS];

// The two caption-less frames of the format radios, by FormatFrame.
struct FrameRect {
  int x, y, w, h;
};
constexpr int FORMATS_Y = 330;
constexpr FrameRect formatFrames[] = {{20, FORMATS_Y, 400, 220}, {425, FORMATS_Y, 298, 220}};

// The top of a row of format radios.
int formatRowY(int row);

struct FormatRadio {
  int format;
  const char *caption;
  int x, y, w, h;
};
// The radios of the given formats in the order they are made, which is also their arrangement
// row by row: the left frame's rows, then the right frame's.
std::vector<FormatRadio> formatRadios(const std::vector<WriterEntry> &writers);

struct FormatTip {
  int format;
  const char *text;
};
// The tooltips of the given formats, in format order; a format without one has no row.
std::vector<FormatTip> formatTooltips(const std::vector<WriterEntry> &writers);

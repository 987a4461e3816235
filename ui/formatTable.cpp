/*
 * Lays out the format radios from a copy of the writer entries, sorted by frame, row and column.
 * Each radio's x comes from its frame and column, its y from its row, and its width is cut to end
 * inside the frame. Tooltips are collected separately and sorted by format. The capacity labels
 * are a fixed array.
 */
#include "ui/formatTable.h"

#include <algorithm>
#include <tuple>

const char *const capacityLabels[CAPACITY_ROWS] = {"MaxSat:",  "MaxTP:",     "MaxChTv:",
                                                   "MaxChRa:", "MaxFavGrp:", "MaxFavCh:"};

namespace {

// Column k starts k * 95 right of the frame's inner edge, and row r lies r * 25 below the frames'
// top plus 12.
constexpr int PITCH_X = 95, PITCH_Y = 25, GAP = 3, HEIGHT = 18;
constexpr int X_IN_FRAME = 10, Y_IN_FRAME = 12, FRAME_INSET = 5;

bool before(const WriterEntry &a, const WriterEntry &b) {
  const RadioPlace &p = a.facts.place, &q = b.facts.place;
  return std::tie(p.frame, p.row, p.column) < std::tie(q.frame, q.row, q.column);
}

}  // namespace

int formatRowY(int row) { return FORMATS_Y + Y_IN_FRAME + row * PITCH_Y; }

// A caption that takes several columns never reaches past its frame.
std::vector<FormatRadio> formatRadios(const std::vector<WriterEntry> &writers) {
  std::vector<WriterEntry> ordered = writers;
  // The stable sort keeps registration order among entries that share a place.
  std::stable_sort(ordered.begin(), ordered.end(), before);
  std::vector<FormatRadio> radios;
  for (const WriterEntry &e : ordered) {
    const RadioPlace &p = e.facts.place;
    const FrameRect &frame = formatFrames[p.frame];
    const int x = frame.x + X_IN_FRAME + p.column * PITCH_X;
    // In frame 0 (x 20, w 400), column 3 gives x 315. Two columns would be 187 wide, but the frame
    // allows 20 + 400 - 5 - 315 = 100, so w is 100.
    const int w = std::min(p.columns * PITCH_X - GAP, frame.x + frame.w - FRAME_INSET - x);
    radios.push_back({e.format, e.facts.caption, x, formatRowY(p.row), w, HEIGHT});
  }
  return radios;
}

std::vector<FormatTip> formatTooltips(const std::vector<WriterEntry> &writers) {
  std::vector<FormatTip> tips;
  for (const WriterEntry &e : writers)
    if (e.facts.tooltip != nullptr) tips.push_back({e.format, e.facts.tooltip});
  std::sort(tips.begin(), tips.end(), [](const FormatTip &a, const FormatTip &b) { return a.format < b.format; });
  return tips;
}

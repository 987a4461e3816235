// The download bar: a job ticks once a row, and the bar hears of it only when its percentage
// changes.
#include <gtest/gtest.h>

#include <vector>

#include "download/jobUi.h"
#include "platform/platform.h"

namespace {

std::vector<int> moves;
WNDPROC barProc = nullptr;

LRESULT recordMoves(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == PBM_SETPOS) moves.push_back(static_cast<int>(w));
  return CallWindowProc(barProc, h, m, w, l);
}

TEST(JobProgress, MovesTheBarOnlyWhenItsPercentageChanges) {
  platform::reset();
  T_Widget w{};
  w.hProgDown = CreateWindowEx(0, PROGRESS_CLASS, "", WS_VISIBLE, 0, 0, 100, 10, nullptr, nullptr, nullptr, nullptr);
  barProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtr(w.hProgDown, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(recordMoves)));
  moves.clear();
  // 20,000 rows share the bar in two phases of unequal steps, as a download's phases do.
  JobProgress prog;
  prog.step = 40.0f / 5000;
  for (int row = 0; row < 5000; ++row) prog.tick(&w);
  prog.step = 60.0f / 15000;
  for (int row = 0; row < 15000; ++row) prog.tick(&w);

  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(moves.front(), 0);
  EXPECT_GE(moves.back(), 99);
  EXPECT_LE(moves.size(), 101u);
  for (size_t i = 1; i < moves.size(); ++i) EXPECT_GT(moves[i], moves[i - 1]) << "move " << i;
  EXPECT_EQ(SendMessage(w.hProgDown, PBM_GETPOS, 0, 0), moves.back());
  platform::reset();
}

}  // namespace

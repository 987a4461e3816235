// What the download-and-generate page shows of an output format: its radio, where the radio
// stands, the radio's tooltip and the capacity panel of the format. A writer's registration
// carries them (writers/writerTable.h), so a format's facts live in its writer's file.
#pragma once

// The page's two caption-less frames of format radios.
enum FormatFrame { LEFT_FRAME, RIGHT_FRAME };

// A radio's cell in its frame's grid, and how many columns its caption takes.
struct RadioPlace {
  FormatFrame frame;
  int row, column;
  int columns = 1;
};

constexpr int CAPACITY_ROWS = 6;

struct FormatFacts {
  const char *caption;      // the radio's caption
  const char *infoCaption;  // the capacity panel's caption, with its blanks
  // The panel's values, informative only (a writer enforces limits of its own): MaxSat, MaxTP,
  // MaxChTv, MaxChRa, MaxFavGrp, MaxFavCh. "?" a limit not given, "^" radio counted within the
  // TV figure, "5K/10K" two receiver generations, "-" not applicable.
  const char *capacity[CAPACITY_ROWS];
  RadioPlace place;
  const char *tooltip = nullptr;  // the receivers of the format; null for none
};

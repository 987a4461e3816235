// The receiver address filter: what is kept and where the caret goes.
#include <gtest/gtest.h>

#include <string>

#include "ui/addressFilter.h"

TEST(AddressFilter, KeepsDigitsAndThreeDotsAndMovesTheCaretWithTheText) {
  struct Case {
    const char *typed;
    int caret;
    const char *kept;
    int newCaret;
  } cases[] = {
      {"192.168.1.10", 12, "192.168.1.10", 12},
      {"19a2", 3, "192", 2},           // the letter just typed goes, the caret stays after the 9
      {"a192", 4, "192", 3},
      {"1.2.3.4.", 8, "1.2.3.4", 7},   // a typed fourth dot
      {"1.2.3.4.5", 9, "1.2.3.4", 7},  // pasted: the fourth dot and all behind it
      {"1.2.3.4.5", 2, "1.2.3.4", 2},
      {" 1-2", 0, "12", 0},
      {"", 0, "", 0},
  };
  for (const Case &c : cases) {
    std::string text = c.typed;
    int caret = filterAddressText(text.data(), c.caret);
    EXPECT_STREQ(text.c_str(), c.kept) << c.typed;
    EXPECT_EQ(caret, c.newCaret) << c.typed;
  }
}

// The sample list (sampleList.h) with what the SB-5, Humax and mVision lists map beyond the
// Enigma files: dish set-ups of every LNB, power, switch and motor code, CA codes, a channel of
// every category, provider names of the included bouquets and a channel name at full width.
#pragma once
#include <gtest/gtest.h>

// Fills the list tables, bouIParam included.
void fillCodeSample();

// Tests on the sample, bouquets as channels, in English.
class CodeSampleTest : public testing::Test {
protected:
  void SetUp() override;
};

// One satellite and transponder with tv TV channels, then radio radio channels, and the favourite
// group "Big" (favId 3) holding them all, last channel first when reversed.
void fillBigGroup(int tv, int radio, bool reversed);

// The tokens the classic LZHUF encoder chooses, found the plainest way: its binary match trees
// with byte-by-byte comparisons, one position at a time, written from the algorithm's
// description and not from our encoder. Our encoder walks the same trees faster and must choose
// the same tokens, token for token.
#pragma once
#include <cstddef>
#include <vector>

#include "tests/core/lzhufDecoder.h"

std::vector<LzhufToken> classicLzssTokens(const unsigned char *in, size_t size);

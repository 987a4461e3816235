#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <thread>
#include <random>
#include <string>
#include <vector>

#include "core/lzh.h"
#include "tests/core/lzhufDecoder.h"
#include "tests/core/lzssClassicTokens.h"

namespace {

using Bytes = std::vector<unsigned char>;

Bytes bytesOf(const std::string &s) { return Bytes(s.begin(), s.end()); }

// Room for any input: a literal never costs more than the deepest code the frequency limit allows.
Bytes compress(const Bytes &in) {
  Bytes out(in.size() * 4 + 64);
  int32_t n = lzh_encode(in.data(), static_cast<int32_t>(in.size()), out.data(), static_cast<int32_t>(out.size()));
  EXPECT_GE(n, LZH_HEADER_SIZE);
  out.resize(n < 0 ? 0 : n);
  return out;
}

Bytes randomBytes(size_t n, unsigned seed) {
  std::mt19937 gen(seed);
  Bytes b(n);
  for (auto &c : b) c = static_cast<unsigned char>(gen());
  return b;
}

// Channel-list-like text: many short lines that repeat with small changes.
Bytes listText(size_t lines) {
  std::string s;
  std::mt19937 gen(7);
  for (size_t i = 0; i < lines; ++i)
    s += "S " + std::to_string(10700 + gen() % 2000) + " H " + std::to_string(27500) +
         " 3/4 Channel " + std::to_string(i) + " Rai " + std::to_string(gen() % 9) + "\r\n";
  return bytesOf(s);
}

// Text over a few letters: long matches of every length, the ring's trees crowded with equal
// prefixes.
Bytes textOver(const char *letters, size_t n, unsigned seed) {
  std::mt19937 gen(seed);
  Bytes b(n);
  for (auto &c : b) c = static_cast<unsigned char>(letters[gen() % strlen(letters)]);
  return b;
}

std::string describe(const LzhufToken &t) {
  return t.literal ? std::string(1, static_cast<char>(t.byte))
                   : "M(" + std::to_string(t.length) + "," + std::to_string(t.position) + ")";
}

std::vector<std::string> tokensOf(const Bytes &in) {
  Bytes packed = compress(in);
  LzhufResult d = lzhufDecode(packed.data(), packed.size());
  EXPECT_TRUE(d.ok) << d.error;
  std::vector<std::string> out;
  for (const auto &t : d.tokens) out.push_back(describe(t));
  return out;
}

}  // namespace

TEST(LzhEncode, EmptyInputIsTheHeaderAlone) {
  unsigned char out[8];
  memset(out, 0xCC, sizeof out);
  EXPECT_EQ(lzh_encode(nullptr, 0, out, sizeof out), 4);
  EXPECT_EQ(Bytes(out, out + 4), Bytes(4, 0));
  EXPECT_EQ(out[4], 0xCC);
}

TEST(LzhEncode, OneByteIsHeaderLiteralCodeAndZeroPadding) {
  // In the initial tree 'A' (65) lies 9 levels deep on the path 111001101.
  EXPECT_EQ(compress(bytesOf("A")), (Bytes{1, 0, 0, 0, 0xE6, 0x80}));
}

TEST(LzhEncode, RoundTripsThroughAnIndependentDecoder) {
  struct Case {
    const char *what;
    Bytes in;
  };
  Bytes all256(256);
  for (int i = 0; i < 256; ++i) all256[i] = static_cast<unsigned char>(i);
  const std::vector<Case> cases = {
      {"one byte", bytesOf("x")},
      {"two bytes", bytesOf("xy")},
      {"short run", bytesOf("aaa")},
      {"run of 61", Bytes(61, 'x')},
      {"run of 5000", Bytes(5000, 'x')},
      {"blanks only", Bytes(300, ' ')},
      {"zeros", Bytes(100000, 0)},
      {"every byte value", all256},
      {"text", bytesOf("Rai 1;Rai 2;Rai 3;Canale 5;Italia 1;Rete 4;La7;Rai 1 HD;Rai 2 HD")},
      {"ring size", randomBytes(4096, 1)},
      {"ring size plus one", randomBytes(4097, 2)},
      {"random small", randomBytes(777, 3)},
      {"random large", randomBytes(200000, 4)},
      {"list text", listText(20000)},
  };
  for (const auto &c : cases) {
    Bytes packed = compress(c.in);
    LzhufResult d = lzhufDecode(packed.data(), packed.size());
    EXPECT_TRUE(d.ok) << c.what << ": " << d.error;
    EXPECT_TRUE(d.data == c.in) << c.what;
  }
}

TEST(LzhEncode, ALongRunIsOneLiteralThenFullMatchesAtDistanceOne) {
  auto t = tokensOf(Bytes(100, 'x'));
  ASSERT_GE(t.size(), 2u);
  EXPECT_EQ(t[0], "x");
  EXPECT_EQ(t[1], "M(60,0)");
}

TEST(LzhEncode, LeadingBlanksMatchThePrefilledRing) {
  auto t = tokensOf(bytesOf("   Rai"));
  ASSERT_FALSE(t.empty());
  EXPECT_EQ(t[0].substr(0, 4), "M(3,");
}

TEST(LzhEncode, MatchChoiceByLengthThenNearness) {
  struct Case {
    std::string in;
    std::vector<std::string> tokens;
  };
  const std::vector<Case> cases = {
      // Both earlier "abc" match 3 bytes; the nearer one (distance 4) wins.
      {"abc1abc2abc3", {"a", "b", "c", "1", "M(3,3)", "2", "M(3,3)", "3"}},
      // The farther "abcd" (4 bytes) wins over the nearer "abc".
      {"abcd1abc2abcd", {"a", "b", "c", "d", "1", "M(3,4)", "2", "M(4,8)"}},
      // A 3-byte match cut to 2 by the end of the input becomes literals.
      {std::string("ab\0ab", 5), {"a", "b", std::string(1, '\0'), "a", "b"}},
  };
  for (const auto &c : cases) EXPECT_EQ(tokensOf(bytesOf(c.in)), c.tokens) << c.in;
}

// The search walks the classic trees faster, placing two positions side by side, but every
// token is the one the classic search chooses.
TEST(LzhEncode, ChoosesTheTokensOfThePlainTreeSearch) {
  std::vector<std::pair<std::string, Bytes>> cases = {
      {"list text", listText(20000)},
      {"random", randomBytes(30000, 12)},
      {"run of 5000", Bytes(5000, 'x')},
      {"short", bytesOf("Rai 1 Rai 2 Ra")},
  };
  for (const char *letters : {"ab", "abc", "abcd", "xy z\r\n"})
    for (unsigned seed = 1; seed <= 8; seed++)
      cases.push_back({std::string(letters) + " seed " + std::to_string(seed), textOver(letters, 40000, seed)});
  for (const auto &[what, in] : cases) {
    const Bytes packed = compress(in);
    const LzhufResult d = lzhufDecode(packed.data(), packed.size());
    ASSERT_TRUE(d.ok) << what << ": " << d.error;
    const std::vector<LzhufToken> classic = classicLzssTokens(in.data(), in.size());
    ASSERT_EQ(d.tokens.size(), classic.size()) << what;
    for (size_t i = 0; i < classic.size(); i++)
      ASSERT_EQ(describe(d.tokens[i]), describe(classic[i])) << what << ", token " << i;
  }
}

TEST(LzhEncode, PositionCodeIsThePublishedTable) {
  struct Case {
    int value;
    int length;
    unsigned code;  // left-aligned in 8 bits
  };
  const Case cases[] = {{0, 3, 0x00}, {1, 4, 0x20}, {2, 4, 0x30}, {3, 4, 0x40}, {4, 5, 0x50},
                        {11, 5, 0x88}, {12, 6, 0x90}, {23, 6, 0xBC}, {24, 7, 0xC0},
                        {47, 7, 0xEE}, {48, 8, 0xF0}, {63, 8, 0xFF}};
  for (const auto &c : cases) {
    EXPECT_EQ(lzh_p_len[c.value], c.length) << c.value;
    EXPECT_EQ(lzh_p_code[c.value], c.code) << c.value;
  }
}

// After many symbols the root frequency has passed the limit several times, so the tree was
// rebuilt with halved frequencies; it must still be a consistent tree in sibling order.
TEST(LzhEncode, TreeStaysConsistentAcrossRebuilds) {
  Bytes in = randomBytes(120000, 5);
  Bytes packed(in.size() * 4 + 64);
  auto encoder = std::make_unique<LzhEncoder>();
  const int32_t n = encoder->encode(in.data(), static_cast<int32_t>(in.size()), packed.data(), static_cast<int32_t>(packed.size()));
  ASSERT_GT(n, LZH_HEADER_SIZE);
  LzhufResult d = lzhufDecode(packed.data(), size_t(n));
  ASSERT_TRUE(d.ok) << d.error;
  ASSERT_GT(d.tokens.size(), 3 * LZH_MAX_FREQ);
  const uint16_t *freq = encoder->nodeFreq();
  const int16_t *son = encoder->nodeSon();
  const int16_t *prnt = encoder->nodeParent();
  EXPECT_LE(freq[LZH_R], LZH_MAX_FREQ);
  for (int k = 0; k < LZH_R; ++k) EXPECT_LE(freq[k], freq[k + 1]) << k;
  for (int k = 0; k < LZH_T; ++k) {
    int child = son[k];
    if (child >= LZH_T) {
      EXPECT_EQ(prnt[child], k);
    } else {
      EXPECT_EQ(freq[k], freq[child] + freq[child + 1]) << k;
      EXPECT_EQ(prnt[child], k);
      EXPECT_EQ(prnt[child + 1], k);
    }
  }
}

TEST(LzhEncode, NeverWritesPastTheOutputBuffer) {
  Bytes in = randomBytes(5000, 6);
  Bytes exact = compress(in);
  const int32_t need = static_cast<int32_t>(exact.size());
  constexpr size_t GUARD = 16;
  for (int32_t capacity : {need, need - 1, need / 2, 4, 3, 0}) {
    Bytes out(capacity + GUARD, 0xCC);
    int32_t n = lzh_encode(in.data(), static_cast<int32_t>(in.size()), out.data(), capacity);
    if (capacity >= need) {
      EXPECT_EQ(n, need);
      EXPECT_TRUE(std::equal(exact.begin(), exact.end(), out.begin()));
    } else {
      EXPECT_EQ(n, LZH_OUTPUT_FULL) << capacity;
    }
    EXPECT_EQ(Bytes(out.begin() + capacity, out.end()), Bytes(GUARD, 0xCC)) << capacity;
  }
}

// The HNF writer's buffers: output as large as the input. Random data does not shrink.
TEST(LzhEncode, IncompressibleInputReportsAFullOutput) {
  Bytes in = randomBytes(524288, 8);
  Bytes out(in.size());
  EXPECT_EQ(lzh_encode(in.data(), static_cast<int32_t>(in.size()), out.data(), static_cast<int32_t>(out.size())),
            LZH_OUTPUT_FULL);
}

TEST(LzhEncode, SameInputGivesTheSameOutputWhateverCameBefore) {
  Bytes in = bytesOf("Rai 1 Rai 2 Ra");
  Bytes first = compress(in);
  compress(randomBytes(9000, 9));
  EXPECT_EQ(compress(in), first);
}

// Each compression has a state of its own: jobs on several threads compress at once, each getting
// what it would get alone.
TEST(LzhEncode, CompressionsOnSeveralThreadsAtOnce) {
  const std::vector<Bytes> inputs = {listText(3000), randomBytes(40000, 11), listText(500), bytesOf("Rai 1 Rai 2 Ra")};
  std::vector<Bytes> alone;
  for (const Bytes &in : inputs) alone.push_back(compress(in));
  for (int round = 0; round < 5; round++) {
    std::vector<Bytes> together(inputs.size());
    std::vector<std::thread> threads;
    for (size_t i = 0; i < inputs.size(); i++) threads.emplace_back([&, i] { together[i] = compress(inputs[i]); });
    for (std::thread &t : threads) t.join();
    EXPECT_EQ(together, alone) << "round " << round;
  }
}

#include "transfer/PasswordMask.h"
#include "transfer/urlEncode.h"

#include <gtest/gtest.h>

namespace {

std::string feedAll(PasswordMask &mask, const std::vector<std::string> &chunks) {
  std::string shown;
  for (const std::string &c : chunks) shown += mask.feed(c.data(), c.size());
  return shown + mask.flush();
}

TEST(PasswordMask, MasksEveryOccurrenceWhereverTheChunksAreCut) {
  const std::string text = "echo s3cret; wget http://root:s3cret@localhost/x; s3cre";
  const std::string expected = "echo ********; wget http://root:********@localhost/x; s3cre";
  // Every cut of the text into two reads gives the same log.
  for (size_t cut = 0; cut <= text.size(); ++cut) {
    PasswordMask mask({"s3cret"});
    EXPECT_EQ(feedAll(mask, {text.substr(0, cut), text.substr(cut)}), expected) << "cut at " << cut;
  }
  PasswordMask bytewise({"s3cret"});
  std::vector<std::string> bytes;
  for (char c : text) bytes.emplace_back(1, c);
  EXPECT_EQ(feedAll(bytewise, bytes), expected);
}

TEST(PasswordMask, KeepsBackOnlyWhatMayStartTheSecret) {
  PasswordMask mask({"s3cret"});
  EXPECT_EQ(mask.feed("login: s3c", 10), "login: ");
  EXPECT_EQ(mask.feed("X", 1), "s3cX");
  EXPECT_EQ(mask.feed("ss3", 3), "s");
  EXPECT_EQ(mask.flush(), "s3");
}

TEST(PasswordMask, EmptySecretMasksNothingAndEnds) {
  PasswordMask mask({"", urlEncode("")});
  EXPECT_EQ(mask.feed("Password: \r\n# ", 14), "Password: \r\n# ");
  EXPECT_EQ(mask.flush(), "");
}

TEST(PasswordMask, PlainAndEncodedFormsAreBothMasked) {
  const std::string secret = "p@ss w\"$(x)";
  PasswordMask mask({secret, urlEncode(secret)});
  std::string text = "a " + secret + " b http://root:" + urlEncode(secret) + "@localhost";
  EXPECT_EQ(feedAll(mask, {text}), "a ******** b http://root:********@localhost");
}

// A whole line keeps what only looked like the start of the secret at its end.
TEST(PasswordMask, WholeLineIsMaskedAndKeepsItsEnd) {
  const std::vector<std::string> secrets = {"s3c@r$t!", urlEncode("s3c@r$t!")};
  EXPECT_EQ(maskSecrets("RNTO /var/tuxbox/config/enigma/bouquets", secrets), "RNTO /var/tuxbox/config/enigma/bouquets");
  EXPECT_EQ(maskSecrets("220 echo s3c@r$t! s3c%40r%24t%21 s3", secrets), "220 echo ******** ******** s3");
}

TEST(PasswordMask, PassCommandKeepsOnlyItsWord) {
  EXPECT_EQ(maskCommand("PASS s3cret"), "PASS ********");
  EXPECT_EQ(maskCommand("PASS "), "PASS ********");
  EXPECT_EQ(maskCommand("USER root"), "USER root");
  EXPECT_EQ(maskCommand("PASSIVE"), "PASSIVE");
}

TEST(UrlEncode, LeavesOnlyUnreservedCharactersAndEscapes) {
  EXPECT_EQ(urlEncode("root"), "root");
  EXPECT_EQ(urlEncode("Az09-._~"), "Az09-._~");
  EXPECT_EQ(urlEncode("a b\"$`\\'@:/%\xE9"), "a%20b%22%24%60%5C%27%40%3A%2F%25%E9");
}

} // namespace

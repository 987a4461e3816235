/*
 * Table-driven tests of the small text, hex, tokeniser, DVB namespace, checksum and scrambler
 * helpers. Most cases are rows of input and expected output, looped with the input printed on
 * failure. In-place routines run on a copy through inPlace, so each row starts from fresh text.
 * MyStrtok keeps its position between calls, so its tests call it in the order a caller would: a
 * new text first, then nullptr until it runs out.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "core/codes.h"
#include "core/dravikFunc.h"

namespace {

// Runs an in-place routine on a copy of text in a roomy buffer.
template <typename F>
std::string inPlace(const std::string &text, F routine) {
  // The buffer is zeroed so the copy ends in a NUL, and its 256 bytes leave room for routines that
  // lengthen the text, such as DoubleBackSlash or addZero.
  char buf[256] = {};
  memcpy(buf, text.data(), text.size());
  routine(buf);
  // Converts only up to the first NUL, so a routine that shortens the text in place is measured by
  // where it put the terminator.
  return buf;
}

}  // namespace

TEST(TextHelpers, InPlaceRoutines) {
  struct Case {
    const char *what;
    int (*routine)(char *);
    std::string in, out;
  };
  // rmComment cuts at the first ';' or line end; TranslateBackSlashn turns only the two characters
  // backslash and n into CR LF, and leaves other escapes and a trailing lone backslash alone. In
  // "\\\\n" the first backslash is kept and the second pairs with n.
  const std::vector<Case> cases = {
      {"rmSpace", rmSpace, "a b  c\t", "abc\t"},
      {"rmSpace", rmSpace, "   ", ""},
      {"rmSlash", rmSlash, "/etc/enigma2/", "etcenigma2"},
      {"rmComment", rmComment, "lang=2;comment", "lang=2"},
      {"rmComment", rmComment, "lang=2\nnext", "lang=2"},
      {"rmComment", rmComment, "lang=2", "lang=2"},
      {"TranslateBackSlashn", TranslateBackSlashn, "Line\\nNext", "Line\r\nNext"},
      {"TranslateBackSlashn", TranslateBackSlashn, "a\\tb\\", "a\\tb\\"},
      {"TranslateBackSlashn", TranslateBackSlashn, "\\\\n", "\\\r\n"},
      {"DoubleBackSlash", DoubleBackSlash, "C:\\dir\\", "C:\\\\dir\\\\"},
      {"DoubleBackSlash", DoubleBackSlash, "plain", "plain"},
  };
  for (const auto &c : cases) EXPECT_EQ(inPlace(c.in, c.routine), c.out) << c.what << " of " << c.in;
}

TEST(TextHelpers, AddZeroLeavesAnEmptyTextEmpty) {
  // A zero is put before "5", while an empty text stays empty instead of becoming "0".
  EXPECT_EQ(inPlace("5", addZero), "05");
  EXPECT_EQ(inPlace("", addZero), "");
}

TEST(TextHelpers, PaddingNeverShortens) {
  struct Case {
    bool left;
    std::string in;
    unsigned len;
    std::string out;
  };
  const std::vector<Case> cases = {
      {true, "1011", 8, "00001011"},  {true, "101", 8, "00000101"},
      {true, "123456789", 8, "123456789"}, {true, "", 2, "00"},
      {false, "ab", 5, "ab000"},      {false, "abcdef", 5, "abcdef"},
  };
  for (const auto &c : cases) {
    char buf[64] = {};
    // Every byte past the input's NUL is set to 'Z', so a write beyond the padded result's
    // terminator shows. strcpy then puts the text and its NUL back at the start.
    memset(buf + c.in.size() + 1, 'Z', sizeof buf - c.in.size() - 1);
    strcpy(buf, c.in.c_str());
    (c.left ? lpad : rpad)(buf, "0", c.len);
    EXPECT_EQ(std::string(buf), c.out) << c.in;
    // Nothing beyond the terminator of the result is touched.
    size_t end = std::max<size_t>(c.out.size(), c.in.size()) + 1;
    EXPECT_EQ(buf[end], 'Z') << c.in;
  }
}

TEST(TextHelpers, FileNameAfterTheLastSeparator) {
  struct Case {
    std::string path, name;
  };
  const std::vector<Case> cases = {
      {"/etc/enigma2/lamedb", "lamedb"}, {"lamedb", "lamedb"}, {"/var/", ""}, {"", ""}};
  for (const auto &c : cases)
    EXPECT_EQ(inPlace(c.path, [](char *p) { return myGetFileName(p, '/'); }), c.name) << c.path;
}

TEST(TextHelpers, TrimLeadingZeroPointsIntoTheText) {
  char digits[] = "000120";
  // The result points past the leading zeros and the text itself is left unchanged; a text of
  // zeros alone gives a pointer to its terminator.
  EXPECT_EQ(TrimLeadingZero(digits), digits + 3);
  char zeros[] = "000";
  EXPECT_EQ(TrimLeadingZero(zeros), zeros + 3);
  EXPECT_STREQ(digits, "000120");
}

TEST(HexHelpers, CharacterTests) {
  for (char c : std::string("09afAF")) EXPECT_EQ(ChrIsHex(c), 1) << c;
  // The rejected characters sit right next to the digit and letter ranges ('/', ':', '@', '`',
  // 'g', 'G'), and high bytes are included.
  for (char c : std::string("gG/:@`xz \x80\xE9")) EXPECT_EQ(ChrIsHex(c), 0) << c;
  // The NUL terminator counts as accepted, like a digit.
  EXPECT_EQ(ChrIsInt('\0'), 1);
  EXPECT_EQ(ChrIsInt('7'), 1);
  EXPECT_EQ(ChrIsInt('.'), 0);
  EXPECT_EQ(ChrIsInt('a'), 0);
}

TEST(HexHelpers, HexVerify) {
  EXPECT_EQ(hexVerify("0A1", 4), 1);
  EXPECT_EQ(hexVerify("0G", 2), 2);
  EXPECT_EQ(hexVerify("0a", 2), 0);
  EXPECT_EQ(hexVerify("", 0), 0);
}

TEST(HexHelpers, Conversions) {
  // Two hex characters of either case are joined, the first as the high nibble: 'f','0' gives
  // 0xF0.
  EXPECT_EQ(dec2hex('A', 'b'), 0xAB);
  EXPECT_EQ(dec2hex('a', 'B'), 0xAB);
  EXPECT_EQ(dec2hex('f', '0'), 0xF0);
  EXPECT_EQ(dec2hex('0', '9'), 0x09);

  EXPECT_EQ(hex2dec("1F"), 0x1F);
  EXPECT_EQ(hex2dec("fffff"), 0xFFFFF);
  // Only the first five digits are read, so "123456" gives 0x12345 and an empty text gives 0.
  EXPECT_EQ(hex2dec("123456"), 0x12345);  // five digits at most
  EXPECT_EQ(hex2dec(""), 0);

  const unsigned char le[] = {0x78, 0x56, 0x34, 0x12};
  const unsigned char minusOne[] = {0xFF, 0xFF, 0xFF, 0xFF};
  // Four bytes are read low byte first into a signed int: 78 56 34 12 gives 0x12345678, and four
  // 0xFF give -1.
  EXPECT_EQ(byte2int(le), 0x12345678);
  EXPECT_EQ(byte2int(minusOne), -1);
}

TEST(HexHelpers, Bin2Int) {
  struct Case {
    std::string bits;
    int value;
  };
  const std::vector<Case> cases = {
      {"00001011", 11}, {"1" + std::string(31, '0'), INT_MIN}, {"", 0}, {"1x1", 5},
      {std::string(32, '1'), -1}, {"0111" + std::string(28, '1'), INT_MAX},
  };
  for (const auto &c : cases) EXPECT_EQ(bin2int(c.bits.c_str()), c.value) << c.bits;
}

TEST(Tokeniser, KeepsEmptyFields) {
  struct Case {
    std::string text;
    const char *delims;
    std::vector<std::string> fields;
  };
  // Unlike strtok, empty fields between two delimiters and after a trailing delimiter are
  // returned. "a#b#" gives three fields, and an empty text gives one empty field.
  const std::vector<Case> cases = {
      {"12#Rai 1##", "#", {"12", "Rai 1", "", ""}},
      {"a#b#", "#", {"a", "b", ""}},
      {"#a", "#", {"", "a"}},
      {"", "#", {""}},
      {"k=v;w", "=;", {"k", "v", "w"}},
  };
  for (const auto &c : cases) {
    std::vector<char> buf(c.text.begin(), c.text.end());
    buf.push_back('\0');
    std::vector<std::string> got;
    for (char *f = MyStrtok(buf.data(), c.delims); f != nullptr; f = MyStrtok(nullptr, c.delims))
      got.push_back(f);
    EXPECT_EQ(got, c.fields) << c.text;
    // Once the fields are used up, further calls keep returning nullptr.
    EXPECT_EQ(MyStrtok(nullptr, c.delims), nullptr) << c.text;
  }
}

TEST(Tokeniser, ANewTextAbandonsThePreviousOne) {
  char first[] = "a#b#c";
  char second[] = "x#y";
  EXPECT_STREQ(MyStrtok(first, "#"), "a");
  // A new text restarts the tokeniser on that text, and the fields left in the first text are
  // never returned.
  EXPECT_STREQ(MyStrtok(second, "#"), "x");
  EXPECT_STREQ(MyStrtok(nullptr, "#"), "y");
  EXPECT_EQ(MyStrtok(nullptr, "#"), nullptr);
}

TEST(Dvb, IsValidOnidTsid) {
  struct Case {
    int onid, tsid, orbPos, valid;
  };
  // onid 0 and 0x1111 are rejected; 0x0001 is accepted only at 192; 0x0002 only from 277 to 287;
  // 0x00B1 with tsid 0x00B1 but not 0x00B0; 0xFEFF is accepted and 0xFF00 and 0xFFFF are not.
  const Case cases[] = {
      {0x0000, 1, 130, 0},   {0x1111, 1, 130, 0},   {0x0001, 1, 192, 1},   {0x0001, 1, 130, 0},
      {0x0002, 1, 277, 1},   {0x0002, 1, 287, 1},   {0x0002, 1, 276, 0},   {0x0002, 1, 288, 0},
      {0x00B1, 0x00B0, 130, 0}, {0x00B1, 0x00B1, 130, 1}, {0x0085, 1, 130, 1}, {0xFEFF, 1, 130, 1},
      {0xFF00, 1, 130, 0},   {0xFFFF, 1, 130, 0},
  };
  for (const auto &c : cases)
    EXPECT_EQ(isValidONIDTSID(c.onid, c.tsid, c.orbPos), c.valid) << std::hex << c.onid << " " << c.tsid << std::dec << " " << c.orbPos;
}

TEST(Dvb, BuildNamespace) {
  struct Case {
    const char *nid, *tid;
    int orbPos, freq, pol, ns;
  };
  // Ids accepted for the position give orbPos << 16 alone, for example 192 << 16 = 0xC00000. Other
  // ids also add the frequency in the low bits.
  const Case cases[] = {
      {"0001", "044D", 192, 11362, POL_H, 0xC00000},
      {"0001", "1234", 192, 12500, POL_V, 0xC00000},
      {"0002", "07E4", 277, 10847, POL_V, 277 << 16},
      {"0002", "07E4", 287, 10847, POL_V, 287 << 16},
      {"0002", "07E4", 276, 10847, POL_H, 276 << 16 | 10847},
      {"0002", "07E4", 288, 10847, POL_V, 288 << 16 | 0x8000 | 10847},
      // Rejected ids: vertical and right set bit 15, horizontal and left leave it clear.
      {"FF00", "0001", 130, 11747, POL_V, 130 << 16 | 0x8000 | 11747},
      {"0000", "0000", 130, 11747, POL_H, 130 << 16 | 11747},
      {"0000", "0000", 130, 11747, POL_R, 130 << 16 | 0x8000 | 11747},
      {"0000", "0000", 130, 11747, POL_L, 130 << 16 | 11747},
      {"0000", "0000", 130, 11747, 9, 130 << 16 | 11747},
      {"", "", 130, 11747, POL_V, 130 << 16 | 0x8000 | 11747},
      {"013E", "0001", 130, 11747, POL_V, 130 << 16},
  };
  for (const auto &c : cases)
    EXPECT_EQ(buildNamespace(c.nid, c.tid, c.orbPos, c.freq, c.pol), c.ns)
        << c.nid << " " << c.orbPos << " " << c.pol;
}

TEST(Checksum, SumModulo256) {
  const unsigned char bytes[] = {0xFF, 0x02};
  // 0xFF + 0x02 = 0x101, of which only the low byte 0x01 is kept. A zero or negative count gives
  // 0.
  EXPECT_EQ(checksum8(bytes, 2), 0x01);
  EXPECT_EQ(checksum8(bytes, 0), 0);
  EXPECT_EQ(checksum8(bytes, -3), 0);
}

TEST(Scrambler, BlockLayoutAndInitializerText) {
  unsigned char block[16];
  // Key 0x81 rotates to 0x03, then 0x06.
  EXPECT_EQ(Crypt("aaa", "81", block), 0);
  // The block starts with the length 3 as two bytes, low byte first, then each plain byte XORed
  // with the key as it stands at that byte.
  const unsigned char expected[] = {3, 0, 0x61 ^ 0x81, 0x61 ^ 0x03, 0x61 ^ 0x06};
  EXPECT_EQ(memcmp(block, expected, sizeof expected), 0);
  // Room for "{", five entries "0xHH" of four characters, four commas, "};" and the NUL: 1 + 20 +
  // 4 + 2 + 1 = 28.
  char text[5 * 5 + 3];
  EXPECT_EQ(TextToEncryptedText(block, text), 0);
  EXPECT_STREQ(text, "{0x03,0x00,0xE0,0x62,0x67};");
}

TEST(Scrambler, DecryptUndoesCrypt) {
  const std::string texts[] = {"", "x", "db.example.test", std::string(300, 'q') + "\xE9\x80"};
  for (const char *key : {"00", "5A", "ff", "1C7"}) {
    for (const auto &plain : texts) {
      // The block holds the two length bytes plus the text. back has one byte more for the NUL and
      // is filled with 'Z', so a missing terminator shows.
      std::vector<unsigned char> block(plain.size() + 2);
      std::vector<char> back(plain.size() + 1, 'Z');
      Crypt(plain.c_str(), key, block.data());
      // The header is the plain length, low byte first, and is checked for texts up to 302 bytes,
      // so the high byte is used too.
      EXPECT_EQ(block[0] | block[1] << 8, static_cast<int>(plain.size()));
      EXPECT_EQ(std::string(Decrypt(block.data(), key, back.data())), plain) << key;
    }
  }
}

TEST(Scrambler, AnotherKeyGivesAnotherText) {
  unsigned char block[8];
  char back[8];
  Crypt("secret", "5A", block);
  // A key one bit away from the one used must not give back the plain text.
  EXPECT_STRNE(Decrypt(block, "5B", back), "secret");
}

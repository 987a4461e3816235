/*
 * Holds the factory system-data block of each ALi model as a table of rows and turns one table
 * into bytes. defaultSysBlock first checks the FTP login when the block has login fields. It then
 * walks the rows in order, appending each row's bytes to a ByteImage, and hands the finished bytes
 * to a SysBlock together with the name-slot offset and width. The rows must follow each other
 * without gaps, because only REPEAT consults a row's at. NAME_SLOTS rows are left zero here, and
 * the caller writes the favourite names at slotOffset.
 */
#include "writers/ali/aliDefaultBlocks.h"

#include <cstdlib>

#include "core/formatText.h"
#include "core/lang.h"
#include "core/settings.h"
#include "writers/ali/aliFavourites.h"

namespace {

using K = SysRowKind;

// Factory-style placeholders for the network fields, whose real values are the receiver makers'.
constexpr const char *RECEIVER_IP = "C0 A8 01 64";  // 192.168.1.100
constexpr const char *GATEWAY_IP = "C0 A8 01 01";   // 192.168.1.1
// The gateway as text, for TEXT rows; GATEWAY_IP holds the same gateway as hex bytes for HEX rows.
constexpr const char *GATEWAY_TEXT = "192.168.1.1";
constexpr const char *VENDOR_HOST = "update.example.com";
constexpr const char *PUBLIC_HOST = "www.example.com";
constexpr const char *MAKER_FTP = "ftp.example.com/upgrade";
constexpr const char *GM776_WEB = "http://192.168.1.1/httproot/3329d";
constexpr const char *GM776_FTP = "ftp://192.168.1.1";
constexpr const char *NETMASK = "FF FF FF 00";
constexpr const char *STORAGE = "/mnt/uda1";

// Every table below starts with START at offset 0 and ends with CLOSE as its last four bytes.
constexpr const char *START = "78 56 34 12";
constexpr const char *CLOSE = "21 43 65 87";

// The ALI, DTT8 and GM776 blocks share this login; the FERGUS120 login alone demands a five-letter
// password.
const FtpLoginKeys VENDOR_LOGIN{"ALI_FTP_USER", "ALI_FTP_PASSWORD", false};
const FtpLoginKeys FERGUS120_LOGIN{"FERGUSON120_FTP_USER", "FERGUSON120_FTP_PASSWORD", true};
// Matches the 16-byte FTP_USER and FTP_PASSWORD rows of every table that has them. loginFits
// accepts fewer than 16 characters, so at least one 00 ends the field.
constexpr size_t LOGIN_FIELD = 16;

// Ends at 2268 bytes. The REPEAT row holds its 28-byte content 8 times, since 8 × 28 = 224, and
// the 576-byte name slots give 18 bytes a slot.
constexpr SysRow ALI_ROWS[] = {
    {0, 4, K::HEX, START},
    {4, 8, K::HEX, "2D 01 00 28 E1 00 02 20"},
    {12, 32, K::ZERO},
    {44, 38, K::HEX, "04 04 04 04 04 00 00 00 0B 22 01 26 00 00 00 00 01 01 32 32 32 05 32 01 00 05 50 00 FF 00 01 "
                     "19 00 00 00 00 01 01"},
    {82, 224, K::REPEAT, "00 00 00 00 D8 07 01 01 00 00 00 00 00 00 FF FF FF FF 00 00 00 00 00 00 00 00 00 00"},
    {306, 6, K::ZERO},
    {312, 4, K::HEX, "D8 07 01 01"},
    {316, 10, K::ZERO},
    {326, 576, K::NAME_SLOTS},
    {902, 4, K::HEX, "00 01 00 00"},
    {906, 12, K::FF},
    {918, 19, K::ZERO},
    {937, 13, K::HEX, "01 01 01 06 00 FF FF FF FF 81 03 EF 00"},
    {950, 20, K::FF},
    {970, 4, K::HEX, "00 00 EF 00"},
    {974, 360, K::FF},
    {1334, 452, K::ZERO},
    {1786, 15, K::HEX, "01 00 00 00 00 00 01 00 00 00 01 00 01 02 01"},
    {1801, 32, K::ZERO},
    {1833, 11, K::HEX, "01 00 00 01 00 00 00 01 00 00 00"},
    {1844, 4, K::HEX, RECEIVER_IP},
    {1848, 4, K::HEX, NETMASK},
    {1852, 4, K::HEX, GATEWAY_IP},
    {1856, 4, K::HEX, GATEWAY_IP},
    {1860, 4, K::HEX, GATEWAY_IP},
    {1864, 4, K::HEX, "08 01 00 00"},
    {1868, 4, K::HEX, GATEWAY_IP},
    {1872, 32, K::TEXT, VENDOR_HOST},
    {1904, 16, K::FTP_USER},
    {1920, 16, K::FTP_PASSWORD},
    {1936, 65, K::ZERO},
    {2001, 30, K::HEX, "80 0F 11 88 88 BA 04 04 05 78 05 8C 05 EC 05 60 06 90 06 D4 06 48 07 BC 07 F8 07 30 08 10"},
    {2031, 193, K::ZERO},
    {2224, 40, K::TEXT, GATEWAY_TEXT},
    {2264, 4, K::HEX, CLOSE},
};

// Ends at 1856 bytes and has no FTP rows, so its block carries a null login. The row at 4 has a
// second string that replaces it when the block is written for the sector.
constexpr SysRow DTT_ROWS[] = {
    {0, 4, K::HEX, START},
    {4, 6, K::HEX, "25 01 00 64 E2 72", "25 01 00 64 E2 52"},
    {10, 34, K::ZERO},
    {44, 40, K::HEX, "04 04 01 04 04 04 00 00 0B 22 01 26 00 00 00 00 01 00 32 32 32 11 32 01 00 01 05 02 06 00 01 "
                     "19 01 01 00 00 01 01 00 00"},
    {84, 288, K::REPEAT, "00 00 05 D9 07 01 01 00 00 00 00 00 00 00 00 00 00 FF FF FF FF 00 00 00 00 00 00 00 00 00 "
                         "00 00 00 00 00 00"},
    {372, 12, K::HEX, "2D D9 00 00 DB 07 02 05 06 0C 26 17"},
    {384, 6, K::ZERO},
    {390, 576, K::NAME_SLOTS},
    {966, 2, K::HEX, "00 01"},
    {968, 16, K::FF},
    {984, 4, K::HEX, "01 00 FF FF"},
    {988, 384, K::ZERO},
    {1372, 4, K::FF},
    {1376, 68, K::ZERO},
    {1444, 15, K::HEX, "01 00 00 00 00 10 00 00 00 00 50 00 4C 00 4E"},
    {1459, 127, K::ZERO},
    {1586, 1, K::HEX, "38"},
    {1587, 95, K::ZERO},
    {1682, 1, K::HEX, "22"},
    {1683, 27, K::ZERO},
    {1710, 19, K::HEX, "09 00 00 02 00 04 00 00 00 00 01 CC 20 00 03 88 80 00 07"},
    {1729, 7, K::ZERO},
    {1736, 4, K::HEX, "01 00 00 00"},
    {1740, 4, K::HEX, RECEIVER_IP},
    {1744, 4, K::HEX, NETMASK},
    {1748, 4, K::HEX, GATEWAY_IP},
    {1752, 4, K::HEX, GATEWAY_IP},
    {1756, 82, K::ZERO},
    {1838, 2, K::HEX, "23 80"},
    {1840, 6, K::ZERO},
    {1846, 6, K::HEX, "57 80 03 00 5A A5"},
    {1852, 4, K::HEX, CLOSE},
};

// Ends at 3056 bytes. Its 1056-byte name slots give 33 bytes a slot, and the row at 2130 has a
// sector variant.
constexpr SysRow DTT8_ROWS[] = {
    {0, 4, K::HEX, START},
    {4, 9, K::HEX, "25 01 00 64 E2 52 10 A8 02"},
    {13, 31, K::ZERO},
    {44, 38, K::HEX, "04 04 00 04 04 04 00 00 0F 22 01 26 00 00 00 00 01 00 32 32 32 11 32 01 00 05 05 00 FF 01 01 "
                     "19 00 01 00 00 01 01"},
    {82, 224, K::REPEAT, "00 00 00 05 DB 07 01 01 00 00 00 00 00 00 FF FF FF FF 00 00 00 00 00 00 00 00 00 00"},
    {306, 2, K::ZERO},
    {308, 12, K::HEX, "5A DA 00 00 DB 07 0C 03 06 0F 1B 01"},
    {320, 6, K::ZERO},
    {326, 1056, K::NAME_SLOTS},
    {1382, 2, K::HEX, "00 01"},
    {1384, 16, K::FF},
    {1400, 37, K::ZERO},
    {1437, 8, K::HEX, "01 01 01 00 00 01 00 01"},
    {1445, 303, K::ZERO},
    {1748, 4, K::HEX, "01 00 01 01"},
    {1752, 16, K::TEXT, STORAGE},
    {1768, 22, K::TEXT, STORAGE},
    {1790, 6, K::HEX, "01 04 FF FF FF FF"},
    {1796, 68, K::ZERO},
    {1864, 6, K::HEX, "01 00 00 00 00 10"},
    {1870, 260, K::ZERO},
    {2130, 30, K::HEX,
     "02 00 01 02 00 0C 03 00 00 00 11 60 20 00 00 00 00 00 05 00 00 00 01 00 00 00 01 00 00 00",
     "02 00 01 02 00 0C 03 00 00 00 01 38 20 00 00 00 00 00 05 00 00 00 01 00 00 00 01 00 00 00"},
    {2160, 4, K::HEX, RECEIVER_IP},
    {2164, 4, K::HEX, NETMASK},
    {2168, 4, K::HEX, GATEWAY_IP},
    {2172, 4, K::HEX, GATEWAY_IP},
    {2176, 12, K::HEX, "00 00 00 00 08 00 00 00 00 00 00 00"},
    {2188, 32, K::TEXT, PUBLIC_HOST},
    {2220, 16, K::FTP_USER},
    {2236, 16, K::FTP_PASSWORD},
    {2252, 792, K::ZERO},
    {3044, 8, K::HEX, "01 44 43 53 00 00 00 00"},
    {3052, 4, K::HEX, CLOSE},
};

// Ends at 3684 bytes. The REPEAT row holds 32 copies of its 28 bytes (896 / 28), and the 1152-byte
// name slots give 36 bytes a slot.
constexpr SysRow FERGUS120_ROWS[] = {
    {0, 4, K::HEX, START},
    {4, 10, K::HEX, "25 01 00 28 E0 08 02 60 00 02"},
    {14, 30, K::ZERO},
    {44, 42, K::HEX, "03 03 03 03 03 00 00 00 09 21 01 26 00 00 00 00 01 01 00 32 32 32 05 32 01 00 00 00 00 01 50 "
                     "02 FF 01 01 19 00 00 00 00 01 01"},
    {86, 896, K::REPEAT, "00 00 00 00 DA 07 0B 01 00 00 00 00 00 00 FF FF FF FF 00 00 00 00 00 00 00 00 00 00"},
    {982, 6, K::ZERO},
    {988, 4, K::HEX, "DA 07 0B 01"},
    {992, 10, K::ZERO},
    {1002, 1152, K::NAME_SLOTS},
    {2154, 4, K::ZERO},
    {2158, 12, K::FF},
    {2170, 19, K::ZERO},
    {2189, 13, K::HEX, "01 01 01 46 00 FF FF FF FF 00 00 00 00"},
    {2202, 16, K::FF},
    {2218, 4, K::ZERO},
    {2222, 236, K::FF},
    {2458, 4, K::HEX, "00 00 FF FF"},
    {2462, 6, K::ZERO},
    {2468, 54, K::HEX, "FF FF 00 00 01 00 00 00 FF FF 00 00 FF FF 00 00 FF FF 00 00 FF FF 00 00 FF FF 00 00 FF FF 00 "
                       "00 FF FF 00 00 FF FF 50 00 FF FF 00 00 FF FF 00 00 FF FF 00 00 01 00"},
    {2522, 64, K::FF},
    {2586, 452, K::ZERO},
    {3038, 15, K::HEX, "01 01 00 00 00 00 01 00 00 00 01 03 01 01 01"},
    {3053, 16, K::TEXT, STORAGE},
    {3069, 16, K::TEXT, STORAGE},
    {3085, 11, K::HEX, "01 00 00 01 00 00 00 01 00 00 00"},
    {3096, 4, K::HEX, RECEIVER_IP},
    {3100, 4, K::HEX, NETMASK},
    {3104, 4, K::HEX, GATEWAY_IP},
    {3108, 4, K::HEX, GATEWAY_IP},
    {3112, 8, K::HEX, "00 00 00 00 05 11 00 00"},
    {3120, 4, K::HEX, GATEWAY_IP},
    {3124, 32, K::TEXT, MAKER_FTP},
    {3156, 16, K::FTP_USER},
    {3172, 16, K::FTP_PASSWORD},
    {3188, 65, K::ZERO},
    {3253, 39, K::HEX, "80 0F 91 AD D6 BA 04 04 05 78 05 8C 05 EC 05 60 06 90 06 D4 06 48 07 BC 07 F8 07 30 08 10 00 "
                       "00 00 08 00 00 54 00 01"},
    {3292, 12, K::ZERO},
    {3304, 9, K::HEX, "01 00 78 00 C6 01 00 00 01"},
    {3313, 179, K::ZERO},
    {3492, 50, K::TEXT, GATEWAY_TEXT},
    {3542, 2, K::HEX, "0B 00"},
    // 11 entries: 01, k, 00 00, v (two bytes), 50 00 05 00 00 00
    {3544, 132, K::HEX, "01 4D 00 00 04 F4 50 00 05 00 00 00 01 4D 00 00 03 F4 50 00 05 00 00 00 "
                        "01 4D 00 00 0B F0 50 00 05 00 00 00 01 4D 00 00 0A F0 50 00 05 00 00 00 "
                        "01 4C 00 00 0E 04 50 00 05 00 00 00 01 4B 00 00 0E 04 50 00 05 00 00 00 "
                        "01 4E 00 00 0E 04 50 00 05 00 00 00 01 4F 00 00 01 0C 50 00 05 00 00 00 "
                        "01 50 00 00 02 18 50 00 05 00 00 00 01 00 00 00 01 80 50 00 05 00 00 00 "
                        "01 05 00 00 01 58 50 00 05 00 00 00"},
    {3676, 4, K::ZERO},
    {3680, 4, K::HEX, CLOSE},
};

// Ends at 2488 bytes. The 20-byte REPEAT content fills 160 bytes in 8 copies, and the 576-byte
// name slots give 18 bytes a slot.
constexpr SysRow GM776_ROWS[] = {
    {0, 4, K::HEX, START},
    {4, 14, K::HEX, "00 00 10 02 00 00 00 00 1E 14 00 00 1E 14"},
    {18, 22, K::ZERO},
    {40, 11, K::HEX, "A0 0F 00 00 D0 07 00 00 FD 04 01"},
    {51, 25, K::ZERO},
    {76, 5, K::HEX, "2D 01 00 08 E2"},
    {81, 35, K::ZERO},
    {116, 28, K::HEX, "03 03 00 03 03 03 11 12 01 26 00 05 05 00 FF FF 00 01 19 00 01 00 00 00 01 01 00 00"},
    {144, 160, K::REPEAT, "00 05 D8 07 01 01 00 00 00 00 00 00 FF FF FF FF 00 00 00 00"},
    {304, 12, K::HEX, "17 DA 00 00 DB 07 09 1B 02 17 0A 2D"},
    {316, 6, K::ZERO},
    {322, 576, K::NAME_SLOTS},
    {898, 132, K::FF},
    {1030, 32, K::HEX, "0A 00 FF FF 04 00 FF FF 22 00 FF FF 06 00 FF FF 13 00 FF FF 1A 00 FF FF 00 00 FF FF 0F 00 "
                       "FF FF"},
    {1062, 612, K::ZERO},
    {1674, 12, K::HEX, "01 00 01 00 00 00 01 00 01 01 01 00"},
    {1686, 16, K::TEXT, STORAGE},
    {1702, 282, K::TEXT, STORAGE},
    {1984, 16, K::FF},
    {2000, 11, K::HEX, "00 00 00 00 01 00 00 00 00 00 00"},
    {2011, 4, K::HEX, RECEIVER_IP},
    {2015, 4, K::HEX, NETMASK},
    {2019, 4, K::HEX, GATEWAY_IP},
    {2023, 4, K::HEX, GATEWAY_IP},
    {2027, 9, K::HEX, "00 00 00 00 00 08 00 00 00"},
    {2036, 4, K::HEX, GATEWAY_IP},
    {2040, 32, K::TEXT, VENDOR_HOST},
    {2072, 16, K::FTP_USER},
    {2088, 16, K::FTP_PASSWORD},
    {2104, 4, K::ZERO},
    {2108, 48, K::TEXT, GM776_WEB},
    {2156, 20, K::TEXT, "Client Server"},
    {2176, 255, K::TEXT, GM776_FTP},
    {2431, 2, K::HEX, "41 41"},
    {2433, 18, K::ZERO},
    {2451, 2, K::HEX, "41 41"},
    {2453, 11, K::ZERO},
    {2464, 3, K::HEX, "01 00 06"},
    {2467, 8, K::ZERO},
    {2475, 9, K::HEX, "05 00 00 00 00 01 00 00 00"},
    {2484, 4, K::HEX, CLOSE},
};

// Appends one byte for each pair of hex digits and skips spaces, so "2D 01" gives 0x2D then 0x01.
// Every token must be exactly two digits, because the pointer advances by two.
void putHex(ByteImage &out, const char *hex) {
  for (const char *p = hex; *p;) {
    if (*p == ' ') {
      p++;
      continue;
    }
    // strtoul needs a terminated string, so the pair is copied into a three-byte buffer ending in
    // 0.
    const char pair[3] = {p[0], p[1], 0};
    out.put(U8, uint8_t(strtoul(pair, nullptr, 16)));
    p += 2;
  }
}

// True only when every byte lies in 0x20 to 0x7E. An empty string passes, but loginSet has already
// refused empty values.
bool printable(const std::string &s) {
  for (unsigned char c : s)
    if (c < 0x20 || c > 0x7E) return false;
  return true;
}

// Exactly five characters, each from 'a' to 'z'; "abcde" passes, while "abcd" and "Abcde" fail.
bool fiveLowerLetters(const std::string &s) {
  if (s.size() != 5) return false;
  for (char c : s)
    if (c < 'a' || c > 'z') return false;
  return true;
}

// A Settings.ini made before the keys came lacks them: say which one and where it goes.
bool loginSet(const FtpLoginKeys &keys, const AliFtpLogin &login, const LangStruct &lang, std::string &refusal) {
  // The user is checked first, so only one missing key is named. refusal must arrive empty,
  // because the result is simply whether it is still empty.
  if (login.user.empty()) refusal = formatText(lang.aliUserMissing, keys.userKey);
  else if (login.password.empty()) refusal = formatText(lang.aliPasswordMissing, keys.passwordKey);
  return refusal.empty();
}

// Sets refusal and returns false on the first rule broken: a missing value, a user that does not
// fit, then a password that breaks its rule.
bool loginFits(const FtpLoginKeys &keys, const AliFtpLogin &login, const LangStruct &lang, std::string &refusal) {
  if (!loginSet(keys, login, lang, refusal)) return false;
  // Under LOGIN_FIELD so one 00 always ends the field; a 15-character user fits, a 16-character
  // one is refused.
  const auto fits = [](const std::string &s) { return s.size() < LOGIN_FIELD && printable(s); };
  if (!fits(login.user)) {
    refusal = formatText(lang.aliUserForm, keys.userKey);
    return false;
  }
  // With fiveLetterPassword the five-lower-case-letters rule replaces the length-and-printable
  // rule, and the refusal text changes with it.
  if (keys.fiveLetterPassword ? !fiveLowerLetters(login.password) : !fits(login.password)) {
    refusal = formatText(keys.fiveLetterPassword ? lang.aliPasswordLetters : lang.aliPasswordForm, keys.passwordKey);
    return false;
  }
  return true;
}

}  // namespace

// The login pointers point at the file-scope key sets above, which live for the whole program.
const DefaultSysBlock ALI_DEFAULT_BLOCK{ALI_ROWS, &VENDOR_LOGIN};
const DefaultSysBlock DTT_DEFAULT_BLOCK{DTT_ROWS, nullptr};
const DefaultSysBlock DTT8_DEFAULT_BLOCK{DTT8_ROWS, &VENDOR_LOGIN};
const DefaultSysBlock FERGUS120_DEFAULT_BLOCK{FERGUS120_ROWS, &FERGUS120_LOGIN};
const DefaultSysBlock GM776_DEFAULT_BLOCK{GM776_ROWS, &VENDOR_LOGIN};

// Finds the first NAME_SLOTS row. Each table here has one, so the fallback to the first row never
// applies to these five blocks.
const SysRow &DefaultSysBlock::nameSlots() const {
  for (const SysRow &row : rows)
    if (row.kind == K::NAME_SLOTS) return row;
  return rows.front();
}

// The name-slot row's size split over the 32 groups, for example 576 / 32 = 18 or 1152 / 32 = 36.
int DefaultSysBlock::slotWidth() const { return nameSlots().size / FAV_GROUPS; }

// A block without login fields gets an empty login, which defaultSysBlock never checks or writes
// for such a block.
AliFtpLogin readAliFtpLogin(const DefaultSysBlock &block) {
  if (!block.login) return {};
  return {setting(block.login->userKey), setting(block.login->passwordKey)};
}

bool defaultSysBlock(const DefaultSysBlock &block, bool forSector, const AliFtpLogin &login, SysBlock &out,
                     const LangStruct &lang, std::string &refusal) {
  // The login is refused before any byte is built, so a refused call leaves out unchanged.
  if (block.login && !loginFits(*block.login, login, lang, refusal)) return false;
  ByteImage b;
  for (const SysRow &row : block.rows) {
    switch (row.kind) {
    // The inSector string is used only when writing for the sector and only when the row has one;
    // otherwise content is written for both targets.
    case K::HEX: putHex(b, forSector && row.inSector ? row.inSector : row.content); break;
    case K::REPEAT:
      while (b.pos() < size_t(row.at + row.size)) putHex(b, row.content);
      break;
    case K::ZERO: b.fill(row.size, 0x00); break;
    case K::FF: b.fill(row.size, 0xFF); break;
    // The slots are zero-filled here; their offset and width go out with the block so the names
    // can be written over them.
    case K::NAME_SLOTS: b.fill(row.size, 0x00); break;
    case K::TEXT: b.text(row.size, row.content, TEXT_ZERO_ENDED); break;
    // The FTP fields are filled with the given login, not with anything from the tables.
    case K::FTP_USER: b.text(row.size, login.user, TEXT_ZERO_ENDED); break;
    case K::FTP_PASSWORD: b.text(row.size, login.password, TEXT_ZERO_ENDED); break;
    }
  }
  std::span<const uint8_t> bytes;
  // If the image cannot be finished, the block is refused with the language's error text and out
  // stays untouched.
  if (!b.finish(bytes)) {
    refusal = lang.aliSysBlockErr;
    return false;
  }
  // out is filled only on success, which marks the block as found together with its name-slot
  // offset and width.
  out.found = true;
  out.bytes.assign(bytes.begin(), bytes.end());
  out.slotOffset = block.slotOffset();
  out.slotWidth = block.slotWidth();
  return true;
}

// What the two configuration readers share: the line reader, the value readers and the
// "#"-separated record lines.
#pragma once
#include <cstddef>
#include <cstdio>
#include <span>

#include "core/copyText.h"
#include "core/tables.h"

// A line is taken in pieces of at most this many characters, its line feed counted; the rest of
// a longer line comes as a piece of its own.
constexpr int CFG_PIECE_CHARS = 199;

struct CfgLine {
  char text[CFG_PIECE_CHARS + 1];  // the piece without its line end
  int length;                      // characters of the piece, the line feed counted
};

// Reads lines ended by LF or CR LF (a CR right before the LF belongs to the line end). A NUL byte
// is no character of a text and is dropped.
class CfgLineReader {
 public:
  explicit CfgLineReader(FILE *f) : f_(f) {}
  bool next(CfgLine &line);  // false at the end of the file

 private:
  FILE *f_;
};

bool startsWith(const char *s, const char *prefix);
void removeBlanks(char *s);
// Inside a block: comment lines and lines too short to hold a field.
bool isSkippedBlockLine(const CfgLine &line);

// A decimal number from at most MAXCHARS characters of S (-1: all of S); the first non-digit
// ends it, no digit gives 0, a value past the int range stops at its end.
int leadingNumber(const char *s, int maxChars);

// One field of a record line: a number or a text of a fixed-size field.
struct RecordField {
  bool isText;
  size_t offset;  // of the member in its record
  size_t size;    // of a text member
};
using RecordLayout = std::span<const RecordField>;

#define NUM_FIELD(T, m) RecordField{false, offsetof(T, m), 0}
#define TEXT_FIELD(T, m) RecordField{true, offsetof(T, m), sizeof(T::m)}

// Sets the record's fields from a line "f1#f2#...#": fields are the texts between the "#" signs,
// empty ones included; a number field may have leading blanks and a sign; a field missing at the
// end of the line reads as 0 or as the empty text.
void readRecordLine(const char *line, RecordLayout layout, void *record);

// The record lines of both files, in the order the fields stand in a line.
inline constexpr RecordField DTT_LINE[] = {NUM_FIELD(T_dttItem, satId),
                                           TEXT_FIELD(T_dttItem, satName),
                                           NUM_FIELD(T_dttItem, selected)};
inline constexpr RecordField CAT_LINE[] = {NUM_FIELD(T_catItem, catId),
                                           TEXT_FIELD(T_catItem, catName)};
inline constexpr RecordField FAV_LINE[] = {NUM_FIELD(T_favItem, favId),
                                           TEXT_FIELD(T_favItem, favName)};
inline constexpr RecordField BOU_LINE[] = {NUM_FIELD(T_bouItem, bouId),
                                           TEXT_FIELD(T_bouItem, bouName),
                                           NUM_FIELD(T_bouItem, natId),
                                           TEXT_FIELD(T_bouItem, natName)};
inline constexpr RecordField NAT_LINE[] = {NUM_FIELD(T_natItem, natId),
                                           TEXT_FIELD(T_natItem, natName)};

// Adds a record line to a table of base BASE (first index in use) and CAPACITY records; a line
// past the capacity is skipped, and the result is false.
template <class Table>
bool addRecordLine(Table &t, int base, int capacity, RecordLayout layout, const char *line) {
  if (t.count < 0 || t.count >= capacity) return false;
  auto &rec = t.item[base + t.count];
  readRecordLine(line, layout, &rec);
  t.count++;
  return true;
}

// The text of a configuration file being built, in a buffer of fixed capacity; lines end with
// CR LF. A text that would pass the capacity is cut there.
struct CfgText {
  char *buf;
  size_t cap;
  size_t len = 0;
  void line(const char *fmt, ...) __attribute__((format(printf, 2, 3)));
};

// What a text written into a line of the configuration files may not hold: a line end would end
// its line early and make the rest a line of its own (a tag such as "[/SAT]", a key, a record);
// in a record line a '#' would end its field as well. Each such byte is written as a blank.
constexpr bool breaksCfgLine(char c) { return c == '\r' || c == '\n'; }
constexpr bool breaksRecordField(char c) { return c == '#' || breaksCfgLine(c); }
// Blanks out, up to its first zero byte, every byte of TEXT that BREAKS holds for.
void blankOut(std::span<char> text, bool (*breaks)(char));

// Appends the line "f1#f2#...#" of the record.
void writeRecordLine(CfgText &out, RecordLayout layout, const void *record);

// Reads the lines of a block up to its end tag or the end of the file; every record line goes to
// ONLINE.
template <class OnLine>
void readBlock(CfgLineReader &in, CfgLine &line, const char *endTag, OnLine onLine) {
  while (in.next(line)) {
    if (isSkippedBlockLine(line)) continue;
    if (startsWith(line.text, endTag)) return;
    onLine(line.text);
  }
}

/*
 * Reads and writes single key lines of the configuration file. A CfgKey gives the key's name, how
 * its value is taken, and where its field sits as a byte offset in the record. keyValue finds the
 * value after "KEY=", takeValue stores it in the record, and writeKey formats the field back so
 * that a saved line reads back to the same value.
 */
#include "core/cfgFileKeys.h"

#include <cstring>
#include <string>

namespace {

// Fields are reached by byte offset, so the same functions serve both the configuration record and
// a satellite record.
int &intAt(void *record, size_t offset) {
  return *reinterpret_cast<int *>(static_cast<char *>(record) + offset);
}

int intAt(const void *record, size_t offset) {
  return *reinterpret_cast<const int *>(static_cast<const char *>(record) + offset);
}

}  // namespace

const char *keyValue(const CfgKey &key, const char *line) {
  size_t n = std::strlen(key.name);
  // The '=' check keeps a key from matching a longer key it begins: for the line "LONGWE=1", the
  // key LONG matches four characters but then finds 'W', so only LONGWE takes the line.
  return std::strncmp(line, key.name, n) == 0 && line[n] == '=' ? line + n + 1 : nullptr;
}

bool takeValue(const CfgKey &key, void *record, const char *value) {
  if (key.whole && std::strlen(value) > static_cast<size_t>(key.chars)) {
    static_cast<char *>(record)[key.offset] = '\0';
    return false;
  }
  switch (key.take) {
    case CfgTake::DIGITS:
      intAt(record, key.offset) = leadingNumber(value, key.chars);
      break;
    case CfgTake::ALL_DIGITS:
      intAt(record, key.offset) = leadingNumber(value, -1);
      break;
    case CfgTake::DEG_DEC: {
      // The tenths stand after the whole degrees and the point.
      intAt(record, key.offset) = leadingNumber(value, key.chars);
      // With two degree digits the tenths digit stands at index 3: "45.7" gives 45 and 7, while
      // "45" is too short and gives 0 tenths.
      size_t tenthsAt = static_cast<size_t>(key.chars) + 1;
      intAt(record, key.tenths) = strnlen(value, tenthsAt + 1) > tenthsAt
                                      ? leadingNumber(value + tenthsAt, 1)
                                      : 0;
      break;
    }
    case CfgTake::TEXT:
    case CfgTake::LOGIN_TEXT:
      copyText(static_cast<char *>(record) + key.offset, key.size, value, key.chars);
      break;
  }
  return true;
}

void writeKey(CfgText &out, const CfgKey &key, const void *record) {
  switch (key.take) {
    case CfgTake::DIGITS:
      out.line("%s=%0*d", key.name, key.chars, intAt(record, key.offset));
      break;
    case CfgTake::ALL_DIGITS:
      out.line("%s=%d", key.name, intAt(record, key.offset));
      break;
    case CfgTake::DEG_DEC:
      out.line("%s=%0*d.%d", key.name, key.chars, intAt(record, key.offset),
               intAt(record, key.tenths));
      break;
    case CfgTake::TEXT:
    case CfgTake::LOGIN_TEXT: {
      const char *field = static_cast<const char *>(record) + key.offset;
      // Only size-1 bytes are read, so a field with no zero byte still ends; line ends are blanked
      // so the value stays on its own line.
      std::string value(field, strnlen(field, key.size - 1));
      blankOut(value, breaksCfgLine);
      out.line("%s=%s", key.name, value.c_str());
      break;
    }
  }
}

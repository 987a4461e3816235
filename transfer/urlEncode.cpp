/*
 * Percent-encodes every byte outside the unreserved set, keeping ASCII letters, digits and -._~ as
 * they are.
 */
#include "transfer/urlEncode.h"

std::string urlEncode(const std::string &text) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // The high nibble comes first, so '/' (0x2F) becomes %2F.
      out += hex[c >> 4];
      out += hex[c & 0x0F];
    }
  }
  return out;
}

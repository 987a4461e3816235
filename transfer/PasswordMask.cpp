/*
 * Masks passwords in text bound for the log. maskCommand hides the argument of a PASS command. The
 * class keeps unshown text in pending and masks the longest secret that starts at each position. A
 * tail that could still begin a secret is held back until more text or flush decides it.
 */
#include "transfer/PasswordMask.h"

#include <algorithm>

std::string maskCommand(const std::string &command) {
  // Only "PASS" alone or followed by a blank counts, so "PASSWORD" passes unchanged.
  if (command.size() >= 4 && command.compare(0, 4, "PASS") == 0 && (command.size() == 4 || command[4] == ' '))
    return std::string("PASS ") + PASSWORD_ROW;
  return command;
}

std::string maskSecrets(const std::string &text, const std::vector<std::string> &secrets) {
  PasswordMask mask(secrets);
  // Flushing after one feed releases any held tail, so the whole line comes back.
  std::string out = mask.feed(text.data(), text.size());
  return out + mask.flush();
}

PasswordMask::PasswordMask(const std::vector<std::string> &given) {
  for (const std::string &s : given)
    if (!s.empty() && std::find(secrets.begin(), secrets.end(), s) == secrets.end()) secrets.push_back(s);
  // The longest first, so a secret that holds another is masked whole.
  std::sort(secrets.begin(), secrets.end(), [](const std::string &a, const std::string &b) { return a.size() > b.size(); });
}

std::string PasswordMask::mask(bool final) {
  std::string text;
  text.swap(pending);
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    const size_t left = text.size() - i;
    const std::string *whole = nullptr;
    bool partial = false;
    for (const std::string &s : secrets) {
      // Example: secret "abc", text "xab", not final. "x" is emitted, then "ab" is a prefix of
      // "abc" and is kept in pending. A later feed of "c" makes "abc" whole, which is masked.
      if (left < s.size())
        partial = partial || s.compare(0, left, text, i, left) == 0;
      else if (!whole && text.compare(i, s.size(), s) == 0)
        whole = &s;
    }
    // A possible longer secret wins over a shorter whole match at the same position until the text
    // is final.
    if (partial && !final) {
      pending = text.substr(i);
      break;
    }
    if (whole) {
      out += PASSWORD_ROW;
      i += whole->size();
    } else {
      out += text[i++];
    }
  }
  return out;
}

std::string PasswordMask::feed(const char *data, size_t length) {
  pending.append(data, length);
  return mask(false);
}

std::string PasswordMask::flush() { return mask(true); }

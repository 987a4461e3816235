// Keeps the receiver password out of the FTP log window.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

// What stands in the log where a password stood; fixed, so the log does not tell its length.
constexpr const char *PASSWORD_ROW = "********";

// The FTP command as the log shows it: a PASS command keeps only its command word.
std::string maskCommand(const std::string &command);

// The text with every occurrence of the secrets masked, for a line that comes whole.
std::string maskSecrets(const std::string &text, const std::vector<std::string> &secrets);

// Masks every occurrence of the secrets in a stream that arrives in chunks. A chunk that ends
// with the beginning of a secret keeps that tail back until the next chunk tells whether the
// secret follows, so a secret split across two reads is masked too. Empty secrets mask nothing.
class PasswordMask {
public:
  explicit PasswordMask(const std::vector<std::string> &secrets);
  // The part of pending text and this chunk that is safe to show now.
  std::string feed(const char *data, size_t length);
  // The text still kept back, when no chunk will follow.
  std::string flush();

private:
  std::string mask(bool final);

  std::vector<std::string> secrets;
  std::string pending;
};

// The values that travel through an FTP session: logon data, representation type, replies and
// the entries of a folder listing.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace nsFTP {

class CLogonInfo {
public:
  CLogonInfo(const std::string &host, unsigned short port, const std::string &user,
             const std::string &password, const std::string &account)
      : host(host), port(port), user(user), password(password), account(account) {}
  const std::string &Hostname() const { return host; }
  unsigned short Hostport() const { return port; }
  const std::string &Username() const { return user; }
  const std::string &Password() const { return password; }
  const std::string &Account() const { return account; }

private:
  std::string host;
  unsigned short port;
  std::string user;
  std::string password;
  std::string account;
};

class CRepresentation {
public:
  enum Type { ASCII, Image };
  explicit CRepresentation(Type type) : type(type) {}
  Type RepresentationType() const { return type; }
  // The argument of the TYPE command.
  const char *Code() const { return type == ASCII ? "A" : "I"; }
  bool operator==(const CRepresentation &) const = default;

private:
  Type type;
};

// One server reply: its three-digit code and its whole text, lines joined by CR LF.
class CReply {
public:
  CReply() = default;
  explicit CReply(const std::string &text) : text(text) {}
  const std::string &Value() const { return text; }
  std::string Code() const { return text.substr(0, 3); }
  bool Positive() const { return !text.empty() && (text[0] == '1' || text[0] == '2' || text[0] == '3'); }
  bool Preliminary() const { return !text.empty() && text[0] == '1'; }
  bool Completion() const { return !text.empty() && text[0] == '2'; }
  bool Intermediate() const { return !text.empty() && text[0] == '3'; }

private:
  std::string text;
};

// The limits of one file fetched by DownloadFile. A server that sends a byte now and then never
// trips the time limit of a block, and one that sends without end would fill the disk: these end
// it. A receiver's list files are small.
struct CFileLimits {
  // The deadline: fixedMs plus 1 s per KiB of the size the server gives, or, where it gives none,
  // plus 60 s per MiB received so far; never more than capMs.
  long long fixedMs = 60 * 1000;
  long long capMs = 10 * 60 * 1000;
  // The most a file may hold: a larger size given by the server is refused before the retrieval,
  // and a file of no given size ends there.
  long long maxBytes = 64LL << 20;
  // Each full window must bring minBytesPerSec per second until the file is whole.
  long long minBytesPerSec = 1024;
  long long windowMs = 30 * 1000;
};

// The most a listing may hold; a longer one is no folder of a receiver.
constexpr size_t MAX_LISTING_BYTES = 4 * 1024 * 1024;

// The lines of a listing without their line ends (LF or CR LF); empty lines are left out.
std::vector<std::string> ListingLines(const std::string &text);

// One entry of a LIST reply: its name, and its size where the line has the Unix layout.
class CFTPFileStatus {
public:
  explicit CFTPFileStatus(const std::string &listLine);
  const std::string &Name() const { return name; }
  // The size in bytes, -1 when the line does not give one.
  long long Size() const { return size; }

private:
  std::string name;
  long long size = -1;
};

} // namespace nsFTP

#include "transfer/Telnet.h"

#include "core/loggedText.h"
#include "platform/ftp/BlockingSocket.h"
#include "transfer/FtpLog.h"
#include "transfer/PasswordMask.h"
#include "transfer/ReceiverPorts.h"
#include "transfer/TelnetGreeting.h"
#include "transfer/TelnetLimits.h"
#include "transfer/TelnetLogin.h"
#include "transfer/TelnetPrompt.h"
#include "transfer/urlEncode.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cstring>
#include <string>
#include <thread>

namespace {

constexpr size_t TELNET_BUFFER = 4096;
constexpr int GREETING_PAUSE_MS = 500;
constexpr int LOGIN_PAUSE_MS = 300;
// A silent read of the login is normal when the login prompt came with the option greeting; two
// in a row mean the receiver has stopped answering.
constexpr int SILENT_READS_LIMIT = 2;
// What is kept of the text since the last line sent: enough for a refusal, a prompt and its line.
constexpr size_t KEPT_TEXT = 512;
// The last command of every list: its answer is the receiver closing the connection.
constexpr const char *EXIT_COMMAND = "exit";

const std::string starLine(60, '*');
const std::string beginText = std::string(24, ' ') + "Begin Telnet Session.";
const std::string waitText = std::string(29, ' ') + "Please Wait...";
const std::string endText = std::string(22, ' ') + "End Telnet Session.";

void logError(const std::string &text) { DisplayString("\r\n[", text.c_str(), "]\r\n", 1); }

void logBanner(const std::string &first, const std::string &second) {
  DisplayString("\r\n\r\n\t", starLine.c_str(), "\r\n", 1);
  DisplayString("\t", first.c_str(), "\r\n", 1);
  DisplayString("\t", second.c_str(), "\r\n", 1);
  DisplayString("\t", starLine.c_str(), "\r\n", 1);
}

void pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

int seconds(int ms) { return (ms + 999) / 1000; }

int commandCount(const T_FtpJob &job) { return std::clamp(job.cmdIndex, 0, FTPJOB_CMD_MAX); }

enum class Got { Bytes, Silence, Closed, Error };

class TelnetSession {
public:
  // The session's time starts here: the login's limit and the whole session's, which is the
  // login's and each command's added up.
  TelnetSession(const T_FtpJob &job, int commandLimitMs, const LangStruct &lang)
      : job(job), lang(lang), mask({job.strPassword, urlEncode(job.strPassword)}), readLimitMs(telnetTimeoutMs()),
        limits(telnetLimits()), commandLimitMs(commandLimitMs),
        whole(limits.loginMs + commandLimitMs * commandCount(job)), login(limits.loginMs) {}

  // False when not connected, with why().
  bool connect() {
    in_addr ip{};
    // A dotted IPv4 text only: the receiver's address is never looked up by name.
    if (::inet_pton(AF_INET, job.strHostname, &ip) != 1) return fail(loggedText(lang, &LangStruct::telnetBadAddress));
    if (socket.Connect(job.strHostname, telnetPort(), std::min(readLimitMs, login.RemainingMs()))) return true;
    return fail(loggedText(lang, &LangStruct::telnetNoConnection, job.strHostname, telnetPort(),
                           socket.LastError().c_str()));
  }

  // Each step is false once the session cannot go on, with why().

  // The first chunk: the option greeting, answered and not shown.
  bool negotiate() {
    char chunk[TELNET_BUFFER] = {};
    long n = 0;
    const Got got = receive(chunk, TELNET_BUFFER - 1, std::min(readLimitMs, login.RemainingMs()), n);
    if (!judgeLogin(got)) return false;
    pause(GREETING_PAUSE_MS);
    std::string answer = telnetGreetingAnswer(chunk, n > 0 ? static_cast<size_t>(n) : 0);
    return answer.empty() || send(answer);
  }

  // The login prompt, the user, the password, then the shell prompt within the login's limit.
  bool logIn() {
    if (!judgeLogin(read(loginReadLimit())) || !sendLine(job.strUsername)) return false;
    pause(LOGIN_PAUSE_MS);
    if (!judgeLogin(read(loginReadLimit())) || !sendLine(job.strPassword)) return false;
    afterPassword = true;
    pause(LOGIN_PAUSE_MS);
    return awaitPrompt(login, &TelnetSession::judgeLogin, loginLate());
  }

  // One command, until its prompt; "exit" until the receiver closes the connection.
  bool run(const char *command) {
    const nsSocket::Deadline deadline(std::min(commandLimitMs, whole.RemainingMs()));
    if (!sendLine(command)) return false;
    if (std::strcmp(command, EXIT_COMMAND) == 0) return awaitClose(deadline);
    return awaitPrompt(deadline, &TelnetSession::judgeCommand,
                       loggedText(lang, &LangStruct::telnetNoPrompt, seconds(commandLimitMs)));
  }

  void end() {
    show(mask.flush());
    socket.Close();
  }

  const LoggedText &why() const { return failure; }

private:
  LoggedText loginLate() const { return loggedText(lang, &LangStruct::telnetLoginLate, seconds(limits.loginMs)); }
  LoggedText readFailed() const { return loggedText(lang, &LangStruct::telnetReadFailed, socket.LastError().c_str()); }

  bool fail(const LoggedText &reason) {
    failure = reason;
    return false;
  }

  Got receive(char *buffer, size_t size, int limitMs, long &n) {
    n = socket.Receive(buffer, size, std::min(limitMs, whole.RemainingMs()));
    if (n > 0) return Got::Bytes;
    if (n == 0) return Got::Closed;
    return socket.TimedOut() ? Got::Silence : Got::Error;
  }

  // One receive, shown in the log and kept for the prompt and the login's refusal.
  Got read(int limitMs) {
    char chunk[TELNET_BUFFER];
    long n = 0;
    const Got got = receive(chunk, sizeof chunk, limitMs, n);
    if (got == Got::Bytes) {
      show(mask.feed(chunk, static_cast<size_t>(n)));
      received.append(chunk, static_cast<size_t>(n));
      if (received.size() > KEPT_TEXT) received.erase(0, received.size() - KEPT_TEXT);
    }
    return got;
  }

  int loginReadLimit() const { return std::min(readLimitMs, login.RemainingMs()); }

  // What a read of the login tells: the receiver refused, hung up, fell silent, ran out of time.
  bool judgeLogin(Got got) {
    switch (got) {
    case Got::Bytes:
      silentReads = 0;
      return !(afterPassword && telnetLoginRefused(received)) || fail(loggedText(lang, &LangStruct::telnetRefused));
    case Got::Silence:
      if (login.Passed()) return fail(loginLate());
      return ++silentReads < SILENT_READS_LIMIT ||
             fail(loggedText(lang, &LangStruct::telnetSilent, seconds(readLimitMs)));
    case Got::Closed:
      return fail(loggedText(lang, &LangStruct::telnetClosedLogin));
    case Got::Error:
      break;
    }
    return fail(readFailed());
  }

  // What a read while a command runs tells: only a hang-up or a failed read ends the wait early.
  bool judgeCommand(Got got) {
    switch (got) {
    case Got::Bytes:
      return true;
    case Got::Silence:
      if (!noticed)
        logError("The command is still running on the receiver; waiting up to " + std::to_string(seconds(commandLimitMs)) +
                 " s for its prompt.");
      noticed = true;
      return true;
    case Got::Closed:
      return fail(loggedText(lang, &LangStruct::telnetClosedEarly));
    case Got::Error:
      break;
    }
    return fail(readFailed());
  }

  // Reads until the shell prompt stands: the last line received since the last line sent ends
  // as a prompt, and nothing follows it for a while.
  bool awaitPrompt(const nsSocket::Deadline &deadline, bool (TelnetSession::*judge)(Got), const LoggedText &late) {
    noticed = false;
    for (;;) {
      if (deadline.Passed()) return fail(late);
      const bool prompt = endsWithShellPrompt(received);
      const int wanted = prompt ? limits.promptQuietMs : readLimitMs;
      const int limit = std::min(wanted, deadline.RemainingMs());
      const Got got = read(limit);
      if (got == Got::Silence && prompt && limit == wanted) return true;
      if (got == Got::Silence && deadline.Passed()) return fail(late);
      if (!(this->*judge)(got)) return false;
    }
  }

  bool awaitClose(const nsSocket::Deadline &deadline) {
    for (;;) {
      if (deadline.Passed())
        return fail(loggedText(lang, &LangStruct::telnetNoClose, seconds(commandLimitMs)));
      const Got got = read(std::min(readLimitMs, deadline.RemainingMs()));
      if (got == Got::Closed) return true;
      if (got == Got::Error) return fail(readFailed());
    }
  }

  bool send(const std::string &bytes) {
    if (socket.SendAll(bytes.data(), bytes.size(), std::min(readLimitMs, whole.RemainingMs()))) return true;
    return fail(loggedText(lang, &LangStruct::telnetSendFailed, socket.LastError().c_str()));
  }

  // What comes after a line sent is its answer.
  bool sendLine(const char *text) {
    received.clear();
    return send(std::string(text) + "\n");
  }

  // Telnet pads a bare CR with a zero byte, which would end the text of the log window.
  static void show(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '\0'), text.end());
    if (!text.empty()) DisplayString(text.c_str(), "", "", 1);
  }

  const T_FtpJob &job;
  const LangStruct &lang;
  nsSocket::CBlockingSocket socket;
  PasswordMask mask;
  const int readLimitMs;
  const TelnetLimits limits;
  const int commandLimitMs;
  const nsSocket::Deadline whole;
  const nsSocket::Deadline login;
  std::string received;
  int silentReads = 0;
  bool afterPassword = false;
  bool noticed = false;
  LoggedText failure;
};

} // namespace

int execTelnetCmd(const T_FtpJob &job, const char *closingText, int commandLimitMs, std::string *reason,
                  const LangStruct &reasonLang) {
  TelnetSession session(job, commandLimitMs, reasonLang);
  if (!session.connect()) {
    DisplayString("\r\n\r\n", "Error: SOCKET_ERROR", "\r\n\r\n", 1);
    if (reason) *reason = session.why().shown;
    return 1;
  }
  const bool negotiated = session.negotiate();
  logBanner(beginText, waitText);
  bool going = negotiated && session.logIn();
  for (int i = 0; going && i < commandCount(job); ++i) going = session.run(job.cmd[i]);
  session.end();
  if (!going) {
    logError(session.why().logged + "; telnet session ended.\n");
    if (reason) *reason = session.why().shown;
    return 1;
  }
  logBanner(closingText, endText);
  return 0;
}

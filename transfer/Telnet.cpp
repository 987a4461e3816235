#include "transfer/Telnet.h"

#include "core/loggedText.h"
#include "platform/ftp/BlockingSocket.h"
#include "transfer/FtpLog.h"
#include "transfer/PasswordMask.h"
#include "transfer/ReceiverPorts.h"
#include "transfer/RestartCommands.h"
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
// What is kept of the text since the last line sent: enough for a refusal, a prompt and its line.
constexpr size_t KEPT_TEXT = 512;
// What is kept of the answers to the commands for the caller's judge: their end, where a
// package manager's errors and status stand.
constexpr size_t KEPT_ANSWERS = 64 * 1024;
// The last command of every list: its answer is the receiver closing the connection.
constexpr const char *EXIT_COMMAND = "exit";
// A shell that ignores "exit" has still run every command before it: after this long this side
// closes the session, which then ends as if the receiver had closed it.
constexpr int EXIT_CLOSE_MS = 5000;

const std::string starLine(60, '*');
const std::string beginText = std::string(24, ' ') + "Begin Telnet Session.";
const std::string waitText = std::string(29, ' ') + "Please Wait...";
const std::string endText = std::string(22, ' ') + "End Telnet Session.";

void logNote(const std::string &text) { DisplayString("\r\n[", text.c_str(), "]\r\n", 1); }

void logBanner(const std::string &first, const std::string &second) {
  DisplayString("\r\n\r\n\t", starLine.c_str(), "\r\n", 1);
  DisplayString("\t", first.c_str(), "\r\n", 1);
  DisplayString("\t", second.c_str(), "\r\n", 1);
  DisplayString("\t", starLine.c_str(), "\r\n", 1);
}

void pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

int seconds(int ms) { return (ms + 999) / 1000; }

int commandCount(const T_FtpJob &job) { return std::clamp(job.cmdIndex, 0, FTPJOB_CMD_MAX); }

void keepEnd(std::string &text, size_t size) {
  if (text.size() > size) text.erase(0, text.size() - size);
}

enum class Got { Bytes, Silence, Closed, Error };

// How the receiver tells that it is done with a command: by its shell prompt, or, when what it
// sent after the password held no prompt this client recognises, by falling quiet.
enum class Pace { Prompt, Quiet };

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
    if (socket.Connect(job.strHostname, telnetPort(), loginReadLimit())) return true;
    return fail(loggedText(lang, &LangStruct::telnetNoConnection, job.strHostname, telnetPort(),
                           socket.LastError().c_str()));
  }

  // Each step is false once the session cannot go on, with why().

  // The first chunk: the option greeting, answered and not shown.
  bool negotiate() {
    char chunk[TELNET_BUFFER] = {};
    long n = 0;
    if (!loginStep(receive(chunk, TELNET_BUFFER - 1, loginReadLimit(), n), false)) return false;
    pause(GREETING_PAUSE_MS);
    const std::string answer = telnetGreetingAnswer(chunk, static_cast<size_t>(n));
    // A first chunk that is not one of the greetings may hold the login prompt too: then no
    // more comes before the user is sent.
    loginPromptMayHaveCome = answer.empty();
    return answer.empty() || send(answer);
  }

  // The login prompt, the user, the password prompt, the password, then the shell.
  bool logIn() {
    if (!loginStep(read(loginReadLimit()), loginPromptMayHaveCome) || !sendLine(job.strUsername)) return false;
    pause(LOGIN_PAUSE_MS);
    if (!loginStep(read(loginReadLimit()), false) || !sendLine(job.strPassword)) return false;
    pause(LOGIN_PAUSE_MS);
    return awaitShell();
  }

  // One command, until it is done with; "exit" until the receiver closes the connection, or
  // EXIT_CLOSE_MS at most. After a restart command, the receiver hanging up or staying without a
  // prompt is the end asked for.
  bool run(const char *command) {
    const bool restart = restartsReceiver(command);
    const bool exit = std::strcmp(command, EXIT_COMMAND) == 0;
    const int commandMs = restart || restarting ? readLimitMs : commandLimitMs;
    const int limitMs = exit ? std::min(commandMs, EXIT_CLOSE_MS) : commandMs;
    const nsSocket::Deadline deadline(std::min(limitMs, whole.RemainingMs()));
    keepingAnswers = true;
    if (!sendLine(command)) return restarting ? restarted() : false;
    restarting = restarting || restart;
    if (exit) return awaitClose(deadline, limitMs);
    return awaitAnswer(deadline, limitMs);
  }

  // The receiver is restarting: no further line is sent, and the session ended as asked.
  bool over() const { return restartSeen; }

  void end() {
    keep(mask.flush());
    socket.Close();
  }

  // False with the judge's reason when the answers to the commands tell a failure.
  bool judge(const TelnetAnswerJudge &judgeAnswers) {
    const LoggedText why = judgeAnswers(answers);
    return why.logged.empty() || fail(why);
  }

  const LoggedText &why() const { return failure; }

private:
  LoggedText loginLate() const { return loggedText(lang, &LangStruct::telnetLoginLate, seconds(limits.loginMs)); }
  LoggedText noAnswer() const { return loggedText(lang, &LangStruct::telnetSilent, seconds(readLimitMs)); }
  LoggedText readFailed() const { return loggedText(lang, &LangStruct::telnetReadFailed, socket.LastError().c_str()); }

  bool fail(const LoggedText &reason) {
    failure = reason;
    return false;
  }

  bool restarted() {
    logNote("The receiver is restarting.");
    restartSeen = true;
    return true;
  }

  // A hang-up or a failed read while a command runs: the restart, or the end of the session.
  bool hungUp(const LoggedText &reason) { return restarting ? restarted() : fail(reason); }

  Got receive(char *buffer, size_t size, int limitMs, long &n) {
    n = socket.Receive(buffer, size, std::min(limitMs, whole.RemainingMs()));
    if (n > 0) return Got::Bytes;
    const bool closed = n == 0;
    n = 0;
    if (closed) return Got::Closed;
    return socket.TimedOut() ? Got::Silence : Got::Error;
  }

  // One receive, shown in the log and kept for the prompt, the login's refusal and the judge.
  Got read(int limitMs) {
    char chunk[TELNET_BUFFER];
    long n = 0;
    const Got got = receive(chunk, sizeof chunk, limitMs, n);
    if (got == Got::Bytes) {
      keep(mask.feed(chunk, static_cast<size_t>(n)));
      received.append(chunk, static_cast<size_t>(n));
      keepEnd(received, KEPT_TEXT);
      heard = true;
    }
    return got;
  }

  int loginReadLimit() const { return std::min(readLimitMs, login.RemainingMs()); }

  // What one read of the login tells: the receiver answered, fell silent, hung up.
  bool loginStep(Got got, bool silenceExpected) {
    switch (got) {
    case Got::Bytes:
      return true;
    case Got::Silence:
      if (silenceExpected) return true;
      return fail(login.Passed() ? loginLate() : noAnswer());
    case Got::Closed:
      return fail(loggedText(lang, &LangStruct::telnetClosedLogin));
    case Got::Error:
      break;
    }
    return fail(readFailed());
  }

  // After the password, until the receiver settles: on its shell prompt, on a refusal, or on
  // other text, after which each line waits for the receiver to fall quiet. A receiver that never
  // settles fails at the login's limit.
  bool awaitShell() {
    for (;;) {
      if (login.Passed()) return fail(loginLate());
      const bool settles = endsWithShellPrompt(received) || !telnetLoginRefusal(received).logged.empty();
      const int wanted = settles ? limits.promptQuietMs : readLimitMs;
      const int limit = std::min(wanted, login.RemainingMs());
      const Got got = read(limit);
      if (got != Got::Silence) {
        if (!loginStep(got, false)) return false;
        continue;
      }
      if (limit < wanted) return fail(loginLate());
      const LoggedText refusal = telnetLoginRefusal(received, lang);
      if (!refusal.logged.empty()) return fail(refusal);
      if (endsWithShellPrompt(received)) {
        pace = Pace::Prompt;
        return true;
      }
      if (!heard) return fail(noAnswer());
      pace = Pace::Quiet;
      logNote("No shell prompt recognised; each line follows once the receiver has been quiet for " +
              std::to_string(seconds(readLimitMs)) + " s.");
      return true;
    }
  }

  // Reads until the command is done with: its shell prompt stands, and nothing follows it for a
  // while; at the quiet pace, nothing comes for the read limit.
  bool awaitAnswer(const nsSocket::Deadline &deadline, int limitMs) {
    bool noticed = false;
    for (;;) {
      if (deadline.Passed()) return late(limitMs);
      const bool prompt = pace == Pace::Prompt && endsWithShellPrompt(received);
      const int wanted = prompt ? limits.promptQuietMs : readLimitMs;
      const int limit = std::min(wanted, deadline.RemainingMs());
      switch (read(limit)) {
      case Got::Bytes:
        break;
      case Got::Silence:
        if (limit == wanted && (prompt || pace == Pace::Quiet)) return true;
        if (deadline.Passed()) return late(limitMs);
        if (!noticed)
          logNote("The command is still running on the receiver; waiting up to " + std::to_string(seconds(limitMs)) +
                  " s for its prompt.");
        noticed = true;
        break;
      case Got::Closed:
        return hungUp(loggedText(lang, &LangStruct::telnetClosedEarly));
      case Got::Error:
        return hungUp(readFailed());
      }
    }
  }

  bool late(int limitMs) {
    if (restarting) return restarted();
    if (pace == Pace::Quiet) return fail(loggedText(lang, &LangStruct::telnetNotQuiet, seconds(limitMs)));
    return fail(loggedText(lang, &LangStruct::telnetNoPrompt, seconds(limitMs)));
  }

  // Every command before "exit" got its answer, so a receiver that keeps the session open has
  // done what it was asked: the log tells, and the session ends from this side.
  bool awaitClose(const nsSocket::Deadline &deadline, int limitMs) {
    for (;;) {
      if (deadline.Passed()) {
        if (restarting) return restarted();
        logNote("The receiver did not close the telnet session within " + std::to_string(seconds(limitMs)) +
                " s of \"exit\"; closed from this side.");
        return true;
      }
      const Got got = read(std::min(readLimitMs, deadline.RemainingMs()));
      if (got == Got::Closed) return true;
      if (got == Got::Error) return hungUp(readFailed());
    }
  }

  bool send(const std::string &bytes) {
    if (socket.SendAll(bytes.data(), bytes.size(), std::min(readLimitMs, whole.RemainingMs()))) return true;
    return fail(loggedText(lang, &LangStruct::telnetSendFailed, socket.LastError().c_str()));
  }

  // What comes after a line sent is its answer.
  bool sendLine(const char *text) {
    received.clear();
    heard = false;
    return send(std::string(text) + "\n");
  }

  // Shown in the log, and kept for the judge once the commands run. Telnet pads a bare CR with a
  // zero byte, which would end the text of the log window.
  void keep(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '\0'), text.end());
    if (text.empty()) return;
    DisplayString(text.c_str(), "", "", 1);
    if (!keepingAnswers) return;
    answers += text;
    keepEnd(answers, KEPT_ANSWERS);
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
  // The text since the last line sent, and whether any came.
  std::string received;
  bool heard = false;
  bool loginPromptMayHaveCome = false;
  Pace pace = Pace::Prompt;
  // A restart command was sent; the receiver then restarted.
  bool restarting = false;
  bool restartSeen = false;
  bool keepingAnswers = false;
  std::string answers;
  LoggedText failure;
};

} // namespace

int execTelnetCmd(const T_FtpJob &job, const char *closingText, int commandLimitMs, std::string *reason,
                  const LangStruct &reasonLang, const TelnetAnswerJudge &judge) {
  TelnetSession session(job, commandLimitMs, reasonLang);
  if (!session.connect()) {
    DisplayString("\r\n\r\n", "Error: SOCKET_ERROR", "\r\n\r\n", 1);
    if (reason) *reason = session.why().shown;
    return 1;
  }
  const bool negotiated = session.negotiate();
  logBanner(beginText, waitText);
  bool going = negotiated && session.logIn();
  for (int i = 0; going && !session.over() && i < commandCount(job); ++i) going = session.run(job.cmd[i]);
  session.end();
  if (going && judge) going = session.judge(judge);
  if (!going) {
    logNote(session.why().logged + "; telnet session ended.");
    if (reason) *reason = session.why().shown;
    return 1;
  }
  logBanner(closingText, endText);
  return 0;
}

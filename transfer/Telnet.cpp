#include "transfer/Telnet.h"

#include "platform/ftp/BlockingSocket.h"
#include "transfer/FtpLog.h"
#include "transfer/PasswordMask.h"
#include "transfer/ReceiverPorts.h"
#include "transfer/TelnetGreeting.h"
#include "transfer/TelnetLogin.h"
#include "transfer/urlEncode.h"

#include <algorithm>
#include <arpa/inet.h>
#include <string>
#include <thread>

namespace {

constexpr size_t TELNET_BUFFER = 4096;
constexpr int GREETING_PAUSE_MS = 500;
constexpr int LOGIN_PAUSE_MS = 300;
// A read that times out is normal when the receiver sent a command's output with its echo; two
// in a row mean the receiver has stopped answering.
constexpr int SILENT_READS_LIMIT = 2;
// What is kept of the text after the password to see a refusal: a prompt and its line.
constexpr size_t LOGIN_TEXT_KEPT = 512;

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

class TelnetSession {
public:
  TelnetSession(const char *password, int timeoutMs)
      : mask({password, urlEncode(password)}), timeoutMs(timeoutMs) {}

  // Empty when connected, otherwise why not.
  std::string connect(const char *address) {
    in_addr ip{};
    // A dotted IPv4 text only: the receiver's address is never looked up by name.
    if (::inet_pton(AF_INET, address, &ip) != 1) return "the receiver address is not a dotted IPv4 address";
    if (socket.Connect(address, telnetPort(), timeoutMs)) return "";
    return "no telnet connection to " + std::string(address) + ":" + std::to_string(telnetPort()) + " (" +
           socket.LastError() + ")";
  }

  // The first chunk: the option greeting, answered and not shown.
  void negotiate() {
    char chunk[TELNET_BUFFER] = {};
    long n = receive(chunk, TELNET_BUFFER - 1);
    pause(GREETING_PAUSE_MS);
    std::string answer = telnetGreetingAnswer(chunk, n > 0 ? static_cast<size_t>(n) : 0);
    if (!answer.empty()) send(answer);
  }

  // One receive, shown in the log; false once the receiver has fallen silent.
  bool readTelnet() {
    char chunk[TELNET_BUFFER];
    long n = receive(chunk, sizeof chunk);
    if (n > 0) {
      const std::string text = mask.feed(chunk, static_cast<size_t>(n));
      show(text);
      if (watchingLogin) watchLogin(text);
    } else if (n < 0 && !socket.TimedOut()) logError("recv failed: " + socket.LastError() + "\n");
    return silentReads < SILENT_READS_LIMIT;
  }

  void sendLine(const char *text) { send(std::string(text) + "\n"); }

  // From the password on, what the receiver says is watched for a refused login.
  void sendPassword(const char *password) {
    sendLine(password);
    watchingLogin = true;
  }
  bool refused() const { return loginRefused; }

  void end() {
    show(mask.flush());
    socket.Close();
  }

private:
  long receive(char *buffer, size_t size) {
    long n = socket.Receive(buffer, size, timeoutMs);
    silentReads = n < 0 && socket.TimedOut() ? silentReads + 1 : 0;
    return n;
  }

  void send(const std::string &bytes) {
    if (!socket.SendAll(bytes.data(), bytes.size(), timeoutMs)) logError("send failed: " + socket.LastError() + "\n");
  }

  // Telnet pads a bare CR with a zero byte, which would end the text of the log window.
  static void show(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '\0'), text.end());
    if (!text.empty()) DisplayString(text.c_str(), "", "", 1);
  }

  void watchLogin(const std::string &text) {
    afterPassword += text;
    if (afterPassword.size() > LOGIN_TEXT_KEPT) afterPassword.erase(0, afterPassword.size() - LOGIN_TEXT_KEPT);
    loginRefused = loginRefused || telnetLoginRefused(afterPassword);
  }

  nsSocket::CBlockingSocket socket;
  PasswordMask mask;
  int timeoutMs;
  int silentReads = 0;
  bool watchingLogin = false;
  bool loginRefused = false;
  std::string afterPassword;
};

} // namespace

int execTelnetCmd(const T_FtpJob &job, const char *closingText, std::string *reason) {
  const int timeoutMs = telnetTimeoutMs();
  TelnetSession session(job.strPassword, timeoutMs);
  std::string unconnected = session.connect(job.strHostname);
  if (!unconnected.empty()) {
    DisplayString("\r\n\r\n", "Error: SOCKET_ERROR", "\r\n\r\n", 1);
    if (reason) *reason = unconnected;
    return 1;
  }
  session.negotiate();
  logBanner(beginText, waitText);

  bool answering = session.readTelnet();
  if (answering) {
    session.sendLine(job.strUsername);
    pause(LOGIN_PAUSE_MS);
    answering = session.readTelnet();
  }
  if (answering) {
    session.sendPassword(job.strPassword);
    pause(LOGIN_PAUSE_MS);
    answering = session.readTelnet();
  }
  for (int i = 0; answering && !session.refused() && i < job.cmdIndex && i < FTPJOB_CMD_MAX; ++i) {
    session.sendLine(job.cmd[i]);
    answering = session.readTelnet() && session.readTelnet();
  }
  session.end();
  if (session.refused()) {
    const std::string refused = "The receiver refused the telnet login";
    logError(refused + "; telnet session ended.\n");
    if (reason) *reason = refused;
    return 1;
  }
  if (!answering) {
    const std::string silent =
        "The receiver does not answer (no reply within " + std::to_string(timeoutMs / 1000) + " s)";
    logError(silent + "; telnet session ended.\n");
    if (reason) *reason = silent;
    return 1;
  }
  logBanner(closingText, endText);
  return 0;
}

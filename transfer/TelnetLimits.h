// How long a telnet session waits for the receiver, besides its read limit, the TELNET_TIMEOUT
// setting (telnetTimeoutMs): the longest silence of the login, the quiet after which a line
// follows where no prompt was recognised, and the wait after a restart command.
#pragma once

struct TelnetLimits {
  // From the connection to the shell prompt after the password.
  int loginMs;
  // Each command of a list reload, a reboot or a restart of the user interface, and "exit".
  int reloadMs;
  // Each command of a package installation, which fetches the package first.
  int installMs;
  // A prompt stands only when no further byte follows it for this long.
  int promptQuietMs;
};

// The limits every session keeps: 30 s, 30 s, 120 s and 0.5 s.
const TelnetLimits &telnetLimits();
// Tests shorten them, so that a receiver that never gives its prompt fails in seconds. Set
// before any session starts.
void setTelnetLimits(const TelnetLimits &limits);

#include "transfer/opkgAnswer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// What the receiver echoes of the command line before opkg runs: its "$?" is no status.
const std::string echo =
    "opkg install http://p.example.test/E2Plugins/x2.1.ipk > /tmp/log ; echo \"opkg exit status: $?\" ; tail /tmp/log ; "
    "rm /tmp/log\r\n";
const std::string prompt = "root@vuplus:~# exit\r\n";

// Answers as opkg and a busybox shell print them.
TEST(OpkgAnswer, FailureIsTheStatusOrTheErrorLines) {
  const std::string errors = "Collected errors:\r\n"
                             " * opkg_download_backend: Failed to download http://p.example.test/E2Plugins/x2.1.ipk, "
                             "wget returned 8.\r\n"
                             " * opkg_install_cmd: Cannot install package http://p.example.test/E2Plugins/x2.1.ipk.\r\n";
  const std::string errorLines = "Collected errors:\r\n"
                                 " * opkg_download_backend: Failed to download http://p.example.test/E2Plugins/x2.1.ipk, "
                                 "wget returned 8.\r\n"
                                 " * opkg_install_cmd: Cannot install package http://p.example.test/E2Plugins/x2.1.ipk.";
  const std::string installed = "Installing enigma2-plugin-extensions-ove2plugin (2.1) on root.\r\n"
                                "Configuring enigma2-plugin-extensions-ove2plugin.\r\n";
  struct Case {
    const char *name;
    std::string answers, failure;
  } cases[] = {
      {"installed", echo + "opkg exit status: 0\r\n" + installed + prompt, ""},
      {"installed, in colours", echo + "\x1B[0mopkg exit status: 0\x1B[0m\r\n" + installed + prompt, ""},
      {"failed", echo + errors + "opkg exit status: 255\r\n" + prompt,
       "The receiver did not install the plug-in (opkg exit status 255):\r\n" + errorLines},
      {"errors with status 0", echo + errors + "opkg exit status: 0\r\n" + prompt,
       "The receiver did not install the plug-in (opkg exit status 0):\r\n" + errorLines},
      {"status alone", echo + "opkg exit status: 1\r\n" + prompt, "The receiver did not install the plug-in (opkg exit status 1)"},
      {"no status", echo + installed + prompt, "The receiver did not report how the installation ended"},
      {"no status, errors", echo + errors + prompt, "The receiver did not report how the installation ended:\r\n" + errorLines},
      {"the echo alone", echo, "The receiver did not report how the installation ended"},
      {"a status line that is not all digits", echo + "opkg exit status: 0x\r\n", "The receiver did not report how the installation ended"},
      // tail shows the package's log after the shell's status: a status line there is the package's.
      {"failed, the log's tail holds a status 0", echo + "opkg exit status: 1\r\n" + "opkg exit status: 0\r\n" + prompt,
       "The receiver did not install the plug-in (opkg exit status 1)"},
      {"installed, the log's tail holds a status 255", echo + "opkg exit status: 0\r\n" + installed + "opkg exit status: 255\r\n" + prompt, ""},
  };
  for (const Case &c : cases) EXPECT_EQ(opkgFailure(c.answers).logged, c.failure) << c.name;
}

TEST(OpkgAnswer, ShowsTheLastErrorLinesOnly) {
  std::string answers = echo + "Collected errors:\r\n";
  for (int i = 1; i <= 20; ++i) answers += " * error " + std::to_string(i) + "\r\n";
  answers += "opkg exit status: 255\r\n";
  std::string expected = "The receiver did not install the plug-in (opkg exit status 255):";
  for (int i = 13; i <= 20; ++i) expected += "\r\n * error " + std::to_string(i);
  EXPECT_EQ(opkgFailure(answers).logged, expected);
}

// The box tells the failure in the window's language; opkg's own lines stay as it printed them.
TEST(OpkgAnswer, FailureIsToldInTheWindowsLanguage) {
  const LoggedText why = opkgFailure(echo + "Collected errors:\r\n * boom\r\nopkg exit status: 255\r\n", langSpanish);
  EXPECT_EQ(why.shown, "El receptor no instal\xF3 el plug-in (estado de salida de opkg 255):\r\nCollected errors:\r\n * boom");
  EXPECT_EQ(why.logged, "The receiver did not install the plug-in (opkg exit status 255):\r\nCollected errors:\r\n * boom");
  EXPECT_EQ(opkgFailure(echo, langSpanish).shown, "El receptor no inform\xF3 de c\xF3mo termin\xF3 la instalaci\xF3n");
}

} // namespace

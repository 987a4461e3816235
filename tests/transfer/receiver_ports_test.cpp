// The receiver's waits from the settings: a value outside its range leaves the default standing,
// never a wait that overflows or never ends.
#include <gtest/gtest.h>

#include <cstdlib>

#include "transfer/ReceiverPorts.h"

TEST(ReceiverWaits, AWaitOutsideItsRangeLeavesTheDefault) {
  struct Row {
    const char *telnet, *ftpFile;
    int telnetMs;
    unsigned ftpFileSec;
  } rows[] = {
      {"7", "90", 7000, 90},
      {"2147484", "0", 3000, 60},  // seconds that overflow as milliseconds; no fixed part
      {"-1", "-5", 3000, 60},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.telnet);
    setenv("OV_TELNET_TIMEOUT", r.telnet, 1);
    setenv("OV_FTP_FILE_TIMEOUT", r.ftpFile, 1);
    EXPECT_EQ(telnetTimeoutMs(), r.telnetMs);
    EXPECT_EQ(ftpFileTimeoutSec(), r.ftpFileSec);
  }
  unsetenv("OV_TELNET_TIMEOUT");
  unsetenv("OV_FTP_FILE_TIMEOUT");
}

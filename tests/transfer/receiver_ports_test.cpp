// The receiver's waits from the settings: a value outside its range leaves the default standing,
// never a wait that overflows or never ends.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/timeSettings.h"
#include "platform/ftp/FTPTypes.h"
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
      {"120", "600", 120000, 600},
      {"121", "601", 3000, 60},  // a file's download ends at 10 minutes whatever its fixed part
      {"1", "3600", 1000, 60},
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

// Every fixed part the setting takes still acts: none reaches past the end every file's download has.
TEST(ReceiverWaits, TheFileWaitEndsWhereAFilesDownloadEnds) {
  for (const TimeSetting &s : TIME_SETTINGS)
    if (s.id == TimeKey::FTP_FILE) {
      EXPECT_EQ(s.max * 1000LL, nsFTP::CFileLimits{}.capMs);
    }
}

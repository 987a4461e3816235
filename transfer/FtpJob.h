// T_FtpJob: the transfer state of one transfer job. Every running job has its own.
#pragma once

constexpr int FTPJOB_CMD_MAX = 10;
constexpr int FTPJOB_CMD_LEN = 300;

struct T_FtpJob {
  char strHostname[256];
  char strUsername[256];
  char strPassword[256];
  // Remote folder of the job, always ending with "/".
  char _strPathname[256];
  // Local folder of the job, ending with "/" for the upload and the download.
  char _strLocaldir[288];
  // Remote and local path of the file being handled.
  char strPathname[256];
  char strLocaldir[288];
  // Telnet command list, in sending order.
  char cmd[FTPJOB_CMD_MAX][FTPJOB_CMD_LEN];
  int cmdIndex;
};

// CCmdBase: one FTP operation on a job's client. The objects act on the job they were made for,
// so two jobs running at once never see each other's paths.
#pragma once
#include "platform/ftp/FTPClient.h"
#include "transfer/FtpJob.h"

#include <string>
#include <vector>

class CCmdBase {
public:
  explicit CCmdBase(T_FtpJob &job) : job(job) {}
  virtual ~CCmdBase() = default;
  // True when the client reported success. args is not read: the paths come from the job.
  virtual bool Execute(nsFTP::CFTPClient &client, const std::vector<std::string> *args) = 0;

protected:
  T_FtpJob &job;
};

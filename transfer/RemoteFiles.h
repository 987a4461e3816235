// Changing files on the receiver so that a failure at any point leaves its list loadable: every
// folder is looked at before the first change, and each file arrives under a temporary name and
// then takes the place of the old one.
#pragma once
#include "transfer/FtpJobFrame.h"

#include <string>
#include <vector>

enum class Replacement {
  Done,         // the receiver holds the new file
  Failed,       // the receiver's file is as it was
  FailedDeleted // the old file is gone and the new one did not arrive
};

// Replaces the remote file job.strPathname with the local file job.strLocaldir. The file is
// stored as ".<name>.part" in its folder, a name no receiver family loads, and renamed over the
// old one. A receiver that does not rename gets the plain delete and store, and the log says so.
// A temporary file left by a failure is removed while the session allows it. why gets the
// server's reply or the client's error of a failure.
Replacement replaceRemoteFile(FtpJobFrame &frame, std::string &why);

// The temporary name of a remote path during its replacement.
std::string temporaryRemotePath(const std::string &remotePath);

// True when the receiver has the folder of every remote path; otherwise missing is the first
// folder it lacks (or where the session ended). Looking (CWD) changes nothing on the receiver.
bool remoteFoldersExist(nsFTP::CFTPClient &client, const std::vector<std::string> &remotePaths, std::string &missing);

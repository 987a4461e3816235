// Changing files on the receiver so that a failure leaves its list loadable: every folder is
// looked at before the first change, and every file of a job arrives whole under a temporary name
// before the first of them takes its old copy's place.
#pragma once
#include "transfer/FtpJobFrame.h"

#include <string>
#include <vector>

// One file of a job and its place on the receiver.
struct T_Upload {
  std::string local;
  std::string remote;
};

// Replaces each remote file with its local file. Each is stored as ".<name>.part" in its folder
// (a name no receiver family loads, deleted first: many servers hide such names from listings, so
// a leftover of an earlier failure is found by no listing) and found whole by its size. Only when
// all are, they are renamed over the old files one after another. A failure before the renames
// leaves every old file and removes the temporary ones while the session allows it. A receiver
// that refuses the temporary name, or does not rename, gets the file deleted and stored again,
// and the log says so; a temporary copy stays until the final file is found whole. False on a
// failure, with why: the reason, then that the receiver keeps its old files, or, once a rename
// was sent or a file deleted, the file the receiver may hold missing or incomplete, mixedWarning
// and which files are new, which may be either and which are old.
bool replaceRemoteFiles(FtpJobFrame &frame, const std::vector<T_Upload> &files, const char *mixedWarning,
                        std::string &why);

enum class Stored {
  Whole,       // the receiver holds every byte, or says so where it gives no size
  NameRefused, // the server refused the name or its place before any data (550, 553)
  Failed       // why says why
};

// Stores local as remote through the job's "put" command and checks that the receiver holds as
// many bytes as were sent (SIZE, or the size in a listing where SIZE is refused; where neither
// gives one, the server's word is taken and the log says so). A store cut short is sent once
// more.
Stored storeWhole(FtpJobFrame &frame, const std::string &local, const std::string &remote, std::string &why);

// True when the receiver has the folder of every remote path; otherwise missing is the first
// folder it lacks (or where the session ended). Looking (CWD) changes nothing on the receiver.
bool remoteFoldersExist(nsFTP::CFTPClient &client, const std::vector<std::string> &remotePaths, std::string &missing);

// The receiver folder table: the list folders of each receiver firmware family, the files of a
// written list that belong there, where each goes on the receiver, and how the receiver is made
// to load them.
#pragma once
#include "transfer/FtpJob.h"

#include <string>
#include <vector>

struct T_ReceiverFile {
  // A name, or a format with "%02d" standing for a bouquet number 00 to 299.
  const char *name;
  // The remote folder of the file; null for the receiver folder itself.
  const char *remoteDir;
};

struct T_Reload {
  // true: a reboot, sent only when the user agrees.
  bool askFirst;
  const char *closingText;
  // Formats: "%%" stands for "%"; "%s" twice for the receiver user and password.
  std::vector<const char *> commands;
};

struct T_ReceiverFolder {
  const char *folder;
  std::vector<T_ReceiverFile> files;
  const T_Reload *reload;
};

// The entry of the receiver folder (with its trailing "/"), or null when it is not managed.
const T_ReceiverFolder *findReceiverFolder(const std::string &folder);
// The remote path of a local file name, or false when the folder does not take that file
// (bouquet numbers 00 to 299).
bool receiverRemotePath(const T_ReceiverFolder &folder, const std::string &name, std::string &remote);
// Whether the download fetches a file of this name, from whichever receiver folder: a name any
// folder of the table takes, with bouquet numbers up to 299.
bool isKnownListName(const std::string &name);
// The folders beside the receiver folder that hold some of its list (the satellite and
// terrestrial descriptions), in table order; none for most.
std::vector<std::string> receiverSecondFolders(const T_ReceiverFolder &folder);
// How to make the receiver load the list: the folder's own way, or a reboot for a folder that is
// not managed (null).
const T_Reload &receiverReload(const T_ReceiverFolder *folder);
// Fills the job's command list. The user and password go into URLs percent-encoded, so neither
// the receiver's shell nor its wget can read any character of them as syntax. False when a
// command does not fit the list.
bool fillReloadCommands(const T_Reload &reload, T_FtpJob &job);

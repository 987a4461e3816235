/*
 * Replaces one remote file through the job's "put" command, which reads the remote path from
 * job.strPathname. The file is stored under a hidden temporary name and then renamed over the
 * target. When the rename is refused but the connection is still open, the temporary copy and the
 * target are deleted and the file is stored directly.
 */
#include "transfer/RemoteFiles.h"

#include "transfer/FtpLog.h"

#include <cstdio>
#include <string>

namespace {
constexpr const char *TEMPORARY_PREFIX = ".";
constexpr const char *TEMPORARY_SUFFIX = ".part";

// snprintf returns the full length it needed, so the path fit only when that length is below N.
template <size_t N> bool setPath(char (&to)[N], const std::string &from) {
  return std::snprintf(to, N, "%s", from.c_str()) < static_cast<int>(N);
}
} // namespace

// "/etc/enigma2/lamedb" becomes "/etc/enigma2/.lamedb.part"; a name without "/" gets nameStart 0.
std::string temporaryRemotePath(const std::string &remotePath) {
  const size_t nameStart = remotePath.rfind('/') + 1;
  return remotePath.substr(0, nameStart) + TEMPORARY_PREFIX + remotePath.substr(nameStart) + TEMPORARY_SUFFIX;
}

Replacement replaceRemoteFile(FtpJobFrame &frame, std::string &why) {
  T_FtpJob &job = frame.job;
  nsFTP::CFTPClient &client = frame.client;
  const std::string target = job.strPathname;
  const std::string temporary = temporaryRemotePath(target);
  if (!setPath(job.strPathname, temporary)) {
    why = "The remote path " + target + " is too long.";
    return Replacement::Failed;
  }
  const bool stored = frame.cmds.Get("put")->Execute(client, nullptr);
  // The target has to be back in the field before the "delete" and "put" below, which act on it.
  setPath(job.strPathname, target);
  if (!stored) {
    why = frame.observer.lastReason();
    if (client.IsConnected()) client.Delete(temporary);
    return Replacement::Failed;
  }
  if (client.Rename(temporary, target)) return Replacement::Done;
  if (!client.IsConnected()) {
    why = frame.observer.lastReason();
    return Replacement::Failed;
  }

  DisplayString("", ("The receiver does not rename files: " + target + " is deleted and stored again.").c_str(), "", 0);
  client.Delete(temporary);
  frame.cmds.Get("delete")->Execute(client, nullptr);
  if (frame.cmds.Get("put")->Execute(client, nullptr)) return Replacement::Done;
  why = frame.observer.lastReason();
  // At this point the target has been deleted and storing it again failed, so the receiver no
  // longer holds it.
  return Replacement::FailedDeleted;
}

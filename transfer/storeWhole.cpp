#include "core/loggedText.h"
#include "transfer/FtpLog.h"
#include "transfer/RemoteFiles.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// A store cut short is sent once more before the job gives up on it.
constexpr int STORE_TRIES = 2;
// The replies by which a server refuses a name or its place rather than the data: file
// unavailable or not permitted, file name not allowed.
constexpr const char *NAME_REFUSALS[] = {"550", "553"};

long long localSize(const std::string &path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 ? static_cast<long long>(info.st_size) : -1;
}

std::string nameOf(const std::string &path) { return path.substr(path.rfind('/') + 1); }

// The size the receiver gives of remote: by SIZE, or by a listing where SIZE is refused; -1 when
// neither gives one.
long long remoteSize(nsFTP::CFTPClient &client, const std::string &remote) {
  long long size = -1;
  if (client.FileSize(remote, size) || !client.IsConnected()) return size;
  std::vector<nsFTP::CFTPFileStatus> entries;
  if (!client.List(remote, entries, false)) return -1;
  for (const nsFTP::CFTPFileStatus &entry : entries)
    if (nameOf(entry.Name()) == nameOf(remote)) return entry.Size();
  return -1;
}

bool nameRefused(const FtpJobFrame &frame) {
  const std::string code = frame.observer.lastRefusal().Code();
  return std::find(std::begin(NAME_REFUSALS), std::end(NAME_REFUSALS), code) != std::end(NAME_REFUSALS);
}

} // namespace

Stored storeWhole(FtpJobFrame &frame, const std::string &local, const std::string &remote, std::string &why) {
  T_FtpJob &job = frame.job;
  nsFTP::CFTPClient &client = frame.client;
  std::snprintf(job.strLocaldir, sizeof job.strLocaldir, "%s", local.c_str());
  std::snprintf(job.strPathname, sizeof job.strPathname, "%s", remote.c_str());
  // A session that ended at the step before (the delete of the old copy) keeps that step's reason.
  if (!client.IsConnected()) {
    why = frame.observer.lastReason();
    return Stored::Failed;
  }
  const long long sent = localSize(local);
  for (int attempt = 1;; ++attempt) {
    if (!frame.cmds.Get("put")->Execute(client, nullptr)) {
      why = frame.observer.lastReason();
      return client.IsConnected() && nameRefused(frame) ? Stored::NameRefused : Stored::Failed;
    }
    const long long held = remoteSize(client, remote);
    if (!client.IsConnected()) {
      why = frame.observer.lastReason();
      return Stored::Failed;
    }
    if (held < 0) {
      DisplayString("", ("The receiver gives no size of " + remote + ": its word that the file arrived whole is taken.").c_str(),
                    "", 0);
      return Stored::Whole;
    }
    if (held == sent) return Stored::Whole;
    const LoggedText differs = loggedText(frame.lang, &LangStruct::remoteSizeDiffers, held, remote.c_str(), sent);
    why = differs.shown;
    if (attempt == STORE_TRIES) return Stored::Failed;
    DisplayString("", (differs.logged + " It is sent once more.").c_str(), "", 0);
  }
}

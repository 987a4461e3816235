#include "core/formatText.h"
#include "core/lang.h"
#include "transfer/FtpLog.h"
#include "transfer/RemoteFiles.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr const char *TEMPORARY_PREFIX = ".";
constexpr const char *TEMPORARY_SUFFIX = ".part";

struct Pending {
  const T_Upload *file;
  std::string temporary;
  // The receiver refused the temporary name: the file is deleted and stored again instead.
  bool direct = false;
};

std::string temporaryRemotePath(const std::string &remotePath) {
  const size_t nameStart = remotePath.rfind('/') + 1;
  return remotePath.substr(0, nameStart) + TEMPORARY_PREFIX + remotePath.substr(nameStart) + TEMPORARY_SUFFIX;
}

void logLine(const std::string &text) { DisplayString("", text.c_str(), "", 0); }

// The job's "delete" command; a missing file only gives an error reply.
void deleteRemote(FtpJobFrame &frame, const std::string &remote) {
  std::snprintf(frame.job.strPathname, sizeof frame.job.strPathname, "%s", remote.c_str());
  frame.cmds.Get("delete")->Execute(frame.client, nullptr);
}

// The temporary copies from the entry from on, while the session allows it.
void removeTemporaries(FtpJobFrame &frame, const std::vector<Pending> &pending, size_t from) {
  for (size_t i = from; i < pending.size() && frame.client.IsConnected(); ++i)
    if (!pending[i].direct) deleteRemote(frame, pending[i].temporary);
}

// Every path fits the job's fields, so no name is cut on the way to the receiver.
bool pathsFit(const T_FtpJob &job, const std::vector<T_Upload> &files, const LangStruct &lang, std::string &why) {
  for (const T_Upload &file : files) {
    if (file.local.size() >= sizeof job.strLocaldir) why = formatText(lang.localPathLong, file.local.c_str());
    if (temporaryRemotePath(file.remote).size() >= sizeof job.strPathname)
      why = formatText(lang.remotePathLong, file.remote.c_str());
    if (!why.empty()) return false;
  }
  return true;
}

// Each file under its temporary name; false after the first that failed.
bool storeTemporaries(FtpJobFrame &frame, const std::vector<T_Upload> &files, std::vector<Pending> &pending,
                      std::string &why) {
  for (const T_Upload &file : files) {
    pending.push_back({&file, temporaryRemotePath(file.remote)});
    Pending &entry = pending.back();
    deleteRemote(frame, entry.temporary);
    switch (storeWhole(frame, file.local, entry.temporary, why)) {
    case Stored::Whole:
      break;
    case Stored::NameRefused:
      entry.direct = true;
      logLine("The receiver refuses the temporary name " + entry.temporary + ": " + file.remote +
              " is deleted and stored again.");
      break;
    case Stored::Failed:
      return false;
    }
  }
  return true;
}

// What the receiver holds after a failure at the entry at, once renaming began: the files before
// it are new, those after it old; the entry itself is named old or new when the failure cut its
// renaming short (otherwise the caller says what became of it).
std::string heldFiles(const LangStruct &lang, const std::vector<Pending> &pending, size_t at, bool atUnsure) {
  std::string text;
  const auto line = [&](const char *label, size_t from, size_t to) {
    if (from >= to) return;
    text += std::string("\r\n") + label;
    for (size_t k = from; k < to; ++k) text += (k == from ? " " : ", ") + pending[k].file->remote;
  };
  line(lang.remoteNewFiles, 0, at);
  if (atUnsure) line(lang.remoteUnsureFiles, at, at + 1);
  line(lang.remoteOldFiles, at + 1, pending.size());
  return text;
}

} // namespace

bool replaceRemoteFiles(FtpJobFrame &frame, const std::vector<T_Upload> &files, const char *mixedWarning,
                        std::string &why) {
  if (!pathsFit(frame.job, files, frame.lang, why)) return false;
  std::vector<Pending> pending;
  if (!storeTemporaries(frame, files, pending, why)) {
    removeTemporaries(frame, pending, 0);
    why += std::string("\r\n") + frame.lang.remoteUnchanged;
    return false;
  }

  for (size_t i = 0; i < pending.size(); ++i) {
    const Pending &entry = pending[i];
    const std::string &target = entry.file->remote;
    if (!entry.direct) {
      if (frame.client.Rename(entry.temporary, target)) continue;
      // The rename either happened or not: the file is its old or its whole new copy, and the
      // list may be mixed from the first rename sent on.
      if (!frame.client.IsConnected()) {
        why = frame.observer.lastReason() + "\r\n" + mixedWarning + heldFiles(frame.lang, pending, i, true);
        return false;
      }
      logLine("The receiver does not rename files: " + target + " is deleted and stored again; " + entry.temporary +
              " stays until it is whole.");
    }
    deleteRemote(frame, target);
    if (storeWhole(frame, entry.file->local, target, why) != Stored::Whole) {
      why += "\r\n" +
             (entry.direct ? formatText(frame.lang.remoteFileBroken, target.c_str())
                           : formatText(frame.lang.remoteFileBrokenKept, target.c_str(), entry.temporary.c_str())) +
             "\r\n" + mixedWarning + heldFiles(frame.lang, pending, i, false);
      removeTemporaries(frame, pending, i + 1);
      return false;
    }
    if (!entry.direct) deleteRemote(frame, entry.temporary);
  }
  return true;
}

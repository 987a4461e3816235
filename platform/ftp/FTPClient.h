// Our FTP client (RFC 959): login, logout, delete, store and retrieve, name list and list, in
// active or passive mode, with notifications of every command, reply, finished file and internal
// error to the attached observers, on the calling thread.
#pragma once
#include "platform/ftp/BlockingSocket.h"
#include "platform/ftp/FTPTypes.h"
#include "platform/ftp/ReplyReader.h"

#include <memory>
#include <string>
#include <vector>

namespace nsFTP {

class CFTPClient {
public:
  class CNotification {
  public:
    virtual void OnInternalError(const std::string &message, const std::string &file, unsigned long line) {}
    virtual void OnBeginReceivingData() {}
    virtual void OnEndReceivingData(long received) {}
    virtual void OnBytesReceived(const std::vector<char> &buffer, long received) {}
    virtual void OnBytesSent(const std::vector<char> &buffer, long sent) {}
    virtual void OnPreReceiveFile(const std::string &source, const std::string &target, long size) {}
    virtual void OnPreSendFile(const std::string &source, const std::string &target, long size) {}
    virtual void OnPostReceiveFile(const std::string &source, const std::string &target, long size) {}
    virtual void OnPostSendFile(const std::string &source, const std::string &target, long size) {}
    virtual void OnSendCommand(const std::string &command) {}
    virtual void OnResponse(const CReply &reply) {}

  protected:
    ~CNotification() = default;
  };

  // timeoutSec bounds every exchange of the session: a connect, a command's sending, one whole
  // reply, one chunk of a file, one whole listing. bufferSize is the size of the data chunks.
  CFTPClient(std::unique_ptr<nsSocket::CBlockingSocket> socket, unsigned int timeoutSec,
             unsigned int bufferSize, unsigned int responseWait);
  ~CFTPClient();
  CFTPClient(const CFTPClient &) = delete;
  CFTPClient &operator=(const CFTPClient &) = delete;

  void AttachObserver(CNotification *observer);

  bool Login(const CLogonInfo &logon);
  void Logout();
  bool IsConnected() const;
  bool Delete(const std::string &remoteFile);
  // RNFR and RNTO.
  bool Rename(const std::string &from, const std::string &to);
  // CWD: true when the server has the folder and went there.
  bool ChangeWorkingDirectory(const std::string &folder);
  // SIZE (RFC 3659): true with the file's size in bytes when the server gives it.
  bool FileSize(const std::string &remoteFile, long long &size);
  // The limits of every later retrieval (CFileLimits' values unless set).
  void FileLimits(const CFileLimits &limits);
  bool RepresentationType(const CRepresentation &type, unsigned int size = 0);
  bool UploadFile(const std::string &localFile, const std::string &remoteFile, bool storeUnique,
                  const CRepresentation &type, bool passive);
  // Fails, leaving what came in localFile, when the file breaks a limit or its length is not the
  // size the server gave; nothing beyond that size (or the limits' most) is written.
  bool DownloadFile(const std::string &remoteFile, const std::string &localFile,
                    const CRepresentation &type, bool passive);
  bool NameList(const std::string &path, std::vector<std::string> &names, bool passive);
  bool List(const std::string &path, std::vector<std::string> &lines, bool passive);
  bool List(const std::string &path, std::vector<CFTPFileStatus> &entries, bool passive);

private:
  class DataChannel;

  bool sendCommand(const std::string &command, CReply &reply);
  bool readReply(CReply &reply);
  bool internalError(const std::string &message, const char *file, unsigned long line);
  // Closes the control connection and reports why: the session can no longer be followed.
  bool lostControl(const std::string &message, const char *file, unsigned long line);
  std::string timeLimitText() const;
  bool openData(DataChannel &data, bool passive);
  bool startTransfer(DataChannel &data, const std::string &command, bool passive);
  std::unique_ptr<nsSocket::CBlockingSocket> acceptData(nsSocket::CBlockingSocket &listener);
  bool finishTransfer(bool dataOk);
  // A data connection that failed: the server's verdict follows when the connection broke; after
  // the time limit the server is not waited for again.
  bool dataFailed(nsSocket::CBlockingSocket &socket, const std::string &what, const char *file, unsigned long line);
  bool listLines(const std::string &command, std::vector<std::string> &lines, bool passive);
  void closeControl();

  std::unique_ptr<nsSocket::CBlockingSocket> control;
  std::vector<CNotification *> observers;
  int timeoutMs;
  CFileLimits fileLimits;
  size_t bufferSize;
  CReplyReader replies;
  bool typeKnown = false;
  CRepresentation currentType{CRepresentation::Image};
};

} // namespace nsFTP

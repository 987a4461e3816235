/*
 * Carries out the command words. dir and ls list the root folder "/" and print the result after a
 * dashed line. ascii and binary set the transfer type. open logs in with the job's host, user and
 * password on ftpPort. get asks on standard input for its paths and modes. put and delete act on
 * the job's strLocaldir and strPathname. Each returns the client's result, except help and
 * disconnect, which return true.
 */
#include "transfer/FtpCommands.h"

#include "transfer/ReceiverPorts.h"

#include <iostream>

using nsFTP::CRepresentation;

namespace {
// A separator of 56 dashes, printed before each listing and before the help text.
const std::string dashLine(56, '-');
// One Image representation shared by binary and put.
const CRepresentation image(CRepresentation::Image);
} // namespace

bool CCmdDir::Execute(nsFTP::CFTPClient &client, const std::vector<std::string> *) {
  std::vector<std::string> lines;
  bool ok = client.List("/", lines, false);
  std::cout << dashLine << '\n';
  // Whatever lines came back are printed, even when ok is false.
  for (const std::string &line : lines) std::cout << line << '\n';
  return ok;
}

bool CCmdLs::Execute(nsFTP::CFTPClient &client, const std::vector<std::string> *) {
  std::vector<nsFTP::CFTPFileStatus> entries;
  bool ok = client.List("/", entries, false);
  std::cout << dashLine << '\n';
  for (const nsFTP::CFTPFileStatus &entry : entries) std::cout << entry.Name() << '\n';
  return ok;
}

bool CCmdAscii::Execute(nsFTP::CFTPClient &client, const std::vector<std::string> *) {
  return client.RepresentationType(CRepresentation(CRepresentation::ASCII), 0);
}

bool CCmdBinary::Execute(nsFTP::CFTPClient &client, const std::vector<std::string> *) {
  return client.RepresentationType(image, 0);
}

bool CCmdHelp::Execute(nsFTP::CFTPClient &, const std::vector<std::string> *) {
  std::cout << dashLine << '\n'
            << "The following commands are available:\n"
            << "quit, exit, bye\n"
            << "dir, ls\n"
            << "ascii, binary\n"
            << "open, disconnect\n"
            << "get, put, delete\n";
  return true;
}

bool CCmdOpen::Execute(nsFTP::CFTPClient &client, const std::vector<std::string> *) {
  return client.Login(nsFTP::CLogonInfo(job.strHostname, ftpPort(),
                                        job.strUsername, job.strPassword, ""));
}

bool CCmdDisconnect::Execute(nsFTP::CFTPClient &client, const std::vector<std::string> *) {
  client.Logout();
  return true;
}

bool CCmdReceive::Execute(nsFTP::CFTPClient &client, const std::vector<std::string> *) {
  std::string remote, local, type, mode;
  std::cout << "Remote file> " << std::flush;
  // Each answer is read as one word, up to the next whitespace.
  std::cin >> remote;
  std::cout << "Local file> " << std::flush;
  std::cin >> local;
  std::cout << "type a for ascci or any other character for binary> " << std::flush;
  std::cin >> type;
  std::cout << "type p for passive mode or any other character for active mode> " << std::flush;
  std::cin >> mode;
  // Any answer other than "a" or "A" means binary, and any answer other than "p" or "P" means
  // active mode.
  const bool ascii = type == "a" || type == "A";
  const bool passive = mode == "p" || mode == "P";
  return client.DownloadFile(remote, local, CRepresentation(ascii ? CRepresentation::ASCII : CRepresentation::Image),
                             passive);
}

bool CCmdSend::Execute(nsFTP::CFTPClient &client, const std::vector<std::string> *) {
  // Uploads the job's current local file to its current remote path as binary, so the caller must
  // fill both paths first.
  return client.UploadFile(job.strLocaldir, job.strPathname, false, image, false);
}

bool CCmdDelete::Execute(nsFTP::CFTPClient &client, const std::vector<std::string> *) {
  // Deletes the remote file named by the job's strPathname.
  return client.Delete(job.strPathname);
}

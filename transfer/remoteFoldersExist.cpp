/*
 * Checks the folders of all paths, each folder once in order, by changing into it; it stops at the
 * first one the receiver refuses and names it.
 */
#include "transfer/RemoteFiles.h"

#include <algorithm>

bool remoteFoldersExist(nsFTP::CFTPClient &client, const std::vector<std::string> &remotePaths, std::string &missing) {
  std::vector<std::string> seen;
  for (const std::string &path : remotePaths) {
    // The folder keeps its trailing slash, so "/etc/enigma2/a" becomes "/etc/enigma2/".
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    if (std::find(seen.begin(), seen.end(), folder) != seen.end()) continue;
    seen.push_back(folder);
    if (!client.ChangeWorkingDirectory(folder)) {
      missing = folder;
      return false;
    }
  }
  return true;
}

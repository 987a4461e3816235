// CCmdMap: the command words of a job's FTP session and the objects that carry them out.
#pragma once
#include "transfer/CmdBase.h"

#include <map>
#include <memory>
#include <string>

class CCmdMap {
public:
  explicit CCmdMap(T_FtpJob &job);
  // The object registered under word (compared exactly), or null.
  CCmdBase *Get(const std::string &word) const;

private:
  std::map<std::string, std::unique_ptr<CCmdBase>> commands;
};

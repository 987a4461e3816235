/*
 * Builds one job's table of command words, and binds every object to that job's T_FtpJob so its
 * paths come from that job alone. Get looks a word up without changing the table.
 */
#include "transfer/CmdMap.h"

#include "transfer/FtpCommands.h"

CCmdMap::CCmdMap(T_FtpJob &job) {
  commands["dir"] = std::make_unique<CCmdDir>(job);
  commands["ls"] = std::make_unique<CCmdLs>(job);
  commands["ascii"] = std::make_unique<CCmdAscii>(job);
  commands["binary"] = std::make_unique<CCmdBinary>(job);
  commands["help"] = std::make_unique<CCmdHelp>(job);
  commands["open"] = std::make_unique<CCmdOpen>(job);
  commands["disconnect"] = std::make_unique<CCmdDisconnect>(job);
  commands["get"] = std::make_unique<CCmdReceive>(job);
  commands["put"] = std::make_unique<CCmdSend>(job);
  commands["delete"] = std::make_unique<CCmdDelete>(job);
}

CCmdBase *CCmdMap::Get(const std::string &word) const {
  auto found = commands.find(word);
  // An unknown word gives null and adds no entry, unlike operator[].
  return found == commands.end() ? nullptr : found->second.get();
}

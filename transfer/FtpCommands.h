// The command objects. The jobs use "delete" and "put"; the others serve a console session on
// standard input and output.
#pragma once
#include "transfer/CmdBase.h"

#define FTP_COMMAND(Name)                                                              \
  class Name : public CCmdBase {                                                       \
  public:                                                                              \
    using CCmdBase::CCmdBase;                                                          \
    bool Execute(nsFTP::CFTPClient &client, const std::vector<std::string> *args) override; \
  };

FTP_COMMAND(CCmdDir)
FTP_COMMAND(CCmdLs)
FTP_COMMAND(CCmdAscii)
FTP_COMMAND(CCmdBinary)
FTP_COMMAND(CCmdHelp)
FTP_COMMAND(CCmdOpen)
FTP_COMMAND(CCmdDisconnect)
FTP_COMMAND(CCmdReceive)
FTP_COMMAND(CCmdSend)
FTP_COMMAND(CCmdDelete)

#undef FTP_COMMAND

"""Loopback FTP server for the tests: serves ROOT to USER/PASSWORD on 127.0.0.1, on a free port
that it prints as its first line. Optional: STOP_AFTER, leave abruptly at the store after that
many (0 never); BANNER, the greeting text."""
import logging
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import ThreadedFTPServer

root, user, password = sys.argv[1:4]
stop_after = int(sys.argv[4]) if len(sys.argv) > 4 else 0
banner = sys.argv[5] if len(sys.argv) > 5 else "Test receiver FTP server ready."


class Handler(FTPHandler):
    auth_failed_timeout = 0
    stores = 0

    def ftp_STOR(self, file, mode="w"):
        Handler.stores += 1
        if stop_after and Handler.stores > stop_after:
            os._exit(0)
        return super().ftp_STOR(file, mode)


authorizer = DummyAuthorizer()
authorizer.add_user(user, password, root, perm="elradfmwMT")
Handler.authorizer = authorizer
Handler.banner = banner
logging.basicConfig(level=logging.WARNING)
# One thread per session: the single-loop server can lose the completion of an active data
# connection when two sessions interleave, as two transfer jobs at once do.
server = ThreadedFTPServer(("127.0.0.1", 0), Handler)
sys.stdout.write("%d\n" % server.socket.getsockname()[1])
sys.stdout.flush()
server.serve_forever(handle_exit=True)

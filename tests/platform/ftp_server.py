"""Loopback FTP server for the tests: serves ROOT to USER/PASSWORD on 127.0.0.1, on a free port
that it prints as its first line. Optional: STOP_AFTER, leave abruptly at the store after that
many (0 never); BANNER, the greeting text. From the environment: OV_FTP_NLST_EXTRA, lines added
to every name list as a hostile server would send them; OV_FTP_DIE_AT_RETR=N, leave abruptly in
the middle of the Nth retrieval, once its first chunk is on its way."""
import logging
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import ThreadedFTPServer

root, user, password = sys.argv[1:4]
stop_after = int(sys.argv[4]) if len(sys.argv) > 4 else 0
banner = sys.argv[5] if len(sys.argv) > 5 else "Test receiver FTP server ready."
nlst_extra = os.environ.get("OV_FTP_NLST_EXTRA", "")
die_at_retr = int(os.environ.get("OV_FTP_DIE_AT_RETR", "0"))


class DyingProducer:
    """Hands out the file's first chunk, then takes the whole server down."""

    def __init__(self, inner):
        self.inner = inner
        self.given = False

    def more(self):
        if self.given:
            os._exit(0)
        self.given = True
        return self.inner.more()


class Handler(FTPHandler):
    auth_failed_timeout = 0
    # Files go out through their producers, which a retrieval that dies mid-way wraps.
    use_sendfile = False
    stores = 0
    retrievals = 0

    def ftp_STOR(self, file, mode="w"):
        Handler.stores += 1
        if stop_after and Handler.stores > stop_after:
            os._exit(0)
        return super().ftp_STOR(file, mode)

    def push_dtp_data(self, data, isproducer=False, file=None, cmd=None):
        if cmd == "NLST" and nlst_extra:
            data += "".join(line + "\r\n" for line in nlst_extra.split("\n")).encode()
        if cmd == "RETR":
            Handler.retrievals += 1
            if Handler.retrievals == die_at_retr:
                data = DyingProducer(data)
        return super().push_dtp_data(data, isproducer, file, cmd)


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

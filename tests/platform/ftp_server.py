"""Loopback FTP server for the tests: serves ROOT to USER/PASSWORD on 127.0.0.1, on a free port
that it prints as its first line. Optional: STOP_AFTER, leave abruptly at the store after that
many (0 never); BANNER, the greeting text. From the environment: OV_FTP_NLST_EXTRA, lines added
to every name list as a hostile server would send them; OV_FTP_DIE_AT_RETR=N, leave abruptly in
the middle of the Nth retrieval, once its first chunk is on its way; OV_FTP_KILL_IN_STORE=N, die
(SIGKILL) once the Nth store has received its first bytes; OV_FTP_NO_RENAME=1, refuse RNFR/RNTO as
a receiver without rename does."""
import logging
import os
import signal
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.servers import ThreadedFTPServer

root, user, password = sys.argv[1:4]
stop_after = int(sys.argv[4]) if len(sys.argv) > 4 else 0
banner = sys.argv[5] if len(sys.argv) > 5 else "Test receiver FTP server ready."
nlst_extra = os.environ.get("OV_FTP_NLST_EXTRA", "")
die_at_retr = int(os.environ.get("OV_FTP_DIE_AT_RETR", "0"))
kill_in_store = int(os.environ.get("OV_FTP_KILL_IN_STORE", "0"))
permissions = "elradmwMT" if os.environ.get("OV_FTP_NO_RENAME") else "elradfmwMT"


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


class KillingDTPHandler(DTPHandler):
    def handle_read(self):
        super().handle_read()
        if kill_in_store and Handler.stores == kill_in_store and self.tot_bytes_received > 0:
            self.file_obj.flush()
            os.kill(os.getpid(), signal.SIGKILL)

    # The base class reads through this name, bound to its own handle_read.
    handle_read_event = handle_read


authorizer = DummyAuthorizer()
authorizer.add_user(user, password, root, perm=permissions)
Handler.authorizer = authorizer
Handler.banner = banner
Handler.dtp_handler = KillingDTPHandler
logging.basicConfig(level=logging.WARNING)
# One thread per session: the single-loop server can lose the completion of an active data
# connection when two sessions interleave, as two transfer jobs at once do.
server = ThreadedFTPServer(("127.0.0.1", 0), Handler)
sys.stdout.write("%d\n" % server.socket.getsockname()[1])
sys.stdout.flush()
server.serve_forever(handle_exit=True)

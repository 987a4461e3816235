"""Loopback FTP server for the tests: serves ROOT to USER/PASSWORD on 127.0.0.1, on a free port
that it prints as its first line. Optional: STOP_AFTER, leave abruptly at the store after that
many (0 never); BANNER, the greeting text. Flags: --kill-in-store=N, die (SIGKILL) once store N
has received its first bytes; --no-rename, refuse RNFR/RNTO as a receiver without rename does."""
import logging
import os
import signal
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.servers import ThreadedFTPServer

flags = [a for a in sys.argv[1:] if a.startswith("--")]
args = [a for a in sys.argv[1:] if not a.startswith("--")]
root, user, password = args[0:3]
stop_after = int(args[3]) if len(args) > 3 else 0
banner = args[4] if len(args) > 4 and args[4] else "Test receiver FTP server ready."
kill_in_store = 0
permissions = "elradfmwMT"
for flag in flags:
    if flag.startswith("--kill-in-store="):
        kill_in_store = int(flag.split("=", 1)[1])
    elif flag == "--no-rename":
        permissions = permissions.replace("f", "")


class Handler(FTPHandler):
    auth_failed_timeout = 0
    stores = 0

    def ftp_STOR(self, file, mode="w"):
        Handler.stores += 1
        if stop_after and Handler.stores > stop_after:
            os._exit(0)
        return super().ftp_STOR(file, mode)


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

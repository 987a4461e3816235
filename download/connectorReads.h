// The reads by which the connector takes a connection's bytes below its packets, routed through a
// ReplyBound on the thread that uses the connection: on a plain connection the read of its socket
// (through a copy of the connector's socket methods), on an encrypted one the TLS library's read
// of the decrypted stream, which the connector takes from SSL_read of its connection's TLS
// session while the library reads the socket itself. Both rest on the connector's layout of its
// connection (MARIADB_PVIO, MARIADB_TLS, PVIO_METHODS), which no public promise keeps between
// versions: with a connector of another major or minor version than the one the program was
// built against, nothing is routed and the connector reads as its own. The same holds for an
// encrypted connection whose connector decrypts with another TLS library than OpenSSL: its reads
// never pass SSL_read. A plain connection is routed whatever the TLS library. On the compressed
// protocol the connector's inflate of each compressed packet, zlib's uncompress, is routed too:
// what it brings is followed as it comes out, not inflated a second time.
#pragma once
#include <mysql.h>

class ReplyBound;

// The connector in use is of the version (major and minor) the program was built against.
bool connectorAsBuilt();
// Routes the reads of CONN, which is connected, through BOUND on this thread from now on; false
// when the connector, or on an encrypted connection its TLS library, is another, and nothing is
// routed.
bool routeReads(MYSQL *conn, ReplyBound *bound);
// BOUND takes no more reads.
void endRoute(ReplyBound *bound);

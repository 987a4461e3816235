#include "download/connectorReads.h"

#include <dlfcn.h>
#include <mariadb_version.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <zlib.h>

// The layout of the connector's TLS session, which takes its byte type from the connector's own
// build, then that of its connection.
typedef unsigned char uchar;
#include <ma_tls.h>
#include <ma_pvio.h>

#include <cerrno>
#include <climits>
#include <string_view>

#include "download/replyBound.h"

namespace {

// The version as major * 10000 + minor * 100 + patch.
constexpr unsigned long VERSION_MINOR = 100;
// The TLS library whose read this program defines, as the first word of the connector's name for
// its TLS library ("OpenSSL 3.0.19 27 Jan 2026"). A connector built with another (GnuTLS,
// Schannel) never calls SSL_read, and LibreSSL's is not the one this program was built against.
constexpr std::string_view TLS_LIBRARY_READ = "OpenSSL";

struct Route {
  ReplyBound *bound = nullptr;
  const MARIADB_PVIO *pvio = nullptr;  // a plain connection's
  const SSL *tls = nullptr;            // an encrypted one's
};
thread_local Route route;

ssize_t (*socketRead)(MARIADB_PVIO *, uchar *, size_t) = nullptr;

long readSocket(void *pvio, unsigned char *buffer, size_t length) {
  return socketRead(static_cast<MARIADB_PVIO *>(pvio), buffer, length);
}

ssize_t boundedSocketRead(MARIADB_PVIO *pvio, uchar *buffer, size_t length) {
  if (route.bound && route.pvio == pvio) return route.bound->read(readSocket, pvio, buffer, length);
  return socketRead(pvio, buffer, length);
}

// The connector's socket methods with the read routed. Every connection of the process shares
// the connector's one table; this one is its copy.
PVIO_METHODS *boundedMethods(PVIO_METHODS *methods) {
  static PVIO_METHODS *const from = methods;
  static PVIO_METHODS bounded = [methods] {
    PVIO_METHODS m = *methods;
    socketRead = m.read;
    m.read = boundedSocketRead;
    return m;
  }();
  return methods == from || methods == &bounded ? &bounded : methods;
}

using TlsRead = int (*)(SSL *, void *, int);
TlsRead tlsLibraryRead() {
  static const TlsRead read = reinterpret_cast<TlsRead>(dlsym(RTLD_NEXT, "SSL_read"));
  return read;
}

long readTls(void *ssl, unsigned char *buffer, size_t length) {
  return tlsLibraryRead()(static_cast<SSL *>(ssl), buffer, static_cast<int>(length < INT_MAX ? length : INT_MAX));
}

// The connector decrypts with the TLS library whose read this program defines.
bool tlsReadReached(MYSQL *conn) {
  const char *name = nullptr;
  if (mariadb_get_infov(conn, MARIADB_TLS_LIBRARY, &name) != 0 || !name) return false;
  const std::string_view library(name);
  return library.substr(0, library.find(' ')) == TLS_LIBRARY_READ;
}

using Inflate = int (*)(Bytef *, uLongf *, const Bytef *, uLong);
Inflate zlibUncompress() {
  static const Inflate uncompress = reinterpret_cast<Inflate>(dlsym(RTLD_NEXT, "uncompress"));
  return uncompress;
}

}  // namespace

// zlib's inflate of a whole buffer, as the connector calls it for each compressed packet of a
// reply that went compressed, before it takes the packets it brings: on a routed connection they
// are followed by its bound, which refuses them as the connector's inflate failing. Any other
// call is zlib's own.
extern "C" int uncompress(Bytef *dest, uLongf *destLen, const Bytef *source, uLong sourceLen) {
  const int rc = zlibUncompress()(dest, destLen, source, sourceLen);
  if (rc != Z_OK || !route.bound) return rc;
  return route.bound->inflated(dest, *destLen) ? Z_OK : Z_DATA_ERROR;
}

// The TLS library's read as the connector calls it: the decrypted bytes of a routed connection go
// through its bound, any other read is the library's own.
extern "C" int SSL_read(SSL *ssl, void *buffer, int length) {
  if (!route.bound || route.tls != ssl || length <= 0) return tlsLibraryRead()(ssl, buffer, length);
  const long n = route.bound->read(readTls, ssl, static_cast<unsigned char *>(buffer), static_cast<size_t>(length));
  // A refused read is a failed one, whatever the library's state, so the connector does not wait
  // to read again.
  if (n < 0 && errno == EMSGSIZE) ERR_raise(ERR_LIB_SYS, EMSGSIZE);
  return static_cast<int>(n);
}

bool connectorAsBuilt() {
  return mysql_get_client_version() / VERSION_MINOR == MARIADB_PACKAGE_VERSION_ID / VERSION_MINOR;
}

bool routeReads(MYSQL *conn, ReplyBound *bound) {
  MARIADB_PVIO *pvio = conn->net.pvio;
  if (!pvio || !connectorAsBuilt()) return false;
  if (pvio->ctls) {
    if (!tlsReadReached(conn)) return false;
    route = Route{bound, nullptr, static_cast<const SSL *>(static_cast<st_ma_pvio_tls *>(pvio->ctls)->ssl)};
  } else {
    pvio->methods = boundedMethods(pvio->methods);
    route = Route{bound, pvio, nullptr};
  }
  return true;
}

void endRoute(ReplyBound *bound) {
  if (route.bound == bound) route = Route{};
}

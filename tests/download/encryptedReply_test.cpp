// A connection that the connector encrypts, to a server of the test's own that offers TLS with a
// certificate made here: the bound takes the reads of the decrypted stream, plain and compressed,
// as it takes those of an unencrypted connection, and refuses a reply with other columns than its
// statement's before the connector reads it; with a connector that decrypts with another TLS
// library than OpenSSL it takes none, and the rows keep their bounds. The program itself asks for
// no encryption (its one option is compression); a newer connector turns it on by default.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <mysql.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "core/lang.h"
#include "dbFixture.h"
#include "download/dbServer.h"
#include "download/replyBound.h"

namespace {

// The connector's name for the TLS library it decrypts with, given in place of its own while set,
// as a connector built with that library would give it.
std::atomic<const char *> reportedTlsLibrary{nullptr};

struct ReportedTlsLibrary {
  explicit ReportedTlsLibrary(const char *name) { reportedTlsLibrary = name; }
  ~ReportedTlsLibrary() { reportedTlsLibrary = nullptr; }
};

}  // namespace

// The connector's own answer, but for the TLS library while the test names another. Two of its
// questions take one more argument: the number or the name of a character set.
my_bool mariadb_get_infov(MYSQL *mysql, enum mariadb_value value, void *arg, ...) {
  if (value == MARIADB_TLS_LIBRARY && reportedTlsLibrary) {
    *static_cast<const char **>(arg) = reportedTlsLibrary;
    return 0;
  }
  using Get = my_bool (*)(MYSQL *, enum mariadb_value, void *, ...);
  static const Get connector = reinterpret_cast<Get>(dlsym(RTLD_NEXT, "mariadb_get_infov"));
  va_list more;
  va_start(more, arg);
  my_bool rc;
  if (value == MARIADB_CHARSET_ID) rc = connector(mysql, value, arg, va_arg(more, unsigned));
  else if (value == MARIADB_CHARSET_NAME) rc = connector(mysql, value, arg, va_arg(more, const char *));
  else rc = connector(mysql, value, arg);
  va_end(more);
  return rc;
}

namespace {

// Runs COMMAND in the shell; its standard output, and whether it succeeded.
bool shell(const std::string &command, std::string *out = nullptr) {
  FILE *p = popen(command.c_str(), "r");
  if (!p) return false;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, p)) > 0)
    if (out) out->append(buffer, n);
  return pclose(p) == 0;
}

}  // namespace

class EncryptedReplyTest : public DbTest {
 protected:
  // The server, started once for the tests of this file, with its KEY=VALUE lines.
  static void SetUpTestSuite() {
    if (!std::getenv("OV_DB_HOST")) return;
    folder = std::filesystem::temp_directory_path() / ("ov-tls-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string f = folder.string();
    if (!shell("openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 -keyout '" + f +
               "/key.pem' -out '" + f + "/cert.pem' 2>/dev/null"))
      return;
    std::string keys;
    if (!shell(environment() + " " OV_SOURCE_DIR "/scripts/db.sh start", &keys)) return;
    for (size_t at = 0, end; (end = keys.find('\n', at)) != std::string::npos; at = end + 1) {
      const std::string line = keys.substr(at, end - at);
      const size_t eq = line.find('=');
      if (eq != std::string::npos) server[line.substr(0, eq)] = line.substr(eq + 1);
    }
  }
  static void TearDownTestSuite() {
    if (folder.empty()) return;
    shell(environment() + " " OV_SOURCE_DIR "/scripts/db.sh stop >/dev/null 2>&1");
    std::filesystem::remove_all(folder);
  }
  static std::string environment() {
    return "OV_DB_INSTANCE=tls-" + std::to_string(getpid()) + " OV_DB_TLS_DIR='" + folder.string() + "'";
  }

  void SetUp() override {
    DbTest::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(server.count("OV_DB_PORT")) << "the server with TLS did not start";
  }

  // A connection to the server, encrypted or not, compressed or not.
  MYSQL *connect(bool encrypted, bool compressed) {
    MYSQL *conn = mysql_init(nullptr);
    if (compressed) mysql_options(conn, MYSQL_OPT_COMPRESS, nullptr);
    const my_bool enforce = encrypted, verify = 0;
    mysql_options(conn, MYSQL_OPT_SSL_ENFORCE, &enforce);
    mysql_options(conn, MYSQL_OPT_SSL_VERIFY_SERVER_CERT, &verify);
    if (!mysql_real_connect(conn, "127.0.0.1", server["OV_DB_USER"].c_str(), server["OV_DB_PASSWORD"].c_str(),
                            server["OV_DB_NAME"].c_str(), std::stoi(server["OV_DB_PORT"]), nullptr, 0))
      ADD_FAILURE() << mysql_error(conn);
    return conn;
  }

  static inline std::filesystem::path folder;
  static inline std::map<std::string, std::string> server;
};

TEST_F(EncryptedReplyTest, TheBoundReadsTheDecryptedStream) {
  const std::string statement = "SELECT 'a', 'b', 'c' FROM Sats LIMIT 2";
  for (bool encrypted : {false, true})
    for (bool compressed : {false, true}) {
      SCOPED_TRACE(std::string(encrypted ? "encrypted" : "unencrypted") + (compressed ? ", compressed" : ", plain"));
      MYSQL *conn = connect(encrypted, compressed);
      EXPECT_EQ(mysql_get_ssl_cipher(conn) != nullptr, encrypted);
      {
        ReplyBound bound(conn);
        EXPECT_TRUE(bound.counting());
        ASSERT_TRUE(bound.statement(3));
        ASSERT_EQ(mysql_real_query(conn, statement.data(), statement.size()), 0) << mysql_error(conn);
        bound.rows();
        MYSQL_RES *res = mysql_store_result(conn);
        ASSERT_NE(res, nullptr) << mysql_error(conn);
        EXPECT_EQ(mysql_num_rows(res), 2u);
        mysql_free_result(res);
        // The same reply to a statement of two columns: its count is refused as it comes, before
        // the connector takes it.
        ASSERT_TRUE(bound.statement(2));
        EXPECT_NE(mysql_real_query(conn, statement.data(), statement.size()), 0);
        EXPECT_TRUE(bound.otherColumns());
        EXPECT_FALSE(bound.passed());
      }
      mysql_close(conn);
    }
}

// A connector built with another TLS library than OpenSSL (here GnuTLS) never calls SSL_read:
// no read of an encrypted connection is routed, as with a connector of another version, and a
// result is bounded by its rows alone, a result of other columns refused once the connector has
// read its header, and a reply without a result set to a statement of columns once the connector
// has taken it. An unencrypted connection is routed whatever the TLS library.
TEST_F(EncryptedReplyTest, WithAnotherTlsLibraryOnlyTheRowsAreBounded) {
  // No slowed machine spends it: the overall limit is not what is tested.
  constexpr int DOWNLOAD_BASE_S = 600;
  // Rows of one value each that take ROW_BYTES_MAX as they are held, with the 5 bytes counted per
  // value; HELD_BYTES_MAX holds ROWS of them.
  const std::string heldRows =
      "SELECT REPEAT('h', " + std::to_string(ROW_BYTES_MAX - 5) + ") FROM Sats a, Sats b LIMIT ";
  constexpr uint64_t ROWS = HELD_BYTES_MAX / ROW_BYTES_MAX;
  const struct {
    const char *name;
    Statement statement;
    uint64_t held;        // the rows held, or 0 for a result refused
    const char *refused;  // with this text
  } results[] = {
      {"a row of ROW_BYTES_MAX", {1, "SELECT REPEAT('r', " + std::to_string(ROW_BYTES_MAX) + ")"}, 1, nullptr},
      {"a row of ROW_BYTES_MAX + 1", {1, "SELECT REPEAT('r', " + std::to_string(ROW_BYTES_MAX + 1) + ")"}, 0,
       MsgLang.dbTooMuch},
      {"rows of HELD_BYTES_MAX", {1, heldRows + std::to_string(ROWS)}, ROWS, nullptr},
      {"rows of HELD_BYTES_MAX and one more", {1, heldRows + std::to_string(ROWS + 1)}, 0, MsgLang.dbTooMuch},
      {"other columns", {2, "SELECT 'a', 'b', 'c'"}, 0, MsgLang.dbOtherColumns},
      {"no result set for a statement of columns", {1, "DO 1"}, 0, MsgLang.dbStrayAnswer},
  };
  ReportedTlsLibrary reported("GnuTLS 3.7.9");
  for (bool compressed : {false, true}) {
    {
      SCOPED_TRACE(std::string("unencrypted") + (compressed ? ", compressed" : ", plain"));
      MYSQL *conn = connect(false, compressed);
      EXPECT_TRUE(ReplyBound(conn).counting());
      mysql_close(conn);
    }
    for (const auto &r : results) {
      SCOPED_TRACE(std::string(compressed ? "compressed, " : "plain, ") + r.name);
      DbSession s(&p);
      s.conn = connect(true, compressed);
      ASSERT_NE(mysql_get_ssl_cipher(s.conn), nullptr);
      s.limit.emplace(s.conn, DOWNLOAD_BASE_S);
      s.bound.emplace(s.conn);
      EXPECT_FALSE(s.bound->counting());
      DbResult out;
      const bool held = dbQuery(s, r.statement, nullptr, out);
      EXPECT_EQ(held, r.held > 0) << status(1);
      if (held) EXPECT_EQ(out.rows, r.held);
      else EXPECT_EQ(status(1), r.refused);
    }
  }
}

// A connection that the connector encrypts, to a server of the test's own that offers TLS with a
// certificate made here: the bound takes the reads of the decrypted stream, plain and compressed,
// as it takes those of an unencrypted connection, and refuses a reply with other columns than its
// statement's before the connector reads it. The program itself asks for no encryption (its one
// option is compression); a newer connector turns it on by default.
#include <gtest/gtest.h>
#include <mysql.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "download/replyBound.h"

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

class EncryptedReplyTest : public ::testing::Test {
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
    if (!std::getenv("OV_DB_HOST")) GTEST_SKIP() << "no test database (scripts/services/db.sh start)";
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

/*
 * Tests the settings reader: values come from Settings.ini lines of KEY=value, and an OV_-prefixed
 * environment variable overrides each. Checked readers turn them into numbers, bounded waits and
 * scheme-and-host URLs. The fixture works in a fresh temporary directory and clears the
 * environment variables its tests read, so each test starts with no file and no overrides.
 * writeAll replaces the file between reads, and each later read sees the new text.
 */
#include "core/settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <climits>
#include <string>
#include <vector>

#include "cfgFileTestUtil.h"
#include "core/cfgFile.h"
#include "core/ovcFile.h"
#include "core/timeSettings.h"

using namespace cfgtest;

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  // Members are built in order, so the directory exists before in is given its path, and they are
  // undone in reverse.
  TempDir dir;
  InDir in{dir.path()};
  ClearedEnv env{"OV_DB_HOST", "OV_DB_PORT",    "OV_DB_USER",   "OV_DB_PASSWORD",
                 "OV_DB_NAME", "OV_FORUM_URL1", "OV_FORUM_URL2", "OV_PLUGIN_SERVER_URL"};
};

}  // namespace

TEST_F(SettingsTest, ReadsKeyValueLinesAndTheEnvironmentOverrides) {
  // Blanks around key and value are trimmed, LF and CR LF both end a line, the last of two equal
  // keys wins, only the first '=' splits, and a line with no '=' is ignored.
  writeAll("Settings.ini",
           "# demo server\r\n"
           "DB_HOST = 127.0.0.1 \r\n"
           "DB_PORT=3307\n"
           "DB_USER=\n"
           "DB_NAME=first\n"
           "DB_NAME=second\n"
           "DB_PASSWORD=p=w d\n"
           "no sign here\n"
           "FORUM_URL1=" + std::string(2000, 'x') + "\n");
  EXPECT_EQ(setting("DB_HOST"), "127.0.0.1");
  EXPECT_EQ(settingInt("DB_PORT", 3306), 3307);
  EXPECT_EQ(setting("DB_USER", "fallback"), "fallback");  // an empty value is no value
  EXPECT_EQ(setting("DB_NAME"), "second");
  EXPECT_EQ(setting("DB_PASSWORD"), "p=w d");
  EXPECT_EQ(setting("FORUM_URL1"), "");  // overlong lines are dropped whole
  // settingTooLong is true when the value is longer than the limit: 'p=w d' has 5 characters, so a
  // limit of 5 passes and 4 does not.
  EXPECT_TRUE(settingTooLong("FORUM_URL1", 149));  // and their value counts as too long
  EXPECT_FALSE(settingTooLong("DB_PASSWORD", 5));
  EXPECT_TRUE(settingTooLong("DB_PASSWORD", 4));
  EXPECT_EQ(setting("MISSING", "x"), "x");

  setenv("OV_DB_HOST", "db.example.test", 1);
  setenv("OV_DB_PORT", "not a number", 1);
  EXPECT_EQ(setting("DB_HOST"), "db.example.test");
  // An environment value that is not a number gives the fallback, not the file's 3307.
  EXPECT_EQ(settingInt("DB_PORT", 3306), 3306);
  EXPECT_TRUE(settingTooLong("DB_HOST", 14));
  EXPECT_FALSE(settingTooLong("DB_HOST", 15));
}

// A file saved on any system: every line end the editors write, alone or mixed, ends a line, and
// a line too long to read ends where its own line end does.
TEST_F(SettingsTest, EveryLineEndFormEndsALine) {
  ClearedEnv more{"OV_RECEIVER_PASSWORD_ENIGMA", "OV_ALI_FTP_PASSWORD"};
  struct Case {
    // ends[i] ends the i-th line; in 'CR before CR LF', CR then CR LF are two line ends with an
    // empty line between.
    const char *name, *ends[4];
  } cases[] = {
      {"LF", {"\n", "\n", "\n", "\n"}},
      {"CR LF", {"\r\n", "\r\n", "\r\n", "\r\n"}},
      {"CR alone", {"\r", "\r", "\r", "\r"}},
      {"mixed", {"\r", "\r\n", "\n", "\r"}},
      {"CR before CR LF", {"\r\r\n", "\r", "\r\r\n", "\n\r"}},
      {"no end after the last line", {"\r", "\r\n", "\n", ""}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // The overlong line comes second, so the lines after it show that it ends at its own line end
    // rather than swallowing the next.
    writeAll("Settings.ini", std::string("DB_HOST=10.0.0.5") + c.ends[0] + "FORUM_URL1=" + std::string(2000, 'x') +
                                 c.ends[1] + "RECEIVER_PASSWORD_ENIGMA=my-box-pw" + c.ends[2] +
                                 "ALI_FTP_PASSWORD=12345678" + c.ends[3]);
    EXPECT_EQ(setting("DB_HOST"), "10.0.0.5");
    EXPECT_TRUE(settingTooLong("FORUM_URL1", 149));
    EXPECT_FALSE(settingTooLong("DB_HOST", 8));
    EXPECT_EQ(setting("RECEIVER_PASSWORD_ENIGMA"), "my-box-pw");
    EXPECT_EQ(setting("ALI_FTP_PASSWORD"), "12345678");
  }
}

// The fresh directory has no Settings.ini.
TEST_F(SettingsTest, WithoutAFileEverySettingFallsBack) {
  EXPECT_EQ(setting("DB_HOST"), "");
  EXPECT_EQ(settingInt("TELNET_PORT", 23), 23);
}

TEST_F(SettingsTest, EveryLoadSetsTheServerFieldsFromTheSettings) {
  // A minimal nation section and default configuration let loadCfg succeed, so only the server
  // fields are under test.
  writeAll(OVC_FILE_NAME, "[NAT]\r\n[/NAT]\r\n");
  writeAll(DEFAULT_CFG_NAME, "LANG=2\r\n");
  writeAll("Settings.ini", "DB_HOST=127.0.0.1\nDB_USER=ov\nDB_PASSWORD=secret\nDB_NAME=ovdb\n"
                           "FORUM_URL1=http://forum.invalid/\n");
  setenv("OV_FORUM_URL2", "http://other.invalid/", 1);
  auto t = newTables();
  // Preset so the checks show that the load overwrites the field.
  std::strcpy(t->cfg.mySqlPwd, "old");
  // loadCfg takes char pointers, so non-const strings lend their buffers.
  std::string cfg = DEFAULT_CFG_NAME, appDir = ".";
  auto load = [&] {
    return loadCfg(cfg.data(), appDir.data(), &t->cfg, &t->sat, &t->dtt, &t->bouI, &t->bouE,
                   &t->cat, &t->fav, &t->favE, &t->nat);
  };
  ASSERT_TRUE(load());
  EXPECT_STREQ(t->cfg.mySqlIP, "127.0.0.1");
  EXPECT_STREQ(t->cfg.mySqlUsr, "ov");
  EXPECT_STREQ(t->cfg.mySqlPwd, "secret");
  EXPECT_STREQ(t->cfg.mySqlDB, "ovdb");
  EXPECT_STREQ(t->cfg.forumUrl1, "http://forum.invalid/");
  EXPECT_STREQ(t->cfg.forumUrl2, "http://other.invalid/");

  std::remove("Settings.ini");
  ASSERT_TRUE(load());  // no settings file: the fields are empty, the load still succeeds
  EXPECT_STREQ(t->cfg.mySqlIP, "");
  EXPECT_STREQ(t->cfg.mySqlPwd, "");
}

// Only a scheme and a host get through, so no other text of the setting can reach the command
// line that is built from it.
TEST_F(SettingsTest, SchemeAndHostSettingIsCheckedWhenRead) {
  struct Case {
    const char *value;
    UrlSetting result;
  } cases[] = {
      {"http://packages.example.org", UrlSetting::Valid},
      {"https://10.0.0.7", UrlSetting::Valid},
      {"https://feeds-1.example", UrlSetting::Valid},
      {"", UrlSetting::Unset},
      {"packages.example.org", UrlSetting::Invalid},
      {"ftp://packages.example.org", UrlSetting::Invalid},
      {"HTTP://packages.example.org", UrlSetting::Invalid},
      {"http://", UrlSetting::Invalid},
      {"http://packages.example.org/", UrlSetting::Invalid},
      {"http://packages.example.org/feeds", UrlSetting::Invalid},
      {"http://packages.example.org:8080", UrlSetting::Invalid},
      {"http://user@packages.example.org", UrlSetting::Invalid},
      {"http://packages..example.org", UrlSetting::Invalid},
      {"http://-packages.example.org", UrlSetting::Invalid},
      {"http://packages-.example.org", UrlSetting::Invalid},
      {"http://x;reboot", UrlSetting::Invalid},
      {"http://x$(id)", UrlSetting::Invalid},
      {"http://x y", UrlSetting::Invalid},
      {"http://x\"", UrlSetting::Invalid},
  };
  // Each case rewrites the file, and the reader takes the new value.
  for (const Case &c : cases) {
    writeAll("Settings.ini", std::string("PLUGIN_SERVER_URL=") + c.value + "\n");
    // url changes only on Valid; for every other result it must still read untouched.
    std::string url = "untouched";
    EXPECT_EQ(settingSchemeAndHost("PLUGIN_SERVER_URL", url), c.result) << c.value;
    EXPECT_EQ(url, c.result == UrlSetting::Valid ? c.value : "untouched") << c.value;
  }
  std::string url;
  // A 64-character label is refused, so a host label holds at most 63.
  writeAll("Settings.ini", "PLUGIN_SERVER_URL=http://" + std::string(64, 'a') + ".example\n");
  EXPECT_EQ(settingSchemeAndHost("PLUGIN_SERVER_URL", url), UrlSetting::Invalid) << "a label of 64 characters";
  writeAll("Settings.ini", "PLUGIN_SERVER_URL=http://a.example\n");
  setenv("OV_PLUGIN_SERVER_URL", "https://b.example", 1);
  EXPECT_EQ(settingSchemeAndHost("PLUGIN_SERVER_URL", url), UrlSetting::Valid);
  EXPECT_EQ(url, "https://b.example") << "the environment overrides the file";
}

// Every wait takes whole seconds inside its range. Anything else gives the default and is named
// among the refused: a number beyond the range (2147484 s overflows a wait in milliseconds), a
// zero or negative wait (the clients take it as endless), a text. An unset wait is no refusal.
TEST_F(SettingsTest, AWaitOutsideItsRangeIsRefusedAndItsDefaultStands) {
  ClearedEnv waits{"OV_DB_CONNECT_TIMEOUT", "OV_DB_READ_TIMEOUT", "OV_DB_DOWNLOAD_TIMEOUT", "OV_TELNET_TIMEOUT",
                   "OV_FTP_FILE_TIMEOUT"};
  // Every entry of TIME_SETTINGS is checked the same way, through its key, id, range and fallback.
  for (const TimeSetting &s : TIME_SETTINGS) {
    SCOPED_TRACE(s.key);
    // A range that can hold no endless or overflowing wait, around its default.
    EXPECT_GT(s.min, 0);
    // A max of INT_MAX / 1000 = 2147483 s still fits in milliseconds.
    EXPECT_LE(s.max, INT_MAX / 1000);
    EXPECT_TRUE(s.min <= s.fallback && s.fallback <= s.max);
    const std::string key = s.key;
    // Both ends of the range are taken as they are and refuse nothing.
    for (int taken : {s.min, s.max}) {
      writeAll("Settings.ini", key + "=" + std::to_string(taken) + "\n");
      EXPECT_EQ(timeSetting(s.id), taken);
      EXPECT_TRUE(refusedTimeSettings().empty());
    }
    for (const std::string &refused : {std::to_string(s.min - 1), std::to_string(s.max + 1), std::string("-1"),
                                       std::string("2147484"), std::string("99999999999"), std::string("5s")}) {
      writeAll("Settings.ini", key + "=" + refused + "\n");
      EXPECT_EQ(timeSetting(s.id), s.fallback) << refused;
      // One message per refused key names the text, the range and the default: for a range of 1 to
      // 60, default 10 and text 61, it reads KEY=61 (1 to 60 s; the default 10 s is used).
      EXPECT_EQ(refusedTimeSettings(),
                std::vector<std::string>{key + "=" + refused + " (" + std::to_string(s.min) + " to " +
                                         std::to_string(s.max) + " s; the default " + std::to_string(s.fallback) +
                                         " s is used)"});
    }
    setenv(("OV_" + key).c_str(), "0", 1);
    EXPECT_EQ(timeSetting(s.id), s.fallback) << "the environment is checked alike";
    unsetenv(("OV_" + key).c_str());
    // Unsetting the variable first lets the file's empty value decide.
    writeAll("Settings.ini", key + "=\n");
    EXPECT_EQ(timeSetting(s.id), s.fallback);
    EXPECT_TRUE(refusedTimeSettings().empty());
  }
}

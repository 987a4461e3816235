#include <gtest/gtest.h>
#include <iconv.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "core/dravikFunc.h"

namespace {

const char *XMLLINT = "/usr/bin/xmllint";

// Windows-1252 to UTF-8 through the C library, independent of our own table.
std::string iconvUtf8(const std::string &in) {
  iconv_t cd = iconv_open("UTF-8", "WINDOWS-1252");
  std::string out(in.size() * 4, '\0');
  char *src = const_cast<char *>(in.data());
  char *dst = out.data();
  size_t left = in.size(), room = out.size();
  size_t rc = iconv(cd, &src, &left, &dst, &room);
  iconv_close(cd);
  EXPECT_NE(rc, static_cast<size_t>(-1));
  out.resize(out.size() - room);
  return out;
}

// Puts the escaped name into an attribute and an element, as the writers do, and lets xmllint
// read it back. Returns false when the parser rejects the file.
bool xmlReadsBack(const std::string &escaped, std::string &attribute, std::string &element) {
  std::string path = testing::TempDir() + "strHtml_" + std::to_string(getpid()) + ".xml";
  std::ofstream(path, std::ios::binary) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<list><ch name=\""
                                        << escaped << "\">" << escaped << "</ch></list>\n";
  auto run = [&](const std::string &xpath, std::string &out) {
    std::string cmd = std::string(XMLLINT) + " --xpath '" + xpath + "' '" + path + "' 2>/dev/null";
    FILE *p = popen(cmd.c_str(), "r");
    char chunk[4096];
    size_t n;
    out.clear();
    while ((n = fread(chunk, 1, sizeof chunk, p)) > 0) out.append(chunk, n);
    if (!out.empty() && out.back() == '\n') out.pop_back();  // xmllint ends its answer with one
    return pclose(p) == 0;
  };
  bool ok = run("string(/list/ch/@name)", attribute) && run("string(/list/ch)", element);
  unlink(path.c_str());
  return ok;
}

}  // namespace

TEST(StrHtml, EscapesAsXmlWants) {
  struct Case {
    std::string name, escaped;
  };
  const std::vector<Case> cases = {
      {"Tom & Jerry & Co", "Tom &amp; Jerry &amp; Co"},
      {"100% Hits", "100% Hits"},
      {"<\"Rai\">'s", "&lt;&quot;Rai&quot;&gt;&apos;s"},
      {"M\xF4n", "M&#244;n"},
      {"M\xF4 n", "M&#244; n"},
      {"\xE9t\xC9", "&#233;t&#201;"},
      {"\xFD\xDE", "&#253;&#222;"},
      {"\x80 \x99 \x96 \x9F", "&#8364; &#8482; &#8211; &#376;"},
      {"\x81\x8D\x8F\x90\x9D", "&#129;&#141;&#143;&#144;&#157;"},
      {"\xA0\xB4\xFF", "&#160;&#180;&#255;"},
      {"", ""},
  };
  for (const auto &c : cases) EXPECT_EQ(std::string(strHtml(c.name.c_str())), c.escaped) << c.name;
}

// Each call returns a text of its own: names escaped on several threads at once do not mix.
TEST(StrHtml, ResultsOfSeveralThreadsStayApart) {
  const std::string first = strHtml("A&B");
  EXPECT_EQ(strHtml("C"), "C");
  EXPECT_EQ(first, "A&amp;B");
  const std::vector<std::string> names = {"Rai & Co", "\xE9t\xE9", std::string(300, '<'), "Sky"};
  std::vector<std::string> alone;
  for (const std::string &n : names) alone.push_back(strHtml(n.c_str()));
  std::vector<std::vector<std::string>> together(names.size());
  std::vector<std::thread> threads;
  for (size_t i = 0; i < names.size(); i++)
    threads.emplace_back([&, i] {
      for (int k = 0; k < 2000; k++) together[i].push_back(strHtml(names[i].c_str()));
    });
  for (std::thread &t : threads) t.join();
  for (size_t i = 0; i < names.size(); i++)
    EXPECT_EQ(together[i], std::vector<std::string>(2000, alone[i])) << names[i];
}

TEST(StrHtml, LongNamesAreCutAtAReferenceBoundary) {
  struct Case {
    std::string name;
    size_t length;
  };
  const std::vector<Case> cases = {
      {std::string(2000, 'a'), 1023},
      {std::string(400, '\xE9'), 170 * 6},   // "&#233;" 170 times, the 171st would not fit
      {std::string(400, '&'), 204 * 5},      // "&amp;"
      {std::string(400, '\x80'), 146 * 7},   // "&#8364;"
      {"ab" + std::string(400, '\x80'), 2 + 145 * 7},
  };
  for (const auto &c : cases) {
    std::string out = strHtml(c.name.c_str());
    EXPECT_EQ(out.size(), c.length);
    EXPECT_LT(out.size(), static_cast<size_t>(HTML_BUF_SIZE));
    if (out.find('&') != std::string::npos) {
      EXPECT_EQ(out.back(), ';');
    }
  }
}

// Every character a name can hold, escaped, must parse and read back as the same text.
TEST(StrHtml, AStrictXmlParserReadsTheSameText) {
  if (access(XMLLINT, X_OK) != 0) GTEST_SKIP() << "xmllint not installed";
  const std::string undefinedIn1252 = "\x81\x8D\x8F\x90\x9D";
  std::string all;
  for (int c = 0x20; c <= 0xFF; ++c)
    if (undefinedIn1252.find(static_cast<char>(c)) == std::string::npos) all += static_cast<char>(c);
  const std::string names[] = {all.substr(0, 100), all.substr(100), "Tom & Jerry", "Rai 1 HD",
                               std::string(400, '\xE9')};
  for (const auto &name : names) {
    std::string escaped = strHtml(name.c_str());
    std::string attribute, element;
    ASSERT_TRUE(xmlReadsBack(escaped, attribute, element)) << escaped;
    std::string expected = iconvUtf8(name.size() > 170 ? name.substr(0, 170) : name);
    EXPECT_EQ(attribute, expected);
    EXPECT_EQ(element, expected);
  }
}

TEST(StrRep, ReplacesTheFirstOccurrence) {
  char text[] = "a-b-c";
  EXPECT_EQ(strRep(text, "x", "y"), text);
  EXPECT_EQ(strRep(text, "", "y"), text);
  char *once = strRep(text, "-", "+");
  EXPECT_STREQ(once, "a+b-c");
  EXPECT_NE(once, text);
  // A result fed back in replaces the next occurrence.
  EXPECT_STREQ(strRep(once, "-", "+"), "a+b+c");
  EXPECT_STREQ(text, "a-b-c");
}

TEST(StrRep, ResultIsCutAt1023Characters) {
  std::string longText = "x" + std::string(1000, 'a');
  EXPECT_EQ(strlen(strRep(longText.data(), "x", std::string(100, 'b').c_str())), 1023u);
}

// The Enigma2 names: every byte decoded as strHtml decodes it for its references, checked against
// the C library's own table; the five bytes the code page leaves undefined keep their value.
TEST(Utf8FromCp1252, DecodesAsTheReferencesDo) {
  const std::string undefinedIn1252 = "\x81\x8D\x8F\x90\x9D";
  std::string all;
  for (int c = 0x01; c <= 0xFF; ++c)
    if (undefinedIn1252.find(static_cast<char>(c)) == std::string::npos) all += static_cast<char>(c);
  EXPECT_EQ(utf8FromCp1252(all.c_str()), iconvUtf8(all));
  EXPECT_EQ(utf8FromCp1252(undefinedIn1252.c_str()), "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D");
  EXPECT_EQ(utf8FromCp1252("T\xE9l\xE9 \x80"), "T\xC3\xA9l\xC3\xA9 \xE2\x82\xAC");
  EXPECT_EQ(utf8FromCp1252(""), "");
}

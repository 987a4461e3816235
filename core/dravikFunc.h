// Small text and field routines shared by the configuration readers, the writers and the
// transfer: in-place text cleaning, hex and bit-string fields, padding, XML escaping, the Enigma
// namespace, the 8-bit checksum and the short-text scrambler.
//
// Texts are Windows-1252 bytes ending in NUL. The routines work on the caller's buffers, return a
// text of their own (strHtml), or a static buffer (strRep) that the next call overwrites; none
// reports an error. Arguments that are only read are const, so literals can be passed.
#pragma once
#include <string>

// In place; all return 0.
int rmSpace(char *text);
int rmSlash(char *text);
int rmComment(char *text);
int TranslateBackSlashn(char *text);
int DoubleBackSlash(char *text);  // the buffer needs room for one more byte per backslash
void addZero(char *text);         // the buffer needs room for one more byte
int rpad(char *text, const char *pad, unsigned len);  // the buffer holds len + 1 bytes
int lpad(char *text, const char *pad, unsigned len);  // the buffer holds len + 1 bytes
int myGetFileName(char *path, int sep);

char *TrimLeadingZero(char *text);

int ChrIsHex(char c);
int ChrIsInt(char c);
int hexVerify(const char *text, unsigned len);

unsigned char dec2hex(unsigned char hi, unsigned char lo);
int hex2dec(const char *text);
int bin2int(const char *bits);
int byte2int(const unsigned char *bytes);

// Splits at any character of delims, keeping empty fields; null text goes on with the last one.
char *MyStrtok(char *text, const char *delims);

constexpr int HTML_BUF_SIZE = 1024;
char *strRep(char *text, const char *find, const char *rep);
// The name escaped for XML, at most HTML_BUF_SIZE - 1 characters, cut before a reference rather
// than in it. A text of its own: jobs on several threads escape names at once.
std::string strHtml(const char *name);
// The Unicode code point of a Windows-1252 byte; the five bytes the code page leaves undefined
// keep their own value, as browsers decode them.
unsigned cp1252CodePoint(unsigned char c);
// The text in UTF-8, each byte decoded as cp1252CodePoint decodes it.
std::string utf8FromCp1252(const char *text);

int isValidONIDTSID(int onid, int tsid, int orbPos);
int buildNamespace(const char *onidHex, const char *tsidHex, int orbPos, int freq, int pol);
unsigned char checksum8(const unsigned char *data, int len);

// The scrambled block: 16-bit little-endian length n, then n bytes. The key (two hex digits)
// always comes from the caller's settings.
int Crypt(const char *plain, const char *keyHex, unsigned char *out);  // out holds n + 2 bytes
char *Decrypt(const unsigned char *block, const char *keyHex, char *out);  // out holds n + 1
int TextToEncryptedText(const unsigned char *block, char *out);  // out holds 5 * (n + 2) + 3

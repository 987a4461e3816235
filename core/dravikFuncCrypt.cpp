// The short-text scrambler: XOR with a key byte that rotates left after every byte. It hides
// nothing from a determined reader; the key is always the caller's, never built in here.
#include <cstdio>
#include <cstring>

#include "core/dravikFunc.h"

namespace {

constexpr size_t MAX_SCRAMBLED_LEN = 0xFFFF;  // what the 16-bit length field can state

void scramble(const unsigned char *from, unsigned char *to, size_t n, const char *keyHex) {
  unsigned char key = static_cast<unsigned char>(hex2dec(keyHex));
  for (size_t i = 0; i < n; ++i) {
    to[i] = from[i] ^ key;
    key = static_cast<unsigned char>(key << 1 | key >> 7);
  }
}

size_t blockLength(const unsigned char *block) { return block[0] | block[1] << 8; }

}  // namespace

int Crypt(const char *plain, const char *keyHex, unsigned char *out) {
  size_t n = strlen(plain);
  if (n > MAX_SCRAMBLED_LEN) n = MAX_SCRAMBLED_LEN;
  out[0] = static_cast<unsigned char>(n);
  out[1] = static_cast<unsigned char>(n >> 8);
  scramble(reinterpret_cast<const unsigned char *>(plain), out + 2, n, keyHex);
  return 0;
}

char *Decrypt(const unsigned char *block, const char *keyHex, char *out) {
  size_t n = blockLength(block);
  scramble(block + 2, reinterpret_cast<unsigned char *>(out), n, keyHex);
  out[n] = '\0';
  return out;
}

int TextToEncryptedText(const unsigned char *block, char *out) {
  size_t total = blockLength(block) + 2;
  char *p = out;
  *p++ = '{';
  for (size_t i = 0; i < total; ++i) p += sprintf(p, "0x%02X,", block[i]);
  p[-1] = '}';
  strcpy(p, ";");
  return 0;
}

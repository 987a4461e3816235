/*
 * Prepares the global list data and small helpers shared by the image-writer tests. fillAliSample
 * and fillAliBigList fill the satDB, tpDB, chDB and favourite globals through the sample-list
 * helpers, so a test calls one of them before it runs a writer over those globals.
 * setAliLoginSettings puts fixed login values into the environment. imageOf copies out the single
 * file of a build. lzmaAloneDecode checks LZMA-alone output with an external python3 process, and
 * hexDump prints bytes for comparison with golden files.
 */
#include "tests/writers/aliSample.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "core/codes.h"
#include "tests/readFile.h"
#include "tests/writers/sampleList.h"

void fillAliSample(bool zone) {
  // The tweaks below index satDB.item[1] to item[3], so they rely on the satellites this call has
  // just created.
  fillSampleList();
  // The sample is a list of bouquets as channels, whatever the test before it downloaded.
  cfgParam.list = LIST_BOU_AS_CH;
  // Hot Bird: universal LNB 9750/10600, automatic power, DiSEqC 1.0 port B.
  T_dbSatItem &hot = satDB.item[1];
  hot.lnb = LNB_UNIVERSAL, hot.frqLo = 3, hot.frqHi = 6, hot.power = PWR_AUTO, hot.swMode = SW_10, hot.sw10 = 1;
  // Astra: single LNB 10750 (its LO2 not written), 12 V and 22 kHz, DiSEqC 1.1 port 6, DiSEqC 1.2 motor.
  T_dbSatItem &astra = satDB.item[2];
  astra.lnb = LNB_SINGLE, astra.frqLo = 7, astra.frqHi = 6, astra.volt12 = 1, astra.khz22 = 1;
  astra.swMode = SW_11, astra.sw11 = 5, astra.diseqc = MOTOR_12, astra.posId = 3;
  // Amos, west: OCS LNB 11200/11475, 13 V, USALS on positioner 999, and a name cut to 16 characters.
  T_dbSatItem &amos = satDB.item[3];
  amos.lnb = LNB_OCS, amos.frqLo = 8, amos.frqHi = 9, amos.power = PWR_13V, amos.diseqc = MOTOR_12_USALS;
  amos.posId = 999;
  // snprintf never writes past sizeof amos.name and always ends the text with a NUL, which is what
  // shortens the longer name.
  snprintf(amos.name, sizeof amos.name, "Amos & Co Spacecom 4W");
  if (!zone) {
    // Only the counts shrink, so the dropped records stay in the arrays past count. The addCh
    // below then appends at the shortened count.
    satDB.count -= 1;
    tpDB.count -= 4;
    chDB.count -= 4;
    chFavDB.count -= 1;
  }
  // One more channel of Hot Bird: scrambled, five audio tracks (AC-3, DTS, both), long names.
  addCh({130, 130, 1, 10, "A bouquet name of 27 chars", CH_TV, 0, "A channel name of 24 ch", "0100", "0101", "0102",
         "0103", "0104", 1, 0, 0, 0, 0, 0});
  // Taken as the record addCh has just appended, since the arrays are indexed from 1 here:
  // satDB.item[1] is the first satellite above.
  T_dbChItem &many = chDB.item[chDB.count];
  many.scrambled = 1;
  many.audioCount = 5;
  // Entries 0 and 1 only keep each index equal to its track number: a = 2..5 writes "0105" to
  // "0108".
  const char *pids[] = {"", "0104", "0105", "0106", "0107", "0108"};
  for (int a = 2; a <= 5; a++) snprintf(many.audio[a].apid, sizeof many.audio[a].apid, "%s", pids[a]);
  many.audio[2].dts = 1;
  // Track 2 is DTS only and track 3 carries both flags, so the writer meets each combination.
  many.audio[3].ac3 = many.audio[3].dts = 1;
  // Adds the new channel, by its channel number chDB.count, to favourite group 7.
  addFav(7, chDB.count);
}

void fillAliBigList(int sats, int tps, int chs, int groups, int perGroup) {
  // Starts from an empty list so the counts grow only from the loops below. Positions are s * 7 %
  // 3600, so satellite 3 gets 21.
  clearList();
  char text[32], sid[16];
  for (int s = 1; s <= sats; s++) {
    snprintf(text, sizeof text, "Satellite %d", s);
    addSat(SATTYPE_SAT, s, s, text, "1.0E", s * 7 % 3600).lnb = LNB_UNIVERSAL;
    for (int t = 1; t <= tps; t++) {
      snprintf(sid, sizeof sid, "%04X", t);
      addTp(s, s, t, 10700 + t, t % 4, 27500, t % 10, t % 3, "0001", sid, 0);
      for (int c = 1; c <= chs; c++) {
        // %.*s keeps the first c % 20 letters: c = 3 gives "Ch abc" and c = 20 gives just "Ch ",
        // so name lengths cycle.
        snprintf(text, sizeof text, "Ch %.*s", c % 20, "abcdefghijklmnopqrstuvwxyz");
        // The service id is t * 50 + c in hex; t = 2, c = 3 gives 103, written "0067".
        snprintf(sid, sizeof sid, "%04X", (t * 50 + c) & 0xFFFF);
        // Every fifth channel is radio and every seventh sets the flag after the type, so a big
        // list mixes both.
        addCh({s, s, t, 1, "Bouquet", c % 5 ? CH_TV : CH_RADIO, c % 7 == 0, text, sid, "0100", "0101", "0102", "0103",
               0, 0, 0, 0, 0, 0});
      }
    }
  }
  for (int g = 1; g <= groups; g++) {
    snprintf(text, sizeof text, "Group %d", g);
    addFavGroup(g, text);
    // The modulo wraps the index into 1..chDB.count. With 10 channels, g = 3 and k = 8 give 11 %
    // 10 + 1 = 2.
    for (int k = 0; k < perGroup; k++) addFav(g, (g + k) % chDB.count + 1);
  }
}

void setAliLoginSettings() {
  // The third argument 1 overwrites values already in the environment, so the tests see these
  // values whatever the shell set.
  setenv("OV_ALI_FTP_USER", "anonymous", 1);
  setenv("OV_ALI_FTP_PASSWORD", "40517263", 1);
  setenv("OV_FERGUSON120_FTP_USER", "anonymous", 1);
  setenv("OV_FERGUSON120_FTP_PASSWORD", "qolim", 1);
}

Bytes imageOf(const FileSet &files) {
  const std::vector<const FileSet::Item *> all = files.files();
  // Any other number of files, zero or several, gives an empty result rather than choosing one.
  if (all.size() != 1) return {};
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t *>(all[0]->bytes.str().data()),
                                       all[0]->bytes.str().size());
  return Bytes(bytes.begin(), bytes.end());
}

std::string lzmaAloneDecode(const Bytes &stored, bool unknownSize) {
  static const char PYTHON[] = "/usr/bin/python3";
  // Without an executable python3 the text "no python" comes back, so the caller can tell a
  // missing decoder from a bad stream.
  if (access(PYTHON, X_OK) != 0) return "no python";
  char in[] = "/tmp/ov_lzma_XXXXXX";
  const int fd = mkstemp(in);
  Bytes bytes = stored;
  // Bytes 5 to 12 of an LZMA-alone header are the 64-bit uncompressed size, and all FF there means
  // "unknown". stored must hold at least 13 bytes.
  if (unknownSize) std::fill(bytes.begin() + 5, bytes.begin() + 13, 0xFF);
  if (write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size())) return "write failed";
  close(fd);
  const std::string out = std::string(in) + ".out";
  // The script asserts that the stream reached its end and left no bytes over. The 2>&1 routes
  // Python's error text into the pipe read below.
  const std::string cmd = std::string(PYTHON) +
                          " -c 'import lzma,sys; d=lzma.LZMADecompressor(lzma.FORMAT_ALONE); "
                          "r=d.decompress(open(sys.argv[1],\"rb\").read()); "
                          "assert d.eof and not d.unused_data, \"no end\"; open(sys.argv[2],\"wb\").write(r)' " +
                          in + " " + out + " 2>&1";
  FILE *p = popen(cmd.c_str(), "r");
  char msg[512] = "";
  // At most 511 bytes of Python's message are kept, and the NUL is set at their end.
  const size_t n = fread(msg, 1, sizeof msg - 1, p);
  msg[n] = 0;
  const int status = pclose(p);
  // Only exit status 0 reads the decoded file. Otherwise the message is returned with the "python:
  // " prefix.
  std::string decoded = status == 0 ? readFile(out) : std::string("python: ") + msg;
  // Both temporary files are removed whichever way the decode went.
  unlink(in);
  unlink(out.c_str());
  return decoded;
}

// For example, 40 zero bytes at base 0x100 give the line "000100: 00 … 00", then "* 1 more", then
// "000120:" with the last eight bytes. An empty span gives "".
std::string hexDump(std::span<const uint8_t> bytes, size_t base) {
  std::string out, last;
  size_t repeats = 0;
  // Writes the count of lines skipped since the last printed one. The next printed offset shows
  // where that run ended.
  const auto flush = [&] {
    if (repeats) out += "* " + std::to_string(repeats) + " more\n";
    repeats = 0;
  };
  for (size_t at = 0; at < bytes.size(); at += 16) {
    std::string line;
    // "XX " plus its NUL fills all four bytes.
    char hex[4];
    for (size_t k = at; k < at + 16 && k < bytes.size(); k++) {
      snprintf(hex, sizeof hex, "%02X ", bytes[k]);
      line += hex;
    }
    // Drops the space after the last byte. The line is never empty here, because at is below
    // bytes.size().
    line.pop_back();
    if (line == last) {
      repeats++;
      continue;
    }
    flush();
    char offset[24];
    snprintf(offset, sizeof offset, "%06zX: ", base + at);
    out += offset + line + "\n";
    last = line;
  }
  // Flushes a run that reaches the end of the data, which no later differing line would report.
  flush();
  return out;
}

/*
 * Reads and writes the OVconfig.ovc text. readOvc looks for the four section tags and hands each
 * block to readBlock, which passes every record line to addRecordLine for the matching table.
 * ovcText writes the header lines, then the CAT, FAV, BOU and NAT sections in that order, with
 * CRLF line ends and each field followed by '#'. buildIncludedBouquets filters ALLBOU by the ids
 * in an exclusion table.
 */
#include "core/ovcFile.h"

#include "core/cfgFileLines.h"

namespace {

constexpr const char *EOL = "\r\n";
constexpr const char *OVC_HEADER[] = {"# Kelvaro Team", "# Ostravell Global Application Config",
                                      "# Non modificare questo file!"};

// The records to write: count clamped to the table's slots, so a negative count gives 0 and a
// count of 500 in a 300-slot table gives 300.
template <typename Table>
int used0(const Table &t) {
  int slots = static_cast<int>(sizeof t.item / sizeof t.item[0]);
  return t.count < 0 ? 0 : t.count < slots ? t.count : slots;
}

std::string field(const char *name) {
  std::string s = name;
  blankOut(s, breaksRecordField);
  return s;
}

std::string idName(int id, const char *name) { return std::to_string(id) + "#" + field(name) + "#" + EOL; }

template <typename Table, typename Line>
void section(std::string &out, const char *tag, const Table &t, Line line, bool last) {
  out += std::string("[") + tag + "]" + EOL;
  for (int i = 0, n = used0(t); i < n; ++i) out += line(t.item[i]);
  out += std::string("[/") + tag + "]" + EOL;
  if (!last) out += EOL;
}

}  // namespace

void readOvc(FILE *f, T_idxCat *cat, T_idxFav *fav, T_idxBou *allBou, T_idxNat *nat,
             CfgNotices *notices) {
  // All four counts start at 0, so a section that is missing from the file leaves its table empty.
  cat->count = fav->count = allBou->count = nat->count = 0;
  CfgLineReader in(f);
  CfgLine line;
  auto section = [&](const char *tag, const char *endTag, auto &table, int base, int capacity,
                     RecordLayout layout) {
    // When addRecordLine refuses a line, the block is noted as cut at CAPACITY, if NOTICES was
    // given.
    readBlock(in, line, endTag, [&](const char *l) {
      if (!addRecordLine(table, base, capacity, layout, l) && notices) notices->cutBlock(tag, capacity);
    });
  };
  while (in.next(line)) {
    removeBlanks(line.text);
    if (startsWith(line.text, "[CAT]")) {
      section("[CAT]", "[/CAT]", *cat, 0, CAT_SLOTS, CAT_LINE);
    } else if (startsWith(line.text, "[FAV]")) {
      section("[FAV]", "[/FAV]", *fav, 0, FAV_SLOTS, FAV_LINE);
    } else if (startsWith(line.text, "[BOU]")) {
      section("[BOU]", "[/BOU]", *allBou, 1, BOU_LIMIT, BOU_LINE);
    } else if (startsWith(line.text, "[NAT]")) {
      section("[NAT]", "[/NAT]", *nat, 1, NAT_LIMIT, NAT_LINE);
      // NAT is the last section read: the rest of the file is not read at all.
      return;
    }
  }
}

void buildIncludedBouquets(const T_idxBou &allBou, const T_idxBou &excl, T_idxBou *incl) {
  // Both tables are read from index 1 up to their count, never past BOU_LIMIT, whatever count
  // says.
  for (int i = 1; i <= allBou.count && i <= BOU_LIMIT; i++) {
    const T_bouItem &b = allBou.item[i];
    bool excluded = false;
    for (int j = 1; j <= excl.count && j <= BOU_LIMIT && !excluded; j++)
      excluded = excl.item[j].bouId == b.bouId;
    // A bouquet is also skipped when INCL's count is negative or INCL is already full, so INCL
    // never grows past BOU_LIMIT.
    if (excluded || incl->count < 0 || incl->count >= BOU_LIMIT) continue;
    incl->item[++incl->count] = b;
  }
}

std::string ovcText(const T_idxCat &cat, const T_idxFav &fav, const T_idxBou &allBou, const T_idxNat &nat) {
  std::string out;
  for (const char *line : OVC_HEADER) out += std::string(line) + EOL;
  out += EOL;
  section(out, "CAT", cat, [](const T_catItem &c) { return idName(c.catId, c.catName); }, false);
  section(out, "FAV", fav, [](const T_favItem &f) { return idName(f.favId, f.favName); }, false);
  section(out, "BOU", allBou, [](const T_bouItem &b) {
    return std::to_string(b.bouId) + "#" + field(b.bouName) + "#" + std::to_string(b.natId) + "#" +
           field(b.natName) + "#" + EOL;
  }, false);
  section(out, "NAT", nat, [](const T_natItem &n) { return idName(n.natId, n.natName); }, true);
  return out;
}

// "all_channel.dat" up to its node dump: the header, the bouquet, category, nation and
// favourite-group names, and the reference lists (all channels, TV, radio, the favourite groups,
// all channels again) that point into the node dump by service-node address. Every table has a
// fixed number of slots, so every offset of this half is the same for any list.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/codes.h"
#include "writers/azbox/azboxNodes.h"
#include "writers/byteLayout.h"

namespace {

constexpr uint8_t HEADER_TAIL[] = {0x00, 0xFF, 0x00, 0xFF, 0xFF, 0x00, 0x01, 0x01, 0x00, 0x00, 0x00};
constexpr uint8_t SEPARATOR[] = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00};

constexpr Field NAME[] = {
    {"zero", 0, 2, FILL, 0x00},
    {"id", 2, 2, U16LE},
    {"length", 4, 1, U8},
    {"zero", 5, 1, FILL, 0x00},
    {"name", 6, 98, TEXT_ZERO},
};
constexpr size_t NAME_SIZE = recordSize(NAME);
static_assert(NAME_SIZE == 104);
constexpr size_t NAME_TEXT = 98;

constexpr Field REFERENCE[] = {
    {"DVB-T", 0, 1, U8},
    {"zero", 1, 1, FILL, 0x00},
    {"position", 2, 2, U16LE},
    {"zero", 4, 2, FILL, 0x00},
    {"satellite number", 6, 2, U16LE},
    {"frequency kHz", 8, 4, U32LE},
    {"polarisation", 12, 1, U8},
    {"zero", 13, 1, FILL, 0x00},
    {"sid", 14, 2, U16LE},
    {"nid", 16, 2, U16LE},
    {"tid", 18, 2, U16LE},
    {"service node", 20, 4, U32LE},
};
constexpr size_t REFERENCE_SIZE = recordSize(REFERENCE);
static_assert(REFERENCE_SIZE == 24);

constexpr size_t BOUQUET_SLOTS = 2000, CATEGORY_SLOTS = 300, NATION_SLOTS = 300, GROUP_SLOTS = 50;
constexpr size_t TV_SLOTS = 10000, RADIO_SLOTS = 5000, MEMBER_SLOTS = 200;
constexpr size_t ALL_SLOTS = MAX_CHANNELS;
constexpr size_t GAP = 242;
// An over-full favourite group goes on in one more group with these changes.
constexpr int OVERFLOW_ID = 100;
constexpr const char *OVERFLOW_SUFFIX = "-B";
constexpr const char *CREDIT = "%s by Kelvaro Team";

// Where the sections start: the layout never moves, so each is checked against the file's own.
constexpr size_t HEADER_SIZE = 1 + sizeof HEADER_TAIL;
constexpr size_t CATEGORIES_AT = HEADER_SIZE + BOUQUET_SLOTS * NAME_SIZE + 2;
constexpr size_t NATIONS_AT = CATEGORIES_AT + CATEGORY_SLOTS * NAME_SIZE + 2;
constexpr size_t GROUPS_AT = NATIONS_AT + NATION_SLOTS * NAME_SIZE + 2;
constexpr size_t ALL_AT = GROUPS_AT + GROUP_SLOTS * NAME_SIZE + 2 + sizeof SEPARATOR;
constexpr size_t LIST_TAIL = 4;  // the count, then two zero bytes
constexpr size_t MEMBERS_AT = ALL_AT + (ALL_SLOTS + TV_SLOTS + RADIO_SLOTS) * REFERENCE_SIZE + 3 * LIST_TAIL;
constexpr size_t ALL_AGAIN_AT = MEMBERS_AT + GROUP_SLOTS * (MEMBER_SLOTS * REFERENCE_SIZE + 2);
static_assert(CATEGORIES_AT == 208014 && NATIONS_AT == 239216 && GROUPS_AT == 270418 && ALL_AT == 275632);
static_assert(MEMBERS_AT == 995644 && ALL_AGAIN_AT == 1235744);
static_assert(ALL_AGAIN_AT + ALL_SLOTS * REFERENCE_SIZE + LIST_TAIL + GAP == NODE_DUMP_AT);

struct Name {
  long id;
  size_t length;     // of the name alone
  std::string text;  // what the name field holds
};

template <size_t N>
Name name(long id, const char (&text)[N]) {
  const size_t length = std::min(strnlen(text, N), NAME_TEXT);
  return {id, length, std::string(text, length)};
}

void putNames(ByteImage &b, const std::vector<Name> &names, size_t slots) {
  const size_t n = std::min(names.size(), slots);
  for (size_t i = 0; i < n; i++) putRecord<NAME>(b, names[i].id, names[i].length, names[i].text);
  b.fill((slots - n) * NAME_SIZE, 0x00);
  b.put(U16LE, n);
}

class References {
public:
  References(const ListView &list, const NodePlan &plan) : list_(list), plan_(plan) {}

  // The channel's node, if it has one: the first channels of the list on its transponders.
  bool hasNode(int chIdx) const { return chIdx >= 0 && size_t(chIdx) < plan_.serviceOf.size() && plan_.serviceOf[chIdx]; }

  // Up to slots records of the channels (by chDB place), then empty ones; how many were written.
  size_t put(ByteImage &b, const std::vector<int> &channels, size_t first, size_t slots) const {
    const size_t n = channels.size() > first ? std::min(channels.size() - first, slots) : 0;
    for (size_t i = 0; i < n; i++) {
      const ChannelView &ch = list_.channels()[size_t(channels[first + i])];
      const bool zone = isZoneId(ch.rec->satId);
      putRecord<REFERENCE>(b, zone ? 1 : 0, i + 1, channelSatelliteNumber(ch, list_.listType()),
                           frequencyKHz(*ch.tp, zone), polarisationCode(ch.tp->rec->polarity), ch.sid, ch.tp->onid,
                           ch.tp->tsid, plan_.serviceOf[size_t(ch.index - 1)]);
    }
    b.fill((slots - n) * REFERENCE_SIZE, 0x00);
    return n;
  }
  void putList(ByteImage &b, const std::vector<int> &channels, size_t slots) const {
    b.put(U16LE, put(b, channels, 0, slots));
    b.put(U16LE, 0);
  }

private:
  const ListView &list_;
  const NodePlan &plan_;
};

// The favourite groups as the file holds them: the first 50 of the list, and behind them one
// more group for each group of more than 200 members when all of them still fit the 50.
struct Group {
  Name name;
  std::vector<int> members;  // chDB places of the members that have a node
  size_t first;              // members written from this one on
};

std::vector<Group> favouriteGroups(const ListView &list, const References &refs) {
  std::vector<Group> groups;
  for (const FavouriteGroupView &g : list.favouriteGroups()) {
    if (groups.size() == GROUP_SLOTS) break;
    Group group{name(g.rec->favId, g.rec->favName), {}, 0};
    for (const FavouriteView *m : g.members)
      if (refs.hasNode(m->rec->chIdx)) group.members.push_back(m->rec->chIdx);
    groups.push_back(std::move(group));
  }
  std::vector<Group> overflow;
  for (const Group &g : groups) {
    if (g.members.size() <= MEMBER_SLOTS) continue;
    Name more{g.name.id + OVERFLOW_ID, 0, g.name.text + OVERFLOW_SUFFIX};
    more.length = more.text.size();
    overflow.push_back({more, g.members, MEMBER_SLOTS});
  }
  if (groups.size() + overflow.size() <= GROUP_SLOTS) groups.insert(groups.end(), overflow.begin(), overflow.end());
  return groups;
}

std::vector<Name> bouquetNames(const ListView &list) {
  std::vector<Name> names;
  for (const T_bouItem &b : list.bouquets()) names.push_back(name(b.bouId, b.bouName));
  if (!names.empty()) {
    // The first record carries the credit behind its name, where the receiver does not read.
    char credit[64];
    snprintf(credit, sizeof credit, CREDIT, list.cfg().appName);
    names[0].text += std::string(4, '\0') + credit;
  }
  return names;
}

std::vector<Name> categoryNames(const ListView &list) {
  std::vector<Name> names;
  for (const T_catItem &c : list.categories()) names.push_back(name(c.catId, c.catName));
  return names;
}

std::vector<Name> nationNames(const ListView &list) {
  std::vector<Name> names;
  for (const T_natItem &n : list.nations()) names.push_back(name(n.natId, n.natName));
  return names;
}

}  // namespace

ByteImage buildChannelFile(const ListView &list, const AzboxGeneration &gen, const NodePlan &plan) {
  // Sized from the list: a write beyond what the plan counted fails the image, not the file.
  ByteImage b = ByteImage::fixed(NODE_DUMP_AT + nodeDumpSize(plan, gen), 0x00);
  b.put(U8, gen.version);
  b.raw(HEADER_TAIL);
  putNames(b, bouquetNames(list), BOUQUET_SLOTS);
  putNames(b, categoryNames(list), CATEGORY_SLOTS);
  putNames(b, nationNames(list), NATION_SLOTS);

  const References refs(list, plan);
  const std::vector<Group> groups = favouriteGroups(list, refs);
  std::vector<Name> groupNames;
  for (const Group &g : groups) groupNames.push_back(g.name);
  putNames(b, groupNames, GROUP_SLOTS);
  b.raw(SEPARATOR);

  std::vector<int> all, tv, radio;
  for (size_t c = 0; c < plan.serviceOf.size(); c++) {
    if (!refs.hasNode(int(c))) continue;
    all.push_back(int(c));
    const int type = list.channels()[c].rec->chType;
    if (type == CH_TV) tv.push_back(int(c));
    if (type == CH_RADIO) radio.push_back(int(c));
  }
  b.fillTo(ALL_AT, 0x00);
  refs.putList(b, all, ALL_SLOTS);
  refs.putList(b, tv, TV_SLOTS);
  refs.putList(b, radio, RADIO_SLOTS);

  b.fillTo(MEMBERS_AT, 0x00);
  std::vector<size_t> counts;
  for (const Group &g : groups) counts.push_back(refs.put(b, g.members, g.first, MEMBER_SLOTS));
  b.fill((GROUP_SLOTS - groups.size()) * MEMBER_SLOTS * REFERENCE_SIZE, 0x00);
  counts.resize(GROUP_SLOTS);
  for (size_t n : counts) b.put(U16LE, n);

  b.fillTo(ALL_AGAIN_AT, 0x00);
  b.raw(b.view(ALL_AT, ALL_AT + ALL_SLOTS * REFERENCE_SIZE + LIST_TAIL));
  b.fill(GAP, 0x00);
  b.fillTo(NODE_DUMP_AT, 0x00);
  dumpNodes(b, list, gen, plan);
  return b;
}

// The favourite file of the ".cha" list: always eight blocks of 1028 bytes, the list's first
// eight groups and then named placeholders.
#include <cstdio>

#include "writers/binary/chaFile.h"

namespace {

constexpr int GROUPS = 8, MEMBER_SLOTS = 500;

constexpr Field GROUP_HEAD[] = {
    {"members", 0, 4, U32LE},
    {"name", 4, CHA_NAME_WIDTH, TEXT_ZERO_ENDED},
};
static_assert(recordSize(GROUP_HEAD) == 28);

// The place of the entry's channel in the channel file, or -1 when the channel is not written.
int channelPlace(const FavouriteView &f, const ChaPlaces &places) {
  const int chIdx = f.rec->chIdx;
  if (!f.resolved() || chIdx < 0 || size_t(chIdx) >= places.channel.size()) return -1;
  return places.channel[size_t(chIdx)];
}

}  // namespace

ChaFavourites chaFavourites(const ListView &list, const ChaPlaces &places, Verdict &out) {
  ChaFavourites favourites;
  const std::vector<FavouriteGroupView> &groups = list.favouriteGroups();
  for (size_t g = 0; g < groups.size() && g < GROUPS; g++) {
    ChaFavourites::Group group{groups[g].rec, {}};
    for (const FavouriteView *f : groups[g].members) {
      const int place = channelPlace(*f, places);
      if (place < 0) continue;
      if (group.members.size() == MEMBER_SLOTS) {
        char text[512];
        snprintf(text, sizeof text, "%s %s (max = %d)", list.lang().tooManyFavChMax, group.rec->favName, MEMBER_SLOTS);
        out.warn({text});
        break;
      }
      group.members.push_back({f->rec, place});
    }
    favourites.groups.push_back(std::move(group));
  }
  return favourites;
}

void putChaFavourites(ByteImage &b, const ChaFavourites &favourites) {
  for (const ChaFavourites::Group &g : favourites.groups) {
    putRecord<GROUP_HEAD>(b, g.members.size(), g.rec->favName);
    for (const ChaFavourites::Member &m : g.members) b.put(U16LE, m.place);
    b.fill((MEMBER_SLOTS - g.members.size()) * 2, 0x00);
  }
  for (size_t block = favourites.groups.size() + 1; block <= GROUPS; block++) {
    char name[CHA_NAME_WIDTH];
    snprintf(name, sizeof name, "FAV %02zu", block);
    putRecord<GROUP_HEAD>(b, 0, name);
    b.fill(MEMBER_SLOTS * 2, 0x00);
  }
}

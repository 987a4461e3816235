// "tv_fav.xml" and "radio_fav.xml": the favourite groups as lists of programme keys, TV and radio
// apart, always SPARK_FAV_GROUPS groups.
#include <cstdio>
#include <vector>

#include "core/codes.h"
#include "writers/text/sparkFiles.h"
#include "writers/text/xmlText.h"

namespace {

// Writes a Spark favourites file for one channel type. Each favourite group becomes a fav element
// listing the keys of those members whose chIdx points at a resolved channel of that type, and a
// group with no such members gets an empty element. TV groups stop at SPARK_TV_FAV_MEMBERS with a
// warning. Empty FAVnn elements then fill the remaining group slots up to SPARK_FAV_GROUPS.
void addGroupStart(ByteImage &out, const char *name) {
  out.add("\n<fav name=\"");
  addXmlText(out, name);
  out.add("\" block=\"0\"");
}

// Whether the member's key, its channel's index, names a programme the programme file of its type
// holds.
bool namesProgramme(const ListView &list, const FavouriteView &member, int chType) {
  const int at = member.rec->chIdx;
  const std::vector<ChannelView> &channels = list.channels();
  // A chIdx outside the channel list names no programme, so the member is skipped instead of being
  // read out of range.
  if (at < 0 || size_t(at) >= channels.size()) return false;
  const ChannelView &ch = channels[size_t(at)];
  return ch.rec->chType == chType && ch.resolved();
}

void warnCut(const ListView &list, const T_dbFavItem &group, FileSet &out) {
  char text[512];
  snprintf(text, sizeof text, "%s %s (max = %d)", list.lang().tooManyFavChMax, group.favName, SPARK_TV_FAV_MEMBERS);
  out.warn({text});
}

}  // namespace

void buildSparkFavXml(ByteImage &image, const ListView &list, int chType, FileSet &out) {
  image.add("<?xml version=\"1.0\"?><favourites progdb_version=\"1.0.0\">");
  for (const FavouriteGroupView &group : list.favouriteGroups()) {
    int written = 0;
    for (const FavouriteView *member : group.members) {
      if (member->rec->chType != chType || !member->resolved() || !namesProgramme(list, *member, chType)) continue;
      // The limit is checked before the next member is written, so a group with exactly the limit
      // gets no warning; radio groups have no limit.
      if (chType == CH_TV && written == SPARK_TV_FAV_MEMBERS) {
        warnCut(list, *group.rec, out);
        break;
      }
      if (written++ == 0) {
        addGroupStart(image, group.rec->favName);
        image.add(">");
      }
      // The key is the channel index plus one; for example, chIdx 0 becomes service_key 1.
      image.print("\n<prog service_key=\"%d\" />", member->rec->chIdx + 1);
    }
    if (written) {
      image.add("\n</fav>");
    } else {
      addGroupStart(image, group.rec->favName);
      image.add(" />");
    }
  }
  // Fillers are numbered after the real groups, so with 3 groups the first filler is FAV04. When
  // there are already SPARK_FAV_GROUPS groups or more, none are written.
  for (int k = int(list.favouriteGroups().size()) + 1; k <= SPARK_FAV_GROUPS; k++)
    image.print("\n<fav name=\"FAV%02d\" block=\"0\" />", k);
  image.add("\n</favourites>");
}

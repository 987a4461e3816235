// "favourites.xml": one section per favourite group, its channels named by DVBViewer's channel id.
#include <cstdint>

#include "writers/appendPieces.h"
#include "writers/text/dvbViewerFiles.h"
#include "writers/text/xmlText.h"

namespace {

constexpr int64_t SATELLITE_ID = 0x40000000, DVBT_ID = 0x60000000;

// The first track's audio PID and the service id as one number, over the tuner's base; a channel
// without tracks has audio PID 0.
int64_t channelId(const ChannelView &ch) {
  const int64_t apid = ch.rec->audioCount >= 1 ? ch.apid(1) : 0;
  return (apid << 16 | ch.sid) + (isDvbT(ch) ? DVBT_ID : SATELLITE_ID);
}

}  // namespace

void buildDvbViewerFavourites(ByteImage &out, const ListView &list) {
  out.add("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<settings>\r\n");
  for (const FavouriteGroupView &group : list.favouriteGroups()) {
    out.print("  <section name=\"%d\">\r\n    <entry name=\"Header\">", group.index - 1);
    addXmlText(out, group.rec->favName);
    out.add("</entry>\r\n");
    int entry = 0;
    for (const FavouriteView *member : group.members) {
      if (!member->resolved()) continue;
      appendPieces(out, "    <entry name=\"", entry++, "\">", channelId(*member->ch), "|",
                   xmlText(member->ch->rec->chName), "</entry>\r\n");
    }
    out.add("  </section>\r\n");
  }
  out.add("</settings>\r\n");
}

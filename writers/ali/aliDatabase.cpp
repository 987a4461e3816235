/*
 * Lays out and writes the ALi channel database. planAliDatabase runs first: it turns satellites,
 * transponders and channels into node ids, leaves out those it cannot attach, and gives every
 * record its defaultdb and userdb address. The put functions then write from that plan alone. The
 * defaultdb gets the satellite and transponder node table and records. The userdb gets its own
 * node table, the same records, and then the channels with their sector changes. The writers must
 * put records in the order the plan used, or the node-table addresses point at the wrong records.
 */
#include "writers/ali/aliDatabase.h"

#include "core/codes.h"

namespace {

// The records every node table lists: satellites, then transponders in tpDB order.
std::vector<AliNodeEntry> ddbNodes(const AliDatabase &db) {
  // Satellites first, then transponders in tpDB order, each paired with its defaultdb address.
  std::vector<AliNodeEntry> nodes;
  for (const AliSatEntry &s : db.sats) nodes.push_back({s.node, s.ddbAddr});
  for (const AliTpEntry &t : db.tps) nodes.push_back({t.node, t.ddbAddr});
  return nodes;
}

// Transponder records are written in tpWriteOrder, the order in which their addresses were handed
// out.
void putSatAndTpRecords(ByteImage &out, const AliModel &model, const AliDatabase &db) {
  for (const AliSatEntry &s : db.sats) putSatRecord(out, s.node, s.values);
  for (size_t t : db.tpWriteOrder) {
    const AliTpEntry &e = db.tps[t];
    putTpRecord(out, model, e.node, *e.tp);
  }
}

}  // namespace

bool planAliDatabase(const AliModel &model, const ListView &list, AliDatabase &db, Verdict &v) {
  // Satellite numbers: the fixed DVB-T record first, the list satellites, the DVB-C record last.
  std::vector<int> satNumber(list.satellites().size() + 1, 0);  // by satDB index
  // With a DVB-T record that record takes number 1, so list satellites count from 2. For example,
  // satellites at indices 1 and 2 get 2 and 3, and a DVB-C record gets 4. Zones and unused indices
  // keep satNumber 0.
  if (model.dvbtSatellite) db.sats.push_back({fixedSatellite("DVB-T"), aliNode(1), 0, 0});
  for (const SatelliteView &s : list.satellites()) {
    if (s.isZone) continue;
    satNumber[s.index] = int(db.sats.size()) + 1;
    db.sats.push_back({listSatellite(*s.rec, list.listType()), aliNode(satNumber[s.index]), 0, 0});
  }
  if (model.dvbcSatellite)
    db.sats.push_back({fixedSatellite("DVB-C"), aliNode(uint32_t(db.sats.size()) + 1), 0, 0});
  // A dvbtNumber of 0 means the model has no DVB-T record, so the transponders of a zone resolve
  // to 0 and are left out.
  const int dvbtNumber = model.dvbtSatellite ? 1 : 0;

  // Transponder numbers within their satellite, in tpDB order.
  std::vector<int> tpsOfSat(db.sats.size() + 1, 0);
  std::vector<std::vector<size_t>> bySat(db.sats.size() + 1);
  std::vector<int> tpEntry(list.transponders().size() + 1, -1);  // by tpDB index
  for (const TransponderView &t : list.transponders()) {
    // A transponder with no satellite, or with a satellite that got no number, resolves to 0 and
    // is only counted.
    const int sat = !t.sat ? 0 : t.inZone ? dvbtNumber : satNumber[t.sat->index];
    if (!sat) {
      db.leftOutTps++;
      continue;
    }
    // Numbers start at 1 within each satellite. Going past ALI_NODE_FIELD_MAX refuses the whole
    // plan.
    if (++tpsOfSat[sat] > ALI_NODE_FIELD_MAX) return v.limit(tpsOfSat[sat], ALI_NODE_FIELD_MAX, list.lang().tooManyTp);
    tpEntry[t.index] = int(db.tps.size());
    bySat[sat].push_back(db.tps.size());
    db.tps.push_back({&t, aliNode(sat, tpsOfSat[sat]), 0, 0});
  }
  // Satellites are taken in number order, skipping the DVB-T one. For example, with DVB-T as 1 and
  // satellites 2 and 3, the order is bySat[2], bySat[3], then bySat[1].
  for (size_t sat = 1; sat < bySat.size(); sat++)
    if (int(sat) != dvbtNumber) db.tpWriteOrder.insert(db.tpWriteOrder.end(), bySat[sat].begin(), bySat[sat].end());
  if (dvbtNumber) db.tpWriteOrder.insert(db.tpWriteOrder.end(), bySat[dvbtNumber].begin(), bySat[dvbtNumber].end());

  // Channel numbers within their transponder, in chDB order.
  std::vector<int> chsOfTp(db.tps.size(), 0);
  db.chNode.assign(list.channels().size() + 1, 0);
  for (const ChannelView &c : list.channels()) {
    // A channel is kept only if its transponder got an entry. Of the channels dropped, only fake
    // ones are counted here.
    const int t = c.resolved() ? tpEntry[c.tp->index] : -1;
    if (t < 0) {
      db.leftOutFakes += c.rec->fake == 1;
      continue;
    }
    if (++chsOfTp[t] > ALI_NODE_FIELD_MAX) return v.limit(chsOfTp[t], ALI_NODE_FIELD_MAX, list.lang().tooManyCh);
    // The channel's number within its transponder is ORed into the transponder's node. For
    // example, the third channel on node N gets N|3.
    db.chNode[c.index] = db.tps[t].node | uint32_t(chsOfTp[t]);
    db.chs.push_back({&c, db.chNode[c.index], 0});
  }

  // Addresses: the records follow their node tables, satellites, transponders, channels.
  uint32_t ddb = nodeTableSize(db.sats.size() + db.tps.size());
  // Defaultdb addresses begin behind the node table of all satellites and transponders. Userdb
  // addresses start from a fresh cursor.
  UserdbCursor udb;
  for (AliSatEntry &s : db.sats) {
    s.ddbAddr = ddb, s.udbAddr = udb.addr;
    ddb += satRecordSize(s.values), udb.addr += satRecordSize(s.values);
  }
  // These follow tpWriteOrder so that each address matches where putSatAndTpRecords writes the
  // record.
  for (size_t t : db.tpWriteOrder) {
    db.tps[t].ddbAddr = ddb, db.tps[t].udbAddr = udb.addr;
    ddb += model.tpRecord, udb.addr += model.tpRecord;
  }
  // Channels are only in the userdb, so the defaultdb end is fixed before them.
  db.ddbEnd = ddb;
  for (AliChEntry &c : db.chs) {
    c.udbAddr = udb.addr;
    uint32_t fill;
    // Only the cursor's move over the record and any sector change matters here. The fill amount
    // is thrown away.
    udb.passChannel(channelRecordSize(model, *c.ch->rec), fill);
  }
  db.udbEnd = udb;
  return true;
}

void putDefaultdbBody(ByteImage &out, const AliModel &model, const AliDatabase &db) {
  putNodeTable(out, ddbNodes(db));
  putSatAndTpRecords(out, model, db);
}

void putUserdbNodes(ByteImage &out, const AliDatabase &db) {
  std::vector<AliNodeEntry> nodes;
  for (const AliSatEntry &s : db.sats) nodes.push_back({s.node, s.udbAddr});
  for (const AliTpEntry &t : db.tps) nodes.push_back({t.node, t.udbAddr});
  for (const AliChEntry &c : db.chs) nodes.push_back({c.node, c.udbAddr});
  putNodeTable(out, nodes);
}

void putUserdbRecords(ByteImage &out, const AliModel &model, const AliDatabase &db,
                      const std::vector<uint32_t> &favMask) {
  putSatAndTpRecords(out, model, db);
  UserdbCursor udb;
  // The cursor restarts at the first channel's address, as in the address pass, so the sector
  // changes fall at the same records. With no channels it starts at udbEnd.
  udb.addr = db.chs.empty() ? db.udbEnd.addr : db.chs.front().udbAddr;
  for (const AliChEntry &c : db.chs) {
    const ChannelView &ch = *c.ch;
    putChannelRecord(out, model, c.node, ch, favMask[ch.index]);
    uint32_t fill;
    // When passChannel reports a sector change, FF fill and the next sector's header are put
    // behind this record.
    if (udb.passChannel(channelRecordSize(model, *ch.rec), fill)) {
      out.fill(fill, 0xFF);
      putRecordSectorHeader(out, udb.sector);
    }
  }
  // Pads what is left of the last record sector with FF.
  out.fill(udb.leftInSector(), 0xFF);
}

/*
 * Checks the node dump at the end of an AZbox channel file against the links it holds, in two
 * generations. A Walker first scans the dump in file order, using each network's transponder count
 * at +76 and each transponder's service count at +18 to find the offset of every node. It then
 * follows links from the root or head block to learn each node's address, and checks every
 * previous link, list-head field and back-reference against those addresses. Faults are added to
 * `w` and the walk goes on; it stops early only when a node would run past the file or an address
 * repeats.
 */
#include "tests/writers/azboxNodeWalk.h"

#include <cstdio>
#include <set>

#include "tests/writers/readField.h"

namespace {

constexpr uint32_t ROOT = 0x2AE59320;       // 0A: the network list head
constexpr uint32_t LONE_SERVICE = 0x0012EEC8;  // 09: the next link of a transponder's only service
constexpr size_t HEAD_SIZE = 304, NETWORK_SIZE = 304, TRANSPONDER_SIZE = 224, SERVICE_SIZE = 200;

uint16_t le16(std::span<const uint8_t> b, size_t at) { return uint16_t(readField(b, at, 2, LE)); }
uint32_t le32(std::span<const uint8_t> b, size_t at) { return uint32_t(readField(b, at, 4, LE)); }

// Gives "0x" and eight upper-case digits, such as 0x0012EEC8. The ten characters and the
// terminator fit in 12.
std::string hex(uint32_t v) {
  char s[12];
  std::snprintf(s, sizeof s, "0x%08X", v);
  return s;
}

// The nodes as they lie in the file, found from the counts they carry.
struct ScannedTransponder {
  size_t at;
  std::vector<size_t> services;
};
struct ScannedNetwork {
  size_t at;
  std::vector<ScannedTransponder> transponders;
};

class Walker {
public:
  explicit Walker(std::span<const uint8_t> file) : b(file) {}

  NodeWalk walk0A();
  NodeWalk walk09();

private:
  void fault(const std::string &what) { w.faults.push_back(what); }
  // A false return makes the caller stop, because every later offset rests on the counts inside
  // this node.
  bool fits(size_t at, size_t size, const char *what) {
    if (at + size <= b.size()) return true;
    fault(std::string(what) + " at offset " + std::to_string(at) + " runs past the end of the file");
    return false;
  }
  // Advances pos past one transponder node and the service nodes its count says follow it. For
  // example, a count of 3 at pos 1000 records services at 1224, 1424 and 1624 and leaves pos at
  // 1824. On a false return the transponder is not added to net.
  bool scanTransponder(size_t &pos, ScannedNetwork &net) {
    if (!fits(pos, TRANSPONDER_SIZE, "a transponder node")) return false;
    ScannedTransponder t{pos, {}};
    const int services = le16(b, pos + 18);
    pos += TRANSPONDER_SIZE;
    for (int k = 0; k < services; k++, pos += SERVICE_SIZE) {
      if (!fits(pos, SERVICE_SIZE, "a service node")) return false;
      t.services.push_back(pos);
    }
    net.transponders.push_back(t);
    return true;
  }
  // A node address must name one node only.
  bool learn(uint32_t address, const char *what) {
    // `seen` is shared by every list of one walk, so an address repeated across two lists is a
    // fault as well.
    if (seen.insert(address).second) return true;
    fault(std::string(what) + " address " + hex(address) + " names a second node");
    return false;
  }
  // One circular list through its head: the head's first field names the first node, each
  // node's next link the one after it, and the last node's next link the head again. Returns
  // the addresses of the nodes reached, in order.
  std::vector<uint32_t> circular(const std::string &what, uint32_t head, size_t headAt, const std::vector<size_t> &nodes) {
    std::vector<uint32_t> addresses;
    uint32_t previous = head, address = le32(b, headAt);
    while (address != head) {
      // Checked before nodes[addresses.size()] is indexed, so a link past the last scanned node
      // never reads out of range.
      if (addresses.size() == nodes.size()) {
        fault(what + " list goes on to " + hex(address) + ", outside its nodes");
        return addresses;
      }
      if (!learn(address, what.c_str())) return addresses;
      const size_t at = nodes[addresses.size()];
      if (le32(b, at + 4) != previous) fault(what + " " + hex(address) + ": previous link " + hex(le32(b, at + 4)) + ", not " + hex(previous));
      addresses.push_back(address);
      previous = address;
      address = le32(b, at);
    }
    if (addresses.size() != nodes.size())
      fault(what + " list of " + std::to_string(nodes.size()) + " nodes ends after " + std::to_string(addresses.size()));
    // For an empty list `previous` is still `head`, so the head's second field must then name the
    // head itself.
    if (le32(b, headAt + 4) != previous) fault(what + " list head " + hex(head) + ": last field " + hex(le32(b, headAt + 4)) + ", not " + hex(previous));
    return addresses;
  }
  // Each node's children start empty; the walks fill them in.
  WalkedService service(uint32_t address, size_t at) { return {address, at, le16(b, at + 138)}; }
  WalkedTransponder transponder(uint32_t address, size_t at) { return {address, at, le16(b, at + 8), le32(b, at + 12), {}}; }
  WalkedNetwork network(uint32_t address, size_t at) { return {address, at, le16(b, at + 8), le16(b, at + 10), {}}; }
  // Each service address is learned once, so no entry overwrites another.
  void indexServices() {
    for (const WalkedNetwork &n : w.networks)
      for (const WalkedTransponder &t : n.transponders)
        for (const WalkedService &s : t.services) w.serviceAt[s.address] = s;
  }

  std::span<const uint8_t> b;
  NodeWalk w;
  std::set<uint32_t> seen;
};

NodeWalk Walker::walk0A() {
  // The root block is a 2-byte network count followed by the list head.
  if (!fits(NODES_AT, 2 + HEAD_SIZE, "the root block")) return w;
  const int networks = le16(b, NODES_AT);
  const size_t root = NODES_AT + 2;
  // The nodes follow the head in order: a network, then each of its transponders, each followed by
  // its services.
  size_t pos = root + HEAD_SIZE;
  std::vector<ScannedNetwork> scanned;
  for (int n = 0; n < networks; n++) {
    if (!fits(pos, NETWORK_SIZE, "a network node")) return w;
    ScannedNetwork net{pos, {}};
    const int transponders = le16(b, pos + 76);
    pos += NETWORK_SIZE;
    for (int t = 0; t < transponders; t++)
      if (!scanTransponder(pos, net)) return w;
    scanned.push_back(net);
  }
  if (pos != b.size()) fault(std::to_string(b.size() - pos) + " bytes follow the last node");

  std::vector<size_t> networkAt;
  for (const ScannedNetwork &n : scanned) networkAt.push_back(n.at);
  const std::vector<uint32_t> networkAddresses = circular("network", ROOT, root, networkAt);
  // Only networks reached by links are built; a shorter chain has already been reported by
  // circular.
  for (size_t n = 0; n < networkAddresses.size(); n++) {
    const ScannedNetwork &net = scanned[n];
    WalkedNetwork walked = network(networkAddresses[n], net.at);
    std::vector<size_t> transponderAt;
    for (const ScannedTransponder &t : net.transponders) transponderAt.push_back(t.at);
    // The transponder list head lies inside the network node at +80, so its address is the
    // network's address plus 80. A service list head sits at +24 of its transponder in the same
    // way.
    const std::vector<uint32_t> transponderAddresses =
        circular("transponder", walked.address + 80, net.at + 80, transponderAt);
    for (size_t t = 0; t < transponderAddresses.size(); t++) {
      const ScannedTransponder &tp = net.transponders[t];
      WalkedTransponder walkedTp = transponder(transponderAddresses[t], tp.at);
      const std::vector<uint32_t> serviceAddresses = circular("service", walkedTp.address + 24, tp.at + 24, tp.services);
      for (size_t s = 0; s < serviceAddresses.size(); s++)
        walkedTp.services.push_back(service(serviceAddresses[s], tp.services[s]));
      walked.transponders.push_back(walkedTp);
    }
    w.networks.push_back(walked);
  }
  indexServices();
  return w;
}

NodeWalk Walker::walk09() {
  if (!fits(NODES_AT, 2, "the transponder count")) return w;
  const int count = le16(b, NODES_AT);
  size_t pos = NODES_AT + 2;
  // An empty dump has no head block, so nothing but the count may follow.
  if (count == 0) {
    if (pos != b.size()) fault("an empty dump goes on after its count");
    return w;
  }
  if (!fits(pos, HEAD_SIZE, "the head block")) return w;
  const size_t head = pos;
  pos += HEAD_SIZE;
  std::vector<ScannedNetwork> scanned;
  // The scan runs to the end of the file. One transponder is read after each network even when its
  // count says otherwise, and that case is only reported.
  while (pos < b.size()) {
    if (!fits(pos, NETWORK_SIZE, "a network node")) return w;
    ScannedNetwork net{pos, {}};
    if (le16(b, pos + 76) != 1) fault("network node at offset " + std::to_string(pos) + " does not hold one transponder");
    pos += NETWORK_SIZE;
    if (!scanTransponder(pos, net)) return w;
    scanned.push_back(net);
  }
  if (scanned.size() != size_t(count))
    fault("count " + std::to_string(count) + ", but " + std::to_string(scanned.size()) + " transponders in the dump");

  // The networks: the head names the first, each network the next one (the last itself).
  const uint32_t first = le32(b, head);
  // The same value, first minus 112, is required below as the first network's previous link.
  if (le32(b, head + 4) != first - 112) fault("head block: second field " + hex(le32(b, head + 4)));
  std::set<int> positions;
  uint32_t address = first, chain = 0;
  bool chainKnown = false;
  for (size_t n = 0; n < scanned.size(); n++) {
    const ScannedNetwork &net = scanned[n];
    const ScannedTransponder &tp = net.transponders[0];
    WalkedNetwork walked = network(address, net.at);
    const uint32_t x = walked.address;
    const uint32_t previous = n == 0 ? x - 112 : w.networks.back().address;
    if (le32(b, net.at + 4) != previous) fault("network " + hex(x) + ": previous link " + hex(le32(b, net.at + 4)));
    address = le32(b, net.at);
    // The last network's next link names the network itself.
    if (n + 1 == scanned.size() && address != x) fault("last network " + hex(x) + " links on to " + hex(address));
    if (le32(b, net.at + 80) != x + 28 || le32(b, net.at + 84) != x + 28) fault("network " + hex(x) + ": transponder fields");
    // Positions must be unique. The transponder repeats its network's position at +222, and each
    // of its services at +198.
    const int position = le16(b, net.at + 302);
    if (!positions.insert(position).second) fault("transponder position " + std::to_string(position) + " twice");
    if (le16(b, tp.at + 222) != position) fault("transponder node of position " + std::to_string(position) + " names another");
    // The service chain starts inside the position-1 network. For a network at 0x1000, chain is
    // 0x1124, and the first service's previous link must name it.
    if (position == 1) {
      chain = x + 292;
      chainKnown = true;
    }

    // Its transponder links to itself and back into its network.
    WalkedTransponder walkedTp = transponder(le32(b, tp.at), tp.at);
    if (le32(b, tp.at + 4) != x + 28) fault("transponder " + hex(walkedTp.address) + ": previous link");
    const uint32_t firstService = le32(b, tp.at + 24), lastService = le32(b, tp.at + 28);
    const size_t services = tp.services.size();
    if (services == 0 && (firstService != 0 || lastService != 0))
      fault("transponder of position " + std::to_string(position) + " without services names " + hex(firstService));
    if (services > 0 && !chainKnown) fault("services before the transponder of position 1");
    uint32_t s = firstService;
    for (size_t k = 0; k < services; k++) {
      const size_t at = tp.services[k];
      if (!learn(s, "service")) break;
      // The first service links back to chain, so the services of all transponders form one
      // backward chain in file order.
      const uint32_t previousLink = k == 0 ? chain : walkedTp.services.back().address;
      if (le32(b, at + 4) != previousLink) fault("service " + hex(s) + ": previous link " + hex(le32(b, at + 4)));
      if (le16(b, at + 198) != position) fault("service " + hex(s) + " names another transponder");
      walkedTp.services.push_back(service(s, at));
      const uint32_t next = le32(b, at);
      if (k + 1 < services) {
        s = next;
      } else if (next != (services == 1 ? LONE_SERVICE : chain)) {
        fault("last service " + hex(s) + " links on to " + hex(next));
      }
    }
    if (services > 0) {
      if (lastService != walkedTp.services.back().address) fault("transponder " + hex(walkedTp.address) + ": last service field");
      // The next transponder's first service must link back to this last service.
      chain = lastService;
    }
    walked.transponders.push_back(walkedTp);
    w.networks.push_back(walked);
  }
  indexServices();

  // Backwards from the list's last service, the previous links pass every service once.
  size_t reached = 0;
  std::set<uint32_t> back;
  // Follows previous links from the final chain value. It stops at an address that is not a
  // service, such as the x + 292 start, or at a repeat. Every service must be passed exactly once.
  for (uint32_t s = chain; w.serviceAt.count(s) && back.insert(s).second; s = le32(b, w.serviceAt[s].at + 4)) reached++;
  if (reached != w.serviceAt.size())
    fault("the backward chain passes " + std::to_string(reached) + " of " + std::to_string(w.serviceAt.size()) + " services");
  return w;
}

}  // namespace

// Each call builds a fresh Walker, so neither faults nor learned addresses carry over between
// files.
NodeWalk walkNodes0A(std::span<const uint8_t> file) { return Walker(file).walk0A(); }
NodeWalk walkNodes09(std::span<const uint8_t> file) { return Walker(file).walk09(); }

// Groups the list into the receiver's networks, transponders and services and gives every node
// its address. Generation 0A groups a satellite's transponders by network id and lets channels
// of one transponder with the same service id share a node; addresses run up from 0x10170EB0,
// each node 8 bytes more than its length above the one before it. Generation 09 makes a network
// of every transponder and a node of every channel; its addresses follow a running value that a
// transponder without services leaves unchanged.
#include <unordered_map>

#include "writers/azbox/azboxNodes.h"

namespace {

constexpr uint32_t BASE_0A = 0x10170EB0;
constexpr uint32_t NETWORK_STEP_0A = 312, TRANSPONDER_STEP_0A = 232, SERVICE_STEP = 208;
constexpr uint32_t BASE_09 = 0x1027424C;
constexpr uint32_t NETWORK_FROM_09 = 84, TRANSPONDER_FROM_09 = 260;

// The list's transponders by satellite and its channels by transponder, in table order: the
// channels that take part are the first MAX_CHANNELS that lie on a transponder of the list.
struct Grouped {
  std::vector<std::vector<const TransponderView *>> tpsOf;  // by satellite index - 1
  std::vector<std::vector<const ChannelView *>> chsOf;      // by transponder index - 1
};

Grouped group(const ListView &list, size_t channels) {
  Grouped g{transpondersBySatellite(list), std::vector<std::vector<const ChannelView *>>(list.transponders().size())};
  for (size_t c = 0; c < channels; c++) {
    const ChannelView &ch = list.channels()[c];
    if (ch.resolved()) g.chsOf[size_t(ch.tp->index - 1)].push_back(&ch);
  }
  return g;
}

void plan0A(const ListView &list, const Grouped &g, NodePlan &plan) {
  // Where each channel's node lies until the addresses are known: network, transponder, service.
  struct Place {
    size_t channel, network, transponder, service;
  };
  std::vector<Place> places;
  std::unordered_map<unsigned, size_t> networkOf, serviceOf;
  for (const SatelliteView &sat : list.satellites()) {
    networkOf.clear();
    for (const TransponderView *tp : g.tpsOf[size_t(sat.index - 1)]) {
      auto [net, added] = networkOf.emplace(tp->onid, plan.networks.size());
      if (added) plan.networks.push_back({&sat, tp->onid, 0, {}});
      std::vector<AzTransponder> &tps = plan.networks[net->second].transponders;
      tps.push_back({tp, 0, {}});
      plan.transponders++;
      serviceOf.clear();
      for (const ChannelView *ch : g.chsOf[size_t(tp->index - 1)]) {
        auto [service, first] = serviceOf.emplace(ch->sid, tps.back().services.size());
        if (first) tps.back().services.push_back({ch, 0});
        places.push_back({size_t(ch->index - 1), net->second, tps.size() - 1, service->second});
      }
    }
  }
  uint32_t address = BASE_0A;
  for (AzNetwork &net : plan.networks) {
    net.address = address;
    address += NETWORK_STEP_0A;
    for (AzTransponder &tp : net.transponders) {
      tp.address = address;
      address += TRANSPONDER_STEP_0A;
      for (AzService &s : tp.services) {
        s.address = address;
        address += SERVICE_STEP;
      }
    }
  }
  for (const Place &p : places)
    plan.serviceOf[p.channel] = plan.networks[p.network].transponders[p.transponder].services[p.service].address;
}

void plan09(const ListView &list, const Grouped &g, NodePlan &plan) {
  uint32_t running = BASE_09;
  for (const SatelliteView &sat : list.satellites()) {
    for (const TransponderView *tp : g.tpsOf[size_t(sat.index - 1)]) {
      AzTransponder node{tp, running + TRANSPONDER_FROM_09, {}};
      uint32_t address = node.address;
      for (const ChannelView *ch : g.chsOf[size_t(tp->index - 1)]) {
        address += SERVICE_STEP;
        node.services.push_back({ch, address});
        plan.serviceOf[size_t(ch->index - 1)] = address;
      }
      plan.networks.push_back({&sat, tp->onid, running + NETWORK_FROM_09, {node}});
      plan.transponders++;
      if (!node.services.empty()) running = address;
    }
  }
  plan.lastService = running;
}

}  // namespace

NodePlan planNodes(const ListView &list, const AzboxGeneration &gen) {
  NodePlan plan;
  const size_t channels = std::min(list.channels().size(), size_t(MAX_CHANNELS));
  plan.serviceOf.assign(channels, 0);
  const Grouped g = group(list, channels);
  if (gen.nodes == NODES_0A) plan0A(list, g, plan);
  else plan09(list, g, plan);
  return plan;
}

// The receiver's in-memory lists that the channel file carries: networks, transponders and
// services, and the made-up 32-bit address of every node. The reference lists at the front of
// the file quote the service-node addresses, so the whole plan is made before the first byte.
#pragma once
#include <cstdint>
#include <vector>

#include "writers/azbox/azbox.h"
#include "writers/byteImage.h"
#include "writers/listView.h"

struct AzService {
  const ChannelView *ch;  // the channel whose fields fill the node
  uint32_t address;
};

struct AzTransponder {
  const TransponderView *tp;
  uint32_t address;
  std::vector<AzService> services;
};

// Generation 0A: the transponders of one satellite that share a network id. Generation 09: one
// transponder, whatever its network id.
struct AzNetwork {
  const SatelliteView *sat;
  unsigned nid;
  uint32_t address;
  std::vector<AzTransponder> transponders;
};

struct NodePlan {
  std::vector<AzNetwork> networks;  // in dump order
  int transponders = 0;
  // The service-node address of each channel that has one, by its place in chDB (0-based); 0
  // for a channel beyond the first 15000 or on no transponder of the list.
  std::vector<uint32_t> serviceOf;
  uint32_t lastService = 0;  // 09: the chain value the services start from
};

NodePlan planNodes(const ListView &list, const AzboxGeneration &gen);

// Where the node dump starts in the channel file, behind the reference lists.
constexpr size_t NODE_DUMP_AT = 1595990;

ByteImage buildChannelFile(const ListView &list, const AzboxGeneration &gen, const NodePlan &plan);
// The node dump's length: the channel file is exactly NODE_DUMP_AT + this.
size_t nodeDumpSize(const NodePlan &plan, const AzboxGeneration &gen);
// Writes the node dump at the write position.
void dumpNodes(ByteImage &b, const ListView &list, const AzboxGeneration &gen, const NodePlan &plan);

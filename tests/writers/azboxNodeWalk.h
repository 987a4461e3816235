// An independent reader of the node dump that ends an AZbox channel file. It finds the nodes
// from the counts they carry, then walks the lists from the dump's root by their links: each
// node's address is learned from the link that reaches it, and every other link that names the
// node, its list head or its neighbours is checked against that. What does not hold is listed
// in `faults`.
#pragma once
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

// Where the node dump starts in "all_channel.dat".
constexpr size_t NODES_AT = 1595990;

struct WalkedService {
  uint32_t address;
  size_t at;  // file offset
  uint16_t sid;
};

struct WalkedTransponder {
  uint32_t address;
  size_t at;
  uint16_t tid;
  uint32_t kHz;
  std::vector<WalkedService> services;
};

struct WalkedNetwork {
  uint32_t address;
  size_t at;
  uint16_t satNumber, nid;
  std::vector<WalkedTransponder> transponders;
};

struct NodeWalk {
  std::vector<WalkedNetwork> networks;
  // Every service node reached, by its address: the reference records must name one of these.
  std::map<uint32_t, WalkedService> serviceAt;
  std::vector<std::string> faults;
};

// Generation 0A: circular lists through their heads, from the root block at 0x2AE59320.
NodeWalk walkNodes0A(std::span<const uint8_t> file);
// Generation 09: one network and one transponder node per transponder, each carrying its tpDB
// position; the networks chained from the head block, the services of a transponder from its
// first to its last, and all services once more backwards through their chain value.
NodeWalk walkNodes09(std::span<const uint8_t> file);

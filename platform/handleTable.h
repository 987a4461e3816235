// Handles as index plus generation: a handle names one slot of a table and the generation the
// object had when the handle was made, so a handle to a removed object finds nothing.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

template <class T>
class HandleTable {
 public:
  uintptr_t add(std::shared_ptr<T> object) {
    uint32_t index;
    if (!freeSlots.empty()) {
      index = freeSlots.back();
      freeSlots.pop_back();
    } else {
      index = (uint32_t)slots.size();
      slots.push_back(Slot{});
    }
    slots[index].object = std::move(object);
    return ((uintptr_t)slots[index].generation << 32) | (uintptr_t)(index + 1);
  }

  std::shared_ptr<T> get(uintptr_t handle) const {
    const Slot *slot = find(handle);
    return slot ? slot->object : nullptr;
  }

  void remove(uintptr_t handle) {
    Slot *slot = const_cast<Slot *>(find(handle));
    if (!slot) return;
    slot->object.reset();
    slot->generation++;
    freeSlots.push_back((uint32_t)((handle & 0xFFFFFFFFu) - 1));
  }

  template <class F>
  void forEach(F f) const {
    for (const Slot &slot : slots)
      if (slot.object) f(slot.object);
  }

  void clear() {
    for (size_t i = 0; i < slots.size(); i++) {
      if (slots[i].object) {
        slots[i].object.reset();
        slots[i].generation++;
        freeSlots.push_back((uint32_t)i);
      }
    }
  }

 private:
  struct Slot {
    std::shared_ptr<T> object;
    uint32_t generation = 1;
  };

  const Slot *find(uintptr_t handle) const {
    uint64_t low = handle & 0xFFFFFFFFu;
    uint64_t generation = (uint64_t)handle >> 32;
    if (low == 0 || low > slots.size()) return nullptr;
    const Slot &slot = slots[low - 1];
    if (!slot.object || slot.generation != generation) return nullptr;
    return &slot;
  }

  std::vector<Slot> slots;
  std::vector<uint32_t> freeSlots;
};

}  // namespace platform

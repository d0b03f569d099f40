// The engine block in the host's data slot.
//
// The block is made at the first call of any selector and lives as long as the module, so that later runs reuse it.
// Null when there is no slot or memory is short.
#pragma once

#include <cstdint>
#include <new>

namespace Project {

template <class Engine, class Initialise>
Engine* EngineInSlot(std::intptr_t* data, Initialise initialise) {
  if (!data) return nullptr;
  if (*data == 0) {
    auto* made = new (std::nothrow) Engine{};
    if (!made) return nullptr;
    initialise(*made);
    *data = reinterpret_cast<std::intptr_t>(made);
  }
  // The host keeps the address as a word and hands back only what was stored.
  return reinterpret_cast<Engine*>(*data);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace Project

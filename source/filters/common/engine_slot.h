// The engine block in the host's data slot.
//
// The block is made at the first call of any selector and lives as long as the module, so that later runs reuse it.
// Null when there is no slot or memory is short.
#pragma once

#include <cstdint>
#include <new>

#include "abi/filter_record.h"
#include "filters/common/engine_result.h"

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

// The engine of one call of a classic engine main: made in the slot when it is empty, kept as the current engine,
// with the record stored and the result cleared. Null, with -108 answered, when there is no slot or memory is short.
template <class Engine>
Engine* EngineForCall(std::intptr_t* data, abi::FilterRecord* record, std::int16_t* result, Engine*& current) {
  Engine* engine = EngineInSlot<Engine>(data, [](Engine&) {});
  if (!engine) {
    *result = kResultOutOfMemory;
    return nullptr;
  }
  current = engine;
  engine->record = record;
  engine->result = kResultOk;
  return engine;
}

}  // namespace Project

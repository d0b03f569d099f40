// The engine blocks in the host's data slots, and the engine of the last call.
//
// A block is made at the first call of any selector with an empty slot and lives as long as the module, so that
// later runs reuse it with their previous working copy. The blocks of one engine type are owned here; the host's
// data slot and the engine of the last call only observe them. Null when there is no slot or memory is short.
#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "abi/filter_record.h"
#include "filters/common/engine_result.h"
#include "filters/common/engine_steps.h"

namespace Project {

// The engine of the last call of its filter, or null before the first: the one way to it for the filter's dialog,
// preview and plug-in class. It never owns the block.
template <class Engine>
Engine*& CurrentEngine() {
  static Engine* current = nullptr;
  return current;
}

namespace engine_slot_detail {

// Owns every block of one engine type made in a slot; when the module goes, they go, and the engine of the last
// call is cleared first.
template <class Engine>
class EngineBlocks {
 public:
  EngineBlocks() = default;
  EngineBlocks(const EngineBlocks&) = delete;
  EngineBlocks& operator=(const EngineBlocks&) = delete;
  ~EngineBlocks() { CurrentEngine<Engine>() = nullptr; }

  // Null when memory is short.
  Engine* Make() {
    try {
      blocks_.reserve(blocks_.size() + 1);
    } catch (const std::bad_alloc&) {
      return nullptr;
    }
    std::unique_ptr<Engine> made(new (std::nothrow) Engine{});
    if (!made) return nullptr;
    blocks_.push_back(std::move(made));
    return blocks_.back().get();
  }

 private:
  std::vector<std::unique_ptr<Engine>> blocks_;
};

template <class Engine>
EngineBlocks<Engine>& BlocksOf() {
  static EngineBlocks<Engine> blocks;
  return blocks;
}

}  // namespace engine_slot_detail

template <class Engine, class Initialise>
Engine* EngineInSlot(std::intptr_t* data, Initialise initialise) {
  if (!data) return nullptr;
  if (*data == 0) {
    Engine* made = engine_slot_detail::BlocksOf<Engine>().Make();
    if (!made) return nullptr;
    initialise(*made);
    *data = reinterpret_cast<std::intptr_t>(made);
  }
  // The host keeps the address as a word and hands back only what was stored.
  return reinterpret_cast<Engine*>(*data);  // NOLINT(performance-no-int-to-ptr)
}

template <class Engine>
Engine* EngineInSlot(std::intptr_t* data) {
  return EngineInSlot<Engine>(data, [](Engine&) {});
}

// One call of an engine main: the block of the slot (null answers -108) becomes the engine of the last call, with
// the call's record and a clear result; the selector's step runs (see RunEngineStep) and its result is answered.
template <class Engine, class Steps>
void RunEngineCall(std::int16_t selector, Engine* engine, abi::FilterRecord* record, std::int16_t* result,
                   const Steps& steps) {
  if (!engine) {
    *result = kResultOutOfMemory;
    return;
  }
  CurrentEngine<Engine>() = engine;
  engine->record = record;
  engine->result = kResultOk;
  RunEngineStep(selector, engine->result, steps);
  *result = engine->result;
}

}  // namespace Project

// The engine blocks in the host's data slots: made once for each slot, kept for later runs, and observed by the
// engine of the last call.
#include "filters/common/engine_slot.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "abi/filter_record.h"
#include "abi/results.h"

namespace Project {
namespace {

// Tests the slot and dispatch helpers with a small engine that counts its initialisations and
// steps. EngineInSlot makes the block and stores its address in the slot, then RunEngineCall runs
// a step on it and makes it the current engine. That current engine is shared by all tests using
// this type, so a test that relies on it sets it first.
struct CountingEngine {
  abi::FilterRecord* record = nullptr;
  std::int16_t result = 0;
  int steps = 0;
  int initialised = 0;
};

// All five steps are the same counter, so a test sees how many ran but not which. The pointer is
// captured by reference and may be null as long as no step runs.
auto CountingSteps(CountingEngine*& engine) {
  auto step = [&engine] { ++engine->steps; };
  return EngineSteps{step, step, step, step, step};
}

TEST(EngineSlot, ASlotKeepsItsBlockForLaterRunsAndEachSlotHasItsOwn) {
  std::intptr_t first = 0;
  std::intptr_t second = 0;
  CountingEngine* made = EngineInSlot<CountingEngine>(&first, [](CountingEngine& engine) { ++engine.initialised; });
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(first, reinterpret_cast<std::intptr_t>(made));
  // The second request passes an initialiser again, yet the count stays at 1 because the slot is
  // already filled.
  EXPECT_EQ(EngineInSlot<CountingEngine>(&first, [](CountingEngine& engine) { ++engine.initialised; }), made);
  EXPECT_EQ(made->initialised, 1);
  CountingEngine* other = EngineInSlot<CountingEngine>(&second);
  ASSERT_NE(other, nullptr);
  EXPECT_NE(other, made);
  // Without a slot there is nowhere to keep a block, so the answer is null.
  EXPECT_EQ(EngineInSlot<CountingEngine>(nullptr), nullptr);
}

TEST(EngineSlot, ACallMakesItsBlockTheCurrentEngineAndAnswersItsResult) {
  std::intptr_t slot = 0;
  abi::FilterRecord record{};
  CountingEngine* engine = EngineInSlot<CountingEngine>(&slot);
  ASSERT_NE(engine, nullptr);
  engine->result = 7;  // a result left from an earlier call is cleared
  std::int16_t result = -1;
  RunEngineCall(static_cast<std::int16_t>(abi::FilterSelector::Prepare), engine, &record, &result,
                CountingSteps(engine));
  EXPECT_EQ(result, abi::kNoError);
  EXPECT_EQ(engine->steps, 1);
  EXPECT_EQ(engine->record, &record);
  EXPECT_EQ(CurrentEngine<CountingEngine>(), engine);

  // Selector 9 belongs to no step: the call answers bad parameters and the step count stays at 1.
  RunEngineCall(9, engine, &record, &result, CountingSteps(engine));
  EXPECT_EQ(result, abi::kFilterBadParameters);
  EXPECT_EQ(engine->steps, 1);
}

TEST(EngineSlot, ACallWithoutABlockAnswersOutOfMemoryAndKeepsTheCurrentEngine) {
  std::intptr_t slot = 0;
  CountingEngine* engine = EngineInSlot<CountingEngine>(&slot);
  // Sets a known current engine, so the last check can tell that the failed call left it alone.
  CurrentEngine<CountingEngine>() = engine;
  CountingEngine* none = nullptr;
  std::int16_t result = 0;
  // Both the block and the record are null here, so the call must answer before touching either.
  RunEngineCall(static_cast<std::int16_t>(abi::FilterSelector::Start), none, nullptr, &result, CountingSteps(none));
  EXPECT_EQ(result, abi::kOutOfMemory);
  EXPECT_EQ(CurrentEngine<CountingEngine>(), engine);
}

}  // namespace
}  // namespace Project

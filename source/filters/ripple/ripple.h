// Ripple: displaces every pixel of the filter rectangle by an offset read from a fixed pattern that repeats every
// 99 pixels across and down, scaled by the amount. Three patterns, for small, medium and large ripples, are
// resources of the module.
//
// This is what the Ripple dialog sees of the engine.
#pragma once

#include <cstddef>
#include <cstdint>

#include "abi/filter_record.h"
#include "filters/common/engine_block.h"
#include "filters/common/script_keys.h"
#include "os/fixed_point.h"

namespace Project {

enum class RippleSize : std::int16_t {
  Small = 1000,
  Medium = 1001,
  Large = 1002,
};

struct RippleParams {
  std::int16_t amount;
  std::int16_t size;  // a RippleSize, which is also the pattern's resource id
  std::uint8_t reserved[20];
};
static_assert(sizeof(RippleParams) == 24);
static_assert(offsetof(RippleParams, amount) == 0 && offsetof(RippleParams, size) == 2);

inline constexpr std::int16_t kRippleDefaultAmount = 100;
inline constexpr std::int16_t kRippleMinAmount = -999;
inline constexpr std::int16_t kRippleMaxAmount = 999;
inline constexpr std::int16_t kRippleDefaultSize = static_cast<std::int16_t>(RippleSize::Medium);
inline constexpr RippleParams kRippleDefaults{kRippleDefaultAmount, kRippleDefaultSize, {}};
// The amount's scripting key, which the dialog's slider takes its range from.
inline constexpr PinnedInteger<RippleParams> kRippleAmountKey{"Amnt", &RippleParams::amount, kRippleMinAmount,
                                                              kRippleMaxAmount};

// A pattern is 100 x 100 big-endian 16.16 displacements, row after row; rows and columns 0..98 are used.
inline constexpr int kRipplePatternSide = 100;
inline constexpr int kRipplePeriod = 99;
inline constexpr int kRipplePatternEntries = kRipplePatternSide * kRipplePatternSide;

struct RippleEngine : EngineBlock {
  RippleParams working{};
  Tarvo::os::Fixed* const* table = nullptr;  // the loaded pattern, scaled by the amount; null when not loaded
};

void RippleMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result);

RippleEngine* CurrentRippleEngine();

// Loads the pattern of the working size afresh and scales it by the working amount (and, in a reduced preview, by
// the reduction); -192 in the engine's result when the resource is missing.
void RipplePreparePreview(RippleEngine* engine);
void RippleFreePreview(RippleEngine* engine);
// Renders the record's current output rectangle, any size and position, without moving a rectangle.
void RippleRenderPreview();
void RippleResetParams(bool defaults);

std::int16_t RunRippleDialog();
void ReserveRipplePreview();

// The module-wide pattern block. While a block is loaded it is answered whatever the id; null when the resource
// cannot be read. The block's words are as the resource holds them, big-endian.
Tarvo::os::Fixed* const* LoadRippleTable(std::int16_t id);
void FreeRippleTable();
std::int64_t RippleTableSize();

}  // namespace Project

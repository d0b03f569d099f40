// Fibers: fills the filter rectangle with a woven texture between the background and foreground colours. A row of
// values starts as a random walk and is carried down row by row, each value a weighted mean of its left neighbour
// and the values above and above-right, plus noise; it reads nothing of the image.
//
// This is what the Fibers dialog sees of the engine: the parameter record with its defaults and the dialog's range,
// the current engine and the renderer its preview calls.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "abi/filter_record.h"

namespace Project {

// The parameter record that the host keeps between runs.
struct FibersParams {
  std::int32_t variance;  // the noise amplitude
  std::int32_t strength;  // the weight of the value above
  std::int32_t seed;
};
static_assert(sizeof(FibersParams) == 12);
static_assert(offsetof(FibersParams, variance) == 0);
static_assert(offsetof(FibersParams, strength) == 4);
static_assert(offsetof(FibersParams, seed) == 8);

inline constexpr std::int32_t kFibersDefaultVariance = 16;
inline constexpr std::int32_t kFibersDefaultStrength = 4;
inline constexpr std::int32_t kFibersDefaultSeed = 42;
// The dialog keeps both values in this range; a script's values are taken as they come.
inline constexpr std::int32_t kFibersDialogMin = 1;
inline constexpr std::int32_t kFibersDialogMax = 64;
inline constexpr FibersParams kFibersDefaults{kFibersDefaultVariance, kFibersDefaultStrength, kFibersDefaultSeed};

inline constexpr std::int32_t kFibersBandRows = 64;
inline constexpr std::size_t kFibersGeneratorWords = 31;

struct FibersEngine {
  abi::FilterRecord* record = nullptr;
  std::int16_t result = 0;
  bool previewRun = false;
  bool showDialog = true;
  std::vector<std::int32_t> row;  // the values carried down: filter width + 1 of them, and a margin
  bool seeded = false;            // cleared before every run and every preview render
  std::int32_t front = 0;
  std::int32_t rear = 0;
  std::array<std::uint32_t, kFibersGeneratorWords> state{};
};

void FibersMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result);

// The engine of the last call, or null before the first.
FibersEngine* CurrentFibersEngine();

// Renders the rows of the record's output rectangle into the output; the first row after the seeded flag was
// cleared starts the texture from the record's seed.
void FibersRender(FibersEngine& engine);
void FibersSeedRandom(FibersEngine& engine, std::int32_t seed);

// The dialog runner (0 confirmed, -128 cancelled) and the preview's memory reservation at prepare.
std::int16_t RunFibersDialog();
void ReserveFibersPreview();

}  // namespace Project

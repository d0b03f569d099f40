// Polar Coordinates: re-maps the filter rectangle between rectangular and polar coordinates about its centre.
// Rectangular to polar bends the rows into circles around the centre; polar to rectangular unrolls the circles
// into rows. The two maps are inverse to each other, up to resampling.
//
// This is what the Polar Coordinates dialog sees of the engine.
#pragma once

#include <cstddef>
#include <cstdint>

#include "abi/filter_record.h"
#include "filters/common/engine_block.h"

namespace Project {

enum class PolarMode : std::int16_t {
  RectangularToPolar = 0,
  PolarToRectangular = 1,
};

struct PolarParams {
  std::int16_t mode;  // a PolarMode
};
static_assert(sizeof(PolarParams) == 2);
static_assert(offsetof(PolarParams, mode) == 0);

inline constexpr std::int16_t kPolarDefaultMode = static_cast<std::int16_t>(PolarMode::RectangularToPolar);
inline constexpr PolarParams kPolarDefaults{kPolarDefaultMode};

struct PolarEngine : EngineBlock {
  PolarParams working{};
};

void PolarMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result);

PolarEngine* CurrentPolarEngine();

// The map needs no tables: preparing and freeing the preview do nothing.
void PolarPreparePreview(PolarEngine* engine);
void PolarFreePreview(PolarEngine* engine);
// Renders the record's current output rectangle, any size and position, without moving a rectangle.
void PolarRenderPreview();
void PolarResetParams(bool defaults);

std::int16_t RunPolarDialog();
void ReservePolarPreview();

}  // namespace Project

// Color Halftone: covers each of the first four planes with round dots on a square lattice turned by the plane's
// screen angle; each dot's size follows the plane's mean under its cell, and the dot is printed by multiplying the
// plane, painted white first, with an anti-aliased dot image.
//
// This is what the Color Halftone dialog sees of the engine.
#pragma once

#include <cstddef>
#include <cstdint>

#include "abi/filter_record.h"
#include "filters/common/script_keys.h"

namespace Project {

inline constexpr int kHalftoneScreens = 4;

// The parameter record that the host keeps between runs.
struct ColorHalftoneParams {
  std::int16_t radius;                    // largest dot radius, pixels
  std::int16_t angles[kHalftoneScreens];  // screen angle of planes 0 to 3, degrees
};
static_assert(sizeof(ColorHalftoneParams) == 10);
static_assert(offsetof(ColorHalftoneParams, radius) == 0 && offsetof(ColorHalftoneParams, angles) == 2);

inline constexpr std::int16_t kHalftoneMinRadius = 4;
inline constexpr std::int16_t kHalftoneMaxRadius = 127;
inline constexpr std::int16_t kHalftoneMinAngle = -10000;
inline constexpr std::int16_t kHalftoneMaxAngle = 10000;
inline constexpr ColorHalftoneParams kColorHalftoneDefaults{8, {108, 162, 90, 45}};
// The radius's scripting key, which the dialog's field takes its range from.
inline constexpr PinnedInteger<ColorHalftoneParams> kColorHalftoneRadiusKey{"Rds ", &ColorHalftoneParams::radius,
                                                                            kHalftoneMinRadius, kHalftoneMaxRadius};

// Results of the dot placement.
inline constexpr std::int16_t kHalftoneSortExhausted = -97;
inline constexpr std::int16_t kHalftoneNoDots = -98;
inline constexpr std::int16_t kHalftoneTooManyDots = -99;

void ColorHalftoneMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result);

// The dialog runner: stores 0 (confirmed) or -128 (cancelled) as the engine's result. The dialog edits the host's
// parameter record in place.
void RunColorHalftoneDialog();

// The record of the current call, for the dialog; null before the first.
abi::FilterRecord* CurrentColorHalftoneRecord();

}  // namespace Project

// De-Interlace: removes one field of an interlaced frame. Every second row of the filter rectangle is thrown away
// and made again from the kept rows, by duplicating a neighbour or by interpolating between neighbours.
//
// The odd field is the rows at even positions counted from 0 at the top of the filter rectangle; the even field is
// the rows at odd positions. This is what the De-Interlace dialog sees of the engine.
#pragma once

#include <cstddef>
#include <cstdint>

#include "abi/filter_record.h"

namespace Project {

enum class DeinterlaceField : std::int32_t {
  Odd = 4,
  Even = 5,
};

enum class DeinterlaceFill : std::int32_t {
  Duplication = 6,
  Interpolation = 7,
};

// The parameter record that the host keeps between runs.
struct DeinterlaceParams {
  std::int32_t eliminate;  // DeinterlaceField
  std::int32_t create;     // DeinterlaceFill
};
static_assert(sizeof(DeinterlaceParams) == 8);
static_assert(offsetof(DeinterlaceParams, eliminate) == 0 && offsetof(DeinterlaceParams, create) == 4);

inline constexpr DeinterlaceParams kDeinterlaceDefaults{static_cast<std::int32_t>(DeinterlaceField::Odd),
                                                        static_cast<std::int32_t>(DeinterlaceFill::Interpolation)};

void DeinterlaceMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result);

// The dialog runner: stores 0 (confirmed) or -128 (cancelled) as the engine's result. The dialog edits the host's
// parameter record in place.
void RunDeinterlaceDialog();

// The record of the current call, for the dialog; null before the first call.
abi::FilterRecord* CurrentDeinterlaceRecord();

}  // namespace Project

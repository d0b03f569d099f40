// Pinch: squeezes the image towards the centre of the filter rectangle, or with a negative amount pushes it
// outwards, inside the ellipse inscribed in the rectangle; outside it the image stays as it is.
//
// This is what the Pinch dialog sees of the engine: the parameter record, its range, the current engine and the
// operations its preview calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "abi/filter_record.h"
#include "filters/common/engine_block.h"
#include "filters/common/script_keys.h"
#include "host/engine_services/hypot_table.h"
#include "os/fixed_point.h"

namespace Project {

struct PinchParams {
  std::int16_t amount;
};
static_assert(sizeof(PinchParams) == 2);
static_assert(offsetof(PinchParams, amount) == 0);

inline constexpr std::int16_t kPinchDefaultAmount = 50;
inline constexpr std::int16_t kPinchMinAmount = -100;
inline constexpr std::int16_t kPinchMaxAmount = 100;
inline constexpr PinchParams kPinchDefaults{kPinchDefaultAmount};
// The amount's scripting key, which the dialog's slider takes its range from.
inline constexpr PinnedInteger<PinchParams> kPinchAmountKey{"Amnt", &PinchParams::amount, kPinchMinAmount,
                                                            kPinchMaxAmount};
inline constexpr std::int32_t kPinchMaxSide = 11500;
inline constexpr int kPinchDialogCurvePoints = 101;
inline constexpr int kPinchDialogScratchBytes = 65;

struct PinchEngine : EngineBlock {
  PinchParams working{};

  std::int32_t geometryHeight = 0;
  std::int32_t geometryWidth = 0;
  std::int16_t centreColumn = 0;
  std::int16_t centreRow = 0;
  std::int32_t profileSteps = 0;  // N: the profile holds N + 1 entries, one per quarter pixel of radius
  Tarvo::os::Fixed heightOverWidth = 0;
  Tarvo::os::Fixed widthOverHeight = 0;
  std::vector<Tarvo::os::Fixed> profile;

  // Written and read only by the dialog's grid picture.
  Tarvo::os::Fixed dialogCurve[kPinchDialogCurvePoints]{};
  std::uint8_t dialogScratch[2][kPinchDialogScratchBytes]{};

  HypotTable hypot{};
};

void PinchMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result);

PinchEngine* CurrentPinchEngine();

// Geometry and profile for the record's current rectangles (the output rectangle in a reduced preview).
void PinchPreparePreview();
// Renders the record's current output rectangle, any size and position, without moving a rectangle.
void PinchRenderPreview();
void PinchResetParams(bool defaults);

std::int16_t RunPinchDialog();
void ReservePinchPreview();

}  // namespace Project

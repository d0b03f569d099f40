// Spherize: wraps the image around a sphere (positive amount) or pinches it into a hollow one (negative amount)
// inside the ellipse inscribed in the filter rectangle; horizontal only and vertical only act along one axis, like
// a cylinder.
//
// This is what the Spherize dialog sees of the engine: the parameter record, its ranges, the current engine and
// the operations its preview and its mode picture call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "abi/filter_record.h"
#include "filters/common/coordinates.h"
#include "filters/common/engine_block.h"
#include "filters/common/script_keys.h"
#include "os/fixed_point.h"

namespace Project {

enum class SpherizeMode : std::int16_t {
  Normal = 0,
  HorizontalOnly = 1,
  VerticalOnly = 2,
};

struct SpherizeParams {
  std::int16_t amount;
  std::int16_t mode;  // a SpherizeMode
  std::uint8_t reserved[12];
};
static_assert(sizeof(SpherizeParams) == 16);
static_assert(offsetof(SpherizeParams, amount) == 0 && offsetof(SpherizeParams, mode) == 2);

inline constexpr std::int16_t kSpherizeDefaultAmount = 100;
inline constexpr std::int16_t kSpherizeMinAmount = -100;
inline constexpr std::int16_t kSpherizeMaxAmount = 100;
inline constexpr std::int16_t kSpherizeDefaultMode = static_cast<std::int16_t>(SpherizeMode::Normal);
inline constexpr std::int32_t kSpherizeMaxSide = 11500;
inline constexpr SpherizeParams kSpherizeDefaults{kSpherizeDefaultAmount, kSpherizeDefaultMode, {}};
// The amount's scripting key, which the dialog's slider takes its range from.
inline constexpr PinnedInteger<SpherizeParams> kSpherizeAmountKey{"Amnt", &SpherizeParams::amount, kSpherizeMinAmount,
                                                                  kSpherizeMaxAmount};
inline constexpr int kSpherizeDialogProfilePoints = 101;
inline constexpr int kSpherizeDialogScratchBytes = 65;

struct SpherizeEngine : EngineBlock {
  SpherizeParams working{};

  // Geometry of the profile: the filter rectangle, or the output rectangle in a reduced preview.
  std::int32_t geometryHeight = 0;
  std::int32_t geometryWidth = 0;
  std::int16_t centreColumn = 0;
  std::int16_t centreRow = 0;
  std::int32_t profileSteps = 0;  // N: the profile holds N + 1 entries, one per quarter pixel of radius
  Tarvo::os::Fixed heightOverWidth = 0;
  Tarvo::os::Fixed widthOverHeight = 0;
  std::vector<Tarvo::os::Fixed> profile;  // source radius over destination radius
  // One tile's sources as 64-bit pairs; horizontal only without a mask keeps one 64-bit column a pixel in it.
  std::vector<WideMapPoint> points;

  // Written by SpherizeBuildProfile, read only by the dialog's mode picture.
  Tarvo::os::Fixed dialogProfile[kSpherizeDialogProfilePoints]{};
  std::uint8_t dialogScratch[2][kSpherizeDialogScratchBytes]{};
};

void SpherizeMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result);

SpherizeEngine* CurrentSpherizeEngine();

// Geometry, ratios and profile for the record's current rectangles (the output rectangle in a reduced preview).
void SpherizePreparePreview(SpherizeEngine* engine);
// Renders the record's current output rectangle, any size and position, without moving a rectangle.
void SpherizeRenderPreview();
// Fills the dialog profile from the engine's working amount.
void SpherizeBuildProfile(SpherizeEngine* engine);
// The working amount and mode from the host's parameter record.
void SpherizeSaveParams();
// Stores the defaults (true) or the working amount and mode (false) in the host's parameter record.
void SpherizeResetParams(bool defaults);

// The dialog runner (0 confirmed, -128 cancelled) and the preview's memory reservation at prepare.
std::int16_t RunSpherizeDialog();
void ReserveSpherizePreview();

}  // namespace Project

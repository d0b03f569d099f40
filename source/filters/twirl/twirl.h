// Twirl: rotates the filter rectangle around its centre by an angle that is largest at the centre and falls to
// nothing at half the longer side, the shorter side stretched so that the swirl takes the rectangle's proportions.
//
// This is what the Twirl dialog sees of the engine: the parameter record, its range, the current engine and the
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

// The parameter record that the host keeps between runs.
struct TwirlParams {
  std::int16_t angle;  // degrees
  std::uint8_t reserved[22];
};
static_assert(sizeof(TwirlParams) == 24);
static_assert(offsetof(TwirlParams, angle) == 0);

inline constexpr std::int16_t kTwirlDefaultAngle = 50;
inline constexpr std::int16_t kTwirlMinAngle = -999;
inline constexpr std::int16_t kTwirlMaxAngle = 999;
inline constexpr std::int32_t kTwirlMaxSide = 11500;
inline constexpr TwirlParams kTwirlDefaults{kTwirlDefaultAngle, {}};
// The angle's scripting key, which the dialog's slider takes its range from.
inline constexpr PinnedInteger<TwirlParams> kTwirlAngleKey{"Angl", &TwirlParams::angle, kTwirlMinAngle, kTwirlMaxAngle};
inline constexpr int kTwirlGridSteps = 64;

// The rotation at one radius step, as 2.30 fractions.
struct TwirlRotation {
  Tarvo::os::Fract sine = 0;
  Tarvo::os::Fract cosine = 0;
};

struct TwirlEngine : EngineBlock {
  TwirlParams working{};

  // Geometry of the radius tables: the filter rectangle, or the output rectangle in a reduced preview.
  std::int32_t geometryHeight = 0;
  std::int32_t geometryWidth = 0;
  std::int16_t centreX = 0;
  std::int16_t centreY = 0;
  std::int32_t radiusSteps = 0;  // N: the tables hold N + 2 entries, one per quarter pixel of radius
  Tarvo::os::Fixed heightOverWidth = 0;
  Tarvo::os::Fixed widthOverHeight = 0;
  // Sine and cosine side by side, so that a pixel's lookup reads one place.
  std::vector<TwirlRotation> rotations;

  // The dialog's grid picture.
  Tarvo::os::Fract gridSines[kTwirlGridSteps]{};
  Tarvo::os::Fract gridCosines[kTwirlGridSteps]{};

  HypotTable hypot{};
};

void TwirlMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result);

// The engine of the last call, or null before the first.
TwirlEngine* CurrentTwirlEngine();

// The dialog's preview: rebuild the radius tables for the preview's geometry, then render the record's current
// output rectangle (any size, any position) without moving a rectangle.
void TwirlPreparePreview();
void TwirlRenderPreview();
// Stores the default angle (true) or the working angle (false) in the host's parameter record.
void TwirlResetParams(bool defaults);
// Fills the grid tables from the working angle.
void TwirlBuildRotationTable();

// The dialog runner (0 confirmed, -128 cancelled) and the preview's memory reservation at prepare.
std::int16_t RunTwirlDialog();
void ReserveTwirlPreview();

}  // namespace Project

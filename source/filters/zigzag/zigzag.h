// ZigZag: distorts the image radially inside the ellipse inscribed in the filter rectangle, as a stone dropped in a
// pond would, with ridges that are strongest towards the centre and vanish at the ellipse. Around centre turns the
// rings, out from centre moves them along their rays, pond ripples shifts them diagonally.
//
// This is what the ZigZag dialog sees of the engine.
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

enum class ZigzagStyle : std::int16_t {
  AroundCentre = 0,
  OutFromCentre = 1,
  PondRipples = 2,
};

struct ZigzagParams {
  std::int16_t amount;
  std::int16_t ridges;
  std::int16_t style;  // a ZigzagStyle
  std::uint8_t reserved[58];
};
static_assert(sizeof(ZigzagParams) == 64);
static_assert(offsetof(ZigzagParams, amount) == 0 && offsetof(ZigzagParams, ridges) == 2 &&
              offsetof(ZigzagParams, style) == 4);

inline constexpr std::int16_t kZigzagDefaultAmount = 10;
inline constexpr std::int16_t kZigzagMinAmount = -100;
inline constexpr std::int16_t kZigzagMaxAmount = 100;
inline constexpr std::int16_t kZigzagDefaultRidges = 5;
inline constexpr std::int16_t kZigzagMinRidges = 0;
inline constexpr std::int16_t kZigzagMaxRidges = 20;
inline constexpr std::int16_t kZigzagDefaultStyle = static_cast<std::int16_t>(ZigzagStyle::PondRipples);
inline constexpr ZigzagParams kZigzagDefaults{kZigzagDefaultAmount, kZigzagDefaultRidges, kZigzagDefaultStyle, {}};
// The scripting keys of the amount and the ridges, which the dialog's sliders take their ranges from.
inline constexpr PinnedInteger<ZigzagParams> kZigzagAmountKey{"Amnt", &ZigzagParams::amount, kZigzagMinAmount,
                                                              kZigzagMaxAmount};
inline constexpr PinnedInteger<ZigzagParams> kZigzagRidgesKey{"NmbR", &ZigzagParams::ridges, kZigzagMinRidges,
                                                              kZigzagMaxRidges};
inline constexpr int kZigzagAngleSteps = 4096;  // around centre turns in at most this many steps of one angle
inline constexpr int kZigzagPicturePoints = 101;

struct ZigzagEngine : EngineBlock {
  ZigzagParams working{};

  // Geometry of the tables: the filter rectangle, or the output rectangle in a reduced preview.
  std::int32_t geometryHeight = 0;
  std::int32_t geometryWidth = 0;
  std::int32_t centreColumn = 0;
  std::int32_t centreRow = 0;
  std::int32_t profileSteps = 0;  // N, in eighths of a pixel
  std::int32_t radius = 0;        // D: 4 x the longer side
  Tarvo::os::Fixed heightOverWidth = 0;
  Tarvo::os::Fixed widthOverHeight = 0;
  std::int16_t tableStyle = kZigzagDefaultStyle;  // the style the tables were made for

  // Around centre: sines, cosines and the angle index by distance; the other styles: the profile by distance.
  std::vector<Tarvo::os::Fract> sines;
  std::vector<Tarvo::os::Fract> cosines;
  std::vector<std::int16_t> angleIndex;
  std::vector<Tarvo::os::Fixed> profile;

  // The dialog's style picture: scale factors or offsets, or sines and cosines around centre.
  Tarvo::os::Fixed pictureTable[kZigzagPicturePoints]{};
  Tarvo::os::Fract pictureSines[kZigzagPicturePoints]{};
  Tarvo::os::Fract pictureCosines[kZigzagPicturePoints]{};

  HypotTable hypot{};
};

void ZigzagMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result);

ZigzagEngine* CurrentZigzagEngine();

// Geometry and the style's tables for the record's current rectangles; -108 in the result when they cannot be made.
void ZigzagPreparePreview(ZigzagEngine* engine);
void ZigzagFreeTables(ZigzagEngine* engine);
// Renders the record's current output rectangle, any size and position, without moving a rectangle.
void ZigzagRenderPreview();
void ZigzagBuildPreviewTable(ZigzagEngine* engine);
void ZigzagSaveParams();
void ZigzagResetParams(bool defaults);

std::int16_t RunZigzagDialog();
void ReserveZigzagPreview();

}  // namespace Project

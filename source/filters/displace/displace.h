// Displace: moves every pixel of the filter rectangle by an amount read from a second image, the displacement map.
// The map's first channel shifts sideways, its second (or the first again) up and down; 128 leaves a pixel in
// place, and a scale of 100 % shifts by up to 128 pixels. The map is stretched over the rectangle or repeated as
// tiles from its top-left corner; where a shift leaves the image, it wraps around or repeats the edge pixels.
//
// This is what the Displace dialog sees of the engine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "abi/filter_record.h"
#include "filters/common/engine_block.h"
#include "filters/common/script_keys.h"
#include "framework/core/text/string.h"
#include "os/fixed_point.h"

namespace Tarvo {
class CFilePort;
}

namespace Project {

enum class DisplaceMapMode : std::int32_t {
  StretchToFit = 0,
  Tile = 1,
};

enum class DisplaceUndefinedAreas : std::int32_t {
  WrapAround = 0,
  RepeatEdgePixels = 1,
};

enum class DisplaceStore : std::int32_t {
  No = 0,
  Yes = 1,
  NotAvailable = 2,  // the host cannot keep an embedded map
};

struct DisplaceParams {
  std::int32_t horizontalScale;  // percent
  std::int32_t verticalScale;
  std::int32_t mapMode;         // a DisplaceMapMode
  std::int32_t undefinedAreas;  // a DisplaceUndefinedAreas
  std::int32_t store;           // a DisplaceStore: keep the map in the descriptor
};
static_assert(sizeof(DisplaceParams) == 20);
static_assert(offsetof(DisplaceParams, horizontalScale) == 0 && offsetof(DisplaceParams, verticalScale) == 4);
static_assert(offsetof(DisplaceParams, mapMode) == 8 && offsetof(DisplaceParams, undefinedAreas) == 12);
static_assert(offsetof(DisplaceParams, store) == 16);

inline constexpr std::int32_t kDisplaceDefaultScale = 10;
inline constexpr std::int32_t kDisplaceMinScale = -999;
inline constexpr std::int32_t kDisplaceMaxScale = 999;
inline constexpr DisplaceParams kDisplaceDefaults{kDisplaceDefaultScale, kDisplaceDefaultScale,
                                                  static_cast<std::int32_t>(DisplaceMapMode::StretchToFit),
                                                  static_cast<std::int32_t>(DisplaceUndefinedAreas::RepeatEdgePixels),
                                                  static_cast<std::int32_t>(DisplaceStore::NotAvailable)};
// The scales' scripting keys, which the dialog's fields take their ranges from.
inline constexpr PinnedInteger<DisplaceParams, std::int32_t> kDisplaceHorizontalKey{
    "HrzS", &DisplaceParams::horizontalScale, kDisplaceMinScale, kDisplaceMaxScale};
inline constexpr PinnedInteger<DisplaceParams, std::int32_t> kDisplaceVerticalKey{
    "VrtS", &DisplaceParams::verticalScale, kDisplaceMinScale, kDisplaceMaxScale};
inline constexpr std::int32_t kDisplaceMaxMapSide = 30000;
inline constexpr std::int32_t kDisplaceTileSide = 256;
inline constexpr std::int32_t kDisplaceReadChunk = 65534;

// The alerts of a map that cannot be used.
inline constexpr std::int16_t kDisplaceAlertDepth = 16009;
inline constexpr std::int16_t kDisplaceAlertMultipleDisks = 16010;
inline constexpr std::int16_t kDisplaceAlertReadError = 16011;

struct DisplaceEngine : EngineBlock {
  DisplaceParams working{};

  // The map: the used channels one after the other, each rows x columns bytes, then a spare row.
  std::vector<std::uint8_t> mapData;
  std::int32_t mapRows = 0;
  std::int32_t mapColumns = 0;
  std::int16_t mapChannels = 0;
  std::int16_t channelsUsed = 0;  // min(map channels, 2)
  std::int16_t channelsUsedAtStart = 0;
  bool mapLoaded = false;  // the map data came with the descriptor
  bool compressed = false;
  std::int64_t mapSize = 0;  // columns x (channels used x rows + 1)
  Tarvo::CString mapPath;    // the map file, empty when none
  std::unique_ptr<Tarvo::CFilePort> mapPort;

  Tarvo::os::Fixed horizontalStep = 0;  // map columns over filter columns
  Tarvo::os::Fixed verticalStep = 0;
  Tarvo::os::Fixed horizontalFactor = 0;  // scale / 100
  Tarvo::os::Fixed verticalFactor = 0;
  bool tileMode = false;
  std::vector<std::uint8_t> resampled;  // stretch mode: both channels of the current tile
  std::uint32_t nextReport = 0;         // tick of worker 0's next progress report

  DisplaceEngine();
  ~DisplaceEngine();
};

void DisplaceMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result);

DisplaceEngine* CurrentDisplaceEngine();

// Asks the user for the map when the dialog shows, then opens the file and reads its header; the port stays open
// at the image data.
void ChooseDisplacementMap(DisplaceEngine* engine);
// Reads the used channels into the map data from the open port, then closes it.
void ReadDisplacementData();
void ShowDisplaceError(std::int16_t code);

// The dialog runner: true when confirmed; otherwise 1 in the engine's result.
bool RunDisplaceDialog(DisplaceEngine* engine);

}  // namespace Project

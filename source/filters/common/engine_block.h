// What every tiled distortion engine keeps in the host's data slot.
//
// A block is made at the first call of any selector and lives as long as the module: later runs of the filter reuse
// it, its working parameters included. The dialog and its preview reach the same block through the filter's current
// engine. The fields from `coordinates` on live from start to finish.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "abi/filter_record.h"
#include "filters/common/coordinates.h"
#include "filters/common/worker_set.h"

namespace Project {

struct EngineBlock {
  abi::FilterRecord* record = nullptr;  // of the current call
  std::int16_t result = 0;
  WorkerSet* workers = nullptr;

  bool showDialog = false;    // the dialog will show, or is showing: the tile routine then renders the preview
  bool previewRun = false;    // the preview runs on a reduced copy of the whole image
  bool scaledPreview = true;  // the filter previews on a reduced copy of the whole image
  std::int16_t interpolation = 0;

  std::int32_t width = 0;  // of the filter rectangle
  std::int32_t height = 0;
  std::int32_t tileWidth = 0;
  std::int32_t tileHeight = 0;
  std::int32_t pixelsTotal = 0;
  std::atomic<std::int32_t> pixelsDone{0};

  std::vector<MapPoint> coordinates;  // one tile
  std::vector<WideMapPoint> wideRow;  // one tile row, for depths other than 8
};

}  // namespace Project

// The Tiles dialog's controls, found by identifier and class; a missing one is skipped.
#pragma once

#include <cstdint>
#include <optional>

#include "filters/tiles/tiles.h"
#include "framework/core/registry/identifiers.h"

namespace Project {

class PDialog;

struct TilesIds {
  Tarvo::CObjID numberOfTiles{"Tiles/NumberOfTiles"};
  Tarvo::CObjID maximumOffset{"Tiles/MaximumOffset"};
  Tarvo::CObjID fillGroup{"Project/Tiles/FillEmptyAreaWith"};
  Tarvo::CObjID background{"Project/Tiles/BackgroundColor"};
  Tarvo::CObjID foreground{"Project/Tiles/ForegroundColor"};
  Tarvo::CObjID inverse{"Project/Tiles/InverseImage"};
  Tarvo::CObjID unaltered{"Project/Tiles/UnalteredImage"};
};

// Interned when the module loads.
const TilesIds& TilesControlIds();

// The fill a radio stands for; none for any other identifier.
std::optional<std::int16_t> TilesFillOfRadio(Tarvo::CObjID radio);
void ShowTilesParams(PDialog& dialog, const TilesParams& params);

}  // namespace Project

// The Displace dialog's controls, found by identifier and class; a missing one is skipped.
#pragma once

#include <optional>

#include "filters/displace/displace.h"
#include "framework/core/registry/identifiers.h"

namespace Project {

class PDialog;

struct DisplaceIds {
  Tarvo::CObjID horizontalScale{"Displace/HorizontalScale"};
  Tarvo::CObjID verticalScale{"Displace/VerticalScale"};
  Tarvo::CObjID mapGroup{"Project/Displace/DisplacementMap"};
  Tarvo::CObjID stretchToFit{"Project/Displace/StretchToFit"};
  Tarvo::CObjID tile{"Project/Displace/Tile"};
  Tarvo::CObjID undefinedGroup{"Project/Displace/Undefined"};
  Tarvo::CObjID wrapAround{"Project/Displace/WrapAround"};
  Tarvo::CObjID repeatEdgePixels{"Project/Displace/RepeatEdgePixels"};
  Tarvo::CObjID storeFile{"Project/Displace/StoreFileInDescriptor"};
};

// Interned when the module loads.
const DisplaceIds& DisplaceControlIds();

// The parameters with the radio's value stored in its field; none for an identifier that is not a radio's.
std::optional<DisplaceParams> DisplaceWithRadio(DisplaceParams params, Tarvo::CObjID radio);
// The store value the check box stands for: 2 while it is hidden, else 1 or 0; none without the box.
std::optional<std::int32_t> DisplaceStoreOfBox(PDialog& dialog);
// Every control shows its parameter; the check box is hidden while keeping the map is not offered.
void ShowDisplaceParams(PDialog& dialog, const DisplaceParams& params);

}  // namespace Project

// The Displace dialog's check box for keeping the map, found by identifier and class; a missing one is skipped.
#pragma once

#include <cstdint>
#include <optional>

#include "filters/displace/displace.h"
#include "framework/core/registry/identifiers.h"

namespace Project {

class PDialog;

// Interned when the module loads.
Tarvo::CObjID DisplaceStoreBoxId();

// The store value the check box stands for: 2 while it is hidden, else 1 or 0; none without the box.
std::optional<std::int32_t> DisplaceStoreOfBox(PDialog& dialog);
// The check box shows the store value, and is hidden while keeping the map is not offered.
void ShowDisplaceStore(PDialog& dialog, const DisplaceParams& params);

}  // namespace Project

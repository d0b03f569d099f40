#pragma once
// The editor's display-pixels callback: draws part of a plug-in's pixel map into a cairo context. Every mode and
// depth is shown as RGB; a map with masks is drawn over a chequerboard with the masks as its opacity. Interleaved
// and planar maps are both read through the map's column and plane steps.

#include "abi/display_pixels.h"

namespace standin {

abi::DisplayPixelsProc DisplayPixelsCallback();

}  // namespace standin

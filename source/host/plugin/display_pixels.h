// Handing pixels to the host's display-pixels callback, which draws them into a port's drawing context.
//
// A map of version 2 or later is offered as it is until the host refuses one; from then on, for the rest of the
// process, every map goes as a copy of its first 88 bytes marked version 1, which older hosts read.
#pragma once

#include "abi/display_pixels.h"
#include "abi/types.h"

namespace Tarvo {

// Answers the host's status; without a callback, -30900.
abi::HostResult OfferPixelsToHost(abi::DisplayPixelsProc display, const abi::PixelMap& map, const abi::Rect32& source,
                                  abi::Point32 destination, void* platformContext);

}  // namespace Tarvo

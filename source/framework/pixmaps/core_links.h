// What the pixmaps take from the core: rectangles and points, the errors, and plain memory with one retry through
// the tile heap. The few helpers the core does not offer live in a namespace of their own and are brought into
// Tarvo by name.
#pragma once

#include <cstddef>
#include <cstdint>

#include "abi/results.h"
#include "framework/core/errors/exception.h"
#include "framework/core/geometry/point.h"
#include "framework/core/geometry/rect.h"
#include "framework/core/memory/allocation.h"

namespace Tarvo::pixcore {

// The operating-system status of an errno value, as the file layer maps it.
std::int32_t StatusFromErrno(int error);

double RoundHalfAwayFromZero(double x);

}  // namespace Tarvo::pixcore

namespace Tarvo {
using pixcore::RoundHalfAwayFromZero;
using pixcore::StatusFromErrno;
}  // namespace Tarvo

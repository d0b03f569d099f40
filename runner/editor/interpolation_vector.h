#pragma once
// The bicubic loops of one-, three- and four-plane requests on the AVX2 unit, where the processor has one: a pixel's
// planes are the lanes of one vector. Each lane is summed term by term in the order of the scalar loop
// (`Lanes::Bicubic` and `Lanes::CubicRow`), with no fused multiply-add, so both give the same bytes; the tests compare
// them.

#include <cstdint>

#include "editor/interpolation.h"

namespace standin::interpolation {

// Whether requests take the vector loops: the processor's answer unless a test turned them off.
bool VectorUnitInUse();
void UseVectorUnit(bool use);

template <class T, class Coord, int kPlanes>
struct VectorRows {
  static void Bicubic2D(const InterpolationJob& job, int64_t firstRow, int64_t endRow);
  static void Bicubic1D(const InterpolationJob& job, int64_t firstRow, int64_t endRow);
};

// One plane of one-byte samples: the four lines of a point's footprint are the lanes, each summing its own taps in
// order; the weighted lines are then added one after another as the scalar loop adds them.
template <class Coord>
struct OneBytePlaneRows {
  static void Bicubic2D(const InterpolationJob& job, int64_t firstRow, int64_t endRow);
};

}  // namespace standin::interpolation

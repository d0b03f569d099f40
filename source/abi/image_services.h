// The editor's image services: interpolation of image planes at fixed-point positions, which the distortion
// filters hand whole tiles to. The interpolation is the editor's, and decides every pixel of those filters.
//
// A position is 16.16 with integer values at pixel centres; a two-coordinate point is (vertical, horizontal). The
// one-dimensional forms take one horizontal coordinate per output pixel and read, for destination row r, source
// row r. No description carries a depth: the several-plane forms take the sample size from the destination's column
// bytes divided by its planes, and the one-plane forms always work on bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "abi/types.h"

namespace lumenvale_abi {

// The editor's numbering of its interpolation methods (property 'intp' minus 1).
enum class InterpolationMethod : std::int16_t {
  Nearest = 0,
  Bilinear = 1,
  Bicubic = 2,
};

// One plane: its first byte is the sample at (bounds.top, bounds.left).
struct ImagePlaneDesc {
  void* data;
  Rect32 bounds;
  std::int32_t rowBytes;
  std::int32_t columnBytes;
};
static_assert(offsetof(ImagePlaneDesc, bounds) == 8 && offsetof(ImagePlaneDesc, rowBytes) == 24);
static_assert(offsetof(ImagePlaneDesc, columnBytes) == 28 && sizeof(ImagePlaneDesc) == 32);

// Several interleaved planes: `data` points at the first plane's sample at the top-left of `bounds`.
struct ImagePlanesDesc {
  void* data;
  Rect32 bounds;
  std::int32_t rowBytes;
  std::int32_t columnBytes;
  std::int32_t planes;
};
static_assert(offsetof(ImagePlanesDesc, bounds) == 8 && offsetof(ImagePlanesDesc, rowBytes) == 24);
static_assert(offsetof(ImagePlanesDesc, columnBytes) == 28 && offsetof(ImagePlanesDesc, planes) == 32);
static_assert(sizeof(ImagePlanesDesc) == 40);

extern "C" {

// (source, destination, destination bounds, coordinates, method) -> status; the status is not examined.
using Interpolate1DProc = HostResult (*)(const ImagePlaneDesc* source, ImagePlaneDesc* destination, const Rect32* area,
                                         const Fixed* coordinates, std::int16_t method);
using Interpolate2DProc = HostResult (*)(const ImagePlaneDesc* source, ImagePlaneDesc* destination, const Rect32* area,
                                         const Fixed* coordinates, std::int16_t method);
using Interpolate1DPlanesProc = HostResult (*)(const ImagePlanesDesc* source, ImagePlanesDesc* destination,
                                               const Rect32* area, const Fixed* coordinates, std::int16_t method);
using Interpolate2DPlanesProc = HostResult (*)(const ImagePlanesDesc* source, ImagePlanesDesc* destination,
                                               const Rect32* area, const Fixed* coordinates, std::int16_t method);
// The 64-bit forms take 16.16 positions in 64-bit words; they serve every depth, 8 bits included.
using Interpolate1DPlanes64Proc = HostResult (*)(const ImagePlanesDesc* source, ImagePlanesDesc* destination,
                                                 const Rect32* area, const std::int64_t* coordinates,
                                                 std::int16_t method);
using Interpolate2DPlanes64Proc = HostResult (*)(const ImagePlanesDesc* source, ImagePlanesDesc* destination,
                                                 const Rect32* area, const std::int64_t* coordinates,
                                                 std::int16_t method);

}  // extern "C"

// The several-plane forms exist from version 4; with version 3 the samplers call the one-plane forms per plane.
inline constexpr std::int16_t kImageServicesVersion = 4;
inline constexpr std::int16_t kImageServicesPlanesVersion = 4;
inline constexpr std::int16_t kImageServicesCount = 6;
struct ImageServicesProcs {
  std::int16_t version;
  std::int16_t count;
  Interpolate1DProc interpolate1D;
  Interpolate2DProc interpolate2D;
  Interpolate1DPlanesProc interpolate1DPlanes;
  Interpolate2DPlanesProc interpolate2DPlanes;
  Interpolate1DPlanes64Proc interpolate1DPlanes64;
  Interpolate2DPlanes64Proc interpolate2DPlanes64;
};
static_assert(offsetof(ImageServicesProcs, interpolate1D) == 8 && offsetof(ImageServicesProcs, interpolate2D) == 16);
static_assert(offsetof(ImageServicesProcs, interpolate1DPlanes) == 24);
static_assert(offsetof(ImageServicesProcs, interpolate2DPlanes) == 32);
static_assert(offsetof(ImageServicesProcs, interpolate1DPlanes64) == 40);
static_assert(offsetof(ImageServicesProcs, interpolate2DPlanes64) == 48);
static_assert(sizeof(ImageServicesProcs) == 56);

}  // namespace lumenvale_abi

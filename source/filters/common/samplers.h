// The coordinate samplers: they clamp a tile's map into the input area and hand it to the host's image services,
// which interpolate the input planes with the host's method.
//
// The 8-bit samplers take 32-bit coordinates, the deep ones 64-bit coordinates. Two-coordinate samplers clamp the
// vertical coordinate against the vertical range and the horizontal one against the horizontal range; the
// one-coordinate samplers take horizontal coordinates only. The host's results are not examined.
#pragma once

#include <cstdint>

#include "abi/filter_record.h"
#include "filters/common/coordinates.h"

namespace Project {

inline constexpr int kBitsPerByte = 8;

struct SampleSource {
  const void* data = nullptr;
  std::int32_t rowBytes = 0;
  std::int32_t columnBytes = 0;
  SourceRange vertical{};
  SourceRange horizontal{};
};

struct SampleTarget {
  void* data = nullptr;
  std::int16_t rows = 0;
  std::int16_t columns = 0;
  std::int16_t planes = 0;
  std::int32_t rowBytes = 0;
  std::int32_t columnBytes = 0;
};

// The delivered input as a source: every requested plane over the whole input rectangle.
SampleSource DeliveredInput(const abi::FilterRecord& record);
// The requested output planes, `columns` wide; the caller sets the data and the rows.
SampleTarget OutputTarget(const abi::FilterRecord& record, std::int32_t columns);

void SampleRows1D(const abi::FilterRecord& record, Tarvo::os::Fixed* coordinates, const SampleSource& source,
                  const SampleTarget& target, std::int16_t method);
void SampleRows1DDeep(const abi::FilterRecord& record, std::int64_t* coordinates, const SampleSource& source,
                      const SampleTarget& target, std::int16_t method);
void SamplePlane2D(const abi::FilterRecord& record, MapPoint* points, const SampleSource& source,
                   const SampleTarget& target, std::int16_t method);
void SamplePoints2D(const abi::FilterRecord& record, MapPoint* points, const SampleSource& source,
                    const SampleTarget& target, std::int16_t method);
// SamplePoints2D in two steps, so that each worker clamps the points it mapped: the clamp of `count` points, then
// the sampling of points that are clamped already.
void ClampPoints2D(MapPoint* points, std::int64_t count, const SampleSource& source, std::int16_t method);
void SampleClampedPoints2D(const abi::FilterRecord& record, MapPoint* points, const SampleSource& source,
                           const SampleTarget& target, std::int16_t method);
void SamplePoints2DDeep(const abi::FilterRecord& record, WideMapPoint* points, const SampleSource& source,
                        const SampleTarget& target, std::int16_t method);

// The clamp that every sampler applies: into [first + h, end - 1 + h] pixels, h being half a pixel for nearest
// and 1/512 of a pixel for the other methods.
std::int64_t ClampCoordinate(std::int64_t coordinate, SourceRange range, std::int16_t method);

}  // namespace Project

#include "filters/common/samplers.h"

#include <limits>

#include "abi/image_services.h"

namespace Project {

namespace {

constexpr std::int64_t kPixel = 65536;
constexpr std::int64_t kNearestOffset = 0x8000;
constexpr std::int64_t kInterpolatedOffset = 128;
constexpr std::int16_t kNearest = static_cast<std::int16_t>(abi::InterpolationMethod::Nearest);

std::int64_t PointCount(const SampleTarget& target) {
  if (target.rows < 1 || target.columns < 1) return 0;
  return static_cast<std::int64_t>(target.rows) * target.columns;
}

// The clamp's limits for one range, worked out once for a whole array.
struct ClampLimits {
  std::int64_t lower;
  std::int64_t upper;
};

ClampLimits LimitsOf(SourceRange range, std::int16_t method) {
  const std::int64_t offset = method == kNearest ? kNearestOffset : kInterpolatedOffset;
  const std::int64_t lower = range.first * kPixel + offset;
  return {lower, lower + (static_cast<std::int64_t>(range.end) - range.first - 1) * kPixel};
}

// Limits that fit the coordinate's own width let the comparisons stay in that width, which the compiler vectorises.
template <class Coordinate>
bool FitsWidth(const ClampLimits& limits) {
  return limits.lower >= std::numeric_limits<Coordinate>::min() &&
         limits.upper >= std::numeric_limits<Coordinate>::min() &&
         limits.lower <= std::numeric_limits<Coordinate>::max() &&
         limits.upper <= std::numeric_limits<Coordinate>::max();
}

template <class Value, class Coordinate>
Coordinate ClampTo(Coordinate coordinate, Value lower, Value upper) {
  const Value value = coordinate;
  return static_cast<Coordinate>(value < lower ? lower : (value > upper ? upper : value));
}

template <class Value, class Point>
void ClampEachPoint(Point* points, std::int64_t count, const ClampLimits& vertical, const ClampLimits& horizontal) {
  const auto top = static_cast<Value>(vertical.lower), bottom = static_cast<Value>(vertical.upper);
  const auto left = static_cast<Value>(horizontal.lower), right = static_cast<Value>(horizontal.upper);
  for (std::int64_t i = 0; i < count; ++i) {
    points[i].vertical = ClampTo(points[i].vertical, top, bottom);
    points[i].horizontal = ClampTo(points[i].horizontal, left, right);
  }
}

template <class Point>
void ClampPoints(Point* points, std::int64_t count, const SampleSource& source, std::int16_t method) {
  using Coordinate = decltype(points->vertical);
  const ClampLimits vertical = LimitsOf(source.vertical, method);
  const ClampLimits horizontal = LimitsOf(source.horizontal, method);
  if (FitsWidth<Coordinate>(vertical) && FitsWidth<Coordinate>(horizontal)) {
    ClampEachPoint<Coordinate>(points, count, vertical, horizontal);
  } else {
    ClampEachPoint<std::int64_t>(points, count, vertical, horizontal);
  }
}

template <class Point>
void ClampPoints(Point* points, const SampleSource& source, const SampleTarget& target, std::int16_t method) {
  ClampPoints(points, PointCount(target), source, method);
}

template <class Coordinate>
void ClampRow(Coordinate* coordinates, const SampleSource& source, const SampleTarget& target, std::int16_t method) {
  const ClampLimits limits = LimitsOf(source.horizontal, method);
  const std::int64_t count = PointCount(target);
  if (FitsWidth<Coordinate>(limits)) {
    const auto left = static_cast<Coordinate>(limits.lower), right = static_cast<Coordinate>(limits.upper);
    for (std::int64_t i = 0; i < count; ++i) coordinates[i] = ClampTo(coordinates[i], left, right);
  } else {
    for (std::int64_t i = 0; i < count; ++i) coordinates[i] = ClampTo(coordinates[i], limits.lower, limits.upper);
  }
}

abi::Rect32 SourceBounds(const SampleSource& source) {
  return abi::Rect32{source.vertical.first, source.horizontal.first, source.vertical.end, source.horizontal.end};
}

abi::Rect32 TargetBounds(const SampleTarget& target) { return abi::Rect32{0, 0, target.rows, target.columns}; }

abi::ImagePlanesDesc SourcePlanes(const SampleSource& source, const SampleTarget& target) {
  return abi::ImagePlanesDesc{const_cast<void*>(source.data), SourceBounds(source), source.rowBytes, source.columnBytes,
                              target.planes};
}

abi::ImagePlanesDesc TargetPlanes(const SampleTarget& target) {
  return abi::ImagePlanesDesc{target.data, TargetBounds(target), target.rowBytes, target.columnBytes, target.planes};
}

bool HasPlanesForms(const abi::ImageServicesProcs& procs) { return procs.version >= abi::kImageServicesPlanesVersion; }

// The one-plane forms, once for each interleaved plane, moving both data pointers on by a byte.
template <class OnePlane>
void SampleEachPlane(OnePlane interpolate, const SampleSource& source, const SampleTarget& target,
                     const Tarvo::os::Fixed* coordinates, std::int16_t method) {
  if (!interpolate) return;
  const abi::Rect32 area = TargetBounds(target);
  for (std::int16_t plane = 0; plane < target.planes; ++plane) {
    const abi::ImagePlaneDesc from{static_cast<std::uint8_t*>(const_cast<void*>(source.data)) + plane,
                                   SourceBounds(source), source.rowBytes, source.columnBytes};
    abi::ImagePlaneDesc to{static_cast<std::uint8_t*>(target.data) + plane, area, target.rowBytes, target.columnBytes};
    interpolate(&from, &to, &area, coordinates, method);
  }
}

const abi::ImageServicesProcs* Services(const abi::FilterRecord& record) { return record.imageServicesProcs; }

}  // namespace

SampleSource DeliveredInput(const abi::FilterRecord& record) {
  SampleSource source;
  source.data = record.inData;
  source.rowBytes = record.inRowBytes;
  source.columnBytes = (record.inHiPlane - record.inLoPlane + 1) * (record.depth / kBitsPerByte);
  source.vertical = {0, record.inRect.bottom - record.inRect.top - 1};
  source.horizontal = {0, record.inRect.right - record.inRect.left - 1};
  return source;
}

SampleTarget OutputTarget(const abi::FilterRecord& record, std::int32_t columns) {
  const std::int32_t planes = record.outHiPlane - record.outLoPlane + 1;
  SampleTarget target;
  target.planes = static_cast<std::int16_t>(planes);
  target.columnBytes = planes * (record.depth / kBitsPerByte);
  target.rowBytes = record.outRowBytes;
  target.columns = static_cast<std::int16_t>(columns);
  return target;
}

std::int64_t ClampCoordinate(std::int64_t coordinate, SourceRange range, std::int16_t method) {
  const ClampLimits limits = LimitsOf(range, method);
  return ClampTo(coordinate, limits.lower, limits.upper);
}

void SampleRows1D(const abi::FilterRecord& record, Tarvo::os::Fixed* coordinates, const SampleSource& source,
                  const SampleTarget& target, std::int16_t method) {
  const abi::ImageServicesProcs* procs = Services(record);
  if (!procs) return;
  ClampRow(coordinates, source, target, method);
  if (HasPlanesForms(*procs)) {
    if (!procs->interpolate1DPlanes) return;
    const abi::ImagePlanesDesc from = SourcePlanes(source, target);
    abi::ImagePlanesDesc to = TargetPlanes(target);
    procs->interpolate1DPlanes(&from, &to, &to.bounds, coordinates, method);
  } else {
    SampleEachPlane(procs->interpolate1D, source, target, coordinates, method);
  }
}

void SampleRows1DDeep(const abi::FilterRecord& record, std::int64_t* coordinates, const SampleSource& source,
                      const SampleTarget& target, std::int16_t method) {
  const abi::ImageServicesProcs* procs = Services(record);
  if (!procs || !procs->interpolate1DPlanes64) return;
  ClampRow(coordinates, source, target, method);
  const abi::ImagePlanesDesc from = SourcePlanes(source, target);
  abi::ImagePlanesDesc to = TargetPlanes(target);
  procs->interpolate1DPlanes64(&from, &to, &to.bounds, coordinates, method);
}

void SamplePlane2D(const abi::FilterRecord& record, MapPoint* points, const SampleSource& source,
                   const SampleTarget& target, std::int16_t method) {
  const abi::ImageServicesProcs* procs = Services(record);
  if (!procs || !procs->interpolate2D) return;
  ClampPoints(points, source, target, method);
  const abi::ImagePlaneDesc from{const_cast<void*>(source.data), SourceBounds(source), source.rowBytes,
                                 source.columnBytes};
  const abi::Rect32 area = TargetBounds(target);
  abi::ImagePlaneDesc to{target.data, area, target.rowBytes, target.columnBytes};
  procs->interpolate2D(&from, &to, &area, &points->vertical, method);
}

void SamplePoints2D(const abi::FilterRecord& record, MapPoint* points, const SampleSource& source,
                    const SampleTarget& target, std::int16_t method) {
  if (!Services(record)) return;
  ClampPoints(points, source, target, method);
  SampleClampedPoints2D(record, points, source, target, method);
}

void ClampPoints2D(MapPoint* points, std::int64_t count, const SampleSource& source, std::int16_t method) {
  ClampPoints(points, count, source, method);
}

void SampleClampedPoints2D(const abi::FilterRecord& record, MapPoint* points, const SampleSource& source,
                           const SampleTarget& target, std::int16_t method) {
  const abi::ImageServicesProcs* procs = Services(record);
  if (!procs) return;
  Tarvo::os::Fixed* coordinates = &points->vertical;
  if (HasPlanesForms(*procs)) {
    if (!procs->interpolate2DPlanes) return;
    const abi::ImagePlanesDesc from = SourcePlanes(source, target);
    abi::ImagePlanesDesc to = TargetPlanes(target);
    procs->interpolate2DPlanes(&from, &to, &to.bounds, coordinates, method);
  } else {
    SampleEachPlane(procs->interpolate2D, source, target, coordinates, method);
  }
}

void SamplePoints2DDeep(const abi::FilterRecord& record, WideMapPoint* points, const SampleSource& source,
                        const SampleTarget& target, std::int16_t method) {
  const abi::ImageServicesProcs* procs = Services(record);
  if (!procs || !procs->interpolate2DPlanes64) return;
  ClampPoints(points, source, target, method);
  const abi::ImagePlanesDesc from = SourcePlanes(source, target);
  abi::ImagePlanesDesc to = TargetPlanes(target);
  procs->interpolate2DPlanes64(&from, &to, &to.bounds, &points->vertical, method);
}

}  // namespace Project

/*
 * Computes the source position of each output pixel in a job, as 16.16 numbers. MapPolarRows
 * derives the reduced geometry from the job's rate and chooses one of two maps by the engine's
 * mode; both fill job.points row by row and convert through PolarToFixed. Nothing is kept between
 * calls.
 */
#include "filters/polar/polar_map.h"

#include <array>
#include <cmath>
#include <limits>

#include "filters/common/tile_driver.h"

namespace Project {

using Tarvo::os::Fixed;

namespace {

constexpr double kFixedScale = 65536.0;
constexpr double kTwoPiSingle = 6.2831854820251465;  // 2 pi as the nearest float
constexpr double kPiSingle = 3.1415927410125732;
constexpr float kTwoPiFloat = 6.2831855f;
constexpr float kHalfPixelRows = 32768.0f;  // output row y is the circle of radius y / 2

struct Geometry {
  std::int32_t width;
  std::int32_t height;
  std::int32_t centreX;
  std::int32_t centreY;
  float aspect;
};

// The filter rectangle as delivered: reduced by the input rate in a reduced preview.
Geometry GeometryOf(const PolarEngine& engine, std::int32_t rate) {
  Geometry geometry{};
  geometry.width = engine.width / rate;
  geometry.height = engine.height / rate;
  geometry.centreX = geometry.width / 2;
  geometry.centreY = geometry.height / 2;
  // Stretches circles into ellipses that fit the rectangle: 200 x 100 gives 2, so 50 rows from the
  // centre weigh as much as 100 columns.
  geometry.aspect = static_cast<float>(geometry.width) / static_cast<float>(geometry.height);
  return geometry;
}

// Distance from the centre chooses the row, the angle from the downward vertical the column.
void MapRectangularToPolar(const Geometry& g, const MapJob& job) {
  // Two rows per pixel of radius, corrected for the aspect and scaled to 16.16. At 200 x 100 the
  // factor is 65536, so a distance of 100, the side edge, lands on row 100.
  const auto rowScale = static_cast<float>(g.height * 131072.0 / g.width);
  const auto columnScale = static_cast<float>(g.width * kFixedScale / kTwoPiSingle);
  const auto middleColumn = static_cast<float>(g.centreX * kFixedScale);
  MapPoint* point = job.points;
  for (std::int32_t y = job.firstRow; y < job.endRow; ++y) {
    const float across = static_cast<float>(y - g.centreY) * g.aspect;
    const float acrossSquared = across * across;
    for (std::int32_t x = job.firstColumn; x < job.endColumn; ++x, ++point) {
      const auto along = static_cast<float>(x - g.centreX);
      const float distance = std::sqrt(along * along + acrossSquared);
      // Straight down gives 0, hence the middle column. Straight up is where the angle jumps
      // between pi and -pi, so the source's left and right edges meet there.
      const float angle = std::atan2(along, across);
      point->vertical = PolarToFixed(static_cast<double>(distance) * static_cast<double>(rowScale));
      point->horizontal = PolarToFixed(static_cast<double>(angle) * static_cast<double>(columnScale) +
                                       static_cast<double>(middleColumn));
    }
  }
}

// Each column is an angle, each row a radius; the middle column looks straight down from the centre.
void MapPolarToRectangular(const Geometry& g, const MapJob& job) {
  std::array<float, kMaxTileSide> cosines{};
  std::array<float, kMaxTileSide> sines{};
  // Keeps the index inside the two arrays.
  const std::int32_t columns = std::min<std::int32_t>(job.endColumn - job.firstColumn, kMaxTileSide);
  const float step = kTwoPiFloat / static_cast<float>(g.width);
  for (std::int32_t i = 0; i < columns; ++i) {
    // The angle depends on the column alone, so sine and cosine are computed once and reused for
    // each row. At width 200, column 99 gives pi + pi, which is straight down.
    const double angle = kPiSingle + static_cast<double>(job.firstColumn + i + 1) * static_cast<double>(step);
    cosines[static_cast<std::size_t>(i)] = static_cast<float>(std::cos(angle));
    sines[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(angle));
  }
  const auto centreRow = static_cast<float>(g.centreY * kFixedScale);
  const auto centreColumn = static_cast<float>(g.centreX * kFixedScale);
  MapPoint* point = job.points;
  for (std::int32_t y = job.firstRow; y < job.endRow; ++y) {
    // Half a pixel per row in 16.16: row 10 has radius 327680, or 5 pixels.
    const float radius = static_cast<float>(y) * kHalfPixelRows;
    const float radiusAcross = g.aspect * radius;
    for (std::int32_t i = 0; i < columns; ++i, ++point) {
      point->vertical = PolarToFixed(cosines[static_cast<std::size_t>(i)] * radius + centreRow);
      point->horizontal = PolarToFixed(sines[static_cast<std::size_t>(i)] * radiusAcross + centreColumn);
    }
  }
}

}  // namespace

// The limits are tested before the cast because converting an out-of-range double to an integer is
// undefined. Position 40000 would need 2621440000, so it saturates.
Fixed PolarToFixed(double position) {
  if (std::isnan(position)) return 0;
  constexpr double kLargest = std::numeric_limits<Fixed>::max();
  constexpr double kSmallest = std::numeric_limits<Fixed>::min();
  if (position >= kLargest) return std::numeric_limits<Fixed>::max();
  if (position <= kSmallest) return std::numeric_limits<Fixed>::min();
  return static_cast<Fixed>(position);
}

void MapPolarRows(const PolarEngine& engine, const MapJob& job) {
  // At rate 2 a 200 x 100 rectangle is mapped as 100 x 50, in the same reduced pixels as the job's
  // rows and columns.
  const Geometry geometry = GeometryOf(engine, job.rate);
  if (static_cast<PolarMode>(engine.working.mode) == PolarMode::RectangularToPolar) {
    MapRectangularToPolar(geometry, job);
  } else {
    MapPolarToRectangular(geometry, job);
  }
}

}  // namespace Project

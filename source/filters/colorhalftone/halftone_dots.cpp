#include "filters/colorhalftone/halftone_dots.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace Project {

using Tarvo::os::FixDiv;
using Tarvo::os::Fixed;
using Tarvo::os::FixMul;
using Tarvo::os::kFixedOne;

namespace {

constexpr double kHalfDiagonal = std::numbers::sqrt2 / 2;  // half the lattice spacing, in radii
constexpr int kFullLevel = 255;
constexpr Fixed kRootTolerance = 2;
constexpr Fixed kIntegralTolerance = 131;
constexpr int kIntegralEstimates = 20;
constexpr std::uint8_t kUncovered = 255;

// The covered part of a lattice cell (area 2 in radii squared) by discs of radius rho.
double CoveredFraction(double rho) {
  const double area = std::numbers::pi * rho * rho;
  if (rho <= kHalfDiagonal) return area / 2;
  // Each disc overlaps its four nearest neighbours at distance sqrt 2; every lens is shared by two discs.
  const double d = std::numbers::sqrt2;
  const double lens = 2 * rho * rho * std::acos(d / (2 * rho)) - d / 2 * std::sqrt(4 * rho * rho - d * d);
  return (area - 2 * lens) / 2;
}

std::int64_t Mul(std::int64_t a, std::int64_t b) {
  const std::int64_t product = a * b;
  const std::int64_t magnitude = std::llabs(product);
  const std::int64_t rounded = (magnitude + kFixedOne / 2) / kFixedOne;
  return product < 0 ? -rounded : rounded;
}

// The circle's height over abscissa s, for a disc of squared radius rhoSquared.
Fixed Height(std::int64_t rhoSquared, Fixed rho, Fixed s) {
  const std::int64_t d = rhoSquared - Mul(s, s);
  if (d <= 0) return 0;
  // Newton's iteration starts just above the root, so that it settles at once.
  const auto estimate = static_cast<Fixed>(std::ceil(std::sqrt(static_cast<double>(d) * kFixedOne))) + 1;
  return HalftoneRoot(d, std::min(rho, estimate));
}

// The integral of the height from t to u by trapezoids of halving steps; 0 when it does not settle.
Fixed Integral(std::int64_t rhoSquared, Fixed rho, Fixed t, Fixed u) {
  std::int64_t estimate =
      Mul(u - t, (static_cast<std::int64_t>(Height(rhoSquared, rho, t)) + Height(rhoSquared, rho, u)) / 2);
  std::int64_t pieces = 1;
  for (int n = 2; n <= kIntegralEstimates; ++n) {
    const double step = static_cast<double>(u - t) / static_cast<double>(pieces);
    std::int64_t midpoints = 0;
    for (std::int64_t k = 0; k < pieces; ++k) {
      const auto s = static_cast<Fixed>(t + std::llround((static_cast<double>(k) + 0.5) * step));
      midpoints += Height(rhoSquared, rho, s);
    }
    const std::int64_t next = (estimate + Mul(midpoints, std::llround(step))) / 2;
    if (std::llabs(next - estimate) < kIntegralTolerance) return static_cast<Fixed>(next);
    estimate = next;
    pieces *= 2;
  }
  return 0;
}

}  // namespace

Fixed HalftoneRadiusFraction(int level) {
  if (level >= kFullLevel) return 0;
  if (level <= 0) return kFixedOne;
  const double wanted = static_cast<double>(kFullLevel - level) / kFullLevel;
  double low = 0, high = 1;
  for (int i = 0; i < 60; ++i) {
    const double middle = (low + high) / 2;
    (CoveredFraction(middle) < wanted ? low : high) = middle;
  }
  // The table holds the root truncated to 16.16; `low` stays below it.
  return static_cast<Fixed>(std::floor(low * kFixedOne));
}

Fixed HalftoneRoot(std::int64_t square, Fixed estimate) {
  if (square <= 0 || estimate <= 0) return 0;
  std::int64_t root = estimate;
  for (;;) {
    const std::int64_t quotient = (square * kFixedOne + root / 2) / root;
    const std::int64_t next = (root + quotient) / 2;
    if (std::llabs(next - root) <= kRootTolerance) return static_cast<Fixed>(next);
    root = next;
  }
}

void BuildHalftoneDotImages(std::int32_t radius, std::uint8_t* images, std::uint8_t* quarter, Fixed* heights) {
  const std::int32_t cell = 2 * radius;
  for (int level = 0; level < kHalftoneLevels; ++level) {
    const Fixed rho = FixMul(radius * kFixedOne, HalftoneRadiusFraction(level));
    const std::int64_t rhoSquared = Mul(rho, rho);
    for (std::int32_t x = 0; x <= radius; ++x) heights[x] = Height(rhoSquared, rho, x * kFixedOne);

    for (std::int32_t y = 0; y < radius; ++y) {
      const Fixed top = (y + 1) * kFixedOne;
      const Fixed bottom = y * kFixedOne;
      bool rest = false;
      for (std::int32_t x = y; x < radius; ++x) {
        std::uint8_t value = kUncovered;
        if (!rest) {
          if (heights[x + 1] >= top) {
            value = 0;
          } else if (heights[x] <= bottom) {
            rest = true;
          } else {
            const Fixed left = x * kFixedOne;
            const Fixed t = heights[x] > top ? heights[y + 1] : left;
            const Fixed u = heights[x + 1] < bottom ? heights[y] : left + kFixedOne;
            const std::int64_t area = (t - left) + Integral(rhoSquared, rho, t, u) - Mul(u - t, bottom);
            const std::int64_t covered = Mul(area, std::int64_t{kFullLevel} * kFixedOne) / kFixedOne;
            value = static_cast<std::uint8_t>(std::clamp<std::int64_t>(kFullLevel - covered, 0, kFullLevel));
          }
        }
        quarter[y * radius + x] = value;
        quarter[x * radius + y] = value;
      }
    }

    std::uint8_t* image = images + static_cast<std::size_t>(level) * cell * cell;
    for (std::int32_t y = 0; y < cell; ++y) {
      const std::int32_t qy = y < radius ? radius - 1 - y : y - radius;
      for (std::int32_t x = 0; x < cell; ++x) {
        const std::int32_t qx = x < radius ? radius - 1 - x : x - radius;
        image[y * cell + x] = quarter[qy * radius + qx];
      }
    }
  }
}

}  // namespace Project

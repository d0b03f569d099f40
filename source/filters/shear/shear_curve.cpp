// The curve of Shear: a cubic spline through the control points, and the per-row displacement table made from it.
// Lengths and products are carried in 64 bits: a segment of 32768 rows is already 2^31 in 16.16.
#include <algorithm>
#include <cstdint>

#include "filters/common/wide_fixed.h"
#include "filters/shear/shear.h"

namespace Project {

using Tarvo::os::Fixed;
using Tarvo::os::kFixedOne;

namespace {

constexpr std::int64_t kTwo = 131070;  // the spline's 2, a little short of 131072
constexpr std::int64_t kEndWeight = 32767;
constexpr std::int64_t kAlmostOne = 65535;
constexpr std::uint32_t kBoxRowsFixed = 8388608;  // 128 in 16.16
constexpr std::int32_t kBoxScale = 512;           // H x 512 is H / 128 in 16.16

using wide::FixDiv;
using wide::FixMul;

// Writes one curve value to the target chosen by targetIsBox. Rows outside that target are
// dropped, so a segment may run past its end without harm.
void Store(ShearEngine& engine, std::int32_t row, std::int64_t value) {
  if (row < 0) return;
  const auto at = static_cast<std::size_t>(row);
  if (engine.targetIsBox) {
    if (at < kShearBoxEntries) engine.boxCurve[at] = wide::Saturate(value);
  } else if (at < engine.displacement.size()) {
    engine.displacement[at] = wide::Saturate(value);
  }
}

}  // namespace

// Solves for a tangent at each point from first to last, then evaluates the segments between them
// row by row. The rows of these points must increase strictly, because segment lengths are
// divisors. Unusable indices leave the target as it was.
void ShearSmoothCurve(ShearEngine* enginePointer) {
  if (!enginePointer) return;
  ShearEngine& engine = *enginePointer;
  const std::int32_t a = engine.first;
  const std::int32_t b = engine.last;
  if (a < 0 || b >= engine.count || b > kShearMaxPoints - 1 || a >= b) return;
  const Fixed* h = engine.horizontal;
  const std::int32_t* v = engine.vertical;
  std::int64_t slope[kShearMaxPoints]{};
  std::int64_t length[kShearMaxPoints]{};
  for (std::int32_t k = a; k < b; ++k) {
    length[k] = static_cast<std::int64_t>(v[k + 1] - v[k]) * kFixedOne;
    slope[k] = FixDiv(static_cast<std::int64_t>(h[k + 1]) - h[k], length[k]);
  }
  std::int64_t t[kShearMaxPoints]{};
  t[a] = slope[a];
  for (std::int32_t j = a + 2; j <= b; ++j) {
    // Averages the two neighbouring slopes, with the shorter segment counting more: slopes 1 and 3
    // over 10 and 30 rows give (1 x 30 + 3 x 10) / 40 = 1.5.
    t[j - 1] = FixDiv(FixMul(slope[j - 2], length[j - 1]) + FixMul(slope[j - 1], length[j - 2]),
                      length[j - 2] + length[j - 1]);
  }
  // The bottom end must be done before the top one. With just two points t[b - 1] is t[a], which
  // still holds the plain slope here, so both tangents equal it and the curve is a straight line.
  t[b] = 2 * slope[b - 1] - t[b - 1];
  t[a] = 2 * t[a] - t[a + 1];

  // Three or more points: the tangents solve a tridiagonal system that makes the curvature
  // continuous. Each inner row reads T[k] + alpha T[k - 1] + beta T[k + 1] = 1.5 t[k], where alpha
  // and beta add up to about one half.
  if (b - a >= 2) {
    std::int64_t alpha[kShearMaxPoints]{};
    std::int64_t beta[kShearMaxPoints]{};
    std::int64_t rho[kShearMaxPoints]{};
    for (std::int32_t k = a + 1; k <= b - 1; ++k) {
      const std::int64_t w = 2 * static_cast<std::int64_t>(v[k + 1] - v[k - 1]);
      alpha[k] = FixDiv(v[k + 1] - v[k], w);
      beta[k] = FixDiv(v[k] - v[k - 1], w);
      rho[k] = t[k] + (t[k] >> 1);
    }
    beta[a] = kEndWeight;
    alpha[b] = kEndWeight;
    std::int64_t s = t[a] + t[a + 1];
    rho[a] = s - (s >> 2);
    s = t[b] + t[b - 1];
    rho[b] = s - (s >> 2);
    for (std::int32_t k = a + 1; k <= b; ++k) {
      // Forward elimination. For increasing rows the divisor stays above one half, so it cannot
      // reach zero.
      const std::int64_t q = kAlmostOne - FixMul(beta[k - 1], alpha[k]);
      if (k < b) beta[k] = FixDiv(beta[k], q);
      rho[k] = FixDiv(rho[k] - FixMul(rho[k - 1], alpha[k]), q);
    }
    for (std::int32_t k = b - 1; k >= a; --k) rho[k] -= FixMul(beta[k], rho[k + 1]);
    for (std::int32_t k = a; k <= b; ++k) t[k] = rho[k];
  }
  for (std::int32_t k = a; k < b; ++k) {
    engine.tangents[k] = wide::Saturate(t[k]);
  }
  engine.tangents[b] = wide::Saturate(t[b]);

  // Cubic Hermite segments: h[k](1 + 2u)w^2 + T[k] L u w^2 + h[k + 1](1 + 2w)u^2 - T[k + 1] L w u^2.
  for (std::int32_t k = a; k < b; ++k) {
    const std::int64_t rows = length[k] / kFixedOne;
    for (std::int32_t r = v[k]; r <= v[k + 1]; ++r) {
      const std::int64_t u = FixDiv(r - v[k], rows);
      const std::int64_t w = FixDiv(v[k + 1] - r, rows);
      // As u + w is 1, the factor 1 + 2u is written u + 2 - w: u = 0.25 and w = 0.75 give 1.5.
      const std::int64_t top = FixMul(FixMul(h[k], u + kTwo - w) + FixMul(t[k], FixMul(length[k], u)), FixMul(w, w));
      const std::int64_t bottom =
          FixMul(FixMul(h[k + 1], kTwo - u + w) - FixMul(FixMul(t[k + 1], length[k]), w), FixMul(u, u));
      Store(engine, r, top + bottom);
    }
  }
}

// Fills the displacement table for geometryHeight rows. From 128 rows up it rescales the engine's
// points in place, so they must be loaded afresh before another build.
void ShearBuildCurveTable(ShearEngine* enginePointer) {
  if (!enginePointer) return;
  ShearEngine& engine = *enginePointer;
  const std::int32_t height = engine.geometryHeight;
  const std::int32_t n = engine.count;
  if (n < 2 || n > kShearMaxPoints || engine.displacement.empty()) return;
  std::fill(engine.displacement.begin(), engine.displacement.end(), 0);
  if (height >= kShearBoxSide) {
    // The points in pixels of this height, the offsets negated and kept to 8 fraction bits.
    const std::int64_t scale = std::max<std::int64_t>(kShearBoxSide, engine.vertical[n - 1]);
    for (std::int32_t i = 0; i < n; ++i) {
      // At height 256 and scale 128, an offset of 32 box units becomes -64 pixels and box row 64
      // becomes row 128.
      const std::int64_t offset = (static_cast<std::int64_t>(engine.horizontal[i] >> 8) * height / scale) * 256;
      engine.horizontal[i] = wide::Saturate(-offset);
      engine.vertical[i] = static_cast<std::int32_t>(static_cast<std::int64_t>(height) * engine.vertical[i] / scale);
    }
    // Scaling would put box row 1 at row 2 of a 256-row image; pinning the end points lets a curve
    // between them reach every row.
    engine.vertical[0] = 1;
    engine.vertical[n - 1] = height;
    engine.targetIsBox = false;
    ShearSmoothCurve(&engine);
    return;
  }
  engine.targetIsBox = true;
  ShearSmoothCurve(&engine);
  if (height <= 0) return;
  const std::uint32_t stepRows = kBoxRowsFixed / static_cast<std::uint32_t>(height);
  for (std::int32_t r = 0; r < height; ++r) {
    // At height 100 the step is 83886, so row 0 reads 0.28 of the way from box row 1 to box row 2.
    const std::uint32_t p = stepRows * static_cast<std::uint32_t>(r + 1);
    // Heights that divide 128 reach box row 128 exactly, whose weight of the next row is 0.
    const auto i = std::min<std::uint32_t>(p >> 16, kShearBoxSide);
    const auto next = std::min<std::uint32_t>(i + 1, kShearBoxSide);
    const std::int64_t f = p & 0xFFFF;
    const std::int64_t value = FixMul(engine.boxCurve[i], kFixedOne - f) + FixMul(engine.boxCurve[next], f);
    const auto at = static_cast<std::size_t>(r) + 1;
    if (at < engine.displacement.size()) {
      // Box units become pixels by height / 128: at height 64 the factor is 32768, one half, and
      // 10 units give -5 pixels. The sign turns because the table says where a pixel is read from,
      // not where it goes.
      engine.displacement[at] = wide::Saturate(FixMul(-value, static_cast<std::int64_t>(height) * kBoxScale));
    }
  }
}

}  // namespace Project

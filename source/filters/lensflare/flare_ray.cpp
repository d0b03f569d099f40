// An anti-aliased ray of width 1.8 that fades with the distance from its start or its middle. It steps along its
// major axis one pixel at a time and covers the span of its width across the minor axis.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <type_traits>

#include "filters/lensflare/flare_primitives.h"
#include "filters/lensflare/flare_samples.h"

namespace Project {

namespace {

constexpr float kShortestRay = 0.1f;
constexpr float kRayGamma = 1.3f;
// Steps before the first visible pixel beyond this are taken in one jump: a centre from a script may lie far off.
constexpr double kLongestApproach = 1 << 20;
constexpr double kCoordinateLimit = 1 << 30;

std::int32_t Truncated(float value) {
  return static_cast<std::int32_t>(std::clamp(static_cast<double>(value), -kCoordinateLimit, kCoordinateLimit));
}

struct RayPixelWriter {
  const FlareRenderTarget& target;
  std::int64_t rowStep;  // in channel values
  std::int64_t columnStep;
  bool xMajor;

  template <class Sample>
  typename Sample::Type* At(std::int32_t major, std::int32_t minor) const {
    const std::int64_t x = xMajor ? major : minor;
    const std::int64_t y = xMajor ? minor : major;
    return static_cast<typename Sample::Type*>(target.pixels) + y * rowStep + x * columnStep;
  }

  // 8 and 16 bits: the screened value of weight x intensity.
  template <class Sample>
  void Screen(std::int32_t major, std::int32_t minor, float weight, const float (&intensity)[3]) const {
    auto* pixel = At<Sample>(major, minor);
    for (int c = 0; c < 3; ++c) {
      // Intensities above 1 (the counter fan's red) would overflow the channel: the value is capped at full.
      const auto s =
          std::clamp(static_cast<std::int32_t>(weight * Sample::kRayScale * intensity[c]), 0, Sample::kRayMax);
      pixel[c] = Sample::Screen(pixel[c], s);
    }
  }

  void Add(std::int32_t major, std::int32_t minor, float weight, float fade, const float (&power)[3]) const {
    float* pixel = At<Sample32>(major, minor);
    for (int c = 0; c < 3; ++c) pixel[c] += weight * fade * power[c];
  }
};

template <class Sample>
void Cover(const RayPixelWriter& writer, std::int32_t major, std::int32_t minor, float weight, bool partial, float fade,
           const float (&faded)[3], const float (&full)[3], const float (&power)[3]) {
  if constexpr (std::is_same_v<Sample, Sample32>) {
    (void)partial;
    writer.Add(major, minor, weight, fade, power);
  } else {
    // A fully covered pixel takes the ray's own intensities.
    writer.Screen<Sample>(major, minor, weight, partial ? faded : full);
  }
}

template <class Sample>
void Draw(const FlareRay& ray, const FlareRenderTarget& target, const LensFlareEngine& engine) {
  const float dx = ray.endX - ray.startX;
  const float dy = ray.endY - ray.startY;
  const std::int32_t rawLength = ApproxHypot(engine.hypot, std::abs(Truncated(dx)), std::abs(Truncated(dy)));
  const float length = rawLength < 1 ? kShortestRay : static_cast<float>(rawLength);
  const bool xMajor = std::fabs(dx) > std::fabs(dy);

  float firstMajor = xMajor ? ray.startX : ray.startY;
  float firstMinor = xMajor ? ray.startY : ray.startX;
  float lastMajor = xMajor ? ray.endX : ray.endY;
  if (firstMajor > lastMajor) {
    std::swap(firstMajor, lastMajor);
    firstMinor = xMajor ? ray.endY : ray.endX;
  }
  const float majorDelta = xMajor ? dx : dy;
  const float slope = majorDelta != 0 ? (xMajor ? dy : dx) / majorDelta : 0.0f;

  const bool fromMiddle = engine.fadeMode == FlareFade::FromMiddle;
  const float fadeX = fromMiddle ? (ray.startX + ray.endX) / 2 : ray.startX;
  const float fadeY = fromMiddle ? (ray.startY + ray.endY) / 2 : ray.startY;
  const float fadeLength = fromMiddle ? length / 2 : length;
  const float fadeMajor = xMajor ? fadeX : fadeY;
  const float fadeMinor = xMajor ? fadeY : fadeX;

  const float half = ray.width / 2;
  const float full[3] = {ray.red, ray.green, ray.blue};
  float power[3] = {};
  for (int c = 0; c < 3; ++c) power[c] = std::pow(std::max(0.0f, full[c]), kRayGamma);

  const std::int32_t majorSide = xMajor ? target.width : target.height;
  const std::int32_t minorSide = xMajor ? target.height : target.width;
  const RayPixelWriter writer{target, target.rowStep / (target.depth / 8), target.columnStep / (target.depth / 8),
                              xMajor};

  // The visited range, clipped to the rectangle before anything becomes an integer.
  const double begin = std::trunc(static_cast<double>(firstMajor)) + 1;
  const double end = std::min(std::floor(static_cast<double>(lastMajor)), static_cast<double>(majorSide - 1));
  if (!(begin <= end)) return;
  double start = begin;
  float minor = firstMinor;
  if (begin < -kLongestApproach) {
    start = -kLongestApproach;
    minor = static_cast<float>(firstMinor + slope * (start - begin));
  }
  // A ray that lies wholly far before the rectangle ends before the jump; its end is no int32 then.
  if (end < start) return;
  for (auto major = static_cast<std::int32_t>(start); major <= static_cast<std::int32_t>(end); ++major) {
    minor += slope;
    if (major < 1) continue;
    const float low = minor - half;
    const float high = minor + half;
    if (!(high > 0) || !(low < static_cast<float>(minorSide))) continue;
    const std::int32_t distance =
        ApproxHypot(engine.hypot, Truncated(fadeMinor - minor), Truncated(fadeMajor - static_cast<float>(major)));
    const float fade = std::max(0.0f, fadeLength - static_cast<float>(distance)) / fadeLength;
    float faded[3];
    for (int c = 0; c < 3; ++c) faded[c] = std::max(0.0f, full[c] * fade);

    const auto firstPixel = static_cast<std::int32_t>(std::floor(low));
    for (std::int32_t p = firstPixel; static_cast<float>(p) < high; ++p) {
      const float coverage = std::min(high, static_cast<float>(p + 1)) - std::max(low, static_cast<float>(p));
      if (coverage <= 0) continue;
      const bool partial = coverage < 1.0f;
      if (p == firstPixel ? p < 1 : p < 0) continue;
      if (p >= minorSide) break;
      Cover<Sample>(writer, major, p, coverage, partial, fade, faded, full, power);
    }
  }
}

}  // namespace

void DrawFlareRay(const FlareRay& ray, const FlareRenderTarget& target, const LensFlareEngine& engine) {
  if (!target.pixels || target.width <= 0 || target.height <= 0) return;
  if (!std::isfinite(ray.startX) || !std::isfinite(ray.startY) || !std::isfinite(ray.endX) ||
      !std::isfinite(ray.endY)) {
    return;
  }
  switch (target.depth) {
    case 8:
      Draw<Sample8>(ray, target, engine);
      break;
    case 16:
      Draw<Sample16>(ray, target, engine);
      break;
    case 32:
      Draw<Sample32>(ray, target, engine);
      break;
    default:
      break;
  }
}

}  // namespace Project

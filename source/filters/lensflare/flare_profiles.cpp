// The radial colour profiles: sample i is the element's colour i quarter pixels from its centre.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "filters/lensflare/flare_primitives.h"

namespace Project {

namespace {

constexpr std::int32_t kSampleMax = 255;
constexpr std::int32_t kShapeScale = 256;  // shapes k(i) run 0..255 and scale the colour by k / 256
constexpr std::int32_t kMinimumEdge = 4;
constexpr std::int32_t kDiscEdgeSamples = 8;
constexpr std::int32_t kDiscEdgeStep = 32;
constexpr std::int32_t kRimInset = 8;

// The radius in quarter pixels, truncated, as a count that fits the profile.
std::int32_t QuarterPixels(float radius) {
  const double quarters = static_cast<double>(radius) * 4;
  if (!(quarters > 0)) return quarters < 0 ? -1 : 0;
  return static_cast<std::int32_t>(std::min(quarters, double{INT32_MAX}));
}

// Clears samples from `from` to the end in all three buffers. Only the part that earlier profiles wrote needs it:
// the glows of a large flare are long, and a recipe replaces its profile some fifty times.
void ClearFrom(LensFlareEngine& engine, std::int32_t from) {
  const std::int32_t end = std::min(engine.profileUsed, engine.profileLength);
  from = std::max(from, 0);
  if (from >= end) return;
  const auto count = static_cast<std::size_t>(end - from);
  std::memset(engine.red.data() + from, 0, count);
  std::memset(engine.green.data() + from, 0, count);
  std::memset(engine.blue.data() + from, 0, count);
  engine.profileUsed = from;
}

void Written(LensFlareEngine& engine, std::int32_t end) { engine.profileUsed = std::max(engine.profileUsed, end); }

std::uint8_t Clamp(std::int64_t value, std::int64_t low = 0) {
  return static_cast<std::uint8_t>(std::clamp<std::int64_t>(value, low, kSampleMax));
}

// Writes one sample's colour: replaced, or screened onto what the buffer holds.
void Put(std::uint8_t& sample, std::uint8_t value, ProfileMode mode) {
  if (mode == ProfileMode::Replace) {
    sample = value;
  } else {
    const std::int32_t p = sample;
    sample = static_cast<std::uint8_t>(p + value - ScreenScale(p * value));
  }
}

void PutShaded(LensFlareEngine& engine, std::int32_t i, std::int32_t red, std::int32_t green, std::int32_t blue,
               std::int32_t shape, ProfileMode mode) {
  const auto index = static_cast<std::size_t>(i);
  Put(engine.red[index], Clamp(std::int64_t{red} * shape / kShapeScale), mode);
  Put(engine.green[index], Clamp(std::int64_t{green} * shape / kShapeScale), mode);
  Put(engine.blue[index], Clamp(std::int64_t{blue} * shape / kShapeScale), mode);
}

std::int32_t DiscShape(std::int32_t i, std::int32_t n) {
  const std::int32_t into = std::min(kDiscEdgeSamples, std::max(0, i - n + kDiscEdgeSamples));
  return std::max(0, kSampleMax - kDiscEdgeStep * into);
}

// A profile with a soft edge: its length, cleared first when it replaces, its edge width and the fall of the
// shape over one quarter pixel of the edge.
struct Edged {
  std::int32_t n;
  std::int32_t e;
  float step;
};

Edged StartEdged(LensFlareEngine& engine, ProfileMode mode, std::int16_t edge, float radius) {
  const std::int32_t n = std::min(QuarterPixels(radius), engine.profileLength);
  if (mode == ProfileMode::Replace) ClearFrom(engine, n);
  const std::int32_t e = std::max<std::int32_t>(kMinimumEdge, edge);
  return Edged{n, e, static_cast<float>(kShapeScale) / static_cast<float>(e)};
}

}  // namespace

void FlareDiscProfile(std::int32_t red, std::int32_t green, std::int32_t blue, ProfileMode mode,
                      LensFlareEngine& engine, float radius) {
  const std::int32_t n = std::min(QuarterPixels(radius), engine.profileLength);
  if (mode == ProfileMode::Replace) ClearFrom(engine, n);
  for (std::int32_t i = 0; i < n; ++i) PutShaded(engine, i, red, green, blue, DiscShape(i, n), mode);
  Written(engine, n);
}

void FlareSoftDiscProfile(std::int32_t red, std::int32_t green, std::int32_t blue, ProfileMode mode, std::int16_t edge,
                          LensFlareEngine& engine, float radius) {
  const auto [n, e, step] = StartEdged(engine, mode, edge, radius);
  for (std::int32_t i = 0; i < n; ++i) {
    const auto fall = static_cast<std::int32_t>(static_cast<float>(std::max(0, i + e - n)) * step);
    PutShaded(engine, i, red, green, blue, std::clamp(kSampleMax - fall, 0, kSampleMax), mode);
  }
  Written(engine, n);
}

void FlareRingProfile(std::int32_t red, std::int32_t green, std::int32_t blue, ProfileMode mode, std::int16_t edge,
                      LensFlareEngine& engine, float radius) {
  const auto [n, e, step] = StartEdged(engine, mode, edge, radius);
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int64_t distance = std::abs(std::int64_t{i} - (std::int64_t{n} - e));
    const auto fall = static_cast<std::int32_t>(step * static_cast<float>(std::min<std::int64_t>(e, distance)));
    PutShaded(engine, i, red, green, blue, std::clamp(kSampleMax - fall, 0, kSampleMax), mode);
  }
  Written(engine, n);
}

void FlareRimProfile(std::int32_t red, std::int32_t green, std::int32_t blue, LensFlareEngine& engine, float radius) {
  const std::int32_t length = engine.profileLength;
  const std::int32_t outer = QuarterPixels(radius);
  ClearFrom(engine, outer);
  for (std::int32_t i = 0; i < std::min(outer, length); ++i) {
    PutShaded(engine, i, red, green, blue, DiscShape(i, outer), ProfileMode::Replace);
  }
  const double inner = static_cast<double>(radius) * 4 - kRimInset;
  const auto r =
      static_cast<std::int32_t>(std::clamp(inner, double{kMinimumEdge}, static_cast<double>(std::max(length, 4))));
  const std::int32_t rise = std::min(r, length);
  for (std::int32_t i = 0; i < rise; ++i) {
    const std::int64_t t = std::min<std::int64_t>((std::int64_t{i} + 1) * (i + 1) / r, r);
    const auto index = static_cast<std::size_t>(i);
    engine.red[index] = Clamp(red * t / r, 1);
    engine.green[index] = Clamp(green * t / r, 1);
    engine.blue[index] = Clamp(blue * t / r, 1);
  }
  Written(engine, std::max(std::min(outer, length), rise));
}

void FlareGlowProfile(std::int32_t red, std::int32_t green, std::int32_t blue, ProfileMode mode,
                      LensFlareEngine& engine, float radius) {
  const std::int32_t length = engine.profileLength;
  const std::int32_t n = std::clamp(QuarterPixels(radius), kMinimumEdge, std::max(length, kMinimumEdge));
  if (mode == ProfileMode::Replace) ClearFrom(engine, n);
  const std::int32_t drawn = std::min(n, length);
  for (std::int32_t i = 0; i < drawn; ++i) {
    // l x l passes 32 bits from about 2,200 pixels of width.
    const std::uint64_t l = static_cast<std::uint64_t>(n - 1 - i);
    const auto m = static_cast<std::int64_t>(
        std::min<std::uint64_t>(l * l / static_cast<std::uint64_t>(n), static_cast<std::uint64_t>(n)));
    const auto index = static_cast<std::size_t>(i);
    Put(engine.red[index], Clamp(red * m / n), mode);
    Put(engine.green[index], Clamp(green * m / n), mode);
    Put(engine.blue[index], Clamp(blue * m / n), mode);
  }
  Written(engine, drawn);
}

}  // namespace Project

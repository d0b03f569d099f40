/*
 * Prepares the lookup tables that the band renderer reads for each pixel. Counts and steps are
 * indexed by distance from the centre in quarter pixels; the zoom factors, or the sines and
 * cosines, are indexed by phase. BuildRadialBlurTables works out the geometry first, since the
 * table sizes and the fill functions depend on it, then fills the tables for one method. An
 * allocation failure passes to the caller, with the engine partly set up.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "filters/radialblur/radial_blur_render.h"
#include "os/random.h"

namespace Project {

using Tarvo::os::FixDiv;
using Tarvo::os::Fixed;
using Tarvo::os::FixMul;

namespace {

// The whole sweep of phases: 1023 table steps in 16.16.
constexpr std::int32_t kSweep = 1023 * Tarvo::os::kFixedOne;
// The lower bound also keeps the spin's division by n - 1 away from zero.
constexpr std::int32_t kMinSamples = 4;
constexpr int kQuarterPixelShift = 14;
constexpr int kJitterShift = 11;
constexpr std::int32_t kJitterMask = 31;
// The phase at which nothing moves: zoom factor 1, or angle 0.
constexpr std::int32_t kPhaseMiddle = 512;
constexpr float kRadiansPerDegree = 0.017453293005625408f;

std::int32_t SampleCap(std::int16_t quality) {
  switch (static_cast<RadialBlurQuality>(quality)) {
    case RadialBlurQuality::Draft:
      return 4;
    case RadialBlurQuality::Best:
      return 255;
    default:  // good, and any value a stored record may hold
      return 16;
  }
}

void FillZoomCounts(RadialBlurEngine& engine, std::int32_t amount, std::int32_t cap) {
  for (std::size_t k = 0; k < kRadialBlurPhaseEntries; ++k) {
    const double offset = static_cast<double>(static_cast<std::int32_t>(k) - kPhaseMiddle);
    // For an amount of 100, entry 0 is 0.75 and entry 512 is 1.0, so samples lie on both sides of
    // the pixel.
    engine.zoom[k] = static_cast<float>(1.0 + offset * (amount / 200.0) / 1024.0);
  }
  // The spread is in quarter pixels, so a shift of 2 gives one sample per pixel and 3 one per two
  // pixels. A spread of 200 gives 50 samples at best quality, but 25 at good, which the cap cuts
  // to 16.
  const int shift = engine.quality == static_cast<std::int16_t>(RadialBlurQuality::Best) ? 2 : 3;
  for (std::int32_t i = 0; i < engine.diagonal; ++i) {
    const float distance = static_cast<float>(i);
    const auto spread = static_cast<std::int32_t>(distance * engine.zoom[0] - distance * engine.zoom.back());
    std::int32_t n = std::abs(spread) >> shift;
    if (n < kMinSamples) n = kMinSamples;
    if (n > cap) n = cap;
    engine.counts[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(n);
    // Four samples step by 255.75 entries, which spaces them evenly round the wrapping sweep.
    engine.steps[static_cast<std::size_t>(i)] = kSweep / n;
  }
}

void FillSpinCounts(RadialBlurEngine& engine, std::int32_t amount, std::int32_t cap) {
  engine.spinStep = static_cast<float>(amount) * kRadiansPerDegree / 1024.0f;
  for (std::int32_t i = 0; i < engine.diagonal; ++i) {
    // At 100 pixels from the centre i is 400, so an amount of 10 gives 4000 >> 8 = 15 samples, or
    // 4 in draft. Quality acts only through the cap here.
    const std::int32_t n = std::clamp(static_cast<std::int32_t>((static_cast<std::int64_t>(i) * amount) >> 8),
                                      kMinSamples, std::max(cap, kMinSamples));
    engine.counts[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(n);
    // The spin's first two samples share a phase, so n samples have n - 1 distinct phases: four
    // samples step by 341 entries.
    engine.steps[static_cast<std::size_t>(i)] = kSweep / (n - 1);
  }
  for (std::size_t k = 0; k < kRadialBlurPhaseEntries; ++k) {
    // The amount is the whole arc in degrees: 10 puts entry 0 at -5 degrees and entry 512 at 0.
    const float angle = static_cast<float>(static_cast<std::int32_t>(k) - kPhaseMiddle) * engine.spinStep;
    engine.sines[k] = std::sin(angle);
    engine.cosines[k] = std::cos(angle);
  }
}

}  // namespace

void BuildRadialBlurTables(RadialBlurEngine& engine, const RadialBlurParams& params) {
  const abi::Rect16& filter = engine.record->filterRect;
  engine.method = params.method == static_cast<std::int16_t>(RadialBlurMethod::Zoom) ? RadialBlurMethod::Zoom
                                                                                     : RadialBlurMethod::Spin;
  engine.quality = params.quality;
  engine.planes = engine.record->planes;
  engine.width = filter.right - filter.left;
  engine.height = filter.bottom - filter.top;
  // Bilinear sampling also reads the next column and row, so the last position is two short of the
  // size: a width of 100 gives 98, whose neighbour 99 is the last column. Sides under two pixels
  // are copied by the renderer instead.
  engine.limitX = (engine.width - 2) * Tarvo::os::kFixedOne;
  engine.limitY = (engine.height - 2) * Tarvo::os::kFixedOne;

  // The centre is scaled to the sampled area, not to the full side: half of kRadialBlurCentreSteps
  // at width 100 gives 49.0.
  const Fixed fx = FixDiv(params.centreX, kRadialBlurCentreSteps);
  const Fixed fy = FixDiv(params.centreY, kRadialBlurCentreSteps);
  engine.centreX16 = FixMul(fx, engine.limitX);
  engine.centreY16 = FixMul(fy, engine.limitY);
  engine.centreX4 = engine.centreX16 >> kQuarterPixelShift;
  engine.centreY4 = engine.centreY16 >> kQuarterPixelShift;

  const auto squared = static_cast<float>(static_cast<std::int64_t>(engine.width) * engine.width +
                                          static_cast<std::int64_t>(engine.height) * engine.height);
  // Length in quarter pixels: a 30 by 40 rectangle gives 200 entries. The renderer caps its
  // jittered index at diagonal - 2.
  engine.diagonal = static_cast<std::int32_t>(std::sqrt(squared) * 4.0f);

  FreeRadialBlurTables(engine);
  engine.zoom.assign(kRadialBlurPhaseEntries, 0.0f);
  engine.counts.assign(static_cast<std::size_t>(engine.diagonal), 0);
  engine.steps.assign(static_cast<std::size_t>(engine.diagonal), 0);
  engine.sines.assign(kRadialBlurPhaseEntries, 0.0f);
  engine.cosines.assign(kRadialBlurPhaseEntries, 0.0f);

  for (auto& value : engine.jitter) {
    // Each value is 0 to 31 quarter pixels, added to the distance before lookup, so that sample
    // counts do not change along clean rings.
    value = static_cast<std::int16_t>((Tarvo::os::Random() >> kJitterShift) & kJitterMask);
  }

  const std::int32_t amount = params.amount;
  const std::int32_t cap = SampleCap(engine.quality);
  if (engine.method == RadialBlurMethod::Zoom) {
    FillZoomCounts(engine, amount, cap);
  } else {
    FillSpinCounts(engine, amount, cap);
  }
}

void FreeRadialBlurTables(RadialBlurEngine& engine) {
  engine.zoom = {};
  engine.counts = {};
  engine.steps = {};
  engine.sines = {};
  engine.cosines = {};
}

}  // namespace Project

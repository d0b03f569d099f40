// The flare's noise and its conversation with the host.
#include "filters/lensflare/flare_primitives.h"

namespace Project {

namespace {

constexpr std::uint32_t kNoiseShift = 13;
constexpr std::uint32_t kNoiseSquare = 15731;
constexpr std::uint32_t kNoiseLinear = 789221;
constexpr std::uint32_t kNoiseConstant = 1376312589;
constexpr std::uint32_t kNoiseMask = 0x7fffffff;
constexpr double kNoiseHalfRange = 1073741824.0;

}  // namespace

// Hashes n to 31 bits in unsigned arithmetic, where overflow wraps by definition, and maps them
// linearly from 1 down to -1. The same n always gives the same value; 0 gives v = 1376312589 and
// about -0.28.
float FlareNoise(std::int32_t n) {
  const auto u = static_cast<std::uint32_t>(n);
  const std::uint32_t x = u ^ (u << kNoiseShift);
  const std::uint32_t v = (x * (x * x * kNoiseSquare + kNoiseLinear) + kNoiseConstant) & kNoiseMask;
  return static_cast<float>(1.0 - static_cast<double>(v) / kNoiseHalfRange);
}

// While showDialog is set the host is not asked, and the answer is no abort.
bool LensFlareAborted(const LensFlareEngine& engine) {
  if (engine.showDialog || !engine.record || !engine.record->abortProc) return false;
  return engine.record->abortProc() != 0;
}

void LensFlareProgress(const LensFlareEngine& engine, std::int32_t done, std::int32_t total) {
  if (engine.showDialog || !engine.record || !engine.record->progressProc) return;
  engine.record->progressProc(done, total);
}

}  // namespace Project

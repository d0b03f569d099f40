/*
 * Checks an interpolation request, then turns its sample size, coordinate width and plane count
 * into template arguments, one step each, down to RunSplit. There one Resampler is built for the
 * whole job, and its rows are handed to the shared pool in shares. The table of cubic weights that
 * the resampling loops read is filled here too.
 */
#include "editor/interpolation.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "editor/interpolation_pool.h"
#include "editor/interpolation_resample.h"
#include "editor/row_bands.h"

namespace standin {
namespace interpolation {

CubicWeights::CubicWeights() noexcept {
  for (int i = 0; i < kFractionSteps; ++i) {
    const double t = i / double(kFractionSteps), t2 = t * t, t3 = t2 * t;
    // The taps run from one pixel before the position to two after. Each set sums to 1: at i =
    // 128, t is 0.5 and the weights are -0.0625, 0.5625, 0.5625, -0.0625.
    weights[i] = {(-t3 + 2 * t2 - t) / 2, (3 * t3 - 5 * t2 + 2) / 2, (-3 * t3 + 4 * t2 + t) / 2, (t3 - t2) / 2};
  }
}
const CubicWeights kCubic;

}  // namespace interpolation

namespace {

using interpolation::kAnyPlanes;
using interpolation::Resampler;
using interpolation::RowPool;

constexpr int64_t kMinRowsPerThread = 16;
constexpr int kSharesPerThread = 4;  // smaller shares even out threads that the system holds up
constexpr int64_t kMinPointsForThreads = 1 << 15;

// 0 means that no count was chosen, and ThreadCount then asks UsableProcessors.
std::atomic<int> gThreads{0};

int ThreadCount() {
  const int chosen = gThreads.load();
  if (chosen > 0) return chosen;
  return UsableProcessors();
}

template <class T, class Coord, int kPlanes>
void RunSplit(const InterpolationJob& job) {
  const Resampler<T, Coord, kPlanes> resampler(job);
  const int64_t rows = job.destination.bottom - job.destination.top;
  const int64_t columns = job.destination.right - job.destination.left;
  // 100 rows allow at most 100 / 16 = 6 threads, which then take 24 shares. With one thread, Run
  // works all rows in a single call.
  int threads = int(std::min<int64_t>(ThreadCount(), std::max<int64_t>(rows / kMinRowsPerThread, 1)));
  if (rows * columns < kMinPointsForThreads) threads = 1;
  const int shares = int(std::min<int64_t>(int64_t(threads) * kSharesPerThread, rows));
  // Run returns only when all shares are done, so the lambda may hold the local resampler by
  // reference.
  RowPool::Shared().Run(rows, shares, threads,
                        [&resampler](int64_t first, int64_t end) { resampler.Rows(first, end); });
}

template <class T, class Coord>
void RunForCoordinates(const InterpolationJob& job) {
  switch (job.destination.planes) {
    case 1:
      return RunSplit<T, Coord, 1>(job);
    case 3:
      return RunSplit<T, Coord, 3>(job);
    case 4:
      return RunSplit<T, Coord, 4>(job);
    // Two planes, or more than four, read their count at run time.
    default:
      return RunSplit<T, Coord, kAnyPlanes>(job);
  }
}

template <class T>
void RunForSample(const InterpolationJob& job) {
  if (job.width == CoordinateWidth::Bits64) {
    RunForCoordinates<T, int64_t>(job);
  } else {
    RunForCoordinates<T, int32_t>(job);
  }
}

}  // namespace

void Interpolate(const InterpolationJob& job) {
  const auto& s = job.source;
  const auto& d = job.destination;
  if (!s.data || !d.data || !job.coordinates) return;
  if (d.bottom <= d.top || d.right <= d.left || d.planes < 1) return;
  // Clamping a tap needs at least one pixel on the axis. The 1-D form never samples vertically, so
  // its vertical bounds are not checked.
  if (s.right <= s.left || (job.twoDimensional && s.bottom <= s.top)) return;  // no pixel to sample
  switch (job.sampleBytes) {
    case 2:
      RunForSample<uint16_t>(job);
      break;
    case 4:
      RunForSample<float>(job);
      break;
    default:
      RunForSample<uint8_t>(job);
  }
}

void SetInterpolationThreads(int count) { gThreads.store(std::max(count, 0)); }

}  // namespace standin

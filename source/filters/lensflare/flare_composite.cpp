// Compositing the current profile into the image: every pixel of the element's box looks up the profile at its
// distance from the centre, in quarter pixels, and is lightened by it. The box's rows are split over the workers.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "filters/lensflare/flare_primitives.h"
#include "filters/lensflare/flare_samples.h"
#include "host/engine_services/park_miller.h"

namespace Project {

namespace {

constexpr float kRadiusMargin = 2.0f;
constexpr float kEdgeSlack = 0.9f;
constexpr std::int32_t kJitterDivisor = 12;
constexpr std::int32_t kJitterSeed = 1;
constexpr double kCentreLimit = 1 << 28;

enum class Jitter : bool { None = false, Outward = true };

// Lightens one band of the box. Offsets are in quarter pixels, so s indexes the profile directly:
// a pixel 3 to the right of the centre and 4 below it has offsets of 12 and 16 in size and reads
// about entry 20.
template <class Sample, Jitter jitter>
void CompositeRows(CompositeJob& job, std::int32_t index) {
  LensFlareEngine& engine = *job.engine;
  const HypotTable& hypot = engine.hypot;
  const std::int32_t length = engine.profileLength;
  const std::uint8_t* red = engine.red.data();
  const std::uint8_t* green = engine.green.data();
  const std::uint8_t* blue = engine.blue.data();
  auto* base = static_cast<typename Sample::Type*>(job.target->pixels) + job.origin;
  ParkMillerStream draws(job.drawState);
  const float inverseRadius = 1.0f / job.widenedRadius;
  for (std::int32_t i = job.firstRow; i < job.endRow; ++i) {
    // Worker 0 alone polls the host, once a row; the other workers finish their bands.
    if (index == 0 && LensFlareAborted(engine)) {
      engine.result = 1;
      return;
    }
    auto* pixel = base + i * job.rowStep;
    const std::int32_t dy = job.centreY4 - 4 * i;
    for (std::int32_t j = 0; j < job.columns; ++j, pixel += job.columnStep) {
      std::int32_t s = ApproxHypot(hypot, job.centreX4 - 4 * j, dy);
      if constexpr (jitter == Jitter::Outward) {
        // One value is drawn for each pixel, even one that falls outside the profile; drawState
        // counts on this when it jumps over the rows of earlier bands.
        const std::int32_t r = draws.Next();
        // The shift grows with the distance, so the centre stays put: at s = 128, with a masked
        // draw of 30 and a widened radius of 256, s becomes 143.
        s += static_cast<std::int32_t>(static_cast<float>(s) * static_cast<float>(job.jitterMask & r) * inverseRadius);
      }
      if (s < 0 || s >= length) continue;
      const std::uint8_t v[3] = {red[s], green[s], blue[s]};
      if ((v[0] | v[1] | v[2]) == 0) continue;
      for (int c = 0; c < 3; ++c) pixel[c] = Sample::Lighten(pixel[c], v[c]);
    }
  }
}

template <Jitter jitter>
void RowsJob(void* scratch, std::int32_t index, std::int32_t /*count*/) {
  auto& job = *static_cast<CompositeJob*>(scratch);
  switch (job.target->depth) {
    case 8:
      CompositeRows<Sample8, jitter>(job, index);
      break;
    case 16:
      CompositeRows<Sample16, jitter>(job, index);
      break;
    case 32:
      CompositeRows<Sample32, jitter>(job, index);
      break;
    default:
      break;
  }
}

// The largest 2^k - 1 that does not exceed the quotient.
std::int32_t JitterMask(std::int32_t width) {
  // A width of 1000 gives 83 and a mask of 63, since 127 is too large; a width below 12 gives mask
  // 0 and no displacement.
  const std::int32_t quotient = width / kJitterDivisor;
  std::int32_t mask = 0;
  while (((mask << 1) | 1) <= quotient) mask = (mask << 1) | 1;
  return mask;
}

void Composite(const FlareRenderTarget& target, LensFlareEngine& engine, float x, float y, float radius,
               Jitter jitter) {
  if (!target.pixels || target.width <= 0 || target.height <= 0) return;
  const float widened = radius + kRadiusMargin;
  // The centre comes from a script unchecked: every bound is tested in floats before it becomes an integer.
  const float left = std::max(0.0f, x - widened);
  // The slack makes up for the fraction of left that the cast drops. With width 100 and left 10.5,
  // right - left is 90.4 and 90 columns reach the image's last one; without it there would be 89.
  const float right = std::min(x + widened, static_cast<float>(target.width) + kEdgeSlack);
  const float top = std::max(0.0f, y - widened);
  const float bottom = std::min(y + widened, static_cast<float>(target.height) + kEdgeSlack);
  // Written as negated comparisons so that a NaN centre, which makes such a comparison false, also
  // returns here.
  if (!(right - left >= 1.0f) || !(bottom - top >= 1.0f)) return;
  const auto firstColumn = static_cast<std::int32_t>(left);
  const auto firstRow = static_cast<std::int32_t>(top);
  const std::int32_t columns = std::min(static_cast<std::int32_t>(right - left), target.width - firstColumn);
  const std::int32_t rows = std::min(static_cast<std::int32_t>(bottom - top), target.height - firstRow);
  if (columns <= 0 || rows <= 0) return;
  // Relative to the box corner, and negative when the centre lies left of the image: x = -30 with
  // left = 0 gives -120. The limit keeps the cast, and the later subtraction of 4 * j, in range.
  const auto centreX4 = static_cast<std::int32_t>(std::clamp(4.0 * (x - left), -kCentreLimit, kCentreLimit));
  const auto centreY4 = static_cast<std::int32_t>(std::clamp(4.0 * (y - top), -kCentreLimit, kCentreLimit));

  const std::int64_t sampleBytes = target.depth / 8;
  // Byte steps become sample steps, because CompositeRows moves a typed pointer.
  const std::int64_t rowStep = target.rowStep / sampleBytes;
  const std::int64_t columnStep = target.columnStep / sampleBytes;

  std::int32_t mask = 0;
  std::int32_t state = 0;
  if (jitter == Jitter::Outward) {
    mask = JitterMask(target.width);
    // Seeding anew for each element makes the same box draw the same jitter every time.
    ParkMillerSeed(kJitterSeed);
    state = ParkMillerReserve(std::int64_t{rows} * columns);
  }

  WorkerSet* set = engine.workers;
  const std::int32_t count = GetWorkerCount(set);
  // The last worker takes the remainder: 10 rows on 4 workers split into 2, 2, 2 and 4, and 3 rows
  // all go to the last.
  const std::int32_t share = rows / count;
  CompositeJob single{};
  for (std::int32_t k = 0; k < count; ++k) {
    auto* job = set ? static_cast<CompositeJob*>(GetWorkerScratch(set, k)) : &single;
    if (!job) return;
    job->engine = &engine;
    job->target = &target;
    job->firstRow = k * share;
    job->endRow = k == count - 1 ? rows : (k + 1) * share;
    job->centreX4 = centreX4;
    job->centreY4 = centreY4;
    job->columns = columns;
    job->origin = firstRow * rowStep + firstColumn * columnStep;
    job->jitterMask = mask;
    job->widenedRadius = widened;
    // One worker going row by row would draw this band's values from here.
    job->drawState = ParkMillerJump(state, std::int64_t{job->firstRow} * columns);
    job->rowStep = rowStep;
    job->columnStep = columnStep;
  }
  RunWorkerSet(&single, set, jitter == Jitter::Outward ? &RowsJob<Jitter::Outward> : &RowsJob<Jitter::None>);
}

}  // namespace

void CompositeFlareElement(const FlareRenderTarget& target, LensFlareEngine& engine, float x, float y, float radius) {
  Composite(target, engine, x, y, radius, Jitter::None);
}

void CompositeJitteredFlareElement(const FlareRenderTarget& target, LensFlareEngine& engine, float x, float y,
                                   float radius) {
  Composite(target, engine, x, y, radius, Jitter::Outward);
}

}  // namespace Project

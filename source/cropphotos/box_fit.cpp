/*
 * Fits an upright box to a set of points. FitAxisBox has EstimateExtent turn the x and the y
 * coordinates into a low and a high edge each, then refines the result when one axis shows a
 * single clear edge. EstimateExtent bins the coordinates, derives fallback edges with BoxSmooth,
 * and lets SearchHeaps look for bins crowded enough to be an edge. For a lone edge, Split parts
 * the points there and PartScore judges which side holds the box. No state is kept between calls.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "cropphotos/fitting.h"

namespace Project::CropPhotos {
namespace {

constexpr std::int32_t kMinimumMargin = 10;
constexpr double kMarginShare = 0.25;
constexpr std::int32_t kFullScore = 6;

std::int32_t LargestOf(const std::vector<std::int32_t>& values) {
  std::int32_t largest = 0;
  for (std::int32_t v : values) largest = std::max(largest, v);
  return largest;
}

// The histogram's heaps, searched from the starting threshold down.
struct ThresholdSearch {
  bool lowFound = false, highFound = false;
  std::int32_t low = 0, high = 0;
};

// Each pass lowers the bar, so the strongest bins claim a side first and a found side keeps its
// bin. With a minimum separation of 50, bin 60 passing alone in the lower half becomes low; when a
// later pass reaches bins 55 to 250, low stays 60 and high becomes 250. thresholdStep must be
// positive for the loop to run down.
ThresholdSearch SearchHeaps(const std::vector<std::int32_t>& counts, const BoxFitParams& params) {
  ThresholdSearch found;
  const auto bins = static_cast<std::int32_t>(counts.size());
  if (params.startThreshold < params.lowestThreshold) return found;
  for (std::int32_t threshold = params.startThreshold; threshold >= params.lowestThreshold;
       threshold -= params.thresholdStep) {
    std::int32_t first = -1, last = -1;
    for (std::int32_t i = 0; i < bins; ++i)
      if (counts[std::size_t(i)] >= threshold) {
        if (first < 0) first = i;
        last = i;
      }
    if (first < 0) continue;
    bool hasLow = false, hasHigh = false;
    std::int32_t lowCandidate = 0, highCandidate = 0;
    // Bins this far apart count as two edges. Closer ones form one heap, given to a side by the
    // half of the histogram it starts in.
    if (std::abs(first - last) >= params.minimumSeparation) {
      hasLow = hasHigh = true, lowCandidate = first, highCandidate = last;
    } else if (first <= bins / 2) {
      hasLow = true, lowCandidate = first;
    } else {
      hasHigh = true, highCandidate = first;
    }
    if (hasLow && !found.lowFound) {
      // A low bin too close to the high one already held is passed over, and the next threshold is
      // tried.
      if (found.highFound && found.high - lowCandidate < params.minimumSeparation) continue;
      found.lowFound = true, found.low = lowCandidate;
    }
    if (hasHigh && !found.highFound && (!found.lowFound || highCandidate - found.low >= params.minimumSeparation))
      found.highFound = true, found.high = highCandidate;
    if (found.lowFound && found.highFound) break;
  }
  return found;
}

// Scores one part of the points split at a lone edge: how well its extent along the other axis is settled.
std::int32_t PartScore(const Extent& e, bool lowTouch, bool highTouch, bool ownSideTouch) {
  // Two found edges give 4 + 2 = 6, the full score. One found edge still reaches 6 when the other
  // end and the part's own side are touched: 4 + 1 + 1 or 3 + 2 + 1. Touches alone stop at 5.
  return (e.lowFound ? 4 : lowTouch ? 3 : 2) + (e.highFound ? 2 : highTouch ? 1 : 0) + (ownSideTouch ? 1 : 0);
}

// along[i] and other[i] must belong to the same point. Points exactly at the split go to neither
// part, so the lone edge does not weigh on the extents.
void Split(const PointArray& along, const PointArray& other, double at, PointArray& below, PointArray& above) {
  for (std::size_t i = 0; i < along.size(); ++i) {
    if (along[i] < at) below.push_back(other[i]);
    if (along[i] > at) above.push_back(other[i]);
  }
}

}  // namespace

// Replaces values by window sums, not means: with a window of 4, entry 2 becomes the sum of
// entries 0 to 3. Entries at either end without a full window keep their old value. A window below
// 1 or longer than the data changes nothing but still answers true.
bool BoxSmooth(std::vector<std::int32_t>& values, std::int32_t window) {
  const auto n = static_cast<std::int32_t>(values.size());
  if (n <= 2) return false;
  if (window > n || window < 1) return true;
  const std::int32_t before = window / 2, after = window - before - 1;
  const std::vector<std::int32_t> copy = values;
  std::int64_t sum = 0;
  for (std::int32_t k = 0; k < window; ++k) sum += copy[std::size_t(k)];
  for (std::int32_t i = before; i < n - after; ++i) {
    if (i > before) sum += copy[std::size_t(i) + std::size_t(after)] - copy[std::size_t(i - before - 1)];
    values[std::size_t(i)] = static_cast<std::int32_t>(sum);
  }
  return true;
}

bool EstimateExtent(const PointArray& values, const BoxFitParams& params, Extent& extent) {
  extent = Extent{};
  if (values.empty()) return false;
  const double lo = *std::min_element(values.begin(), values.end());
  const double hi = *std::max_element(values.begin(), values.end());
  // The margin leaves empty bins on both sides of the data. Values from 100 to 300 give a margin
  // of 50, a base of 50 and 301 bins, so 100 falls in bin 50 and 300 in bin 250.
  const std::int32_t margin = std::max(kMinimumMargin, static_cast<std::int32_t>((hi - lo) * kMarginShare));
  const double base = lo - margin;
  const auto bins = static_cast<std::int32_t>(hi - lo + 2 * margin) + 1;
  std::vector<std::int32_t> counts, presence, smoothed;
  try {
    counts.assign(std::size_t(bins), 0);
    for (double v : values) {
      const auto bin = static_cast<std::int32_t>(v - base);
      if (bin >= 0 && bin < bins) ++counts[std::size_t(bin)];
    }
    presence.resize(std::size_t(bins));
    for (std::int32_t i = 0; i < bins; ++i) presence[std::size_t(i)] = counts[std::size_t(i)] > 0 ? 1 : 0;
    smoothed = presence;
  } catch (const std::bad_alloc&) {
    return false;
  }
  if (!BoxSmooth(smoothed, margin)) return false;
  // The window adapts to how densely bins are filled. With bins 50 to 250 all filled, the first
  // smoothing peaks at 50, so the window is 25 and half is 12.5. Bin 50 then sees 13 filled bins
  // and bin 49 only 12, which puts the low fallback at bin 50.
  const std::int32_t window = std::max(1, std::min(margin, LargestOf(smoothed) / 2));
  if (!BoxSmooth(presence, window)) return false;
  const double half = LargestOf(presence) / 2.0;
  std::int32_t lowBin = -1, highBin = -1;
  for (std::int32_t i = 0; i < bins; ++i)
    if (presence[std::size_t(i)] >= half) {
      if (lowBin < 0) lowBin = i;
      highBin = i;
    }
  if (lowBin < 0) lowBin = 0, highBin = bins - 1;
  extent.lowFallback = base + lowBin;
  extent.highFallback = base + highBin;
  if (params.smoothingWidth > 1) {
    const std::vector<std::int32_t> raw = counts;
    const std::int32_t m = params.smoothingWidth;
    for (std::int32_t i = 0; i < bins; ++i) {
      std::int32_t sum = 0;
      for (std::int32_t k = i - m / 2; k < i - m / 2 + m; ++k)
        if (k >= 0 && k < bins) sum += raw[std::size_t(k)];
      counts[std::size_t(i)] = sum;
    }
  }
  const ThresholdSearch heaps = SearchHeaps(counts, params);
  extent.lowFound = heaps.lowFound;
  extent.highFound = heaps.highFound;
  extent.lowCandidate = heaps.lowFound ? base + heaps.low : base;
  extent.highCandidate = heaps.highFound ? base + heaps.high : base;
  if (heaps.lowFound && heaps.highFound) {
    extent.lowEdge = extent.lowCandidate, extent.highEdge = extent.highCandidate;
  } else if (!heaps.lowFound && !heaps.highFound) {
    extent.lowEdge = extent.lowFallback, extent.highEdge = extent.highFallback;
  } else {
    // The distance to the fallbacks decides which edge the lone heap becomes, not the side it was
    // found on. A heap at 120 with fallbacks 100 and 300 becomes the low edge, giving 120 to 300.
    const double q = heaps.lowFound ? extent.lowCandidate : extent.highCandidate;
    if (std::fabs(extent.highFallback - q) > std::fabs(extent.lowFallback - q)) {
      extent.lowEdge = q, extent.highEdge = extent.highFallback;
    } else {
      extent.highEdge = q, extent.lowEdge = extent.lowFallback;
    }
  }
  // Edges in the margin are pulled back to the data. A high candidate that was not found stays at
  // base, below the data, so highFound must be checked before using it.
  for (double* low : {&extent.lowEdge, &extent.lowFallback, &extent.lowCandidate}) *low = std::max(*low, lo);
  for (double* high : {&extent.highEdge, &extent.highFallback, &extent.highCandidate}) *high = std::min(*high, hi);
  return true;
}

bool FitAxisBox(const PointArray& xs, const PointArray& ys, const TouchFlags& touch, bool& retry, PhotoQuad& quad,
                const BoxFitParams& params) {
  Extent x, y;
  if (!EstimateExtent(xs, params, x) || !EstimateExtent(ys, params, y)) return false;
  // With no heap on either axis the box rests on fallbacks alone; it is still returned, and retry
  // tells the caller so.
  retry = !x.lowFound && !x.highFound && !y.lowFound && !y.highFound;
  double xLow = x.lowEdge, xHigh = x.highEdge, yLow = y.lowEdge, yHigh = y.highEdge;
  const bool singleX = x.lowFound != x.highFound, singleY = y.lowFound != y.highFound;
  if (!retry && singleX && !singleY) {
    const double g = x.lowFound ? x.lowCandidate : x.highCandidate;
    PointArray left, right;
    Split(xs, ys, g, left, right);
    Extent leftY, rightY;
    if (EstimateExtent(left, params, leftY) && EstimateExtent(right, params, rightY)) {
      const std::int32_t leftScore = PartScore(leftY, touch.top, touch.bottom, touch.left);
      const std::int32_t rightScore = PartScore(rightY, touch.top, touch.bottom, touch.right);
      if (leftScore < kFullScore && rightScore >= kFullScore) {
        yLow = rightY.lowEdge, yHigh = rightY.highEdge;
        // A heap found as the high one may already be xHigh, so the fallback replaces it before g
        // becomes the low side.
        if (x.highFound) xHigh = x.highFallback;
        xLow = g;
      } else if (leftScore >= kFullScore && rightScore < kFullScore) {
        yLow = leftY.lowEdge, yHigh = leftY.highEdge;
        if (x.lowFound) xLow = x.lowFallback;
        xHigh = g;
      }
    }
  } else if (!retry && singleY && !singleX) {
    const double g = y.lowFound ? y.lowCandidate : y.highCandidate;
    PointArray above, below;
    Split(ys, xs, g, above, below);
    Extent aboveX, belowX;
    // An empty part is accepted here and scored with its default Extent, whereas in the x branch
    // it fails EstimateExtent and leaves the box as it was.
    const bool aboveOk = above.empty() || EstimateExtent(above, params, aboveX);
    const bool belowOk = below.empty() || EstimateExtent(below, params, belowX);
    if (aboveOk && belowOk) {
      const std::int32_t aboveScore = PartScore(aboveX, touch.left, touch.right, touch.top);
      const std::int32_t belowScore = PartScore(belowX, touch.left, touch.right, touch.bottom);
      if (aboveScore >= kFullScore && belowScore < kFullScore) {
        xLow = aboveX.lowEdge, xHigh = aboveX.highEdge;
        if (y.lowFound) yLow = y.lowFallback;
        yHigh = g;
      } else if (belowScore >= kFullScore && aboveScore < kFullScore) {
        xLow = belowX.lowEdge, xHigh = belowX.highEdge;
        if (y.highFound) yHigh = y.highFallback;
        yLow = g;
      }
    }
  }
  quad = {{{xLow, yLow}, {xHigh, yLow}, {xHigh, yHigh}, {xLow, yHigh}}};
  return true;
}

}  // namespace Project::CropPhotos

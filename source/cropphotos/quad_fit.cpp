/*
 * Turns the outline points of a photo into a quad and decides whether the photo is kept. The skew
 * comes from a histogram of local slopes; the points are turned level in place, a box is fitted to
 * them, and its corners are turned back into image coordinates. FitPhotoQuad then refines the
 * sides and appends the photo if area and side ratio pass. Callers must expect the point arrays to
 * be changed.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "cropphotos/fitting.h"

namespace Project::CropPhotos {
namespace {

constexpr double kHalfTurnRange = 45.0;
constexpr double kVarianceFloor = 0.00001;
constexpr std::int32_t kBinsBelowPeak = 5;
constexpr std::int32_t kBinsFromPeakUp = 5;  // the peak and four above
constexpr std::int32_t kSkewBins = 180;

// Compares with the last pixel inside, right - 1 and bottom - 1. The points must still be in image
// coordinates, so this runs before they are turned.
TouchFlags Touches(const PointArray& xs, const PointArray& ys, const IntRect& r) {
  TouchFlags touch;
  for (std::size_t i = 0; i < std::min(xs.size(), ys.size()); ++i) {
    touch.left = touch.left || xs[i] <= r.left;
    touch.top = touch.top || ys[i] <= r.top;
    touch.right = touch.right || xs[i] >= r.right - 1;
    touch.bottom = touch.bottom || ys[i] >= r.bottom - 1;
  }
  return touch;
}

// The sums over a window of outline points. The points are whole pixels, so every sum is an exact integer and the
// window can slide: each step adds the point that enters and takes away the one that leaves, in any order.
struct WindowSums {
  double x = 0, y = 0, xx = 0, xy = 0;
  void Add(double px, double py, double sign) {
    x += sign * px, y += sign * py, xx += sign * (px * px), xy += sign * (px * py);
  }
};

}  // namespace

BoxFitParams MakeBoxFitParams(std::int32_t smallerSide, double resolution) {
  const std::int32_t m = std::max(1, AddHalfAndTruncate(resolution / 200.0));
  // A smaller side of 1000 gives 150, 100 and 10 for the last three limits; the final one is held
  // at 1 for small photos.
  return {10 * m, m, static_cast<std::int32_t>(0.15 * smallerSide), static_cast<std::int32_t>(0.10 * smallerSide),
          std::max(1, static_cast<std::int32_t>(0.01 * smallerSide))};
}

bool EstimateSkewAngle(const PointArray& xs, const PointArray& ys, std::int32_t bins, double& degrees) {
  const auto n = static_cast<std::int64_t>(xs.size());
  if (n < 6 || xs.size() != ys.size() || bins < 1) return false;
  std::vector<double> histogram;
  try {
    histogram.assign(std::size_t(bins), 0.0);
  } catch (const std::bad_alloc&) {
    return false;
  }
  const std::int64_t window = std::max<std::int64_t>(4, n / 32);
  // The outline is closed, so indices wrap both ways: the second modulo turns -1 into n - 1, where
  // % alone would stay negative.
  auto wrapped = [n](std::int64_t i) { return std::size_t(((i % n) + n) % n); };
  WindowSums sums;
  for (std::int64_t k = 0; k < window; ++k) sums.Add(xs[wrapped(k - window / 2)], ys[wrapped(k - window / 2)], 1.0);
  for (std::int64_t i = 0; i < n; ++i) {
    if (i > 0) {
      // Moves the window start from i - 1 - window / 2 to one point later. With a window of 10,
      // step 1 drops index -5 and adds index 5.
      sums.Add(xs[wrapped(i - 1 - window / 2)], ys[wrapped(i - 1 - window / 2)], -1.0);
      sums.Add(xs[wrapped(i - 1 - window / 2 + window)], ys[wrapped(i - 1 - window / 2 + window)], 1.0);
    }
    const double mx = sums.x / window, my = sums.y / window, mxx = sums.xx / window, mxy = sums.xy / window;
    // Rounding may leave a tiny negative variance, which would swing atan2 into the wrong half
    // plane.
    const double variance = std::max(0.0, mxx - mx * mx);
    double angle = 0.0;
    // A run with almost no spread in x is upright, so its slope is undefined; it votes for angle
    // 0.
    if (variance >= kVarianceFloor) {
      angle = std::atan2(mxy - my * mx, variance) * kDegreesPerRadian;
      // Folding lets perpendicular sides vote together: a run at 80 degrees counts as -10.
      if (angle > kHalfTurnRange) angle -= 90.0;
      if (angle < -kHalfTurnRange) angle += 90.0;
    }
    // With 180 bins each is half a degree wide and angle 0 falls in bin 90. An angle of 45 gives
    // bin 180, which is out of range and is not counted.
    const auto bin = static_cast<std::int64_t>(std::floor((angle + kHalfTurnRange) * bins / 90.0 + 0.5));
    if (bin >= 0 && bin < bins) histogram[std::size_t(bin)] += 1.0;
  }
  std::int32_t peak = 0;
  for (std::int32_t i = 1; i < bins; ++i)
    if (histogram[std::size_t(i)] > histogram[std::size_t(peak)]) peak = i;
  double weighted = 0.0, total = 0.0;
  for (std::int32_t i = std::max(0, peak - kBinsBelowPeak); i < std::min(bins, peak + kBinsFromPeakUp); ++i) {
    weighted += (i * 90.0 / bins - kHalfTurnRange) * histogram[std::size_t(i)];
    total += histogram[std::size_t(i)];
  }
  // The mean around the peak gives a finer angle than one bin. Without any counted vote the peak's
  // own angle avoids a division by zero.
  const double mean = total != 0.0 ? weighted / total : peak * 90.0 / bins - kHalfTurnRange;
  // Negated because callers want the turn that levels the outline, not the skew itself.
  degrees = -mean;
  return true;
}

void RotatePoints(PointArray& xs, PointArray& ys, double degrees, double cx, double cy) {
  const double a = degrees * kRadiansPerDegree, c = std::cos(a), s = std::sin(a);
  for (std::size_t i = 0; i < std::min(xs.size(), ys.size()); ++i) {
    const double dx = xs[i] - cx, dy = ys[i] - cy;
    xs[i] = cx + c * dx - s * dy;
    ys[i] = cy + s * dx + c * dy;
  }
}

// Turns the opposite way to RotatePoints for the same angle: by 90 degrees (1, 0) becomes (0, -1)
// here and (0, 1) there. FitRotatedBox relies on this to undo its turn.
Point2D RotatePoint(const Point2D& point, const Point2D& center, double radians) {
  const double c = std::cos(radians), s = std::sin(radians);
  const double dx = point.x - center.x, dy = point.y - center.y;
  return {center.x + c * dx + s * dy, center.y - s * dx + c * dy};
}

Status FitRotatedBox(PointArray& xs, PointArray& ys, std::int32_t bins, const IntRect& workRect, PhotoQuad& quad,
                     const BoxFitParams& params) {
  double angle = 0.0;
  if (!EstimateSkewAngle(xs, ys, bins, angle)) return Status::BadRequest;
  TouchFlags touch = Touches(xs, ys, workRect);
  RotatePoints(xs, ys, angle, 0.0, 0.0);
  bool retry = false;
  if (!FitAxisBox(xs, ys, touch, retry, quad, params)) return Status::BadRequest;
  // The second fit works on the unturned points. Setting the angle to 0 also makes the final
  // corner rotation leave the box as it is.
  if (retry) {
    RotatePoints(xs, ys, -angle, 0.0, 0.0);
    angle = 0.0;
    touch = Touches(xs, ys, workRect);
    if (!FitAxisBox(xs, ys, touch, retry, quad, params)) return Status::BadRequest;
  }
  for (Point2D& corner : quad.corner) corner = RotatePoint(corner, Point2D{0.0, 0.0}, angle * kRadiansPerDegree);
  return Status::Ok;
}

// Ok with accepted false means the quad was too small or too elongated, which is not an error;
// photo.quad has been overwritten all the same.
Status FitPhotoQuad(FoundPhoto& photo, PointArray& xs, PointArray& ys, const FitInputs& inputs, bool& accepted,
                    FoundList& found) {
  accepted = false;
  const std::int32_t smaller = std::min(photo.x1 - photo.x0 + 1, photo.y1 - photo.y0 + 1);
  const BoxFitParams params = MakeBoxFitParams(smaller, inputs.params.resolution);
  if (FitRotatedBox(xs, ys, kSkewBins, inputs.workRect, photo.quad, params) != Status::Ok) return Status::BadRequest;
  if (const Status s = RefineQuadSides(photo, inputs); s != Status::Ok) return s;
  const Point2D* c = photo.quad.corner;
  // Sizes are measured along and across the side from corner 3 to corner 2, so a turned photo is
  // not measured by its larger upright bounds.
  const double a = std::atan2(c[2].y - c[3].y, c[2].x - c[3].x), cosA = std::cos(a), sinA = std::sin(a);
  const double length = std::fabs((cosA * c[2].x + sinA * c[2].y) - (cosA * c[3].x + sinA * c[3].y));
  const double height = std::fabs((-sinA * c[2].x + cosA * c[2].y) - (-sinA * c[1].x + cosA * c[1].y));
  const double smallerSide = std::min(length, height);
  const double ratio = smallerSide <= 0 ? 1.0 : std::max(length, height) / smallerSide;
  if (length * height < inputs.params.minArea || ratio > inputs.params.maxSideRatio) return Status::Ok;
  found.push_back(photo);
  accepted = true;
  return Status::Ok;
}

}  // namespace Project::CropPhotos

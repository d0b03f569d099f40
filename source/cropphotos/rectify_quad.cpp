/*
 * Replaces a general quad by a true rectangle. RectifyQuad builds a rectangle on each of the four
 * sides and keeps the largest; if that covers too little of the quad, it takes the smallest
 * enclosing rectangle aligned with one of the sides. Both routes use wrapped corner indices.
 */
#include <cmath>
#include <limits>

#include "cropphotos/refinement.h"

namespace Project::CropPhotos {
namespace {

constexpr double kQuarterTurn = 0.785398163;
constexpr double kThreeQuarterTurn = 2.35619449;

const Point2D& Corner(const PhotoQuad& q, std::int32_t i) { return q.corner[((i % 4) + 4) % 4]; }
Point2D& Corner(PhotoQuad& q, std::int32_t i) { return q.corner[((i % 4) + 4) % 4]; }

// The absolute value makes the result independent of the winding: a 4 by 3 rectangle sums to 24 or
// -24 and gives 12.
double ShoelaceArea(const PhotoQuad& q) {
  double twice = 0.0;
  for (std::int32_t i = 0; i < 4; ++i) {
    const Point2D& a = Corner(q, i);
    const Point2D& b = Corner(q, i + 1);
    twice += a.x * b.y - b.x * a.y;
  }
  return std::fabs(twice) * 0.5;
}

double RectangleArea(const PhotoQuad& r) {
  return PointNorm(PointSub(r.corner[1], r.corner[0])) * PointNorm(PointSub(r.corner[2], r.corner[1]));
}

// The rectangle standing on the side from corner `base` that reaches up to the far side; four copies of the base
// corner where no such rectangle exists.
PhotoQuad InscribedOnSide(const PhotoQuad& quad, std::int32_t base) {
  const Point2D b0 = Corner(quad, base), b1 = Corner(quad, base + 1), b2 = Corner(quad, base + 2),
                b3 = Corner(quad, base + 3);
  PhotoQuad degenerate;
  for (Point2D& c : degenerate.corner) c = b0;
  const double t1 = PointNorm(PointSub(b1, b0));
  if (t1 <= 0.0) return degenerate;
  const Point2D u{(b1.x - b0.x) / t1, (b1.y - b0.y) / t1};
  Point2D n{-u.y, u.x};
  const Point2D farMid{(b2.x + b3.x) * 0.5 - b0.x, (b2.y + b3.y) * 0.5 - b0.y};
  // The normal must point towards the far side, whichever way the quad winds, so that heights
  // above the base come out positive.
  if (PointDot(farMid, n) < 0) n = {-n.x, -n.y};
  const double t2 = PointDot(PointSub(b2, b0), u), t3 = PointDot(PointSub(b3, b0), u);
  const double h2 = PointDot(PointSub(b2, b0), n), h3 = PointDot(PointSub(b3, b0), n);
  // Together the four cases require t3 <= t2, t3 <= t1 and t2 >= 0: the far side runs in the
  // expected direction and its projection meets the base.
  const bool exists = (0 <= t3 && t3 <= t2 && t2 <= t1) || (t3 <= 0 && 0 <= t2 && t2 <= t1) ||
                      (0 <= t3 && t3 <= t1 && t2 >= t1) || (t3 <= 0 && t2 >= t1);
  if (!exists || h2 <= 0.0 || h3 <= 0.0) return degenerate;
  // Height of the far line above position t on the base. An upright far line would divide by zero,
  // so its lower end is used.
  auto farHeight = [&](double t) { return t2 != t3 ? h3 + (t - t3) * (h2 - h3) / (t2 - t3) : std::min(h2, h3); };
  double left, right, height;
  // The lower far corner limits the height. With base 10, t2 = 8, h2 = 4, t3 = 2 and h3 = 6, right
  // is 8, height is 4 and left is 2 * 4 / 6 = 1.33, where the slanting left side reaches that
  // height.
  if (h3 > h2) {
    right = t2 <= t1 ? t2 : t1;
    height = farHeight(right);
    left = t3 >= 0 ? t3 * height / h3 : 0.0;
  } else {
    left = t3 >= 0 ? t3 : 0.0;
    height = farHeight(left);
    right = t2 <= t1 ? t1 + (t2 - t1) * height / h2 : t1;
  }
  auto place = [&](double s, double y) { return Point2D{b0.x + s * u.x + y * n.x, b0.y + s * u.y + y * n.y}; };
  PhotoQuad rectangle;
  // Each corner is stored under the index of the quad corner it replaces, so the numbering does
  // not depend on the base chosen.
  Corner(rectangle, base) = place(left, 0.0);
  Corner(rectangle, base + 1) = place(right, 0.0);
  Corner(rectangle, base + 2) = place(right, height);
  Corner(rectangle, base + 3) = place(left, height);
  return rectangle;
}

// A side of zero length gives no direction and is skipped; if all four are, the result stays four
// copies of corner 0.
PhotoQuad Enclosing(const PhotoQuad& quad) {
  PhotoQuad best;
  for (Point2D& c : best.corner) c = quad.corner[0];
  double bestArea = std::numeric_limits<double>::max();
  for (std::int32_t j = 0; j < 4; ++j) {
    const Point2D a = Corner(quad, j);
    const double length = PointNorm(PointSub(Corner(quad, j + 1), a));
    if (length <= 0.0) continue;
    const Point2D u{(Corner(quad, j + 1).x - a.x) / length, (Corner(quad, j + 1).y - a.y) / length};
    const Point2D v{-u.y, u.x};
    double smin = std::numeric_limits<double>::max(), smax = -smin, tmin = smin, tmax = -smin;
    for (const Point2D& p : quad.corner) {
      const double s = PointDot(PointSub(p, a), u);
      const double t = u.x * (p.y - a.y) - u.y * (p.x - a.x);
      smin = std::min(smin, s), smax = std::max(smax, s), tmin = std::min(tmin, t), tmax = std::max(tmax, t);
    }
    auto place = [&](double s, double t) { return Point2D{a.x + s * u.x + t * v.x, a.y + s * u.y + t * v.y}; };
    const double g = std::atan2(u.y, u.x);
    PhotoQuad candidate;
    // The four ranges of the side's direction renumber the box so that, with y pointing down,
    // corner 0 is nearest the top left and corner 2 the bottom right. Code elsewhere takes corners
    // 3 and 2 as the bottom side.
    if (g >= -kQuarterTurn && g <= kQuarterTurn) {
      candidate = {{place(smin, tmin), place(smax, tmin), place(smax, tmax), place(smin, tmax)}};
    } else if (g > kQuarterTurn && g <= kThreeQuarterTurn) {
      candidate = {{place(smin, tmax), place(smin, tmin), place(smax, tmin), place(smax, tmax)}};
    } else if (g >= -kThreeQuarterTurn && g < -kQuarterTurn) {
      candidate = {{place(smax, tmin), place(smax, tmax), place(smin, tmax), place(smin, tmin)}};
    } else {
      candidate = {{place(smax, tmax), place(smin, tmax), place(smin, tmin), place(smax, tmin)}};
    }
    const double area = RectangleArea(candidate);
    if (area < bestArea) {
      bestArea = area;
      best = candidate;
    }
  }
  return best;
}

}  // namespace

double RectifyQuad(const PhotoQuad& quad, PhotoQuad& rectangle, double minimumCover) {
  PhotoQuad inscribed;
  // Starting below zero lets even a degenerate candidate of area 0 fill the result.
  double inscribedArea = -1.0;
  for (std::int32_t k = 0; k < 4; ++k) {
    const PhotoQuad candidate = InscribedOnSide(quad, k);
    const double area = RectangleArea(candidate);
    if (area > inscribedArea) {
      inscribedArea = area;
      inscribed = candidate;
    }
  }
  const double quadArea = ShoelaceArea(quad);
  const double ratio = quadArea > 0.0 ? std::fabs(inscribedArea) / quadArea : 1.0;
  rectangle = ratio >= minimumCover ? inscribed : Enclosing(quad);
  // The share belongs to the inscribed rectangle even when the enclosing one is returned: 90 of
  // 100 with a minimum of 0.95 selects the enclosing one and returns 0.9.
  return ratio;
}

}  // namespace Project::CropPhotos

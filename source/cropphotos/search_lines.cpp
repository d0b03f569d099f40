/*
 * Supplies the geometry for trying out slightly turned and shifted versions of a side.
 * MakeSearchTables lists the trial angles and offsets, TrialLine builds the line for one pair of
 * them, and SideSearchBand finds the pixels that the whole set of lines can touch. ClipSegment
 * cuts a line to a window, and SumAlongSegment then adds up the samples under it; the sum stops at
 * the first pixel outside, so a line should be clipped before it is summed.
 */
#include <algorithm>
#include <cmath>

#include "cropphotos/refinement.h"

namespace Project::CropPhotos {
namespace {

constexpr double kAngleStep = 0.25;

// One bit per side of the window, so that a point beyond a corner carries two bits and two codes
// can be compared with a single AND.
enum OutCode : std::uint32_t { kLeft = 1, kRight = 2, kAbove = 4, kBelow = 8 };

std::uint32_t Code(const Point2D& p, double xmin, double ymin, double xmax, double ymax) {
  std::uint32_t code = 0;
  if (p.y > ymax) code |= kBelow;
  if (p.y < ymin) code |= kAbove;
  if (p.x > xmax) code |= kRight;
  if (p.x < xmin) code |= kLeft;
  return code;
}

struct Pixel {
  std::int32_t x, y;
};

Pixel Nearest(const Point2D& p) { return {RoundToInt(p.x), RoundToInt(p.y)}; }

}  // namespace

// Both tables are symmetric about zero and include both ends. An angle range of 5 gives 41 entries
// from -5 to 5 in quarter steps, and an offset range of 10 gives 21 entries from -10 to 10.
Status MakeSearchTables(std::int32_t angleRange, std::int32_t offsetRange, SearchTables& tables) {
  tables.angleCount = static_cast<std::int32_t>(std::floor(2.0 * angleRange * 4.0)) + 1;
  tables.offsetCount = static_cast<std::int32_t>(std::floor(2.0 * offsetRange)) + 1;
  if (!tables.angles.Allocate(0, tables.angleCount - 1) || !tables.offsets.Allocate(0, tables.offsetCount - 1) ||
      !tables.scores.Allocate(0, tables.angleCount - 1, 0, tables.offsetCount - 1))
    return Status::OutOfMemory;
  for (std::int32_t i = 0; i < tables.angleCount; ++i) tables.angles[i] = -angleRange + kAngleStep * i;
  for (std::int32_t j = 0; j < tables.offsetCount; ++j) tables.offsets[j] = -offsetRange + j;
  return Status::Ok;
}

Segment TrialLine(const Segment& side, double degrees, double offset) {
  const double a = degrees * kRadiansPerDegree;
  const double c = std::cos(a), s = std::sin(a);
  const Point2D mid{(side.start.x + side.end.x) * 0.5, (side.start.y + side.end.y) * 0.5};
  auto turn = [&](const Point2D& p) {
    const double dx = p.x - mid.x, dy = p.y - mid.y;
    return Point2D{dx * c - dy * s + mid.x, dy * c + dx * s + mid.y};
  };
  Segment line{turn(side.start), turn(side.end)};
  const double t = std::atan2(line.end.y - line.start.y, line.end.x - line.start.x);
  // The shift is perpendicular to the turned line. For a side running from (0, 0) to (10, 0) at 0
  // degrees, an offset of 2 moves it to y = -2.
  const Point2D shift{std::sin(t) * offset, -std::cos(t) * offset};
  line.start = {line.start.x + shift.x, line.start.y + shift.y};
  line.end = {line.end.x + shift.x, line.end.y + shift.y};
  return line;
}

bool SideSearchBand(const SearchTables& tables, const IntRect& clip, const Segment& side, IntRect& band) {
  band = IntRect{};
  // At a fixed angle the ends move in a straight line with the offset, so the first and last
  // offsets enclose all those between.
  for (std::int32_t i = 0; i < tables.angleCount; ++i) {
    const Segment first = TrialLine(side, tables.angles[i], tables.offsets[0]);
    const Segment last = TrialLine(side, tables.angles[i], tables.offsets[tables.offsetCount - 1]);
    const double xs[] = {first.start.x, first.end.x, last.start.x, last.end.x};
    const double ys[] = {first.start.y, first.end.y, last.start.y, last.end.y};
    const double minX = *std::min_element(xs, xs + 4), maxX = *std::max_element(xs, xs + 4);
    const double minY = *std::min_element(ys, ys + 4), maxY = *std::max_element(ys, ys + 4);
    // Rounding outward and adding 1 gives a half-open box that still holds the outermost pixels.
    const IntRect box =
        SetIntRect(static_cast<std::int32_t>(std::floor(minX)), static_cast<std::int32_t>(std::floor(minY)),
                   static_cast<std::int32_t>(std::ceil(maxX)) + 1, static_cast<std::int32_t>(std::ceil(maxY)) + 1);
    band = UnionIntRect(band, box);
  }
  return IntersectIntRect(band, clip, band);
}

bool ClipSegment(Segment& out, const Segment& in, double xmin, double ymin, double xmax, double ymax) {
  Point2D a = in.start, b = in.end;
  std::uint32_t codeA = Code(a, xmin, ymin, xmax, ymax), codeB = Code(b, xmin, ymin, xmax, ymax);
  bool inside = false;
  while (true) {
    if (!(codeA | codeB)) {
      inside = true;
      break;
    }
    // A shared bit means both ends lie beyond the same side, so no part can be inside. It also
    // protects the divisions below: the chosen end has a bit the other lacks, so their coordinates
    // on that axis differ.
    if (codeA & codeB) break;
    const std::uint32_t code = codeA ? codeA : codeB;
    Point2D p;
    // Each pass moves one outside end onto a window limit. From (0, -5) to (10, 5) in a window of
    // 0 to 9, the start becomes (5, 0) and then the end becomes (9, 4).
    if (code & kBelow) {
      p = {a.x + (b.x - a.x) * (ymax - a.y) / (b.y - a.y), ymax};
    } else if (code & kAbove) {
      p = {a.x + (b.x - a.x) * (ymin - a.y) / (b.y - a.y), ymin};
    } else if (code & kRight) {
      p = {xmax, a.y + (b.y - a.y) * (xmax - a.x) / (b.x - a.x)};
    } else {
      p = {xmin, a.y + (b.y - a.y) * (xmin - a.x) / (b.x - a.x)};
    }
    if (code == codeA) {
      a = p;
      codeA = Code(a, xmin, ymin, xmax, ymax);
    } else {
      b = p;
      codeB = Code(b, xmin, ymin, xmax, ymax);
    }
  }
  // The output is written for a rejected segment too, possibly half clipped, so callers must go by
  // the return value.
  out = {a, b};
  return inside;
}

// The exact line joins the unrounded ends; the walk runs along the major axis between the rounded ends, so it
// always ends on the end pixel's row or column.
void SumAlongSegment(const std::uint8_t* samples, std::int32_t windowTop, std::int32_t windowLeft,
                     std::int32_t windowHeight, std::int32_t windowWidth, std::int32_t rowStride,
                     const Segment& segment, double& sum, std::int32_t& count) {
  sum = 0.0;
  count = 0;
  Point2D from = segment.start, to = segment.end;
  // A fixed walking order makes the result independent of which end is the start; on a level line
  // the left end comes first.
  if (to.y < from.y || (to.y == from.y && to.x < from.x)) std::swap(from, to);
  const Pixel start = Nearest(from), end = Nearest(to);
  // Answers false outside the window, which ends the walk with the sum and count reached so far.
  auto visit = [&](std::int32_t x, std::int32_t y) {
    if (x < windowLeft || x >= windowLeft + windowWidth || y < windowTop || y >= windowTop + windowHeight) return false;
    sum += samples[std::int64_t(y - windowTop) * rowStride + (x - windowLeft)];
    ++count;
    return true;
  };
  const double dx = to.x - from.x, dy = to.y - from.y;
  const std::int32_t wide = std::abs(end.x - start.x), high = end.y - start.y;
  if (wide > high) {
    const std::int32_t step = end.x > start.x ? 1 : -1;
    std::int32_t y = start.y;
    for (std::int32_t x = start.x;; x += step) {
      if (x != start.x) {
        const double exact = dx != 0.0 ? from.y + (x - from.x) * dy / dx : from.y;
        // On a tie the walk steps down. From (0, 0) to (4, 2) it visits (0, 0), (1, 1), (2, 1),
        // (3, 2) and (4, 2).
        if (std::fabs(y + 1 - exact) <= std::fabs(y - exact)) ++y;
      }
      if (!visit(x, y) || x == end.x) return;
    }
  }
  std::int32_t x = start.x;
  for (std::int32_t y = start.y;; ++y) {
    if (y != start.y) {
      const double exact = dy != 0.0 ? from.x + (y - from.y) * dx / dy : from.x;
      // The direction is taken anew on each row and becomes 0 at the end column, so x cannot run
      // past it.
      const std::int32_t toward = end.x > x ? 1 : end.x < x ? -1 : 0;
      if (toward != 0 && std::fabs(x + toward - exact) <= std::fabs(x - exact)) x += toward;
    }
    if (!visit(x, y) || y >= end.y) return;
  }
}

}  // namespace Project::CropPhotos

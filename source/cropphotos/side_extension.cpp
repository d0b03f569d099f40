/*
 * Extends a found photo to the border of the work rectangle when its box reaches that border but
 * none of its corners does. RefineQuadSides takes the four borders in turn, stretches one line of
 * the quad until it meets the border, and drops a perpendicular from there onto the opposite line
 * to get the second corner. CheckSideExtension accepts the move only if the image is strong enough
 * along both added stretches, which MeanAlongSegment measures tile by tile. Accepted corners are
 * used by the rules that follow.
 */
#include <algorithm>
#include <cmath>

#include "cropphotos/fitting.h"
#include "cropphotos/refinement.h"
#include "cropphotos/tile_grid.h"

namespace Project::CropPhotos {
namespace {

// Photos whose bottom side rises to the left by more than this are never extended; only this one limit applies.
constexpr double kLargestRise = 3.0;

enum Corner { kTL = 0, kTR = 1, kBR = 2, kBL = 3 };
enum class Border { Left, Top, Right, Bottom };

struct Borders {
  double left, top, right, bottom;  // the border lines
  double margin;

  // Both points must be near the same border; one near the left and one near the top do not count.
  // With left 0 and margin 3, x values of 2 and 0 share the left band.
  bool SameBand(const Point2D& a, const Point2D& b) const {
    return (a.x <= left + margin && b.x <= left + margin) || (a.y <= top + margin && b.y <= top + margin) ||
           (a.x >= right - margin && b.x >= right - margin) || (a.y >= bottom - margin && b.y >= bottom - margin);
  }
};

// Where the line from p0 through p1 meets a vertical (x = value) or horizontal border; false when parallel.
bool MeetBorder(const Point2D& p0, const Point2D& p1, bool vertical, double value, Point2D& point) {
  const double difference = vertical ? p1.x - p0.x : p1.y - p0.y;
  if (difference == 0.0) return false;
  // The value of t may lie outside 0 to 1, as the line is meant to be stretched beyond its two
  // points.
  const double t = (value - (vertical ? p0.x : p0.y)) / difference;
  point = PointAddScaled(p0, PointSub(p1, p0), t);
  return true;
}

// The perpendicular projection of x onto the line through l0 and l1. If those coincide, the answer
// is l0 and the division by zero is avoided.
Point2D Foot(const Point2D& x, const Point2D& l0, const Point2D& l1) {
  const Point2D d = PointSub(l1, l0);
  const double length2 = PointNorm2(d);
  const double s = length2 != 0.0 ? PointDot(PointSub(x, l0), d) / length2 : 0.0;
  return PointAddScaled(l0, d, s);
}

// A refusal is reported as ok = false with Status::Ok, so that an error status is left for failed
// or stopped reads.
Status CheckSideExtension(An8BitImage& image, const FitInputs& inputs, const Borders& borders, const Point2D& a0,
                          const Point2D& a1, const Point2D& b0, const Point2D& b1, bool& ok) {
  ok = false;
  for (const auto& [from, to] : {std::pair{a0, a1}, std::pair{b0, b1}}) {
    // A stretch that runs within the margin of one border is accepted without being measured.
    if (borders.SameBand(from, to)) continue;
    double mean = 0.0;
    const Status s = MeanAlongSegment(image, *inputs.refineBlock, AreaOf(inputs.workRect), from, to, inputs.tileWidth,
                                      inputs.tileHeight, mean, inputs.progress);
    if (s != Status::Ok) return s;
    // Both stretches have to pass, and a mean equal to the threshold is not enough.
    if (!(mean > inputs.edgeThreshold)) return Status::Ok;
  }
  ok = true;
  return Status::Ok;
}

}  // namespace

Status MeanAlongSegment(An8BitImage& image, const PixelBlock& block, const Area& area, const Point2D& p0,
                        const Point2D& p1, std::int32_t tileWidth, std::int32_t tileHeight, double& mean,
                        GenProgress* progress) {
  mean = 0.0;
  IntRect box;
  // The added 1 makes the box half-open, so a level or upright segment still covers one row or
  // column.
  const IntRect segmentBox = SetIntRect(static_cast<std::int32_t>(std::floor(std::min(p0.x, p1.x))),
                                        static_cast<std::int32_t>(std::floor(std::min(p0.y, p1.y))),
                                        static_cast<std::int32_t>(std::ceil(std::max(p0.x, p1.x))) + 1,
                                        static_cast<std::int32_t>(std::ceil(std::max(p0.y, p1.y))) + 1);
  if (!IntersectIntRect(segmentBox, SetIntRect(area.left, area.top, area.left + area.width, area.top + area.height),
                        box))
    return Status::Ok;
  double total = 0.0;
  std::int64_t count = 0;
  const TileGrid grid = PlainTiles(box.left, box.top, IntRectWidth(box), IntRectHeight(box), tileWidth, tileHeight);
  for (const Tile& tile : grid.tiles) {
    const Status read = image.ReadChannel(0, TileRect(tile), tile.left, tile.top, block.Bytes(),
                                          std::int32_t(block.width), std::int32_t(block.height), 0, 0);
    if (read != Status::Ok) return read;
    if (progress && progress->TestAbort()) return Status::Stopped;
    Segment piece;
    // The window limits are inclusive, hence the - 1: each pixel is counted in the one tile that
    // owns it.
    if (!ClipSegment(piece, Segment{p0, p1}, tile.left, tile.top, tile.left + tile.width - 1,
                     tile.top + tile.height - 1))
      continue;
    double sum = 0.0;
    std::int32_t pixels = 0;
    SumAlongSegment(block.Bytes(), tile.top, tile.left, tile.height, tile.width, std::int32_t(block.width), piece, sum,
                    pixels);
    // Sums and counts are gathered separately so that longer pieces weigh more: 10 pixels summing
    // to 1000 and 30 summing to 6000 give 175, not the 150 that averaging the two means would
    // give.
    total += sum;
    count += pixels;
  }
  // The mean stays 0 if no pixel was visited.
  if (count > 0) mean = total / double(count);
  return Status::Ok;
}

Status RefineQuadSides(FoundPhoto& photo, const FitInputs& inputs) {
  Point2D c[4];
  // The work is done on a copy, so an error or a stop on the way leaves the photo's quad as it
  // was.
  std::copy(photo.quad.corner, photo.quad.corner + 4, c);
  const double rise = std::atan2(c[kBR].y - c[kBL].y, c[kBR].x - c[kBL].x) * kDegreesPerRadian;
  if (rise > kLargestRise) return Status::Ok;
  const IntRect& r = inputs.workRect;
  // The right and bottom borders are the last pixel column and row, since the work rectangle is
  // half-open.
  const Borders borders{double(r.left), double(r.top), double(r.right - 1), double(r.bottom - 1), inputs.borderMargin};
  bool touchLeft = false, touchTop = false, touchRight = false, touchBottom = false;
  // A corner already on or beyond a border rules that border out. The flags come from the original
  // corners and are not updated when a rule moves one.
  for (const Point2D& p : c) {
    touchLeft = touchLeft || p.x <= borders.left;
    touchTop = touchTop || p.y <= borders.top;
    touchRight = touchRight || p.x >= borders.right;
    touchBottom = touchBottom || p.y >= borders.bottom;
  }
  // The sign of the rise tells which of a side's two corners lies further out. With a positive
  // rise these are bottom left for the left border, top left for the top, top right for the right
  // and bottom right for the bottom.
  const bool positive = rise > 0;
  struct SideRule {
    Border border;
    bool process;
    // The line that meets the border, the corner it gives, the line the other corner's foot lies on, that corner.
    Corner lineFrom, lineTo, met, footFrom, footTo, footed;
  };
  // With a rise of 0, left border 0 and corners (5, 10), (50, 10), (50, 40) and (5, 40), the top
  // line meets the border at (0, 10). Its foot on the bottom line is (0, 40), and these two become
  // the new left corners.
  const SideRule rules[] = {
      {Border::Left, photo.x0 <= r.left && !touchLeft, positive ? kBR : kTL, positive ? kBL : kTR, positive ? kBL : kTL,
       positive ? kTL : kBR, positive ? kTR : kBL, positive ? kTL : kBL},
      {Border::Top, photo.y0 <= r.top && !touchTop, positive ? kTL : kTR, positive ? kBL : kBR, positive ? kTL : kTR,
       positive ? kTR : kTL, positive ? kBR : kBL, positive ? kTR : kTL},
      {Border::Right, photo.x1 >= r.right - 1 && !touchRight, positive ? kTL : kBR, positive ? kTR : kBL,
       positive ? kTR : kBR, positive ? kBR : kTL, positive ? kBL : kTR, positive ? kBR : kTR},
      {Border::Bottom, photo.y1 >= r.bottom - 1 && !touchBottom, positive ? kTR : kTL, positive ? kBR : kBL,
       positive ? kBR : kBL, positive ? kTL : kTR, positive ? kBL : kBR, positive ? kBL : kBR},
  };
  for (const SideRule& rule : rules) {
    if (!rule.process) continue;
    const bool vertical = rule.border == Border::Left || rule.border == Border::Right;
    const double line = rule.border == Border::Left    ? borders.left
                        : rule.border == Border::Top   ? borders.top
                        : rule.border == Border::Right ? borders.right
                                                       : borders.bottom;
    Point2D met, footed;
    // A line parallel to the border never meets it, so this border is passed over.
    if (!MeetBorder(c[rule.lineFrom], c[rule.lineTo], vertical, line, met)) continue;
    footed = Foot(met, c[rule.footFrom], c[rule.footTo]);
    bool ok = false;
    const Status s =
        CheckSideExtension(*inputs.refineImage, inputs, borders, c[rule.met], met, c[rule.footed], footed, ok);
    if (s != Status::Ok) return s;
    // The two corners move together or not at all, which keeps the new side perpendicular to the
    // line that carries the foot.
    if (ok) c[rule.met] = met, c[rule.footed] = footed;
  }
  std::copy(c, c + 4, photo.quad.corner);
  return Status::Ok;
}

}  // namespace Project::CropPhotos

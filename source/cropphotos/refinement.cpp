/*
 * Moves the sides of each quad onto strong lines in the strength map, which must be filled first.
 * For one side at a time, a shared score table is filled with the mean strength of the trial lines
 * and one of them may be chosen. The four resulting lines are intersected, made into a rectangle
 * and checked before the quad is overwritten, so a failure leaves its old corners. Separate
 * helpers measure a quad and bring it inside a rectangle.
 */
#include <algorithm>
#include <cmath>

#include "cropphotos/refinement.h"
#include "cropphotos/tile_grid.h"

namespace Project::CropPhotos {
namespace {

constexpr double kFallbackShare = 0.5;

Segment SideOf(const PhotoQuad& quad, std::int32_t k) { return {quad.corner[k], quad.corner[(k + 1) % 4]}; }

double Cross(const Point2D& u, const Point2D& v) { return u.x * v.y - u.y * v.x; }

// Where the infinite lines of two sides meet; false when they are parallel.
bool Meet(const Segment& a, const Segment& b, Point2D& point) {
  const Point2D da = PointSub(a.end, a.start), db = PointSub(b.end, b.start);
  // Zero also when a side has no length. For a from (0, 0) to (10, 0) and b from (4, -2) to (4, 2)
  // this is -40, t is -20 / -40 = 0.5 and the point is (4, 0).
  const double denominator = Cross(db, da);
  if (denominator == 0.0) return false;
  const double t = Cross(PointSub(a.start, b.start), da) / denominator;
  point = PointAddScaled(b.start, db, t);
  return true;
}

// Both ends must lie beyond the same limit; a side that merely starts near the border is still
// searched.
bool InBorderBand(const Segment& side, double x0, double y0, double x1, double y1) {
  const Point2D &a = side.start, &b = side.end;
  return (a.y >= y1 && b.y >= y1) || (a.x >= x1 && b.x >= x1) || (a.x <= x0 && b.x <= x0) || (a.y <= y0 && b.y <= y0);
}

enum class SideChoice { Keep, Move, NoMemory };

// Whether the side moves onto a trial line, and onto which.
SideChoice BestTrialLine(const SearchTables& tables, double minimumScore, std::int32_t& bestAngle,
                         std::int32_t& bestOffset) {
  OffsetVector<double> best;
  OffsetVector<std::int32_t> argument;
  if (!best.Allocate(0, tables.offsetCount - 1) || !argument.Allocate(0, tables.offsetCount - 1))
    return SideChoice::NoMemory;
  double largest = 0.0;
  for (std::int32_t i = 0; i < tables.angleCount; ++i)
    for (std::int32_t j = 0; j < tables.offsetCount; ++j) largest = std::max(largest, tables.scores.At(i, j));
  if (largest < minimumScore) return SideChoice::Keep;
  for (std::int32_t j = 0; j < tables.offsetCount; ++j) {
    // Below the 0 of an unscored line, so the first angle is taken and argument is set; on equal
    // scores the earlier angle stays.
    best[j] = -1.0;
    for (std::int32_t i = 0; i < tables.angleCount; ++i) {
      const double score = tables.scores.At(i, j);
      if (score > best[j]) best[j] = score, argument[j] = i;
    }
  }
  // A weaker peak may win over the strongest if it has half its score: with a largest score of 200
  // and a minimum of 60, 100 is needed.
  const double needed = std::max(minimumScore, largest * kFallbackShare);
  // From the largest offset down, so that a side moves outwards rather than inwards between two peaks.
  for (std::int32_t j = tables.offsetCount - 1; j >= 0; --j) {
    if (best[j] < needed) continue;
    // Only a local peak over the offsets qualifies, and equal neighbours do not rule it out. For
    // best values 120, 40, 110, 30 and a needed score of 60, offset 2 wins with 110 although
    // offset 0 has 120.
    if (j > 0 && best[j] < best[j - 1]) continue;
    if (j < tables.offsetCount - 1 && best[j] < best[j + 1]) continue;
    bestAngle = argument[j];
    bestOffset = j;
    return SideChoice::Move;
  }
  return SideChoice::Keep;
}

}  // namespace

Status ScoreSideCandidates(An8BitImage& strength, const PixelBlock& readBlock, const Area& area, const Segment& side,
                           std::int32_t tileWidth, std::int32_t tileHeight, SearchTables& tables,
                           GenProgress* progress) {
  // The table is reused from side to side, so old scores must go even when the side has no band to
  // search.
  tables.scores.Fill(0.0);
  IntRect band;
  if (!SideSearchBand(tables, SetIntRect(area.left, area.top, area.left + area.width, area.top + area.height), side,
                      band))
    return Status::Ok;
  OffsetMatrix<std::int32_t> counts;
  if (!counts.Allocate(0, tables.angleCount - 1, 0, tables.offsetCount - 1)) return Status::OutOfMemory;
  const TileGrid grid = PlainTiles(band.left, band.top, IntRectWidth(band), IntRectHeight(band), tileWidth, tileHeight);
  for (const Tile& tile : grid.tiles) {
    const Status read = strength.ReadChannel(0, TileRect(tile), tile.left, tile.top, readBlock.Bytes(),
                                             std::int32_t(readBlock.width), std::int32_t(readBlock.height), 0, 0);
    if (read != Status::Ok) return read;
    if (progress && progress->TestAbort()) return Status::Stopped;
    for (std::int32_t i = 0; i < tables.angleCount; ++i) {
      for (std::int32_t j = 0; j < tables.offsetCount; ++j) {
        Segment piece;
        // The clip limits are the last pixels inside the tile, so a trial line is summed piece by
        // piece, with neighbouring tiles not sharing a pixel column or row.
        if (!ClipSegment(piece, TrialLine(side, tables.angles[i], tables.offsets[j]), tile.left, tile.top,
                         tile.left + tile.width - 1, tile.top + tile.height - 1))
          continue;
        double sum = 0.0;
        std::int32_t count = 0;
        SumAlongSegment(readBlock.Bytes(), tile.top, tile.left, tile.height, tile.width, std::int32_t(readBlock.width),
                        piece, sum, count);
        tables.scores.At(i, j) += sum;
        counts.At(i, j) += count;
      }
    }
  }
  // Dividing after the last tile weights each pixel equally: 900 over 10 pixels and 100 over 5
  // give 66.7, while averaging the two tile means would give 55. Lines that met no pixel keep 0.
  for (std::int32_t i = 0; i < tables.angleCount; ++i)
    for (std::int32_t j = 0; j < tables.offsetCount; ++j)
      if (counts.At(i, j) != 0) tables.scores.At(i, j) /= counts.At(i, j);
  return Status::Ok;
}

Status RefineQuadEdges(double minimumScore, double borderMargin, double minimumCover, An8BitImage& strength,
                       const PixelBlock& readBlock, const Area& area, std::int32_t tileWidth, std::int32_t tileHeight,
                       QuadList& quads, SearchTables& tables, const ScaleParams& params, GenProgress* progress) {
  const double x0 = area.left + borderMargin, y0 = area.top + borderMargin;
  const double x1 = area.left + area.width - 1 - borderMargin, y1 = area.top + area.height - 1 - borderMargin;
  for (PhotoQuad& quad : quads) {
    Segment sides[4];
    bool givenUp = false;
    for (std::int32_t k = 0; k < 4 && !givenUp; ++k) {
      sides[k] = SideOf(quad, k);
      // A side along the border keeps its line unscored, but still takes part in the intersections
      // below.
      if (InBorderBand(sides[k], x0, y0, x1, y1)) continue;
      const Status scored =
          ScoreSideCandidates(strength, readBlock, area, sides[k], tileWidth, tileHeight, tables, progress);
      // A stop ends the whole pass, and quads already handled keep their new corners. Other
      // failures give up just the current quad.
      if (scored == Status::Stopped) return Status::Stopped;
      if (scored != Status::Ok) {
        givenUp = true;
        break;
      }
      std::int32_t angle = 0, offset = 0;
      const SideChoice choice = BestTrialLine(tables, minimumScore, angle, offset);
      // Without memory for the choice the quad keeps its old corners, as when a side cannot be scored.
      if (choice == SideChoice::NoMemory) {
        givenUp = true;
        break;
      }
      // Changes the local copy; the quad itself must stay intact until all its sides have been
      // scored.
      if (choice == SideChoice::Move) sides[k] = TrialLine(sides[k], tables.angles[angle], tables.offsets[offset]);
    }
    if (givenUp) continue;
    PhotoQuad moved;
    // Side k starts at corner k, so corner k + 1 is where sides k and k + 1 meet. One parallel
    // pair is enough to leave the quad as it was.
    if (!Meet(sides[0], sides[1], moved.corner[1]) || !Meet(sides[1], sides[2], moved.corner[2]) ||
        !Meet(sides[2], sides[3], moved.corner[3]) || !Meet(sides[3], sides[0], moved.corner[0]))
      continue;
    PhotoQuad rectangle;
    RectifyQuad(moved, rectangle, minimumCover);
    if (IsQuadAcceptable(rectangle, params)) quad = rectangle;
  }
  return Status::Ok;
}

// Uses the same ranges and rectangle as PrepareRefinementMap, so with the same quads the bands
// read here are those it computed. No progress object is passed, so this stage cannot be stopped
// midway.
Status RefinePhotoEdges(CropContext& context, QuadList& quads) {
  SearchTables tables;
  if (MakeSearchTables(context.refineAngleRange, context.refineOffsetRange, tables) != Status::Ok)
    return Status::OutOfMemory;
  return RefineQuadEdges(context.refineMinScore, context.refineMargin, context.refineMinimumCover,
                         *context.refineStrengthMap, *context.byteBlocks[0], AreaOf(context.refineRect),
                         context.tileWidth, context.tileHeight, quads, tables, context.refineParams, nullptr);
}

bool IsQuadAcceptable(const PhotoQuad& quad, const ScaleParams& params) {
  const Point2D* c = quad.corner;
  const double a = std::atan2(c[2].y - c[3].y, c[2].x - c[3].x);
  const double cosA = std::cos(a), sinA = std::sin(a);
  auto along = [&](const Point2D& p) { return p.x * cosA + p.y * sinA; };
  auto across = [&](const Point2D& p) { return -p.x * sinA + p.y * cosA; };
  const double length = std::fabs(along(c[2]) - along(c[3]));
  const double height = std::fabs(across(c[2]) - across(c[1]));
  const double smaller = std::min(length, height);
  // A collapsed quad gets ratio 1 instead of a division by zero, which leaves the decision to the
  // area limit.
  const double ratio = smaller > 0 ? std::max(length, height) / smaller : 1.0;
  return ratio <= params.maxSideRatio && length * height >= params.minArea;
}

double BottomEdgeAngle(const PhotoQuad& quad) {
  return std::atan2(quad.corner[2].y - quad.corner[3].y, quad.corner[2].x - quad.corner[3].x) * kDegreesPerRadian;
}

// The inner box of a slightly turned quad: the later of the two corners on each side.
PhotoQuad AxisAlignedBox(const PhotoQuad& quad) {
  const Point2D* c = quad.corner;
  double left, top, right, bottom;
  // The sign of the bottom side's slope tells which corner lies further in. For (1, 0), (11, 1),
  // (10, 9), (0, 8) the slope is positive and the box runs from 1 to 10 across and from 1 to 8
  // down.
  if (std::atan2(c[2].y - c[3].y, c[2].x - c[3].x) <= 0) {
    left = c[3].x, top = c[0].y, right = c[1].x, bottom = c[2].y;
  } else {
    left = c[0].x, top = c[1].y, right = c[2].x, bottom = c[3].y;
  }
  return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
}

// A quad that is wholly inside, or turned by more than maximumDegrees, is left unchanged, even if
// the latter sticks out. The rectangle must not be empty, since std::clamp needs its lower limit
// not to exceed the upper.
void ClampQuadToRect(PhotoQuad& quad, const IntRect& rect, double maximumDegrees) {
  bool inside = true;
  for (const Point2D& p : quad.corner)
    inside = inside && p.x >= rect.left && p.x <= rect.right - 1 && p.y >= rect.top && p.y <= rect.bottom - 1;
  if (inside || std::fabs(BottomEdgeAngle(quad)) > maximumDegrees) return;
  quad = AxisAlignedBox(quad);
  // Clamping an upright box keeps it a rectangle, which clamping the corners of a turned quad
  // would not. A box wholly outside collapses onto the border.
  for (Point2D& p : quad.corner) {
    p.x = std::clamp(p.x, double(rect.left), double(rect.right - 1));
    p.y = std::clamp(p.y, double(rect.top), double(rect.bottom - 1));
  }
}

void ClampQuadsToRect(QuadList& quads, const IntRect& rect, double maximumDegrees) {
  for (PhotoQuad& quad : quads) ClampQuadToRect(quad, rect, maximumDegrees);
}

}  // namespace Project::CropPhotos

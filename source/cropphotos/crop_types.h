// The records that every stage of the photo analysis shares: stage statuses, the integer rectangle, points and
// photo quadrilaterals, and the lists that carry the photos found.
#pragma once

#include <cstdint>
#include <list>

namespace Project::CropPhotos {

// What every image access and every analysis stage answers.
enum class Status : std::int32_t {
  Ok = 0,
  BadRequest = 1,  // nothing to read, or a request the blocks cannot take
  NoWorkImage = 2,
  ReadFailed = 3,
  WriteFailed = 4,
  OutOfMemory = 5,
  Stopped = 6,
  BlockTooSmall = 10,  // a block cannot hold one row or column of an outline box
};

// Right and bottom are exclusive.
struct IntRect {
  std::int32_t top = 0;
  std::int32_t left = 0;
  std::int32_t bottom = 0;
  std::int32_t right = 0;
};

// Note the argument order, which is not the field order.
IntRect SetIntRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
bool IsIntRectEmpty(const IntRect& rect);
std::int32_t IntRectWidth(const IntRect& rect);
std::int32_t IntRectHeight(const IntRect& rect);
// Width and height at once.
void IntRectSize(const IntRect& rect, std::int32_t& width, std::int32_t& height);
double IntRectArea(const IntRect& rect);
void GetIntRectEdges(const IntRect& rect, std::int32_t& left, std::int32_t& top, std::int32_t& right,
                     std::int32_t& bottom);
void GetIntRectOriginAndSize(const IntRect& rect, std::int32_t& left, std::int32_t& top, std::int32_t& width,
                             std::int32_t& height);
// Answers whether the intersection is not empty; the fields are written in both cases.
bool IntersectIntRect(const IntRect& a, const IntRect& b, IntRect& out);
// Of two empty rectangles, all zero; of one empty one, the other.
IntRect UnionIntRect(const IntRect& a, const IntRect& b);

struct Point2D {
  double x = 0.0;
  double y = 0.0;
};

// Top-left, top-right, bottom-right, bottom-left, y growing downwards.
struct PhotoQuad {
  Point2D corner[4];
};

inline double PointNorm2(const Point2D& v) { return v.x * v.x + v.y * v.y; }
double PointNorm(const Point2D& v);
inline Point2D PointSub(const Point2D& a, const Point2D& b) { return {a.x - b.x, a.y - b.y}; }
inline Point2D PointAddScaled(const Point2D& a, const Point2D& v, double t) { return {a.x + t * v.x, a.y + t * v.y}; }
inline double PointDot(const Point2D& a, const Point2D& b) { return a.x * b.x + a.y * b.y; }

// The photos in the order found; that order is the order of the result.
using QuadList = std::list<PhotoQuad>;

// A photo of a back-end: the inclusive box of the work pixels it was fitted to, and its quadrilateral.
struct FoundPhoto {
  std::int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  PhotoQuad quad;
};
using FoundList = std::list<FoundPhoto>;

void AppendPhotoQuads(const FoundList& found, QuadList& quads);

// Degrees and radians are converted with these factors everywhere, in both directions.
inline constexpr double kRadiansPerDegree = 0.017453293;
inline constexpr double kDegreesPerRadian = 57.29577951;

// Rounds halves away from zero.
inline std::int32_t RoundToInt(double v) { return static_cast<std::int32_t>(v >= 0 ? v + 0.5 : v - 0.5); }
// Adds a half and drops the fraction, towards zero, as the stages round their results. Unlike a true rounding it can
// carry a value just below a half upwards; the results depend on that, so it stays.
inline std::int32_t AddHalfAndTruncate(double v) {
  return static_cast<std::int32_t>(v + 0.5);  // NOLINT(bugprone-incorrect-roundings)
}
inline std::int32_t AddHalfAndTruncate(float v) {
  return static_cast<std::int32_t>(v + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
}

}  // namespace Project::CropPhotos

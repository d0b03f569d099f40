#include "dialogs/preview/grid_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace Project {
namespace {

constexpr std::int32_t kDepth = 8;
constexpr std::int32_t kRowAlignment = 4;
constexpr std::uint8_t kWhite = 255;

// A segment whose end lies outside on an axis, with its start outside on the same side, cannot cross the picture.
bool OutsideOnOneSide(std::int32_t start, std::int32_t end, std::int32_t low, std::int32_t high) {
  const std::int32_t clampedEnd = std::clamp(end, low, high - 1);
  const std::int32_t clampedStart = std::clamp(start, low, high - 1);
  return clampedEnd != end && clampedStart != start && clampedStart == clampedEnd;
}

}  // namespace

GridPicture::GridPicture(std::int32_t width, std::int32_t height)
    : pixmap_(kDepth, std::max(width, 0), std::max(height, 0), kPlanes, kRowAlignment, 0) {
  std::memset(pixmap_.GetBaseAddress(), kWhite, static_cast<std::size_t>(pixmap_.GetImageBytes()));
}

void GridPicture::MoveTo(std::int32_t x, std::int32_t y) {
  penX_ = x;
  penY_ = y;
}

bool GridPicture::Inside(std::int32_t x, std::int32_t y) const {
  return x >= 0 && x < Width() && y >= 0 && y < Height();
}

void GridPicture::Darken(std::int32_t x, std::int32_t y, double coverage) {
  if (coverage <= 0 || !Inside(x, y)) return;
  for (std::int32_t plane = 0; plane < kPlanes; ++plane) {
    std::uint8_t& sample = Plane(plane)[static_cast<std::int64_t>(y) * RowBytes() + x];
    sample = static_cast<std::uint8_t>(sample - coverage * sample);
  }
}

// The walk follows the longer axis one pixel a step and moves across when the accumulated slope reaches a pixel.
// Each pixel on the walk and its two neighbours across take a coverage of one less their distance from the line.
void GridPicture::LineTo(std::int32_t x, std::int32_t y) {
  const std::int32_t startX = penX_;
  const std::int32_t startY = penY_;
  penX_ = x;
  penY_ = y;
  if (OutsideOnOneSide(startX, x, 0, Width()) || OutsideOnOneSide(startY, y, 0, Height())) return;

  Darken(startX, startY, 1);
  Darken(x, y, 1);

  const bool steep = std::abs(x - startX) < std::abs(y - startY);
  // Walking axes: major along the longer side, minor across it.
  const std::int32_t majorStart = steep ? startY : startX;
  const std::int32_t minorStart = steep ? startX : startY;
  const std::int32_t majorDelta = steep ? y - startY : x - startX;
  const std::int32_t minorDelta = steep ? x - startX : y - startY;
  const std::int32_t steps = std::abs(majorDelta);
  if (steps == 0) return;
  const double length = std::hypot(static_cast<double>(majorDelta), static_cast<double>(minorDelta));
  const std::int32_t majorStep = majorDelta > 0 ? 1 : -1;
  const std::int32_t minorStep = minorDelta > 0 ? 1 : -1;
  const double slope = static_cast<double>(std::abs(minorDelta)) / steps;

  auto paint = [&](std::int32_t major, std::int32_t minor) {
    const double distance = (minorDelta * (major - majorStart) - majorDelta * (minor - minorStart)) / length;
    const double coverage = 1 - std::abs(distance);
    if (steep) {
      Darken(minor, major, coverage);
    } else {
      Darken(major, minor, coverage);
    }
  };

  std::int32_t major = majorStart;
  std::int32_t minor = minorStart;
  double fraction = 0;
  for (std::int32_t step = 0; step < steps; ++step) {
    major += majorStep;
    fraction += slope;
    if (fraction >= 1) {
      minor += minorStep;
      fraction -= 1;
    }
    for (std::int32_t across = -1; across <= 1; ++across) paint(major, minor + across);
  }
}

}  // namespace Project

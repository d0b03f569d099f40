/*
 * Manages the pointer array of a plane-rows descriptor, which owns the array but not the samples
 * its entries point to. A copy therefore has its own array over the same pixels, and those pixels
 * must outlive both. Assignment and SetPlanes go through Reserve before they write entries.
 */
#include "framework/pixmaps/plane_rows.h"

#include <algorithm>

namespace Tarvo {

namespace {

constexpr std::int32_t kPointerGroup = 4;

// Rounds up to whole groups: 1 to 4 planes give 4, 5 gives 8, and 0 stays 0.
std::int32_t RoundedCapacity(std::int32_t count) { return (count + kPointerGroup - 1) / kPointerGroup * kPointerGroup; }

}  // namespace

CPlaneRows::CPlaneRows(const CPlaneRows& other) { *this = other; }

CPlaneRows& CPlaneRows::operator=(const CPlaneRows& other) {
  if (this == &other) return *this;
  Reserve(other.planeCount);
  std::copy(other.planes, other.planes + other.planeCount, planes);
  bitOffset = other.bitOffset;
  left = other.left;
  top = other.top;
  width = other.width;
  height = other.height;
  firstPlane = other.firstPlane;
  planeCount = other.planeCount;
  rowBits = other.rowBits;
  rowBytes = other.rowBytes;
  depthBits = other.depthBits;
  depthBytes = other.depthBytes;
  return *this;
}

CPlaneRows::~CPlaneRows() { DisposeMemory(planes); }

// Old entries are dropped, not carried over, when the rounded capacity changes, so callers must
// write the entries they use. Falling into a lower group reallocates as well.
void CPlaneRows::Reserve(std::int32_t count) {
  const std::int32_t wanted = RoundedCapacity(count);
  if (wanted == capacity_) return;
  DisposeMemory(planes);
  planes = nullptr;
  capacity_ = 0;
  if (wanted > 0) {
    planes = static_cast<std::uint8_t**>(AllocMemory(static_cast<std::uint64_t>(wanted) * sizeof(std::uint8_t*)));
    capacity_ = wanted;
  }
}

void CPlaneRows::SetPlanes(std::int32_t first, std::int32_t count) {
  count = std::max(count, 0);
  Reserve(count);
  firstPlane = first;
  planeCount = count;
  std::fill(planes, planes + count, nullptr);
}

void CPlaneRows::Clear() {
  DisposeMemory(planes);
  planes = nullptr;
  capacity_ = 0;
  bitOffset = left = top = width = height = firstPlane = planeCount = 0;
  rowBits = rowBytes = depthBits = depthBytes = 0;
}

void GetRectOfPlaneRows(const CPlaneRows& rows, CRectL& out) {
  out = CRectL{rows.left, rows.top, rows.left + rows.width, rows.top + rows.height};
}

}  // namespace Tarvo

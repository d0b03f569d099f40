#include "framework/pixmaps/pixmap.h"

#include <vector>

#include "framework/pixmaps/pixel_operations.h"

namespace Tarvo {

CRectL CPixmap::GetBounds() const {
  const CPointL origin = GetOrigin();
  return CRectL{origin.x, origin.y, origin.x + GetWidth(), origin.y + GetHeight()};
}

void CPixmap::SetBounds(const CRectL& bounds) {
  Resize(bounds.right - bounds.left, bounds.bottom - bounds.top);
  SetOrigin(bounds.left, bounds.top);
}

void CPixmap::Reset() {
  Resize(0, 0);
  SetOrigin(0, 0);
}

void CPixmap::Clear() {
  // One zero value per plane, wide enough for any depth that the fill takes.
  const std::int32_t planes = GetPlaneCount();
  if (planes <= 0) return;
  std::vector<std::uint64_t> zeros(static_cast<std::size_t>(planes), 0);
  FillPlanes(*this, GetBounds(), zeros.data(), 0, -1);
}

}  // namespace Tarvo

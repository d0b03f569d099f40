#include <algorithm>

#include "framework/pixmaps/core_links.h"

namespace Tarvo::pixcore {

CRectL Intersect(const CRectL& a, const CRectL& b) {
  const CRectL common{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                      std::min(a.bottom, b.bottom)};
  return common.IsEmpty() ? CRectL{} : common;
}

}  // namespace Tarvo::pixcore

// CBorder: what a pane draws around its bounds. Given the pane's bounds it reports the pane's area with the
// border (which may reach beyond the bounds), the area inside it, the border alone, and paints itself.
#pragma once

#include "framework/core/geometry/rect.h"
#include "framework/core/geometry/region.h"

namespace Tarvo {

class CPane;
class CUpdateArea;

class CBorder {
 public:
  CBorder() = default;
  CBorder(const CBorder&) = delete;
  CBorder& operator=(const CBorder&) = delete;
  virtual ~CBorder() = default;

  CPane* GetOwner() const { return owner_; }
  void SetOwner(CPane* owner) { owner_ = owner; }

  virtual void GetFrameRegion(CRegion& region, const CRectL& bounds) const = 0;
  virtual void GetContentRegion(CRegion& region, const CRectL& bounds) const = 0;
  virtual void GetBorderRegion(CRegion& region, const CRectL& bounds) const = 0;
  virtual void Draw(const CUpdateArea& area, const CRectL& bounds) = 0;

 private:
  CPane* owner_ = nullptr;
};

// The target ring that a pane with the target-ring option shows while it is on the target chain of an active
// window. The controls install its maker; without one a pane shows no ring.
using TargetRingMaker = CBorder* (*)();
void SetTargetRingMaker(TargetRingMaker maker);
CBorder* MakeTargetRing();

}  // namespace Tarvo

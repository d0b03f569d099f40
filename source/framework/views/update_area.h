// CUpdateArea: what every drawing operation of a view receives, the port to draw into and the region to paint, in
// the receiving view's local coordinates.
#pragma once

#include "framework/core/geometry/region.h"

namespace Tarvo {

class CSystemPort;

class CUpdateArea {
 public:
  CUpdateArea() = default;
  CUpdateArea(CSystemPort* port, const CRegion& region) : port_(port), region_(region) {}
  // The other area's port with a new region.
  CUpdateArea(const CUpdateArea& other, const CRegion& region) : port_(other.port_), region_(region) {}
  CUpdateArea(const CUpdateArea& other) = default;
  CUpdateArea& operator=(const CUpdateArea& other) = default;

  CSystemPort* GetPort() const { return port_; }
  // The region's bounding rectangle in whole pixels; empty for an empty area.
  CRectL GetBounds() const { return region_.GetBounds(); }
  CRegion GetRegion() const { return region_; }
  const CRegion& Region() const { return region_; }

 private:
  CSystemPort* port_ = nullptr;
  CRegion region_;
};

}  // namespace Tarvo

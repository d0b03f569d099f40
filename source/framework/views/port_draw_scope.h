// CPortDrawScope: focuses a port for the drawing of one view and gives back its origin and clip at the end.
#pragma once

#include "framework/core/geometry/point.h"
#include "framework/core/geometry/region.h"
#include "framework/drawing/system_port.h"

namespace Tarvo {

class CPortDrawScope {
 public:
  explicit CPortDrawScope(CSystemPort* port) : port_(port) {
    if (port_ != nullptr) port_->GetOriginAndClip(savedOrigin_, savedClip_);
  }
  CPortDrawScope(const CPortDrawScope&) = delete;
  CPortDrawScope& operator=(const CPortDrawScope&) = delete;
  ~CPortDrawScope() {
    if (port_ != nullptr) port_->SetOriginAndClip(savedOrigin_, savedClip_);
  }

 private:
  CSystemPort* port_;
  CPointL savedOrigin_;
  CRegion savedClip_;
};

}  // namespace Tarvo

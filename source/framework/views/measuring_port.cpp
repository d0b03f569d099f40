#include "framework/views/measuring_port.h"

#include "framework/views/view.h"

namespace Tarvo {

// The outermost view that is itself a port is the window; a view whose port was handed to it directly measures there.
CMeasuringPort::CMeasuringPort(const CView* view) {
  CSystemPort* nearest = nullptr;
  for (const CView* at = view; at != nullptr; at = at->GetSupervisor()) {
    if (auto* port = dynamic_cast<CSystemPort*>(const_cast<CView*>(at))) port_ = port;
    if (nearest == nullptr) nearest = at->GetPort();
  }
  if (port_ == nullptr) port_ = nearest;
  if (port_ != nullptr) return;
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  scratch_ = std::make_unique<CSurfacePort>(surface_);
  port_ = scratch_.get();
}

CMeasuringPort::~CMeasuringPort() {
  scratch_.reset();
  if (surface_ != nullptr) cairo_surface_destroy(surface_);
}

}  // namespace Tarvo

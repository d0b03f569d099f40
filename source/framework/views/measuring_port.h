// The port that measures text for a view: its window's port when it is in one, else a 1 x 1 scratch port of its own,
// so that sizes can be taken before a view is shown.
#pragma once

#include <memory>

#include <cairo.h>

#include "framework/drawing/surface_port.h"
#include "framework/drawing/system_port.h"

namespace Tarvo {

class CView;

class CMeasuringPort {
 public:
  explicit CMeasuringPort(const CView* view);
  CMeasuringPort(const CMeasuringPort&) = delete;
  CMeasuringPort& operator=(const CMeasuringPort&) = delete;
  ~CMeasuringPort();

  CSystemPort& Get() { return *port_; }
  // False when the view is in no window and the scratch port measures.
  bool IsWindow() const { return scratch_ == nullptr; }

 private:
  CSystemPort* port_ = nullptr;
  cairo_surface_t* surface_ = nullptr;
  std::unique_ptr<CSurfacePort> scratch_;
};

}  // namespace Tarvo

// The process-wide state of the view tree on the interface thread: the hover view, the drop-target view and the
// record of the last click. A view that goes away is forgotten in all three.
#pragma once

#include <cstdint>

namespace Tarvo {

class CView;

struct LastClickRecord {
  CView* view = nullptr;
  double x = 0;
  double y = 0;
  double time = 0;
  std::uint32_t button = 0;
  std::int32_t count = 0;
};

struct ViewGlobals {
  CView* hoverView = nullptr;
  CView* dropTarget = nullptr;
  LastClickRecord lastClick;
};

ViewGlobals& GetViewGlobals();
// Clears every reference to the view.
void ForgetViewInGlobals(const CView* view);

}  // namespace Tarvo

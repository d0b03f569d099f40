// The builders of the view tree's base classes, registered under their class names when the module loads:
// "CView" and "CContext" create nothing (a view is abstract, and windows are made by the window builders), and
// "CPane" creates a plain pane from the description: its frame from the layout, then "view_options",
// "view_binding", "view_bounds_width", "view_bounds_height", "view_id" and the tips. CPaneBuilder<CPane> is the
// base of every other pane builder.
#pragma once

#include "framework/layout/view_builder.h"
#include "framework/views/context.h"
#include "framework/views/pane.h"
#include "framework/views/view.h"

namespace Tarvo {

// Each returns its builder's address, so that the builders are linked in.
CViewBuilderBase* CViewBuilderAnchor();
CViewBuilderBase* CPaneBuilderAnchor();
CViewBuilderBase* CContextBuilderAnchor();

// Links the three builders in and gives the layout language the view operations it needs.
void LinkViewTreeBuilders();

}  // namespace Tarvo

// The two parts of a window's saved placement that need more than the record itself: reading it from a window's
// layout description, and computing the content rectangle of a window that has no saved rectangle.
#pragma once

#include "framework/core/geometry/rect.h"
#include "framework/core/streams/window_state.h"

namespace Tarvo {

class CBuildContext;
class CWindow;

// The defaults, then the sixteen "window_..." keys; the size defaults to the layout's width and height.
CWindowState ReadWindowState(const CBuildContext& context);

// The content rectangle for a usable area and frame insets (frame minus content, so left and top are zero or
// negative). Negative sizes are percentages of the usable area for the outer frame, negative positions percentages
// of the free space.
CRectL ComputeFrame(const CWindowState& state, const CRectL& usable, const CRectL& frameInsets);
// The same on the monitor that the record selects for the window, with the window's own insets.
void ComputeFrame(const CWindowState& state, CWindow& window, CRectL& out);

}  // namespace Tarvo

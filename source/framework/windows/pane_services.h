// What the views' panes need of the native controls: a scroller's native scroll bars and size box, and whether the
// focused messenger is a native button, which keeps the space bar from a zoom pane.
#pragma once

namespace Tarvo {

void InstallPaneServices();

}  // namespace Tarvo

// Gives the frame panes of the views the frame kinds of the controls: their border widths, fills and graphics.
#pragma once

namespace Tarvo {

void InstallFramePaneLook();

}  // namespace Tarvo

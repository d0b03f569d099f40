// Gives the views' scrollers their native scroll bars and size boxes.
#pragma once

namespace Tarvo {

void InstallScrollerParts();

}  // namespace Tarvo

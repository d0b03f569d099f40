// The builders of the controls, registered under their class names when the module loads, and the link call that
// keeps them in the module and installs what the views ask of the controls (the target ring).
#pragma once

namespace Tarvo {

void LinkControlBuilders();

}  // namespace Tarvo

// The builders of the dialogs' own views, registered under their class names when the module loads, and the link
// call that keeps them in the module.
#pragma once

namespace Project {

void LinkDialogBuilders();

}  // namespace Project

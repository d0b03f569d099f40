#include "os/screen/gtk/gtk_screen.h"

namespace Tarvo::os::screen {

std::unique_ptr<Screen> StartGtkScreen() { return nullptr; }

void StopGtkCallbacks() {}

}  // namespace Tarvo::os::screen

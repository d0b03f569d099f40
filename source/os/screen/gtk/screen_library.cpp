/*
 * Exports the GTK backend's start and stop under C names; the caller receives ownership of the
 * started screen as a raw pointer.
 */
#include "os/screen/screen_library.h"

#include "os/screen/gtk/gtk_screen.h"

extern "C" {

Tarvo::os::screen::Screen* LumenvaleScreenStart() { return Tarvo::os::screen::StartGtkScreen().release(); }

void LumenvaleScreenStop() { Tarvo::os::screen::StopGtkCallbacks(); }
}

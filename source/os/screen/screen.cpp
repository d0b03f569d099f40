#include "os/screen/screen.h"

#include <cstdlib>

#include "os/screen/gtk/gtk_screen.h"
#include "os/screen/offscreen/offscreen_screen.h"

namespace Tarvo::os::screen {

namespace {

struct Screens {
  Screen* installed = nullptr;
  std::unique_ptr<Screen> real;  // GTK, or headless when there is no display
};

Screens& State() {
  static Screens* const screens = new Screens();  // never destroyed: GTK stays loaded to the end
  return *screens;
}

bool DisplayNamed() {
  const char* display = std::getenv("DISPLAY");
  return display != nullptr && display[0] != '\0';
}

// The module's static objects end when it is closed (or, as it stays loaded once GTK has started, at exit): the
// toolkit must not keep calling into it after that.
struct CallbacksRemovedAtClose {
  ~CallbacksRemovedAtClose() { Shutdown(); }
} callbacksRemovedAtClose;

std::unique_ptr<Screen> MakeHeadless() {
  OffscreenOptions options;
  options.makesWindows = false;
  return std::make_unique<OffscreenScreen>(options);
}

}  // namespace

NoDisplay::NoDisplay() : std::runtime_error("This needs an X display, and none could be opened (is DISPLAY set?).") {}

Screen& Get() {
  Screens& s = State();
  if (s.installed != nullptr) return *s.installed;
  if (!s.real) {
    if (DisplayNamed()) s.real = StartGtkScreen();
    if (!s.real) s.real = MakeHeadless();
  }
  return *s.real;
}

Screen* Started() {
  Screens& s = State();
  return s.installed != nullptr ? s.installed : s.real.get();
}

ScopedScreen::ScopedScreen(Screen& screen) : previous_(State().installed) { State().installed = &screen; }

ScopedScreen::~ScopedScreen() { State().installed = previous_; }

void Shutdown() {
  if (State().real) StopGtkCallbacks();
}

}  // namespace Tarvo::os::screen

#include "os/screen/screen.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "os/screen/offscreen/offscreen_screen.h"
#include "os/screen/screen_library.h"

// Defined when the program links the window system's code in; otherwise it comes from the screen library.
extern "C" {
__attribute__((weak)) Tarvo::os::screen::Screen* LumenvaleScreenStart();
__attribute__((weak)) void LumenvaleScreenStop();
}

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

// Without a session bus the toolkit's settings (the file panels' among them) have nowhere to be saved, and it warns
// at every change: they are kept in memory for the run instead.
bool HasSessionBus() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address != nullptr && address[0] != '\0') return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime == nullptr || runtime[0] == '\0') return false;
  return access((std::string(runtime) + "/bus").c_str(), F_OK) == 0;
}

// The toolkit reads its settings from the environment when it starts, and that may be while other threads of the
// process run and read the environment themselves (to start a program, say): changing it then is a race. The
// settings are made when this layer is loaded instead, before the module has started any thread. Every window
// draws through cairo image surfaces, so the toolkit need not load a GL driver to choose its visuals (a software
// driver costs some 40 MiB at start). A setting the user made stands.
// The toolkit takes any number in GDK_SCALE, and 0 or text as 1; a scale below 1 would make windows it cannot draw.
// One that is not a whole number of 1 or more becomes 1, and the screen says so when it starts.
std::string& RefusedScaleText() {
  static std::string* const text = new std::string();
  return *text;
}

bool IsUsableScale(const char* text) {
  errno = 0;
  char* end = nullptr;
  const long scale = std::strtol(text, &end, 10);
  return end != text && *end == '\0' && errno == 0 && scale >= 1;
}

struct ToolkitSettingsMadeAtLoad {
  ToolkitSettingsMadeAtLoad() {
    setenv("GDK_GL", "disable", 0);
    if (!HasSessionBus()) setenv("GSETTINGS_BACKEND", "memory", 0);
    const char* scale = std::getenv("GDK_SCALE");
    if (scale != nullptr && scale[0] != '\0' && !IsUsableScale(scale)) {
      RefusedScaleText() = scale;
      setenv("GDK_SCALE", "1", 1);
    }
  }
} toolkitSettingsMadeAtLoad;

// The module's static objects end when it is closed (or, as it stays loaded once GTK has started, at exit): the
// toolkit must not keep calling into it after that.
struct CallbacksRemovedAtClose {
  ~CallbacksRemovedAtClose() { Shutdown(); }
} callbacksRemovedAtClose;

constexpr const char* kScreenLibrary = "lumenvale-screen.so";

struct ScreenLibrary {
  Screen* (*start)() = nullptr;
  void (*stop)() = nullptr;
};

// Set once the window system's code is in reach; read at close, when nothing may be loaded any more.
const ScreenLibrary* gLibrary = nullptr;

// The library beside the object that holds this code (the module, or the program that links this layer), loaded
// once and never unloaded: the toolkit cannot be unloaded once it has started.
ScreenLibrary LoadLibrary() {
  ScreenLibrary library;
  if (LumenvaleScreenStart != nullptr && LumenvaleScreenStop != nullptr) {
    library.start = LumenvaleScreenStart;
    library.stop = LumenvaleScreenStop;
    return library;
  }
  Dl_info self{};
  if (dladdr(static_cast<const void*>(&gLibrary), &self) == 0 || self.dli_fname == nullptr) return library;
  const std::string holder = self.dli_fname;
  const size_t slash = holder.rfind('/');
  if (slash == std::string::npos) return library;
  // The library's calls into this layer resolve against the object that holds it.
  dlopen(holder.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_GLOBAL);
  const std::string path = holder.substr(0, slash + 1) + kScreenLibrary;
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (handle == nullptr) {
    std::fprintf(stderr, "Cannot load the window system: %s\n", dlerror());
    return library;
  }
  library.start = reinterpret_cast<Screen* (*)()>(dlsym(handle, "LumenvaleScreenStart"));
  library.stop = reinterpret_cast<void (*)()>(dlsym(handle, "LumenvaleScreenStop"));
  if (library.start == nullptr || library.stop == nullptr) {
    std::fprintf(stderr, "Cannot load the window system: %s lacks its entries\n", path.c_str());
    return {};
  }
  return library;
}

std::unique_ptr<Screen> StartScreenOnDisplay() {
  static const ScreenLibrary library = LoadLibrary();
  if (library.start == nullptr) return nullptr;
  gLibrary = &library;
  return std::unique_ptr<Screen>(library.start());
}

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
    if (DisplayNamed()) s.real = StartScreenOnDisplay();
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

const std::string& RefusedScale() { return RefusedScaleText(); }

void Shutdown() {
  if (State().real && gLibrary != nullptr) gLibrary->stop();
}

}  // namespace Tarvo::os::screen

#include "os/screen/gtk/gtk_screen.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "os/event_loop.h"
#include "os/screen/gtk/gtk_backend.h"
#include "os/screen/gtk/gtk_editor.h"
#include "os/screen/gtk/key_table.h"
#include "os/screen/modal_run.h"
#include "os/screen/user_waits.h"

// After our headers: Xlib's macros take common names.
#include <X11/XKBlib.h>
#include <gdk/gdkx.h>

namespace Tarvo::os::screen {

namespace {

GtkScreen* gInstance = nullptr;

class GtkScreenCursor final : public Cursor {
 public:
  explicit GtkScreenCursor(GdkCursor* cursor) : cursor_(cursor) {}
  ~GtkScreenCursor() override {
    if (cursor_ != nullptr) g_object_unref(cursor_);
  }
  GdkCursor* Get() const { return cursor_; }

 private:
  GdkCursor* cursor_;
};

const char* NameOf(StandardCursor shape) {
  switch (shape) {
    case StandardCursor::kIBeam:
      return "text";
    case StandardCursor::kWait:
      return "wait";
    case StandardCursor::kCrosshair:
      return "crosshair";
    case StandardCursor::kPointingHand:
      return "pointer";
    case StandardCursor::kNotAllowed:
      return "not-allowed";
    case StandardCursor::kArrow:
      break;
  }
  return "default";
}

Rect RectOf(const GdkRectangle& r) { return Rect{r.x, r.y, r.width, r.height}; }

void EventHook(GdkEvent* event, gpointer) {
  if (gInstance != nullptr) {
    gInstance->HandleEvent(event);
  } else {
    gtk_main_do_event(event);
  }
}

bool IsKeyEvent(GdkEventType type) { return type == GDK_KEY_PRESS || type == GDK_KEY_RELEASE; }

// The last press in one of our windows: the loop handles input after the toolkit has let go of it, so a pop-up
// menu opened by a press takes this one as its trigger.
GdkEvent* gLastPress = nullptr;

// The smallest screen, in the windows' units, that the dialogs are made for: a larger scale would put them off it.
constexpr int kSmallestWidth = 640;
constexpr int kSmallestHeight = 480;

// A scale that was refused when the layer was loaded is named; one at which the screen would be smaller than the
// dialogs are made for is brought down to the largest one at which it is not. The environment is left as it is
// here: other threads may read it.
void HonourScale() {
  if (!RefusedScale().empty()) {
    std::fprintf(stderr, "GDK_SCALE=%s is not a whole number of 1 or more; the dialogs are drawn at scale 1.\n",
                 RefusedScale().c_str());
    return;
  }
  const char* text = g_getenv("GDK_SCALE");
  if (text == nullptr || text[0] == '\0') return;
  const long asked = std::strtol(text, nullptr, 10);
  GdkDisplay* const display = gdk_display_get_default();
  Display* const x = GDK_DISPLAY_XDISPLAY(display);
  const int width = DisplayWidth(x, DefaultScreen(x));
  const int height = DisplayHeight(x, DefaultScreen(x));
  const long largest = std::max(1, std::min(width / kSmallestWidth, height / kSmallestHeight));
  if (asked <= largest) return;
  std::fprintf(stderr,
               "GDK_SCALE=%ld is more than this %d x %d screen can show the dialogs at; they are drawn at scale %ld.\n",
               asked, width, height, largest);
  gdk_x11_display_set_window_scale(display, static_cast<gint>(largest));
}

// Once the connection to the X server is gone nothing of the dialog can go on: say so in one sentence and end, as
// the toolkit would (Xlib ends the process when this returns), without writing anything.
char gDisplayName[256] = "";

int OnDisplayLost(Display*) {
  std::fprintf(stderr, "The connection to the X display '%s' was lost.\n", gDisplayName);
  std::fflush(stderr);
  _exit(1);
}

}  // namespace

GdkEvent* CopyOfLastButtonPress() { return gLastPress != nullptr ? gdk_event_copy(gLastPress) : nullptr; }

std::unique_ptr<Screen> StartGtkScreen() {
  gtk_disable_setlocale();
  gdk_set_allowed_backends("x11");
  if (!gtk_init_check(nullptr, nullptr)) return nullptr;
  HonourScale();
  g_strlcpy(gDisplayName, gdk_display_get_name(gdk_display_get_default()), sizeof gDisplayName);
  XSetIOErrorHandler(OnDisplayLost);
  return std::make_unique<GtkScreen>();
}

// The toolkit's own handler, as it installs it itself: no code of ours stays between the toolkit and its events.
void RestoreToolkitHandler() {
  gdk_event_handler_set(reinterpret_cast<GdkEventFunc>(reinterpret_cast<void (*)()>(gtk_main_do_event)), nullptr,
                        nullptr);
}

void StopGtkCallbacks() {
  if (gInstance == nullptr) return;
  RestoreToolkitHandler();
  StopHearingEndSignals();
}

// The hook is ours only while one of our windows exists: events of other windows go to the toolkit as they are,
// and once the last window has gone, the host may let the module go without the toolkit calling into it again.
GtkScreen::GtkScreen() {
  gInstance = this;
  HearEndSignals();
}

GtkScreen::~GtkScreen() {
  StopGtkCallbacks();
  gInstance = nullptr;
}

GtkScreen* GtkScreen::Instance() { return gInstance; }

std::unique_ptr<Window> GtkScreen::MakeWindow(const WindowOptions& options, WindowListener* listener) {
  return std::make_unique<GtkScreenWindow>(options, listener);
}

std::vector<Window*> GtkScreen::FrontToBack() const {
  std::vector<Window*> visible;
  for (GtkScreenWindow* window : order_) {
    if (window->IsVisible()) visible.push_back(window);
  }
  return visible;
}

Window* GtkScreen::KeyWindow() const {
  for (GtkScreenWindow* window : order_) {
    if (window->IsKey() && window->IsVisible()) return window;
  }
  return nullptr;
}

std::vector<Monitor> GtkScreen::Monitors() const {
  GdkDisplay* const display = gdk_display_get_default();
  std::vector<Monitor> monitors;
  for (int i = 0; i < gdk_display_get_n_monitors(display); ++i) {
    GdkMonitor* const monitor = gdk_display_get_monitor(display, i);
    GdkRectangle geometry;
    GdkRectangle workArea;
    gdk_monitor_get_geometry(monitor, &geometry);
    gdk_monitor_get_workarea(monitor, &workArea);
    monitors.push_back(Monitor{RectOf(geometry), RectOf(workArea),
                               Size{gdk_monitor_get_width_mm(monitor), gdk_monitor_get_height_mm(monitor)},
                               gdk_monitor_get_scale_factor(monitor), gdk_monitor_is_primary(monitor) != FALSE});
  }
  if (!monitors.empty() && std::none_of(monitors.begin(), monitors.end(), [](const Monitor& m) { return m.primary; })) {
    monitors.front().primary = true;
  }
  return monitors;
}

void GtkScreen::Beep() { gdk_display_beep(gdk_display_get_default()); }

// The X server's key map turned into virtual key codes.
KeyMap GtkScreen::Keys() const {
  KeyMap map;
  Display* const x = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
  char down[32] = {};
  XQueryKeymap(x, down);
  for (int keycode = 8; keycode < 256; ++keycode) {
    if (((down[keycode / 8] >> (keycode % 8)) & 1) == 0) continue;
    const KeySym symbol = XkbKeycodeToKeysym(x, static_cast<KeyCode>(keycode), 0, 0);
    const uint16_t code = VirtualKeyOf(static_cast<uint32_t>(symbol));
    if (code < 128) map.bytes[code / 8] |= static_cast<uint8_t>(1u << (code % 8));
  }
  return map;
}

Point GtkScreen::PointerLocation() const {
  GdkDevice* const pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
  int x = 0;
  int y = 0;
  gdk_device_get_position(pointer, nullptr, &x, &y);
  return Point{static_cast<double>(x), static_cast<double>(y)};
}

uint32_t GtkScreen::PressedButtons() const {
  GdkDisplay* const display = gdk_display_get_default();
  GdkDevice* const pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display));
  GdkModifierType mask = static_cast<GdkModifierType>(0);
  gdk_device_get_state(pointer, gdk_screen_get_root_window(gdk_display_get_default_screen(display)), nullptr, &mask);
  uint32_t buttons = 0;
  if (mask & GDK_BUTTON1_MASK) buttons |= 1;
  if (mask & GDK_BUTTON3_MASK) buttons |= 2;
  if (mask & GDK_BUTTON2_MASK) buttons |= 4;
  return buttons;
}

double GtkScreen::DoubleClickTime() const {
  gint milliseconds = 400;
  g_object_get(gtk_settings_get_default(), "gtk-double-click-time", &milliseconds, nullptr);
  return milliseconds / 1000.0;
}

std::unique_ptr<Editor> GtkScreen::MakeEditor(Window& window, EditorKind kind, EditorListener* listener) {
  return std::make_unique<GtkEditor>(static_cast<GtkScreenWindow&>(window), kind, listener);
}

void GtkScreen::SetClipboardText(const std::string& utf8) {
  gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), utf8.c_str(), static_cast<gint>(utf8.size()));
}

std::optional<std::string> GtkScreen::ClipboardText() {
  gchar* const text = gtk_clipboard_wait_for_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD));
  if (text == nullptr) return std::nullopt;
  std::string result(text);
  g_free(text);
  return result;
}

std::unique_ptr<Cursor> GtkScreen::MakeCursor(const CursorImage& image) {
  double oldX = 1;
  double oldY = 1;
  cairo_surface_get_device_scale(image.image, &oldX, &oldY);
  cairo_surface_set_device_scale(image.image, image.scale, image.scale);
  GdkCursor* const cursor = gdk_cursor_new_from_surface(gdk_display_get_default(), image.image, image.hotX, image.hotY);
  cairo_surface_set_device_scale(image.image, oldX, oldY);
  return std::make_unique<GtkScreenCursor>(cursor);
}

std::unique_ptr<Cursor> GtkScreen::MakeCursor(StandardCursor shape) {
  return std::make_unique<GtkScreenCursor>(gdk_cursor_new_from_name(gdk_display_get_default(), NameOf(shape)));
}

void GtkScreen::SetCursor(const Cursor* cursor) {
  cursor_ = cursor;
  for (GtkScreenWindow* window : order_) ApplyCursor(window);
}

void GtkScreen::ApplyCursor(GtkScreenWindow* window) const {
  GdkWindow* const gdkWindow = gtk_widget_get_window(window->Widget());
  if (gdkWindow == nullptr) return;
  const auto* const cursor = static_cast<const GtkScreenCursor*>(cursor_);
  gdk_window_set_cursor(gdkWindow, cursor != nullptr ? cursor->Get() : nullptr);
}

void GtkScreen::Track(GtkScreenWindow* window) {
  if (order_.empty()) gdk_event_handler_set(EventHook, nullptr, nullptr);
  order_.push_back(window);
}

void GtkScreen::Untrack(GtkScreenWindow* window) {
  order_.erase(std::remove(order_.begin(), order_.end(), window), order_.end());
  if (order_.empty()) RestoreToolkitHandler();
}

void GtkScreen::BringToFront(GtkScreenWindow* window) {
  order_.erase(std::remove(order_.begin(), order_.end(), window), order_.end());
  const auto place = std::find_if(order_.begin(), order_.end(), [window](const GtkScreenWindow* other) {
    return other->Options().level <= window->Options().level;
  });
  order_.insert(place, window);
}

GtkScreenWindow* GtkScreen::WindowOf(GdkWindow* gdkWindow) const {
  if (gdkWindow == nullptr) return nullptr;
  GdkWindow* const top = gdk_window_get_toplevel(gdkWindow);
  for (GtkScreenWindow* window : order_) {
    if (gtk_widget_get_window(window->Widget()) == top) return window;
  }
  return nullptr;
}

// Input of our windows goes to the event loop's queue; keys for a focused editor go to its listener first and,
// unless it takes them, to the editor.
void GtkScreen::HandleEvent(GdkEvent* event) {
  GtkScreenWindow* const window = WindowOf(event->any.window);
  // Our own windows are destroyed by us, never reported: this one was destroyed from outside (a window closer, or
  // the window manager). The toolkit takes the widget down, and what waited for the window is cancelled.
  if (window != nullptr && event->type == GDK_DESTROY && event->any.window == gtk_widget_get_window(window->Widget())) {
    const bool waitedFor = IsInModalRun(*window);
    gtk_main_do_event(event);
    if (waitedFor) CancelUserWaits();
    return;
  }
  GtkWidget* const grab = gtk_grab_get_current();
  // While the toolkit's own alert, panel or menu holds the input, it gets it all.
  const bool grabbedElsewhere =
      grab != nullptr && window != nullptr && gtk_widget_get_toplevel(grab) != window->Widget();
  if (window == nullptr || grabbedElsewhere) {
    gtk_main_do_event(event);
    return;
  }
  if (event->type == GDK_BUTTON_PRESS) {
    if (gLastPress != nullptr) gdk_event_free(gLastPress);
    gLastPress = gdk_event_copy(event);
  }
  std::optional<NativeEvent> record = TranslateEvent(event, window->Id(), keysDown_, wheelX_, wheelY_);
  if (IsKeyEvent(event->type)) {
    if (GtkEditor* editor = window->FocusedEditor()) {
      if (!record || editor->IsComposing() || !editor->OfferKey(*record)) gtk_main_do_event(event);
      return;
    }
    if (record) EventLoop::Main().PostEvent(*record);
    return;
  }
  if (record) EventLoop::Main().PostEvent(*record);
  gtk_main_do_event(event);
}

}  // namespace Tarvo::os::screen

#include <algorithm>
#include <vector>

#include "os/screen/gtk/gtk_backend.h"
#include "os/screen/gtk/gtk_editor.h"
#include "os/screen/modal_run.h"
#include "os/screen/retained_surface.h"
#include "os/timing_trace.h"

namespace Tarvo::os::screen {

namespace {

// Decorations of the last window that was mapped, for windows not yet mapped.
Insets& LastKnownInsets() {
  static Insets insets{0, 0, 0, 0};
  return insets;
}

bool TakesFocus(const WindowOptions& options) {
  return options.style != WindowStyle::kPopup && options.style != WindowStyle::kToolTip;
}

bool IsDecorated(const WindowOptions& options) { return options.titled && TakesFocus(options); }

GdkWindowTypeHint HintOf(WindowStyle style) {
  switch (style) {
    case WindowStyle::kDialog:
      return GDK_WINDOW_TYPE_HINT_DIALOG;
    case WindowStyle::kPanel:
      return GDK_WINDOW_TYPE_HINT_UTILITY;
    case WindowStyle::kPopup:
      return GDK_WINDOW_TYPE_HINT_POPUP_MENU;
    case WindowStyle::kToolTip:
      return GDK_WINDOW_TYPE_HINT_TOOLTIP;
    case WindowStyle::kDocument:
      break;
  }
  return GDK_WINDOW_TYPE_HINT_NORMAL;
}

GtkScreenWindow* Self(gpointer data) { return static_cast<GtkScreenWindow*>(data); }

gboolean OnDraw(GtkWidget*, cairo_t* cr, gpointer data) {
  Self(data)->Repaint(cr);
  return FALSE;  // the editors draw on top
}

gboolean OnConfigure(GtkWidget*, GdkEventConfigure* event, gpointer data) {
  Self(data)->Configured(*event);
  return FALSE;
}

gboolean OnMap(GtkWidget*, GdkEvent*, gpointer data) {
  Self(data)->MapSeen(true);
  return FALSE;
}

gboolean OnUnmap(GtkWidget*, GdkEvent*, gpointer data) {
  Self(data)->MapSeen(false);
  return FALSE;
}

gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer data) {
  if (WindowListener* listener = Self(data)->Listener()) listener->CloseRequested();
  return TRUE;  // only the owner closes
}

gboolean OnState(GtkWidget*, GdkEventWindowState* event, gpointer data) {
  Self(data)->StateChanged(*event);
  return FALSE;
}

gboolean OnFocusIn(GtkWidget*, GdkEvent*, gpointer data) {
  Self(data)->FocusChanged(true);
  return FALSE;
}

gboolean OnFocusOut(GtkWidget*, GdkEvent*, gpointer data) {
  Self(data)->FocusChanged(false);
  return FALSE;
}

void OnScale(GObject*, GParamSpec*, gpointer data) { Self(data)->ScaleChanged(); }

constexpr int kInputEvents = GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_POINTER_MOTION_MASK |
                             GDK_SCROLL_MASK | GDK_KEY_PRESS_MASK | GDK_KEY_RELEASE_MASK | GDK_ENTER_NOTIFY_MASK |
                             GDK_LEAVE_NOTIFY_MASK | GDK_STRUCTURE_MASK | GDK_FOCUS_CHANGE_MASK |
                             GDK_TOUCHPAD_GESTURE_MASK;

// A window in a modal run blocks input to the windows behind it. When one of those comes back from being
// minimised (Hide minimises them all, and the window manager restores one at a time), the modal windows come back
// with it, or the restored window would not answer and the window that would is out of sight.
void BringBackModalWindows(const GtkScreenWindow* restored) {
  const std::vector<Window*> windows = GtkScreen::Instance()->FrontToBack();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    auto* const window = static_cast<GtkScreenWindow*>(*it);
    if (window == restored || !window->IsMinimised() || !IsInModalRun(*window)) continue;
    gtk_window_deiconify(GTK_WINDOW(window->Widget()));
    window->Raise();
  }
}

}  // namespace

GtkScreenWindow::GtkScreenWindow(const WindowOptions& options, WindowListener* listener)
    : options_(options), listener_(listener) {
  const bool popup = !TakesFocus(options);
  window_ = gtk_window_new(popup ? GTK_WINDOW_POPUP : GTK_WINDOW_TOPLEVEL);
  g_object_ref_sink(window_);
  GtkWindow* const gtkWindow = GTK_WINDOW(window_);
  gtk_window_set_gravity(gtkWindow, GDK_GRAVITY_STATIC);  // moves place the content, not the frame
  gtk_window_set_type_hint(gtkWindow, HintOf(options.style));
  gtk_window_set_decorated(gtkWindow, IsDecorated(options));
  gtk_window_set_resizable(gtkWindow, options.resizable);
  gtk_window_set_deletable(gtkWindow, options.closable);
  gtk_window_set_accept_focus(gtkWindow, !popup);
  gtk_window_set_focus_on_map(gtkWindow, !popup);
  gtk_window_set_skip_taskbar_hint(gtkWindow, options.style != WindowStyle::kDocument);
  gtk_widget_set_app_paintable(window_, TRUE);
  gtk_widget_add_events(window_, kInputEvents);
  layer_ = gtk_fixed_new();
  gtk_container_add(GTK_CONTAINER(window_), layer_);
  gtk_widget_show(layer_);
  g_signal_connect(window_, "draw", G_CALLBACK(OnDraw), this);
  g_signal_connect(window_, "configure-event", G_CALLBACK(OnConfigure), this);
  g_signal_connect(window_, "map-event", G_CALLBACK(OnMap), this);
  g_signal_connect(window_, "unmap-event", G_CALLBACK(OnUnmap), this);
  g_signal_connect(window_, "delete-event", G_CALLBACK(OnDelete), this);
  g_signal_connect(window_, "window-state-event", G_CALLBACK(OnState), this);
  g_signal_connect(window_, "focus-in-event", G_CALLBACK(OnFocusIn), this);
  g_signal_connect(window_, "focus-out-event", G_CALLBACK(OnFocusOut), this);
  g_signal_connect(window_, "notify::scale-factor", G_CALLBACK(OnScale), this);
  insets_ = IsDecorated(options) ? LastKnownInsets() : Insets{};
  scale_ = gtk_widget_get_scale_factor(window_);
  SetLevel(options.level);
  RemakeSurface();
  ApplyLimits();
  if (options.acceptsDrops) AcceptDrops(*this);
  GtkScreen::Instance()->Track(this);
}

GtkScreenWindow::~GtkScreenWindow() {
  GtkScreen::Instance()->Untrack(this);
  g_signal_handlers_disconnect_by_data(window_, this);
  gtk_widget_destroy(window_);
  g_object_unref(window_);
  cairo_surface_destroy(surface_);
}

void GtkScreenWindow::SetContentRect(const Rect& content) {
  Rect limited = content;
  limited.width = std::clamp(content.width, minimum_.width, maximum_.width);
  limited.height = std::clamp(content.height, minimum_.height, maximum_.height);
  const bool resized = limited.width != content_.width || limited.height != content_.height;
  content_ = limited;
  gtk_window_move(GTK_WINDOW(window_), content_.x, content_.y);
  gtk_window_resize(GTK_WINDOW(window_), content_.width, content_.height);
  if (resized) RemakeSurface();
}

void GtkScreenWindow::SetSizeLimits(Size minimum, Size maximum) {
  minimum_ = Size{std::max(minimum.width, 1), std::max(minimum.height, 1)};
  maximum_ = Size{std::max(maximum.width, minimum_.width), std::max(maximum.height, minimum_.height)};
  ApplyLimits();
  SetContentRect(content_);
}

void GtkScreenWindow::SetTitle(const std::string& title) {
  title_ = title;
  gtk_window_set_title(GTK_WINDOW(window_), title.c_str());
}

void GtkScreenWindow::SetTransientParent(Window* parent) {
  parent_ = parent;
  auto* const gtkParent = static_cast<GtkScreenWindow*>(parent);
  gtk_window_set_transient_for(GTK_WINDOW(window_), gtkParent != nullptr ? GTK_WINDOW(gtkParent->Widget()) : nullptr);
}

void GtkScreenWindow::SetLevel(int level) {
  options_.level = level;
  gtk_window_set_keep_above(GTK_WINDOW(window_), level > 0);
}

void GtkScreenWindow::Show() {
  if (IsVisible()) return;
  gtk_window_move(GTK_WINDOW(window_), content_.x, content_.y);
  gtk_window_resize(GTK_WINDOW(window_), content_.width, content_.height);
  gtk_widget_show(window_);
  GtkScreen::Instance()->BringToFront(this);
  GtkScreen::Instance()->ApplyCursor(this);
  UpdateInsets();
}

void GtkScreenWindow::Hide() { gtk_widget_hide(window_); }

bool GtkScreenWindow::IsVisible() const { return gtk_widget_get_visible(window_) != FALSE; }

void GtkScreenWindow::Raise() {
  if (!IsVisible()) Show();
  GtkScreen::Instance()->BringToFront(this);
  if (TakesFocus(options_)) {
    gtk_window_present(GTK_WINDOW(window_));
  } else if (GdkWindow* gdkWindow = gtk_widget_get_window(window_)) {
    gdk_window_raise(gdkWindow);
  }
}

void GtkScreenWindow::MakeKey() {
  if (IsVisible() && TakesFocus(options_)) gtk_window_present(GTK_WINDOW(window_));
}

void GtkScreenWindow::Minimise() { gtk_window_iconify(GTK_WINDOW(window_)); }

void GtkScreenWindow::SetFullScreen(bool fullScreen) {
  if (fullScreen) {
    gtk_window_fullscreen(GTK_WINDOW(window_));
  } else {
    gtk_window_unfullscreen(GTK_WINDOW(window_));
  }
}

Context GtkScreenWindow::Draw() { return Context(cairo_create(surface_)); }

void GtkScreenWindow::Damage(const Rect& area) {
  const Rect clipped = Intersection(area, Rect{0, 0, content_.width, content_.height});
  if (clipped.IsEmpty()) return;
  damage_ = Union(damage_, clipped);
  gtk_widget_queue_draw_area(window_, clipped.x, clipped.y, clipped.width, clipped.height);
}

// Paints the damaged part straight into the window, as an expose would, and sends it to the X server. The native
// editors are drawn over it in the same frame, as the window's own draw does, so they never show blank between a
// direct paint and the toolkit's next frame.
void GtkScreenWindow::Flush() {
  GdkWindow* const gdkWindow = gtk_widget_get_window(window_);
  if (damage_.IsEmpty() || gdkWindow == nullptr || !gdk_window_is_viewable(gdkWindow)) return;
  const cairo_rectangle_int_t area{damage_.x, damage_.y, damage_.width, damage_.height};
  cairo_region_t* const region = cairo_region_create_rectangle(&area);
  GdkDrawingContext* const frame = gdk_window_begin_draw_frame(gdkWindow, region);
  cairo_t* const cr = gdk_drawing_context_get_cairo_context(frame);
  cairo_set_source_surface(cr, surface_, 0, 0);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  gtk_container_propagate_draw(GTK_CONTAINER(window_), layer_, cr);
  gdk_window_end_draw_frame(gdkWindow, frame);
  cairo_region_destroy(region);
  damage_ = Rect{};
  gdk_display_flush(gdk_window_get_display(gdkWindow));
  // A timing trace waits until the display has taken the pixels.
  if (TimingMarksWaitForFlush()) {
    gdk_display_sync(gdk_window_get_display(gdkWindow));
    TimingFlushDone();
  }
}

GtkEditor* GtkScreenWindow::FocusedEditor() const {
  for (GtkEditor* editor : editors_) {
    if (editor->HasFocus()) return editor;
  }
  return nullptr;
}

void GtkScreenWindow::Repaint(cairo_t* cr) {
  cairo_save(cr);
  cairo_set_source_surface(cr, surface_, 0, 0);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_restore(cr);
  damage_ = Rect{};
}

// Where the window really is; events that only echo what we asked for change nothing.
void GtkScreenWindow::Configured(const GdkEventConfigure& event) {
  int x = event.x;
  int y = event.y;
  if (GdkWindow* gdkWindow = gtk_widget_get_window(window_)) gdk_window_get_origin(gdkWindow, &x, &y);
  // Until the window is first mapped, the window manager may still be building its frame around it, and the
  // position seen then is the frame's on its way to where we asked (under openbox, the screen's top left corner).
  // Only the window manager's own word (a sent event) moves a window that has not been mapped yet.
  if (!mapSeen_ && event.send_event == 0) {
    x = content_.x;
    y = content_.y;
  }
  UpdateInsets();
  const Rect reported{x, y, event.width, event.height};
  if (reported == content_) return;
  const bool resized = reported.width != content_.width || reported.height != content_.height;
  content_ = reported;
  if (resized) RemakeSurface();
  if (listener_ != nullptr) listener_->ContentRectChanged(content_);
}

void GtkScreenWindow::StateChanged(const GdkEventWindowState& event) {
  const bool minimised = (event.new_window_state & GDK_WINDOW_STATE_ICONIFIED) != 0;
  fullScreen_ = (event.new_window_state & GDK_WINDOW_STATE_FULLSCREEN) != 0;
  if (minimised == minimised_) return;
  minimised_ = minimised;
  if (listener_ != nullptr) listener_->MinimisedChanged(minimised);
  if (!minimised) BringBackModalWindows(this);
}

void GtkScreenWindow::FocusChanged(bool in) {
  if (in == key_) return;
  key_ = in;
  if (in) GtkScreen::Instance()->BringToFront(this);
  if (listener_ != nullptr) listener_->KeyStatusChanged(in);
}

void GtkScreenWindow::ScaleChanged() {
  const int scale = gtk_widget_get_scale_factor(window_);
  if (scale == scale_) return;
  scale_ = scale;
  RemakeSurface();
  if (listener_ != nullptr) listener_->BackingScaleChanged(scale);
}

// A new surface at device scale; what was drawn is kept where it still fits.
void GtkScreenWindow::RemakeSurface() {
  surface_ = RemakeRetainedSurface(surface_, {content_.width, content_.height}, scale_);
}

void GtkScreenWindow::UpdateInsets() {
  GdkWindow* const gdkWindow = gtk_widget_get_window(window_);
  if (gdkWindow == nullptr || !gdk_window_is_visible(gdkWindow) || !IsDecorated(options_)) return;
  GdkRectangle frame;
  gdk_window_get_frame_extents(gdkWindow, &frame);
  int x = 0;
  int y = 0;
  gdk_window_get_origin(gdkWindow, &x, &y);
  const Insets insets{x - frame.x, y - frame.y, frame.x + frame.width - x - content_.width,
                      frame.y + frame.height - y - content_.height};
  if (insets.left < 0 || insets.top < 0 || insets.right < 0 || insets.bottom < 0) return;
  insets_ = insets;
  LastKnownInsets() = insets;
}

void GtkScreenWindow::ApplyLimits() {
  GdkGeometry limits{};
  limits.min_width = minimum_.width;
  limits.min_height = minimum_.height;
  limits.max_width = maximum_.width;
  limits.max_height = maximum_.height;
  gtk_window_set_geometry_hints(GTK_WINDOW(window_), nullptr, &limits,
                                static_cast<GdkWindowHints>(GDK_HINT_MIN_SIZE | GDK_HINT_MAX_SIZE));
  gtk_widget_set_size_request(layer_, 0, 0);
}

}  // namespace Tarvo::os::screen

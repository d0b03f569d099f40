/*
 * Keeps a window's state in memory and its content in a cairo image surface. Size changes from the
 * program, the test's window manager and full screen pass through SetContentRect, which applies
 * the limits and remakes the surface. The screen owns the stacking order and the choice of key
 * window; this class asks it for a change and is told the result through ChangeKeyStatus. Damage
 * gathers until Flush, which records it and starts afresh.
 */
#include "os/screen/offscreen/offscreen_window.h"

#include <algorithm>
#include <cstring>

#include "os/screen/offscreen/offscreen_screen.h"
#include "os/screen/retained_surface.h"

namespace Tarvo::os::screen {

namespace {

// Pop-ups and tool tips can be raised without taking the key status from another window.
bool TakesFocus(const WindowOptions& options) {
  return options.style != WindowStyle::kPopup && options.style != WindowStyle::kToolTip;
}

bool IsDecorated(const WindowOptions& options) {
  return options.titled && options.style != WindowStyle::kPopup && options.style != WindowStyle::kToolTip;
}

}  // namespace

OffscreenWindow::OffscreenWindow(OffscreenScreen& screen, const WindowOptions& options, WindowListener* listener)
    : screen_(screen), options_(options), listener_(listener), scale_(screen.Options().backingScale) {
  // Makes the first surface from the initial 1 by 1 content, so drawing works before any rectangle
  // is set.
  RemakeSurface();
  screen_.Track(this);
}

OffscreenWindow::~OffscreenWindow() {
  screen_.Untrack(this);
  cairo_surface_destroy(surface_);
}

void OffscreenWindow::SetContentRect(const Rect& content) {
  Rect limited = content;
  limited.width = std::clamp(content.width, minimum_.width, maximum_.width);
  limited.height = std::clamp(content.height, minimum_.height, maximum_.height);
  // A plain move keeps the surface; just a new width or height remakes it.
  const bool resized = limited.width != content_.width || limited.height != content_.height;
  content_ = limited;
  if (resized) RemakeSurface();
}

Insets OffscreenWindow::FrameInsets() const { return IsDecorated(options_) ? screen_.Options().frameInsets : Insets{}; }

void OffscreenWindow::SetSizeLimits(Size minimum, Size maximum) {
  // The clamp in SetContentRect needs a minimum no greater than the maximum. The minimum wins a
  // conflict: 300 with a maximum of 200 gives 300 for both.
  minimum_ = Size{std::max(minimum.width, 1), std::max(minimum.height, 1)};
  maximum_ = Size{std::max(maximum.width, minimum_.width), std::max(maximum.height, minimum_.height)};
  SetContentRect(content_);
}

void OffscreenWindow::Show() {
  if (visible_) return;
  visible_ = true;
  minimised_ = false;
  screen_.BringToFront(this);
}

void OffscreenWindow::Hide() {
  if (!visible_) return;
  visible_ = false;
  // No other window becomes key in its place.
  if (key_) screen_.SetKey(nullptr);
}

void OffscreenWindow::Raise() {
  if (!visible_) Show();
  screen_.BringToFront(this);
  if (TakesFocus(options_)) screen_.SetKey(this);
}

void OffscreenWindow::MakeKey() {
  if (visible_ && TakesFocus(options_)) screen_.SetKey(this);
}

void OffscreenWindow::Minimise() {
  if (minimised_) return;
  minimised_ = true;
  if (key_) screen_.SetKey(nullptr);
  if (listener_ != nullptr) listener_->MinimisedChanged(true);
}

void OffscreenWindow::SetFullScreen(bool fullScreen) {
  if (fullScreen == fullScreen_) return;
  fullScreen_ = fullScreen;
  if (fullScreen) {
    // Saved before the resize, for the way back. The size limits still hold in full screen: a
    // maximum of 800 by 600 on a 1920 by 1080 monitor gives 800 by 600.
    beforeFullScreen_ = content_;
    const std::vector<Monitor> monitors = screen_.Monitors();
    const Monitor* monitor = MonitorFor(monitors, content_);
    if (monitor != nullptr) SetContentRect(monitor->geometry);
  } else {
    SetContentRect(beforeFullScreen_);
  }
}

Context OffscreenWindow::Draw() {
  Context context(cairo_create(surface_));
  return context;
}

void OffscreenWindow::Flush() {
  // Without damage nothing is counted, and LastFlushed() keeps the earlier area.
  if (damage_.IsEmpty()) return;
  cairo_surface_flush(surface_);
  lastFlushed_ = damage_;
  damage_ = Rect{};
  ++flushes_;
}

uint32_t OffscreenWindow::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= content_.width || y >= content_.height) return 0;
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  uint32_t pixel = 0;
  // Reads the top left device pixel of the point: at scale 2, point (3, 1) is row 2, byte 24 of
  // that row.
  std::memcpy(&pixel, data + static_cast<ptrdiff_t>(y * scale_) * stride + static_cast<ptrdiff_t>(x * scale_) * 4,
              sizeof pixel);
  return pixel;
}

void OffscreenWindow::MoveFromOutside(const Rect& content) {
  SetContentRect(content);
  // The listener gets the rectangle after the limits, which may differ from the one asked for.
  // SetContentRect alone does not call it.
  if (listener_ != nullptr) listener_->ContentRectChanged(content_);
}

void OffscreenWindow::RequestClose() {
  if (listener_ != nullptr) listener_->CloseRequested();
}

void OffscreenWindow::ChangeBackingScale(int scale) {
  if (scale == scale_ || scale < 1) return;
  scale_ = scale;
  // Remade before the listener is told, so it can redraw at the new scale at once.
  RemakeSurface();
  if (listener_ != nullptr) listener_->BackingScaleChanged(scale_);
}

void OffscreenWindow::ChangeKeyStatus(bool isKey) {
  if (isKey == key_) return;
  key_ = isKey;
  if (listener_ != nullptr) listener_->KeyStatusChanged(isKey);
}

bool OffscreenWindow::DragFiles(const std::vector<std::string>& paths, Point where, bool drop) {
  if (!options_.acceptsDrops || listener_ == nullptr) return false;
  if (!drop) return listener_->DragMoved(paths, where);
  const bool taken = listener_->Dropped(paths, where);
  // DragLeft() ends the drag even when the drop was refused.
  listener_->DragLeft();
  return taken;
}

// A new blank surface; what was drawn before is kept where it still fits.
void OffscreenWindow::RemakeSurface() {
  // The old surface is released here, so a pointer taken from Surface() earlier must not be kept
  // across a resize or scale change.
  surface_ = RemakeRetainedSurface(surface_, {content_.width, content_.height}, scale_);
}

}  // namespace Tarvo::os::screen

#pragma once
// A window of the offscreen twin: its content is an image surface, and the test plays the window manager.

#include <string>

#include "os/screen/window.h"

namespace Tarvo::os::screen {

class OffscreenScreen;

class OffscreenWindow final : public Window {
 public:
  OffscreenWindow(OffscreenScreen& screen, const WindowOptions& options, WindowListener* listener);
  ~OffscreenWindow() override;

  const WindowOptions& Options() const override { return options_; }
  void SetContentRect(const Rect& content) override;
  Rect ContentRect() const override { return content_; }
  Insets FrameInsets() const override;
  void SetSizeLimits(Size minimum, Size maximum) override;
  void SetTitle(const std::string& title) override { title_ = title; }
  std::string Title() const override { return title_; }
  void SetTransientParent(Window* parent) override { parent_ = parent; }
  Window* TransientParent() const override { return parent_; }
  void SetLevel(int level) override { options_.level = level; }
  void Show() override;
  void Hide() override;
  bool IsVisible() const override { return visible_; }
  void Raise() override;
  void MakeKey() override;
  bool IsKey() const override { return key_; }
  void Minimise() override;
  bool IsMinimised() const override { return minimised_; }
  void SetFullScreen(bool fullScreen) override;
  bool IsFullScreen() const override { return fullScreen_; }
  int BackingScale() const override { return scale_; }
  Context Draw() override;
  void Damage(const Rect& area) override { damage_ = Union(damage_, Intersection(area, LocalBounds())); }
  void Flush() override;

  // The retained surface, at device scale.
  cairo_surface_t* Surface() const { return surface_; }
  // The pixel at a content point as 0xAARRGGBB (premultiplied, as stored).
  uint32_t PixelAt(int x, int y) const;
  // What the last flushes pushed, and how many pushed anything.
  Rect LastFlushed() const { return lastFlushed_; }
  int Flushes() const { return flushes_; }
  Rect PendingDamage() const { return damage_; }

  // The window manager's side.
  void MoveFromOutside(const Rect& content);
  void RequestClose();
  void ChangeBackingScale(int scale);
  void ChangeKeyStatus(bool isKey);
  bool DragFiles(const std::vector<std::string>& paths, Point where, bool drop);

 private:
  Rect LocalBounds() const { return Rect{0, 0, content_.width, content_.height}; }
  void RemakeSurface();

  OffscreenScreen& screen_;
  WindowOptions options_;
  WindowListener* listener_;
  Rect content_{0, 0, 1, 1};
  Size minimum_{1, 1};
  Size maximum_{32000, 32000};
  Rect beforeFullScreen_;
  std::string title_;
  Window* parent_ = nullptr;
  bool visible_ = false;
  bool key_ = false;
  bool minimised_ = false;
  bool fullScreen_ = false;
  int scale_ = 1;
  cairo_surface_t* surface_ = nullptr;
  Rect damage_;
  Rect lastFlushed_;
  int flushes_ = 0;
};

}  // namespace Tarvo::os::screen

#pragma once
// A top-level window of the screen layer. The layer holds the content rectangle as the truth: a move or resize
// asked for is reported back at once, whatever the window manager does later. Each window keeps one retained
// image surface at device scale, so that drawing works at any time, also outside an expose; Flush() shows what
// was damaged without waiting for a loop turn.

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "os/screen/geometry.h"

namespace Tarvo::os::screen {

enum class WindowStyle {
  kDocument,  // titled, with the decorations its options ask for
  kDialog,    // titled when movable, else borderless; transient for its parent
  kPanel,     // a floating utility window
  kPopup,     // borderless, above the others, never takes the focus
  kToolTip,   // like a pop-up, and ignores the mouse
};

struct WindowOptions {
  WindowStyle style = WindowStyle::kDocument;
  bool titled = true;
  bool closable = false;
  bool minimisable = false;
  bool resizable = false;
  bool acceptsDrops = false;
  int level = 0;  // higher levels stay above lower ones
};

// What a window tells its owner. Close requests and geometry changes arrive here; input goes to the event loop.
class WindowListener {
 public:
  virtual ~WindowListener() = default;
  // The user asked to close the window; it stays open until its owner hides or destroys it.
  virtual void CloseRequested() {}
  // The content rectangle changed from outside (the user or the window manager moved or resized it).
  virtual void ContentRectChanged(const Rect& /*content*/) {}
  virtual void BackingScaleChanged(int /*scale*/) {}
  virtual void KeyStatusChanged(bool /*isKey*/) {}
  virtual void MinimisedChanged(bool /*minimised*/) {}
  // Files dragged over the window, at a point in global coordinates; the answer says whether a drop is welcome.
  virtual bool DragMoved(const std::vector<std::string>& /*paths*/, Point /*where*/) { return false; }
  virtual void DragLeft() {}
  virtual bool Dropped(const std::vector<std::string>& /*paths*/, Point /*where*/) { return false; }
};

// A drawing context on a window's retained surface, in content coordinates (the device scale is applied).
struct ContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

class Window {
 public:
  virtual ~Window() = default;

  // The value that input events carry in their window field.
  uintptr_t Id() const { return reinterpret_cast<uintptr_t>(this); }

  virtual const WindowOptions& Options() const = 0;

  virtual void SetContentRect(const Rect& content) = 0;
  virtual Rect ContentRect() const = 0;
  // The decorations around the content; before the window was first shown, the last ones known.
  virtual Insets FrameInsets() const = 0;
  virtual void SetSizeLimits(Size minimum, Size maximum) = 0;

  virtual void SetTitle(const std::string& title) = 0;
  virtual std::string Title() const = 0;

  // The window stays above its parent and is shown and minimised with it; null for none.
  virtual void SetTransientParent(Window* parent) = 0;
  virtual Window* TransientParent() const = 0;
  virtual void SetLevel(int level) = 0;

  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual bool IsVisible() const = 0;
  // Brings the window to the front of its level, and makes it the key window unless it never takes the focus.
  virtual void Raise() = 0;
  virtual void MakeKey() = 0;
  virtual bool IsKey() const = 0;
  virtual void Minimise() = 0;
  virtual bool IsMinimised() const = 0;
  virtual void SetFullScreen(bool fullScreen) = 0;
  virtual bool IsFullScreen() const = 0;

  // Device pixels per content pixel (1 or 2).
  virtual int BackingScale() const = 0;

  // A new context on the retained surface; what is drawn shows after Damage() and a flush or an expose.
  virtual Context Draw() = 0;
  virtual void Damage(const Rect& area) = 0;
  // Pushes the damaged part to the screen now.
  virtual void Flush() = 0;
};

}  // namespace Tarvo::os::screen

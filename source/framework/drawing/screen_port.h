// Ports whose surface lies on the screen. CScreenPort converts between port and screen coordinates; CWindowPort is
// the port of a window's content, asking the window for its geometry through CNativeWindow, so that it needs
// nothing of the window system itself.
#pragma once

#include "framework/drawing/system_port.h"

namespace Tarvo {

// What a window port asks of its window.
class CNativeWindow {
 public:
  virtual ~CNativeWindow() = default;
  // The content view's frame in the window; false when the window has no content view.
  virtual bool GetContentFrame(CRectD& out) const = 0;
  // The content rectangle in global coordinates (top-left origin, y downwards).
  virtual CRectD GetContentScreenRect() const = 0;
  // Moves the pixels of the rectangle (content coordinates) by (dx, dy).
  virtual void ScrollContent(const CRectL& rect, std::int32_t dx, std::int32_t dy) = 0;
};

class CScreenPort : public CSystemPort {
 public:
  CPointL GetGlobalOrigin() override = 0;
  // The bounds moved by the screen origin.
  virtual void GetGlobalBounds(CRectL& out);
  virtual CPointL GetScreenOrigin() { return GetGlobalOrigin(); }
  // The global origin minus the port origin.
  virtual CPointL GetLocalToGlobalOffset();
};

class CWindowPort : public CScreenPort {
 public:
  // Truncated to whole units; empty without a content view.
  void GetPortBounds(CRectL& out) override;
  void GetPortFrame(CRectL& out) override;
  CPointL GetGlobalOrigin() override;

  virtual CNativeWindow* GetNativeWindow() = 0;
  virtual void GetContentRegion(CRegion& out) final;
  // The strips of the rectangle that a scroll by (dx, dy) leaves without valid pixels: the left strip for dx > 0,
  // the right one for dx < 0, and the same for dy.
  virtual void GetScrollExposure(const CRectL& rect, std::int32_t dx, std::int32_t dy, CRegion& out);
  // Moves the pixels of the rectangle (port coordinates) by (dx, dy) through the window.
  virtual void ScrollRect(const CRectL& rect, std::int32_t dx, std::int32_t dy);
};

// Screen coordinates become port coordinates.
void GlobalToLocal(CScreenPort& port, CPointD& point);

// Moves the pixels of a rectangle of the context's surface (device-independent units of its user space) by
// (dx, dy), clipped to the rectangle: what a window does for ScrollContent.
void ScrollSurfacePixels(cairo_t* context, const CRectL& rect, std::int32_t dx, std::int32_t dy);

// A port for one native draw over a context and a view that are handed over; it owns neither. Its bounds and frame
// leave the caller's rectangle as it was.
class CWrapperPort : public CSystemPort {
 public:
  CWrapperPort(cairo_t* context, void* view) : context_(context), view_(view) {}

  cairo_t* GetGraphicsContext() override { return context_; }
  void* GetNativeView() override { return view_; }
  void GetPortBounds(CRectL&) override {}
  void GetPortFrame(CRectL&) override {}

 private:
  cairo_t* context_;
  void* view_;
};

}  // namespace Tarvo

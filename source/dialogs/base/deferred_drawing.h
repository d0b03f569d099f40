// Holds a window's drawing while it lives: what is invalidated meanwhile is drawn once, when the hold ends, also
// when an exception ends it.
#pragma once

#include "framework/windows/window.h"

namespace Project {

class DeferredDrawing {
 public:
  explicit DeferredDrawing(Tarvo::CWindow* window) : window_(window) { Tarvo::CWindow::BeginDeferredDrawing(window_); }
  ~DeferredDrawing() { Tarvo::CWindow::EndDeferredDrawing(window_); }
  DeferredDrawing(const DeferredDrawing&) = delete;
  DeferredDrawing& operator=(const DeferredDrawing&) = delete;

 private:
  Tarvo::CWindow* window_;
};

}  // namespace Project

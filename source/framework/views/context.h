// CContext: the root of a window's view tree. It is a view and, at the same time, the window's drawing port, and it
// keeps the window's pending update region: every invalidation of the tree ends here and every immediate drawing
// starts here. The framework window derives from it; a context is not used alone.
//
// Its port part is a CContextPort, which answers the window port's GetNativeWindow from the window the context is
// given, so that a class which is both a messenger and a window port never has to override two operations of that
// name with different meanings.
#pragma once

#include "framework/core/geometry/region.h"
#include "framework/drawing/screen_port.h"
#include "framework/views/view.h"

namespace Tarvo {

class CPane;
class CUpdateArea;
class CWindow;

class CContextPort : public CWindowPort {
 public:
  CNativeWindow* GetNativeWindow() final { return nativeWindow_; }
  void SetNativeWindow(CNativeWindow* window) { nativeWindow_ = window; }

 private:
  CNativeWindow* nativeWindow_ = nullptr;
};

class CContext : public CView, public CContextPort {
 public:
  // The view part is bound sizeable and pinned at the top left, with an empty image.
  CContext(CMessenger* supervisor, const CRectL& frame, std::uint32_t options, CObjID id);
  ~CContext() override;

  CWindowPort* GetWindowPort() { return this; }
  // The framework window that this context is; null for a context that is not a window.
  virtual CWindow* AsWindow() { return nullptr; }
  // Where the content area lies on the screen.
  CPointL GetContentScreenOrigin() { return CScreenPort::GetScreenOrigin(); }
  // The backing scale of the window; 1 for a context that is not a window.
  virtual float GetWindowBackingScale() const { return 1.0f; }
  // The window's list of panes with shortcuts; a context that is not a window keeps none.
  virtual void AddShortcutPane(CPane*) {}
  virtual void RemoveShortcutPane(CPane*) {}
  // Draws a region of the context at once through the window; here the tree is drawn for it directly.
  virtual void DisplayRegionNow(const CRegion& region);

  CPointL GetContextOffset() const override;
  CRectL GetBindingReference() const override;
  void GetVisibleRegion(CRegion& region) const override;
  void Update() override { UpdateVisible(); }
  virtual void Update(bool now);
  void UpdateVisible() override;
  void ResetView() override;

  virtual void FocusAndClip();
  virtual void GetUpdateRegion(CRegion& out) const;
  virtual void ValidateRegion(const CRegion& region);
  virtual void InvalidateRegionInContext(const CRegion& region);
  virtual void UpdateRegion(const CRegion& region, bool viaWindow);
  virtual void TrackingBegan() {}
  virtual void TrackingEnded() {}

 private:
  void DrawTreeNow(const CRegion& contextRegion);

  CRegion updateRegion_;
};

// The lock held while a context draws a region at once; it may be entered again by the thread that holds it.
class CMutex;
CMutex& DrawingLock();

}  // namespace Tarvo

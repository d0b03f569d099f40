// The platform side of a framework window: CocoaWindow and CocoaPanel hold one window of the screen layer with its
// stacking, key and modal rules; CocoaWindowDelegate turns the screen layer's notices into the window's geometry and
// close handling; CocoaContentView receives the window's input and drawing. The framework window makes all four and
// owns them; each keeps a plain pointer back to it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/geometry/rect.h"
#include "framework/drawing/screen_port.h"
#include "os/native_event.h"
#include "os/screen/window.h"

namespace Tarvo {

class CWindow;
class CocoaContentView;
class CocoaControl;
class CocoaWindowDelegate;

class CocoaWindow : public CNativeWindow {
 public:
  struct Style {
    bool titled = true;
    bool closable = false;
    bool miniaturizable = false;
    bool resizable = false;
    bool utility = false;
    bool shadow = true;
    bool opaque = true;
  };

  CocoaWindow(const Style& style, os::screen::WindowStyle screenStyle);
  ~CocoaWindow() override;
  CocoaWindow(const CocoaWindow&) = delete;
  CocoaWindow& operator=(const CocoaWindow&) = delete;

  // Makes the screen layer's window; false without a display.
  bool Make();
  os::screen::Window* GetScreenWindow() const { return screen_.get(); }
  static CocoaWindow* FromScreenId(std::uintptr_t id);

  virtual bool IsPanel() const { return false; }
  virtual bool CanBecomeKeyWindow() const;
  virtual bool CanBecomeMainWindow() const;
  void ForceKeyWindow(bool force) { forceKeyWindow_ = force; }
  bool IsKeyForced() const { return forceKeyWindow_; }

  const Style& GetStyle() const { return style_; }
  bool IsBorderless() const { return !style_.titled; }
  bool IsFloatingPanel() const { return floatingPanel_; }
  void SetFloatingPanel(bool on) { floatingPanel_ = on; }
  void SetHidesOnDeactivate(bool on) { hidesOnDeactivate_ = on; }
  bool HidesOnDeactivate() const { return hidesOnDeactivate_; }
  void SetWorksWhenModal(bool on) { worksWhenModal_ = on; }
  bool WorksWhenModal() const { return worksWhenModal_; }

  void SetDelegate(std::unique_ptr<CocoaWindowDelegate> delegate);
  CocoaWindowDelegate* GetDelegate() const { return delegate_.get(); }
  void SetContentView(std::unique_ptr<CocoaContentView> view);
  CocoaContentView* GetContentView() const { return contentView_.get(); }

  // Child windows stay above their parent.
  void AddChildWindow(CocoaWindow* child);
  void RemoveChildWindow(CocoaWindow* child);
  CocoaWindow* GetParentWindow() const { return parent_; }
  bool HasChildWindows() const { return !children_.empty(); }

  // Stacking in the application's own order, the front one first.
  void OrderFront();
  void OrderOut();
  void OrderBelow(const CocoaWindow* other);
  void OrderBack();
  void MakeKeyAndOrderFront();
  bool IsVisible() const;
  bool IsKeyWindow() const;
  void SetLevel(std::int32_t level);
  std::int32_t GetLevel() const { return level_; }
  static std::vector<CocoaWindow*> OrderedWindows();
  static std::vector<CocoaWindow*> OnScreenWindows();
  // The window of the innermost native modal run; null outside one.
  static CocoaWindow* ModalWindow();
  static void PushModalWindow(CocoaWindow* window);
  static void PopModalWindow(CocoaWindow* window);

  // Content rectangle in global coordinates and the frame around it.
  CRectL GetContentRectL() const;
  CRectL GetFrameRectL() const;
  void SetContentRectL(const CRectL& rect);
  CRectL FrameRectForContent(const CRectL& content) const;
  void SetTitle(const std::string& title);
  std::string GetTitle() const;
  bool IsZoomed() const { return zoomed_; }
  void SetZoomed(bool on) { zoomed_ = on; }
  bool IsMiniaturized() const;
  void Miniaturize();
  void Deminiaturize();
  std::int32_t BackingScale() const;

  // CNativeWindow for the window port.
  bool GetContentFrame(CRectD& out) const override;
  CRectD GetContentScreenRect() const override;
  void ScrollContent(const CRectL& rect, std::int32_t dx, std::int32_t dy) override;

 private:
  Style style_;
  os::screen::WindowStyle screenStyle_;
  std::unique_ptr<os::screen::Window> screen_;
  std::unique_ptr<CocoaWindowDelegate> delegate_;
  std::unique_ptr<CocoaContentView> contentView_;
  std::vector<CocoaWindow*> children_;
  CocoaWindow* parent_ = nullptr;
  std::int32_t level_ = 0;
  bool forceKeyWindow_ = false;
  bool floatingPanel_ = false;
  bool hidesOnDeactivate_ = false;
  bool worksWhenModal_ = false;
  bool zoomed_ = false;
};

class CocoaPanel final : public CocoaWindow {
 public:
  using CocoaWindow::CocoaWindow;
  bool IsPanel() const override { return true; }
  bool CanBecomeKeyWindow() const override;
  bool CanBecomeMainWindow() const override;
};

// The screen layer's notices for one window, passed on as the framework window's geometry and close handling.
class CocoaWindowDelegate final : public os::screen::WindowListener {
 public:
  explicit CocoaWindowDelegate(CWindow* window) : window_(window) {}
  CWindow* GetTarvoWindow() const { return window_; }
  void ForgetWindow() { window_ = nullptr; }

  void CloseRequested() override;
  void ContentRectChanged(const os::screen::Rect& content) override;
  void BackingScaleChanged(int scale) override;
  void KeyStatusChanged(bool isKey) override;
  void MinimisedChanged(bool minimised) override;
  // Drags over the window go to the desktop's drop routing.
  bool DragMoved(const std::vector<std::string>& paths, os::screen::Point where) override;
  void DragLeft() override;
  bool Dropped(const std::vector<std::string>& paths, os::screen::Point where) override;

  // The steps that a resize or a move from outside goes through, one will/did pair per change.
  CRectL WillResize(const CRectL& proposed);
  void DidResize();
  void WillMove();
  void DidMove();
  bool ShouldClose();
  void WillClose();
  // Zooming: whether the window may take the frame, and the frame it takes for a monitor's usable area. The
  // remembered frame is shared by all windows, so zooming toggles between the whole area and the frame before.
  bool ShouldZoom(const CRectL& frame) const;
  CRectL WillUseStandardFrame(const CRectL& defaultFrame);
  void DidBecomeKey();
  void DidResignKey();
  void DidResignMain();

 private:
  CWindow* window_;
};

// Receives a window's input events and draws it. Invalidated areas collect here and are drawn before the event loop
// waits again. The native views of system controls are its direct subviews: they are drawn over the view tree and
// take the presses that land on them.
class CocoaContentView {
 public:
  explicit CocoaContentView(CWindow* window) : window_(window) {}
  // The subviews that are still listed forget it.
  ~CocoaContentView();
  CocoaContentView(const CocoaContentView&) = delete;
  CocoaContentView& operator=(const CocoaContentView&) = delete;
  CWindow* GetWindow() const { return window_; }
  void ForgetWindow() { window_ = nullptr; }

  // Whether input must be dropped because another window runs modally.
  bool IgnoreEvent() const;
  // One input event from the event loop.
  void Dispatch(const os::NativeEvent& event);
  void MouseDown(const os::NativeEvent& event);
  void KeyDown(const os::NativeEvent& event);
  void DoMouseEntered(const os::NativeEvent& event);
  void MouseExited(const os::NativeEvent& event);

  void SetNeedsDisplayInRect(const CRectD& rect);
  void SetViewsNeedDisplay(bool on);
  bool NeedsDisplay() const { return !needsDisplay_.IsEmpty(); }
  // Draws what is marked, then pushes it to the screen.
  void DisplayIfNeeded();
  void DisplayRect(const CRectD& rect);
  void DrawRect(const CRectD& rect);

  // Subviews, the one added last on top; CocoaControl adds and removes itself.
  void AddSubview(CocoaControl* view);
  void RemoveSubview(CocoaControl* view);
  const std::vector<CocoaControl*>& GetSubviews() const { return subviews_; }
  // The top shown subview under a point of the window; null for none.
  CocoaControl* HitTestSubviews(const CPointD& where) const;

 private:
  void DrawSubviews(cairo_t* context, const CRectD& rect);

  CWindow* window_;
  CRegion needsDisplay_;
  std::vector<CocoaControl*> subviews_;
};

// The event loop hands each input event to the content view of the window it names, the key window for keys
// without one; installed when the first platform window is made.
void InstallWindowEventDispatch();

}  // namespace Tarvo

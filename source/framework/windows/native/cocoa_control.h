// CocoaControl: the native view of a system control, a direct subview of its window's content view placed in window
// coordinates. It keeps what the platform keeps for a control (frame, hidden and enabled state, control size, font,
// cell title, highlight and button state) and is drawn by the content view after the framework's own drawing, in its
// own coordinates. Marking it for display marks its frame in the content view, so the views behind it are painted
// again first. The framework pane that made it owns it; the content view only lists it.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>

#include "framework/core/geometry/point.h"
#include "framework/core/geometry/rect.h"
#include "framework/drawing/font.h"
#include "os/native_event.h"

namespace Tarvo {

class CocoaContentView;
class CWindow;

// Cell control sizes.
enum class ControlSize : std::int32_t { kRegular = 0, kSmall = 1 };

// Native button states.
enum class NativeState : std::int32_t { kMixed = -1, kOff = 0, kOn = 1 };

class CocoaControl {
 public:
  explicit CocoaControl(const CRectD& frame) : frame_(frame) {}
  CocoaControl(const CocoaControl&) = delete;
  CocoaControl& operator=(const CocoaControl&) = delete;
  // Leaves the content view when still in one.
  virtual ~CocoaControl();

  // Placement, in the content view's coordinates (top left origin).
  const CRectD& GetFrame() const { return frame_; }
  void SetFrame(const CRectD& frame);
  CRectD GetBounds() const { return {0, 0, frame_.right - frame_.left, frame_.bottom - frame_.top}; }

  bool IsHidden() const { return hidden_; }
  void SetHidden(bool hidden);
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  ControlSize GetControlSize() const { return controlSize_; }
  void SetControlSize(ControlSize size) { controlSize_ = size; }
  const CFont& GetFont() const { return font_; }
  void SetFont(const CFont& font) { font_ = font; }
  bool IsOwnTarget() const { return ownTarget_; }
  void MakeOwnTarget() { ownTarget_ = true; }
  bool IsLayerBacked() const { return layerBacked_; }
  void SetLayerBacked(bool on) { layerBacked_ = on; }

  // Controls with a cell title answer true; the others keep no title.
  virtual bool RespondsToTitle() const { return false; }
  const std::string& GetTitle() const { return title_; }
  void SetCellTitle(const std::string& title);

  bool IsHighlighted() const { return highlighted_; }
  void SetHighlighted(bool on);
  NativeState GetState() const { return state_; }
  void SetState(NativeState state);

  // The content view.
  CocoaContentView* GetSuperview() const { return superview_; }
  void AddToSuperview(CocoaContentView* view);
  void RemoveFromSuperview();
  // The content view went first.
  void ForgetSuperview() { superview_ = nullptr; }
  CWindow* GetSuperviewWindow() const;

  void SetNeedsDisplay();
  bool NeedsDisplay() const { return needsDisplay_; }
  // Draws now, whatever the content view is doing.
  void DisplayIgnoringOpacity();

  // Drawing in the view's own coordinates; the context is clipped to the dirty rectangle.
  void Display(cairo_t* context, const CRectD& dirty);
  virtual void DrawRect(cairo_t* context, const CRectD& dirty);

  // Input from the content view. The default press highlights the control while the mouse stays inside and,
  // on a release inside, performs the action.
  virtual void MouseDown(const os::NativeEvent& event);
  virtual void MouseUp(const os::NativeEvent&) {}
  virtual void RightMouseDown(const os::NativeEvent&) {}
  virtual void RightMouseUp(const os::NativeEvent&) {}
  virtual void PerformAction() {}

  // An event's location in the view's own coordinates.
  CPointD ConvertFromEvent(const os::NativeEvent& event) const;
  bool ContainsPoint(const CPointD& local) const;

 private:
  // Sets a field that the drawing shows, asking for display only when it changes.
  template <class T>
  void ChangeShown(T& field, const T& value) {
    if (field == value) return;
    field = value;
    SetNeedsDisplay();
  }

  CRectD frame_;
  std::string title_;
  CFont font_;
  CocoaContentView* superview_ = nullptr;
  ControlSize controlSize_ = ControlSize::kRegular;
  NativeState state_ = NativeState::kOff;
  bool hidden_ = false;
  bool enabled_ = true;
  bool highlighted_ = false;
  bool ownTarget_ = false;
  bool layerBacked_ = false;
  bool needsDisplay_ = false;
};

// Follows a held mouse button: each wait takes up to a sixtieth of a second, and each position while the button is
// held is reported in the control's own coordinates. The release is taken from the queue and answered.
os::NativeEvent FollowMouse(CocoaControl& control, const os::NativeEvent& down,
                            const std::function<void(const CPointD&)>& step);

}  // namespace Tarvo

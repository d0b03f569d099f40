// The framework's self-drawn button: a pane with the button value model that draws a push-button face with a
// centred label, shows pressed, rollover and focus, and fires by its kind on a release inside. The styled, icon
// and tool buttons derive from it and replace the drawing. A mouse press is followed by a button tracker.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/core/geometry/point.h"
#include "framework/core/messaging/keyboard.h"
#include "framework/core/messaging/system_time.h"
#include "framework/core/text/string.h"
#include "framework/layout/view_builder.h"
#include "framework/views/button_control.h"
#include "framework/views/pane.h"
#include "framework/views/tracker.h"

namespace Tarvo {

class CButtonTracker;

class CCustomButton : public CPane, public CButtonControl {
 public:
  static constexpr std::int32_t kTracking = 0x1;
  static constexpr std::int32_t kPressed = 0x2;
  static constexpr std::int32_t kRollover = 0x4;

  // "button_kind", "button_value" and "button_label" (localized).
  CCustomButton(CView* supervisor, CBuildContext& description);
  CCustomButton(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding, CObjID id,
                std::int32_t kind, std::int32_t value);
  ~CCustomButton() override;

  CObjID GetControlID() const override { return GetID(); }
  void SetControlID(CObjID id) override { SetID(id); }
  // The point, floored, lies in the content region.
  virtual bool HitTest(const CPointD& point) const;
  // The kind's action: a command for push and radio, a toggle and a value message for check, nothing else.
  virtual void Fire(CKeyboardMod modifiers, CSystemTime time);
  // Shows pressed for a moment and fires; false unless visible, active and enabled.
  bool Press() override;
  virtual std::int32_t GetDrawState() const;
  virtual void GetState(std::int32_t& value, std::int32_t& stateFlags) const;
  // Always invalidates the state region; the redraw flag is not consulted.
  virtual void SetState(std::int32_t value, std::int32_t stateFlags, bool redraw);
  void TargetAcquired() override;
  void TargetLost() override;
  virtual void DrawLabel(const CUpdateArea& area, const CRectL& rect);
  std::int32_t GetValue() const override { return value_; }
  void SetValue(std::int32_t value) override;
  virtual void GetStateRegion(CRegion& region) const;

  void Draw(const CUpdateArea& area) override;
  void MouseEntered() override;
  void MouseMovedWithin(const CMouseEvent& event) override;
  void MouseExited() override;
  // Starts a button tracker when the pane is active and enabled; a secondary-button click does the same.
  void Click(const CMouseClick& click) override;
  void ContextClick(const CMouseClick& click) override { Click(click); }
  // The tracker a click starts; null unless the pane is active and enabled.
  virtual std::shared_ptr<CButtonTracker> MakeTracker(const CMouseClick& click);

  const CString& GetLabel() const { return label_; }
  void SetLabel(const CString& label) { label_ = label; }
  bool IsFocused() const { return focused_; }
  std::int32_t GetStateFlags() const { return stateFlags_; }

 protected:
  // From a layout, with the kind and value fixed by the class: "button_label" only.
  CCustomButton(CView* supervisor, CBuildContext& description, std::int32_t kind, std::int32_t value);
  CMessenger* GetControlMessenger() const override { return const_cast<CCustomButton*>(this); }
  // Enabled and in an active window.
  bool IsLiveView() const { return IsViewActive() && IsEnabled(); }

 private:
  std::int32_t value_;
  std::int32_t stateFlags_ = 0;
  CString label_;
  bool focused_ = false;
};

// Follows the mouse while a button is held: pressed while inside, and fires on a release inside.
class CButtonTracker : public CCoalescedTracker {
 public:
  CButtonTracker(CCustomButton& button, const CMouseClick& click);

  bool BeginTracking() override;
  bool MouseMoved(bool moved, bool modifiersChanged) override;
  void EndTracking(bool cancelled) override;
  // One mouse position in the button's coordinates.
  void TrackPoint(const CPointD& mouse);
  bool IsInside() const { return inside_; }

 private:
  CCustomButton& button_;
  std::int32_t savedValue_ = 0;
  std::int32_t savedFlags_ = 0;
  bool inside_ = false;
};

// Sets an unset width or height to 18.
class CCustomButtonBuilder : public CPaneBuilder<CCustomButton, CPaneBuilder<CPane>> {
 public:
  using CPaneBuilder<CCustomButton, CPaneBuilder<CPane>>::CPaneBuilder;
  void MeasureSpec(CView* parent, CBuildContext& context) override;
};

CViewBuilderBase* CCustomButtonBuilderAnchor();

}  // namespace Tarvo

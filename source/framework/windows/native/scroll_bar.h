// CScrollBar: the native scroll bar, a system control combined with the scroll-bar value model. Its native view
// draws itself in the theme's colours and tracks the knob and the arrows itself, so every change of the value
// reaches the supervisors as value messages: tracking begins (6), changes while tracking (7), the value changed
// (2), tracking ended (8).
#pragma once

#include <cstdint>

#include "framework/views/control_orient.h"
#include "framework/views/scrollbar_control.h"
#include "framework/windows/native/system_control.h"

namespace Tarvo {

class CocoaScrollBar;

class CScrollBar : public CSystemControl, public CScrollbarControl {
 public:
  // "slider_value", "slider_minimum", "slider_maximum" (else the "number_" ones), "scroll_page",
  // "scroll_button_increment", "scroll_page_increment" and "slider_orientation".
  CScrollBar(CView* supervisor, CBuildContext& description);
  // Orientation 2 is vertical, 1 horizontal, any other follows the frame's shape.
  CScrollBar(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding, CObjID id,
             std::int32_t orientation, double value, double minimum, double maximum, double page);
  ~CScrollBar() override;

  CObjID GetID() const override { return CMessenger::GetID(); }
  void SetID(CObjID id) override { CMessenger::SetID(id); }
  void SetValues(double value, double minimum, double maximum, double page) override;
  CObjID GetControlID() const override { return GetID(); }
  void SetControlID(CObjID id) override { SetID(id); }

  CPointL GetMinimumSize() const override;
  CPointL GetPreferredSize() const override { return GetMinimumSize(); }
  void DidEnable() override;
  void DidActivate() override;
  void Detach() override;

  static std::int32_t GetThickness();
  static std::int32_t GetMinimumLength() { return 64; }
  static std::int32_t GetOverlap();

  bool IsVertical() const { return vertical_; }
  CocoaScrollBar* GetScroller() const;
  // Stores a value that tracking reached; the native knob already shows it.
  void StoreTrackedValue(double value) { value_ = value; }
  // Sends a value message of a phase with (value, previous, start of the gesture).
  void SendValue(std::int32_t phase, double value, double previous, double start);

 private:
  void CreateNativeView(std::int32_t orientation);
  void SyncKnob();
  // Hides the native view for a change of its enabling and shows it again unless the pane is invisible.
  void RefreshNativeEnabling(bool liveness);

  bool vertical_ = true;
};

CViewBuilderBase* CScrollBarBuilderAnchor();

}  // namespace Tarvo

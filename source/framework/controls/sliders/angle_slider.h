// A circular dial for an angle-like value: a circle with a dot on its rim that the user drags around the centre.
// The value range covers an arc of up to 360 degrees that starts at an offset angle and runs counter-clockwise (or
// clockwise); values outside the range wrap around the dial unless the value is pinned. Dial angles are screen
// angles in degrees, 0 pointing right and growing counter-clockwise.
#pragma once

#include <cstdint>

#include "framework/core/geometry/point.h"
#include "framework/core/messaging/keyboard.h"
#include "framework/core/messaging/system_time.h"
#include "framework/layout/view_builder.h"
#include "framework/views/pane.h"
#include "framework/views/slider_control.h"

namespace Tarvo {

enum EAngleSliderOption : std::uint32_t {
  kAngleSlider_CCW = 0,
  kAngleSlider_CW = 1,
  kAngleSlider_BiDirectional = 2,
  kAngleSlider_PinValue = 4,
};

class CAngleSlider : public CPane, public CSliderControl {
 public:
  // State bits.
  static constexpr std::uint32_t kPressed = 0x1;
  static constexpr std::uint32_t kDragging = 0x2;
  static constexpr std::uint32_t kMouseOver = 0x4;
  static constexpr std::uint32_t kAngleHeld = 0x8;
  static constexpr std::uint32_t kStateBits = kPressed | kDragging | kMouseOver | kAngleHeld;
  static constexpr std::int32_t kDefaultSide = 36;

  // The value model from "slider_value", "slider_minimum", "slider_maximum" (each falling back to the number
  // attribute), "angle_slider_options", "angle_offset" (taken modulo 360) and "angle_range" (0...360, default 360).
  CAngleSlider(CView* supervisor, CBuildContext& description);
  CAngleSlider(CView* supervisor, const CRectL& frame, CObjID id, std::uint32_t options, double angleOffset,
               double angleRange, double value, double minimum, double maximum);
  ~CAngleSlider() override;

  CObjID GetControlID() const override { return GetID(); }
  void SetControlID(CObjID id) override { SetID(id); }
  void SetValueRange(double value, double minimum, double maximum) override;
  void Constrain() override;

  // Inside the image rectangle.
  virtual bool HitDial(const CPointD& point) const;
  // The whole dial counts as its face.
  virtual bool IsOnFace(const CPointD&) const { return true; }
  // The held angle while it is shown, else the value's.
  virtual double GetAngle() const;
  virtual double WrapValue(double value) const;
  // Into 0...360, and an angle in the dial's gap to the nearer end of the arc.
  virtual double ClampAngle(double angle) const;
  virtual double ValueToAngle(double value) const;
  virtual double AngleToValue(double angle) const;
  virtual void GetState(std::uint32_t& state, double& value, double& angle) const;
  virtual void SetState(std::uint32_t state, double value, double angle);
  // Wraps the value moved by delta and sends a step message when it changed.
  virtual void StepBy(double delta);
  virtual void StepBack(double delta) { StepBy(-delta); }
  virtual void GetAngleRange(double& low, double& high) const;

  // The range angle under a point of the view.
  double PointerAngle(const CPointD& point) const;
  // The dot's position for the shown angle.
  CPointL GetDotPosition() const;

  CPointL GetMinimumSize() const override { return {kDefaultSide, kDefaultSide}; }
  void Draw(const CUpdateArea& area) override;
  void MouseEntered() override;
  void MouseMovedWithin(const CMouseEvent& event) override;
  void ContextMouseMovedWithin(const CMouseEvent& event) override;
  void MouseExited() override;
  void Click(const CMouseClick& click) override;
  void ContextClick(const CMouseClick& click) override { Click(click); }
  bool BeginTracking(CViewTracker& tracker) override;
  bool TrackMouseMoved(CViewTracker& tracker, bool moved, bool modifiersChanged) override;
  void EndTracking(CViewTracker& tracker, bool cancelled) override;

  // The drag's steps with the mouse in the view's coordinates; the tracker hooks call them.
  void TrackBegin(const CPointD& mouse, CKeyboardMod modifiers, CSystemTime time);
  void TrackMove(const CPointD& mouse, bool modifiersChanged, CKeyboardMod modifiers, CSystemTime time);
  void TrackEnd(bool cancelled, CKeyboardMod modifiers, CSystemTime time);

  std::uint32_t GetOptions() const { return options_; }
  double GetAngleOffset() const { return angleOffset_; }
  std::uint32_t GetStateBits() const { return state_; }

 private:
  void Send(std::int32_t phase, double value, double oldValue, double oldValue2, CKeyboardMod modifiers,
            CSystemTime time);
  CPointL Centre() const;

  std::uint32_t options_;
  double angleOffset_;
  double angleRange_;
  std::uint32_t state_ = 0;
  double heldAngle_ = 0;
  std::uint32_t savedState_ = 0;
  double savedValue_ = 0;
  double savedAngle_ = 0;
  bool started_ = false;
  bool onDial_ = false;
};

// Unset sizes become 36, and both are scaled by the interface scale unless the view does not scale.
class CAngleSliderBuilder : public CPaneBuilder<CAngleSlider, CPaneBuilder<CPane>> {
 public:
  using CPaneBuilder<CAngleSlider, CPaneBuilder<CPane>>::CPaneBuilder;
  void MeasureSpec(CView* parent, CBuildContext& context) override;
};

CViewBuilderBase* CAngleSliderBuilderAnchor();

}  // namespace Tarvo

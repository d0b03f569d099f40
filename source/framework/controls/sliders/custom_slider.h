// The drawn slider without a look: a pane with the slider value model that maps its range onto thumb positions
// along one axis, follows a drag with a slider tracker, steps with the arrow keys, shows rollover and restores a
// default value on a double click on the thumb. The look supplies the geometry and the drawing through five hooks.
// Every change is reported as a number value message with the slider's identifier.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/core/geometry/point.h"
#include "framework/core/geometry/region.h"
#include "framework/layout/view_builder.h"
#include "framework/views/control_orient.h"
#include "framework/views/pane.h"
#include "framework/views/slider_control.h"
#include "framework/views/tracker.h"

namespace Tarvo {

class CSliderTracker;

enum EControlSize : std::int32_t {
  kControlSize_Normal = 0,
  kControlSize_Small = 1,
  kControlSize_Large = 2,
};

class CCustomSlider : public CPane, public CSliderControl {
 public:
  // State flags.
  static constexpr std::uint32_t kOnTrack = 0x1;
  static constexpr std::uint32_t kPressed = 0x2;
  static constexpr std::uint32_t kRollover = 0x4;
  static constexpr std::uint32_t kTracking = 0x8;
  static constexpr std::uint32_t kStateBits = kOnTrack | kPressed | kRollover | kTracking;

  // Directions of the mapping callback.
  static constexpr std::int32_t kValueToOffset = 0;
  static constexpr std::int32_t kOffsetToValue = 1;

  // Converts between a value and an offset from the first position; span is the length of the position range.
  using MappingCallback = void (*)(std::int32_t& offset, double& value, std::int32_t direction, CCustomSlider& slider,
                                   std::int32_t span, void* data);
  using MultiClickCallback = void (*)(const CMouseClick& click, std::int32_t count, CCustomSlider& slider, void* data);

  // "slider_value", "slider_minimum", "slider_maximum" (each falling back to the number attribute),
  // "control_size", "control_orient" and "slider_default". Neither constructor constrains.
  CCustomSlider(CView* supervisor, CBuildContext& description);
  CCustomSlider(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding, CObjID id,
                std::int32_t controlSize, std::int32_t orientation, double value, double minimum, double maximum);
  ~CCustomSlider() override;

  CObjID GetControlID() const override { return GetID(); }
  void SetControlID(CObjID id) override { SetID(id); }
  virtual void SetMapping(MappingCallback callback, void* data);
  virtual void SetMultiClickCallback(MultiClickCallback callback, void* data);
  void SetValueRange(double value, double minimum, double maximum) override;
  virtual void SetDefault(double value);
  virtual void ClearDefault() { hasDefault_ = false; }
  virtual void SetShiftDefault(double value);
  virtual void ClearShiftDefault() { hasShiftDefault_ = false; }

  // Horizontal is every orientation but 2, 3 and 4; flipped (thumb and track on the top or left edge) is 4 and 6.
  virtual bool IsHorizontal() const;
  virtual bool IsVertical() const { return !IsHorizontal(); }
  virtual bool IsFlipped() const;
  virtual std::int32_t GetControlSize() const { return controlSize_; }
  std::int32_t GetOrientation() const { return orientation_; }

  virtual bool HitThumb(const CPointD& point) const;
  virtual bool HitTrack(const CPointD& point) const;
  // The bounds grown by 100 along the axis and 50 across it: outside, a drag shows the value it started with.
  virtual bool InTrackingZone(const CPointD& point) const;
  // The stored position while tracking, else the value's.
  virtual std::int32_t GetThumbPosition() const;
  virtual std::int32_t ClampPosition(std::int32_t position) const;
  // Not limited to the position range without a mapping callback.
  virtual std::int32_t ValueToPosition(double value) const;
  virtual double PositionToValue(std::int32_t position) const;
  virtual void GetTrackState(std::uint32_t& flags, double& value, std::int32_t& position) const;
  virtual void SetTrackState(std::uint32_t flags, double value, std::int32_t position);
  // Move the value by the absolute step inside the range and send a step message when it changed.
  virtual void StepUp(double step);
  virtual void StepDown(double step);

  // The look's hooks, in the slider's coordinates.
  virtual void GetPositionRange(std::int32_t& first, std::int32_t& last) const = 0;
  virtual void GetTrackRegion(CRegion& region) const = 0;
  virtual void GetThumbRegion(CRegion& region, std::int32_t position) const = 0;
  virtual void DrawThumb(const CUpdateArea& area, const CRegion& thumb, std::int32_t position) = 0;
  virtual void DrawTrack(const CUpdateArea& area, const CRegion& track) = 0;
  // What lies behind the slider.
  virtual void DrawSliderBackground(const CUpdateArea& area) { DrawBehind(area); }

  void Draw(const CUpdateArea& area) override;
  void MouseEntered() override;
  void MouseMovedWithin(const CMouseEvent& event) override;
  void ContextMouseMovedWithin(const CMouseEvent& event) override;
  void MouseExited() override;
  // Only a click on the thumb can be the first of a double click.
  void Click(const CMouseClick& click) override;
  void ContextClick(const CMouseClick& click) override { Click(click); }
  bool MultiClick(const CMouseClick& click, std::int32_t count) override;
  // The arrow keys step by a hundredth of the range, or by 1 when the range is above 5 and that is less.
  bool DoKeyboard(CKeyboardMessage& message) override;
  // The tracker a click starts; null unless the slider is active and enabled.
  virtual std::shared_ptr<CSliderTracker> MakeTracker(const CMouseClick& click);
  // A view tracker that another window started for the slider (a pop-up tracks its opening click in it) drives a
  // slider drag of its own.
  bool BeginTracking(CViewTracker& tracker) override;
  bool TrackMouseMoved(CViewTracker& tracker, bool moved, bool modifiersChanged) override;
  bool TrackIdle(CViewTracker& tracker, CSystemTime now) override;
  void EndTracking(CViewTracker& tracker, bool cancelled) override;

  std::uint32_t GetStateFlags() const { return stateFlags_; }
  bool HasDefault() const { return hasDefault_; }
  double GetDefault() const { return defaultValue_; }

  // A number value message from the slider with the given phase and values.
  void SendValue(std::int32_t phase, double value, double oldValue, double oldValue2, CKeyboardMod modifiers,
                 CSystemTime time);

 protected:
  bool IsLiveView() const { return IsViewActive() && IsEnabled(); }

 private:
  void Step(double delta);
  void Reposition();

  std::unique_ptr<CSliderTracker> viewDrag_;

  std::int32_t controlSize_;
  std::int32_t orientation_;
  std::uint32_t stateFlags_ = 0;
  std::int32_t thumbPosition_ = 0;
  MappingCallback mapping_ = nullptr;
  void* mappingData_ = nullptr;
  MultiClickCallback multiClick_ = nullptr;
  void* multiClickData_ = nullptr;
  double defaultValue_ = 0;
  bool hasDefault_ = false;
  double shiftDefaultValue_ = 0;
  bool hasShiftDefault_ = false;
};

// Follows a drag on a slider: the thumb follows the mouse along the axis while the mouse stays in the tracking zone,
// and the drag reports phases 6, 7 ... 8 with a committed change (2) before the end when the value moved.
class CSliderTracker : public CCoalescedTracker {
 public:
  CSliderTracker(CCustomSlider& slider, const CMouseClick& click);

  bool BeginTracking() override;
  bool MouseMoved(bool moved, bool modifiersChanged) override;
  // While the button is held and the mouse stands still (the slider's track flag asks for these calls), the
  // slider's supervisors hear a plain value message with phase 9.
  bool IdleDuringTracking(CSystemTime now) override;
  void EndTracking(bool cancelled) override;
  // One mouse position in the slider's coordinates; force sends a change even when the value stayed.
  void TrackPoint(const CPointD& mouse, bool force, CKeyboardMod modifiers, CSystemTime time);
  // A plain value message with phase 9 from the slider.
  void SendTrackerValue();
  void Finish(bool cancelled, CKeyboardMod modifiers, CSystemTime time);
  using CCoalescedTracker::Finish;

  bool IsOnTrack() const { return onTrack_; }
  bool IsInZone() const { return inZone_; }

 private:
  std::int32_t Along(const CPointD& point) const;

  CCustomSlider& slider_;
  std::uint32_t savedFlags_ = 0;
  double startValue_ = 0;
  std::int32_t startPosition_ = 0;
  std::int32_t grabOffset_ = 0;
  bool onTrack_ = false;
  bool inZone_ = false;
};

// The abstract slider creates nothing: its builder only measures as a plain pane.
class CCustomSliderBuilder : public CPaneBuilder<CPane> {
 public:
  using CPaneBuilder<CPane>::CPaneBuilder;
  CView* CreatePane(CView*, CBuildContext&) override { return nullptr; }
};

CViewBuilderBase* CCustomSliderBuilderAnchor();

}  // namespace Tarvo

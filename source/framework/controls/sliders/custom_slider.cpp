/*
 * Implements a slider with a thumb on a track, where a value and a pixel position are converted
 * into each other, optionally through a mapping callback. A drag is run by CSliderTracker, either
 * started directly by Click or held in viewDrag_ and driven by the view's own tracking hooks. Both
 * routes meet in TrackPoint and Finish, which read and write the slider through GetTrackState and
 * SetTrackState and report with SendValue. While kTracking is set, the stored thumb position is
 * shown; at other times the position is worked out from the value.
 */
#include "framework/controls/sliders/custom_slider.h"

#include <algorithm>
#include <cmath>

#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/process/process.h"
#include "framework/core/process/utilities.h"
#include "framework/core/registry/framework_names.h"
#include "framework/layout/attribute_readers.h"
#include "framework/layout/vocabulary_readers.h"
#include "framework/views/update_area.h"
#include "framework/views/value_message.h"
#include "framework/views/view_flags.h"
#include "framework/views/view_tracker.h"
#include "os/native_event.h"

namespace Tarvo {
namespace {

// How far the pointer may stray beyond the slider's bounds, along its axis and across it, before a
// drag falls back to its starting value.
constexpr std::int32_t kZoneAlong = 100;
constexpr std::int32_t kZoneAcross = 50;
// Widens the redrawn area around the old and new thumb when nothing else has changed.
constexpr std::int32_t kThumbDamageMargin = 5;
using os::key_code::kDownArrow;
using os::key_code::kLeftArrow;
using os::key_code::kRightArrow;
using os::key_code::kUpArrow;
// Ranges wider than this step by at least 1.
constexpr double kWholeStepRange = 5;
constexpr double kStepsPerRange = 100;

CCustomSliderBuilder& CustomSliderBuilder() {
  static CCustomSliderBuilder builder("CCustomSlider");
  return builder;
}

// Exists for its initializer, which creates the builder during static initialization.
[[maybe_unused]] const bool kRegistered = (CustomSliderBuilder(), true);

// Rounds down instead of toward zero, so -0.5 becomes -1 and a point just left of a region
// starting at 0 does not hit it.
CPointL Floored(const CPointD& point) {
  return {static_cast<std::int32_t>(std::floor(point.x)), static_cast<std::int32_t>(std::floor(point.y))};
}

CKeyboardMod CurrentModifiers() {
  return GetProcess() != nullptr ? GetProcess()->GetCurrentModifiers() : CKeyboardMod();
}

CSystemTime CurrentTime() { return GetProcess() != nullptr ? GetProcess()->GetCurrentEventTime() : CSystemTime(); }

}  // namespace

CCustomSlider::CCustomSlider(CView* supervisor, CBuildContext& description)
    : CPane(supervisor, description),
      CSliderControl(ReadSliderValue(description, 0), ReadSliderMinimum(description, 0),
                     ReadSliderMaximum(description, 0)),
      controlSize_(ReadControlSize(description, kControlSize_Normal)),
      orientation_(ReadControlOrient(description, kControlOrient_Default)) {
  // Clicks are counted at the release, which CSliderTracker::EndTracking hands on to MouseUp.
  SetMultiOnMouseUp(true);
  double defaultValue = 0;
  // Without this attribute hasDefault_ stays off, and a double click on the thumb resets nothing
  // until SetDefault is called.
  if (FindDoubleAttribute(description, "slider_default", defaultValue)) SetDefault(defaultValue);
}

CCustomSlider::CCustomSlider(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding,
                             CObjID id, std::int32_t controlSize, std::int32_t orientation, double value,
                             double minimum, double maximum)
    : CPane(supervisor, frame, options, binding, id),
      CSliderControl(value, minimum, maximum),
      controlSize_(controlSize),
      orientation_(orientation) {
  SetMultiOnMouseUp(true);
}

CCustomSlider::~CCustomSlider() { Detach(); }

// Needed after a change of value, range or mapping, since a thumb position stored during a drag
// would otherwise be out of date.
void CCustomSlider::Reposition() {
  thumbPosition_ = ValueToPosition(value_);
  if (IsVisible()) InvalidateVisible();
}

// The data pointer is stored as it is and never freed here, so it must stay valid as long as the
// mapping is set. Clearing the callback drops it too.
void CCustomSlider::SetMapping(MappingCallback callback, void* data) {
  mapping_ = callback;
  mappingData_ = callback != nullptr ? data : nullptr;
  Reposition();
}

void CCustomSlider::SetMultiClickCallback(MultiClickCallback callback, void* data) {
  multiClick_ = callback;
  multiClickData_ = callback != nullptr ? data : nullptr;
}

// Limits are applied before the comparison, so a value that is constrained back to the present one
// causes no redraw. No value message is sent.
void CCustomSlider::SetValueRange(double value, double minimum, double maximum) {
  const double oldValue = value_;
  const double oldMinimum = minimum_;
  const double oldMaximum = maximum_;
  value_ = value;
  minimum_ = minimum;
  maximum_ = maximum;
  Constrain();
  if (value_ == oldValue && minimum_ == oldMinimum && maximum_ == oldMaximum) return;
  Reposition();
}

void CCustomSlider::SetDefault(double value) {
  defaultValue_ = value;
  hasDefault_ = true;
}

void CCustomSlider::SetShiftDefault(double value) {
  shiftDefaultValue_ = value;
  hasShiftDefault_ = true;
}

// Every orientation other than vertical, left and right counts as horizontal, the default
// included.
bool CCustomSlider::IsHorizontal() const {
  return orientation_ != kControlOrient_Vertical && orientation_ != kControlOrient_Left &&
         orientation_ != kControlOrient_Right;
}

bool CCustomSlider::IsFlipped() const {
  return orientation_ == kControlOrient_Right || orientation_ == kControlOrient_Down;
}

bool CCustomSlider::HitThumb(const CPointD& point) const {
  CRegion thumb;
  GetThumbRegion(thumb, GetThumbPosition());
  return thumb.Contains(Floored(point));
}

bool CCustomSlider::HitTrack(const CPointD& point) const {
  CRegion track;
  GetTrackRegion(track);
  return track.Contains(Floored(point));
}

// For a horizontal slider with bounds of 200 by 20 at the origin, the zone runs from -100 up to
// 300 in x and from -50 up to 70 in y, the upper ends excluded.
bool CCustomSlider::InTrackingZone(const CPointD& point) const {
  const CRectL bounds = GetBounds();
  const std::int32_t growX = IsHorizontal() ? kZoneAlong : kZoneAcross;
  const std::int32_t growY = IsHorizontal() ? kZoneAcross : kZoneAlong;
  return point.x >= bounds.left - growX && point.x < bounds.right + growX && point.y >= bounds.top - growY &&
         point.y < bounds.bottom + growY;
}

// During a drag the thumb stays where the pointer put it, even if a mapping turns several
// positions into one value.
std::int32_t CCustomSlider::GetThumbPosition() const {
  return (stateFlags_ & kTracking) != 0 ? thumbPosition_ : ValueToPosition(value_);
}

std::int32_t CCustomSlider::ClampPosition(std::int32_t position) const {
  std::int32_t first = 0;
  std::int32_t last = 0;
  GetPositionRange(first, last);
  // The lower end wins if the range is reversed, so the result is never below first.
  return std::max(first, std::min(position, last));
}

std::int32_t CCustomSlider::ValueToPosition(double value) const {
  std::int32_t first = 0;
  std::int32_t last = 0;
  GetPositionRange(first, last);
  // An empty value range would divide by zero, so the thumb rests at the start.
  if (minimum_ == maximum_) return first;
  const double span = last - first;
  // On positions 10 to 110 with a range of 0 to 1, a value of 0.25 gives offset 25 and position
  // 35.
  auto offset = static_cast<std::int32_t>(RoundHalfAwayFromZero(span * (value - minimum_) / (maximum_ - minimum_)));
  if (mapping_ == nullptr) return first + offset;
  double mapped = value;
  // The callback starts from the linear offset and may replace it; mapped is a local copy, so
  // changes to it are lost. The result is then kept within the position range.
  mapping_(offset, mapped, kValueToOffset, const_cast<CCustomSlider&>(*this), last - first, mappingData_);
  if (offset < 0) return first;
  if (first + offset > last) return last;
  return first + offset;
}

double CCustomSlider::PositionToValue(std::int32_t position) const {
  std::int32_t first = 0;
  std::int32_t last = 0;
  GetPositionRange(first, last);
  // A track with no length cannot tell values apart, and the division below would be by zero.
  if (last == first) return minimum_;
  double value = (maximum_ - minimum_) * (position - first) / (last - first) + minimum_;
  if (mapping_ == nullptr) return value;
  std::int32_t offset = position - first;
  mapping_(offset, value, kOffsetToValue, const_cast<CCustomSlider&>(*this), last - first, mappingData_);
  // Keeps a callback from producing a value outside the slider's range.
  return std::max(minimum_, std::min(value, maximum_));
}

void CCustomSlider::GetTrackState(std::uint32_t& flags, double& value, std::int32_t& position) const {
  flags = stateFlags_;
  value = value_;
  position = GetThumbPosition();
}

// Stores a drag step after limiting it to the value and position ranges. A changed flag redraws
// the whole slider, since its look may depend on it; otherwise only the thumb's old and new places
// are redrawn.
void CCustomSlider::SetTrackState(std::uint32_t flags, double value, std::int32_t position) {
  value = std::max(minimum_, std::min(value, maximum_));
  position = ClampPosition(position);
  if ((flags & kStateBits) != (stateFlags_ & kStateBits)) {
    value_ = value;
    thumbPosition_ = position;
    stateFlags_ = (stateFlags_ & ~kStateBits) | (flags & kStateBits);
    InvalidateVisible();
    return;
  }
  const bool tracking = (stateFlags_ & kTracking) != 0;
  // The old position has to be taken before value_ and thumbPosition_ are overwritten.
  const std::int32_t oldPosition = tracking ? thumbPosition_ : ValueToPosition(value_);
  const std::int32_t newPosition = tracking ? position : ValueToPosition(value);
  value_ = value;
  thumbPosition_ = position;
  // The value may change by less than a pixel; it is stored, but nothing needs drawing.
  if (oldPosition == newPosition || !IsVisible()) return;
  CRegion oldThumb;
  GetThumbRegion(oldThumb, oldPosition);
  CRegion newThumb;
  GetThumbRegion(newThumb, newPosition);
  CRegion damage;
  CRegion::Union(oldThumb, newThumb, damage);
  // A negative inset makes the region larger.
  damage.Inset(-kThumbDamageMargin, -kThumbDamageMargin);
  InvalidateRegion(damage);
}

void CCustomSlider::Step(double delta) {
  const double old = value_;
  const double stepped = std::max(minimum_, std::min(old + delta, maximum_));
  // A step against either end changes nothing and sends no message.
  if (stepped == old) return;
  CSliderControl::SetValue(stepped);
  if (IsVisible()) InvalidateVisible();
  SendValue(kPhaseStep, value_, old, old, CurrentModifiers(), CurrentTime());
}

// The sign of the argument is ignored, so the direction comes from the method alone.
void CCustomSlider::StepUp(double step) { Step(std::fabs(step)); }

void CCustomSlider::StepDown(double step) { Step(-std::fabs(step)); }

void CCustomSlider::SendValue(std::int32_t phase, double value, double oldValue, double oldValue2,
                              CKeyboardMod modifiers, CSystemTime time) {
  SendNumber(*this, modifiers, time, GetControlID(), phase, value, oldValue, oldValue2);
}

// The thumb, then the track, then whatever is left of the update region.
void CCustomSlider::Draw(const CUpdateArea& area) {
  // Each part drawn is cut out of the remaining region, so the track cannot cover the thumb
  // although it is drawn later. Nothing is painted here beneath the thumb's region, so DrawThumb
  // is responsible for all of it.
  CRegion remaining = area.Region();
  CRegion thumb;
  const std::int32_t position = GetThumbPosition();
  GetThumbRegion(thumb, position);
  CRegion::Intersect(thumb, remaining, thumb);
  if (!thumb.IsEmpty()) {
    DrawThumb(area, thumb, position);
    CRegion::Difference(remaining, thumb, remaining);
  }
  CRegion track;
  GetTrackRegion(track);
  CRegion::Intersect(track, remaining, track);
  if (!track.IsEmpty()) {
    DrawTrack(area, track);
    CRegion::Difference(remaining, track, remaining);
  }
  if (!remaining.IsEmpty()) DrawSliderBackground(CUpdateArea(area, remaining));
}

void CCustomSlider::MouseEntered() { SetTrackState(stateFlags_ | kRollover, value_, thumbPosition_); }

void CCustomSlider::MouseMovedWithin(const CMouseEvent&) {
  SetTrackState(stateFlags_ | kRollover, value_, thumbPosition_);
}

void CCustomSlider::ContextMouseMovedWithin(const CMouseEvent&) {
  SetTrackState(stateFlags_ | kRollover, value_, thumbPosition_);
}

void CCustomSlider::MouseExited() { SetTrackState(stateFlags_ & ~kRollover, value_, thumbPosition_); }

std::shared_ptr<CSliderTracker> CCustomSlider::MakeTracker(const CMouseClick& click) {
  if (!IsLiveView()) return nullptr;
  return std::make_shared<CSliderTracker>(*this, click);
}

void CCustomSlider::Click(const CMouseClick& click) {
  if (!IsLiveView()) return;
  // A press beside the thumb starts a new count, so two quick clicks on the track do not add up to
  // a double click.
  if (!HitThumb(click.where)) RestartClickCount();
  // MakeTracker checks again that the view is live, in case that has changed by the time the
  // function runs.
  StartTracking([this, click]() -> std::shared_ptr<CNonPollingTracker> { return MakeTracker(click); });
}

// Here CSliderTracker only supplies the drag logic; the view's tracker receives the events, and
// the hooks below pass them on.
bool CCustomSlider::BeginTracking(CViewTracker& tracker) {
  viewDrag_ = std::make_unique<CSliderTracker>(*this, tracker.GetClick());
  return viewDrag_->BeginTracking();
}

bool CCustomSlider::TrackMouseMoved(CViewTracker& tracker, bool, bool modifiersChanged) {
  if (viewDrag_ == nullptr) return false;
  const CMouseEvent& current = tracker.GetCurrent();
  viewDrag_->TrackPoint(current.where, modifiersChanged, current.modifiers, current.time);
  return true;
}

bool CCustomSlider::TrackIdle(CViewTracker&, CSystemTime) {
  if (viewDrag_ != nullptr) viewDrag_->SendTrackerValue();
  return true;
}

void CCustomSlider::EndTracking(CViewTracker& tracker, bool cancelled) {
  if (viewDrag_ == nullptr) return;
  // Taking the drag out of the member first means that a handler called from Finish finds no drag
  // in progress, and a nested EndTracking returns at once.
  const std::unique_ptr<CSliderTracker> drag = std::move(viewDrag_);
  drag->Finish(cancelled, tracker.GetCurrent().modifiers, tracker.GetCurrent().time);
}

bool CCustomSlider::MultiClick(const CMouseClick& click, std::int32_t count) {
  // Decided before the callback runs, because the callback may move the thumb away from the click.
  const bool reset = count == 2 && hasDefault_ && HitThumb(click.where);
  if (multiClick_ != nullptr) multiClick_(click, count, *this, multiClickData_);
  // The callback is told of every count, but only a reset makes the click count as handled.
  if (!reset) return false;
  const double target = hasShiftDefault_ && click.modifiers.IsShift() ? shiftDefaultValue_ : defaultValue_;
  const double restored = std::max(minimum_, std::min(target, maximum_));
  const double old = value_;
  if (restored != old) {
    CSliderControl::SetValue(restored);
    if (IsVisible()) InvalidateVisible();
    // A reset is reported as one finished change, without the begin and end of a drag, and only if
    // the value differs.
    SendValue(kPhaseFinished, value_, old, old, click.modifiers, click.time);
  }
  return true;
}

bool CCustomSlider::DoKeyboard(CKeyboardMessage& message) {
  if (!IsVisible() || !IsLiveView() || message.GetWhat() != GetFrameworkNames().keyDown) {
    return CPane::DoKeyboard(message);
  }
  const double range = maximum_ - minimum_;
  double step = range / kStepsPerRange;
  // A range of 0 to 200 steps by 2, and 0 to 50 by 1 instead of 0.5, while 0 to 1 keeps its fine
  // step of 0.01.
  if (range > kWholeStepRange && step < 1) step = 1;
  switch (message.GetKey().keyCode) {
    case kLeftArrow:
    case kDownArrow:
      StepDown(step);
      // The key is used up even when the value is already at its end and the step does nothing.
      return true;
    case kRightArrow:
    case kUpArrow:
      StepUp(step);
      return true;
    default:
      return CPane::DoKeyboard(message);
  }
}

// Idle calls are requested only when the slider's track flag is on; they are what repeats
// SendTrackerValue while the pointer rests.
CSliderTracker::CSliderTracker(CCustomSlider& slider, const CMouseClick& click)
    : CCoalescedTracker(slider, slider.GetTrackFlag() ? CTracker::kIdleCalls : 0), slider_(slider) {
  SetClick(click);
}

std::int32_t CSliderTracker::Along(const CPointD& point) const {
  return static_cast<std::int32_t>(slider_.IsHorizontal() ? point.x : point.y);
}

bool CSliderTracker::BeginTracking() {
  const CPointD& point = GetClick().where;
  const std::int32_t along = Along(point);
  slider_.GetTrackState(savedFlags_, startValue_, startPosition_);
  // Keeps the grabbed spot of the thumb under the pointer. With the thumb at 60 and a press at 57
  // the offset is 3, so moving to 70 puts it at 73. A press beside the thumb uses 0, and the thumb
  // jumps to the pointer.
  grabOffset_ = slider_.HitThumb(point) ? slider_.GetThumbPosition() - along : 0;
  onTrack_ = slider_.HitTrack(point);
  std::uint32_t flags = savedFlags_ | CCustomSlider::kTracking;
  double value = startValue_;
  std::int32_t position = startPosition_;
  // A press off the track still begins tracking, without messages; TrackPoint takes up the drag
  // once the pointer reaches the track.
  if (onTrack_) {
    flags |= CCustomSlider::kOnTrack;
    inZone_ = slider_.InTrackingZone(point);
    if (inZone_) {
      flags |= CCustomSlider::kPressed;
      position = slider_.ClampPosition(along + grabOffset_);
      value = slider_.PositionToValue(position);
    } else {
      flags &= ~CCustomSlider::kPressed;
    }
  } else {
    inZone_ = false;
    flags &= ~(CCustomSlider::kOnTrack | CCustomSlider::kPressed);
  }
  slider_.SetTrackState(flags, value, position);
  if (onTrack_) {
    const CMouseClick& click = GetClick();
    // The begin message reports the starting value, so a jump caused by the press itself arrives
    // as a separate change.
    slider_.SendValue(kPhaseTrackBegin, startValue_, startValue_, startValue_, click.modifiers, click.time);
    if (value != startValue_) {
      slider_.SendValue(kPhaseTrackChange, value, startValue_, startValue_, click.modifiers, click.time);
    }
  }
  return true;
}

bool CSliderTracker::MouseMoved(bool, bool modifiersChanged) {
  const CMouseEvent& current = GetCurrent();
  TrackPoint(current.where, modifiersChanged, current.modifiers, current.time);
  return true;
}

void CSliderTracker::TrackPoint(const CPointD& mouse, bool force, CKeyboardMod modifiers, CSystemTime time) {
  const std::int32_t along = Along(mouse);
  std::uint32_t flags = 0;
  double previous = 0;
  std::int32_t position = 0;
  // Fetches the previous step's value for the change message; the position read here is replaced
  // just below.
  slider_.GetTrackState(flags, previous, position);
  bool began = false;
  // Each step starts from the state at the press, so leaving the tracking zone returns the thumb
  // there, and coming back picks the drag up again.
  double value = startValue_;
  position = startPosition_;
  // Once set, onTrack_ is not cleared again during the drag; from then on only the wider tracking
  // zone matters.
  if (!onTrack_) {
    if (slider_.HitTrack(mouse)) {
      onTrack_ = true;
      began = true;
    } else {
      inZone_ = false;
      flags &= ~CCustomSlider::kOnTrack;
    }
  }
  if (onTrack_) {
    flags |= CCustomSlider::kOnTrack;
    inZone_ = slider_.InTrackingZone(mouse);
    if (inZone_) {
      flags |= CCustomSlider::kPressed;
      position = slider_.ClampPosition(along + grabOffset_);
      value = slider_.PositionToValue(position);
    } else {
      flags &= ~CCustomSlider::kPressed;
    }
  }
  slider_.SetTrackState(flags, value, position);
  if (!onTrack_) return;
  if (began) slider_.SendValue(kPhaseTrackBegin, startValue_, startValue_, startValue_, modifiers, time);
  // With force set, as on a modifier change, a message goes out even though the value is the same.
  if (value != previous || force) slider_.SendValue(kPhaseTrackChange, value, previous, startValue_, modifiers, time);
}

bool CSliderTracker::IdleDuringTracking(CSystemTime) {
  SendTrackerValue();
  return true;
}

// The message carries the control's ID and the phase but no number, unlike those sent by
// SendValue.
void CSliderTracker::SendTrackerValue() {
  CValueMessage message(&slider_, GetCurrent().modifiers, GetCurrent().time, slider_.GetControlID(),
                        kPhaseTrackerValue);
  slider_.PassValue(message);
}

// The tracker takes the release from the window, so it hands the release on to the slider's click counting,
// which counts at mouse-up: that is how a second click on the thumb becomes a double click.
void CSliderTracker::EndTracking(bool cancelled) {
  // Must come before the release is handed on: it puts back the saved flags and so ends the
  // tracking state, and a value reset by a double click is then shown at its own position.
  Finish(cancelled, GetCurrent().modifiers, GetCurrent().time);
  // A cancelled drag is not a click and must not be counted as one.
  if (cancelled) return;
  // The release is the process's current event.
  CMouseClick release(GetCurrent(), GetClick().button, GetFrameworkNames().mouseUp);
  release.time = CurrentTime();
  release.modifiers = CurrentModifiers();
  slider_.MouseUp(release);
}

void CSliderTracker::Finish(bool cancelled, CKeyboardMod modifiers, CSystemTime time) {
  std::uint32_t flags = 0;
  double current = 0;
  std::int32_t position = 0;
  slider_.GetTrackState(flags, current, position);
  // No begin message was sent, so the slider goes back to its starting state without an end
  // message.
  if (!onTrack_) {
    slider_.SetTrackState(savedFlags_, startValue_, startPosition_);
    return;
  }
  const double finalValue = cancelled ? startValue_ : current;
  const std::int32_t finalPosition = cancelled ? startPosition_ : position;
  slider_.SetTrackState(savedFlags_, finalValue, finalPosition);
  // Tells receivers that followed the drag to go back. Dragging from 20 to 50 and cancelling sends
  // a change to 20 and then the end; releasing sends a commit of 50 and then the end.
  if (finalValue != current) slider_.SendValue(kPhaseTrackChange, finalValue, current, startValue_, modifiers, time);
  if (finalValue != startValue_) {
    slider_.SendValue(kPhaseCommitted, finalValue, startValue_, startValue_, modifiers, time);
  }
  // Sent for every drag that reached the track, even if the value did not change, so each begin
  // message has its end.
  slider_.SendValue(kPhaseTrackEnd, finalValue, startValue_, startValue_, modifiers, time);
}

// Referring to this function from other code keeps the builder's registration in a static link.
CViewBuilderBase* CCustomSliderBuilderAnchor() { return &CustomSliderBuilder(); }

}  // namespace Tarvo

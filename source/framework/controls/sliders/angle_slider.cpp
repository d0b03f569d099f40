/*
 * Runs a round dial that turns pointer positions into angles and angles into values, and sends
 * value messages as the user drags. Click starts a CViewTracker, whose hooks come back to the view
 * and pass on to TrackBegin, TrackMove and TrackEnd. These read the present state with GetState,
 * store the new one with SetState, which also decides about redrawing, and then report through
 * Send. TrackBegin must run first, since the later steps fall back on the state, value and angle
 * it saves.
 */
#include "framework/controls/sliders/angle_slider.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "framework/controls/interface_scale.h"
#include "framework/core/process/process.h"
#include "framework/core/process/utilities.h"
#include "framework/layout/build_context.h"
#include "framework/layout/option_readers.h"
#include "framework/layout/vocabulary_readers.h"
#include "framework/look/widget_skin.h"
#include "framework/views/update_area.h"
#include "framework/views/value_message.h"
#include "framework/views/view_flags.h"
#include "framework/views/view_readers.h"
#include "framework/views/view_tracker.h"
#include "framework/windows/native/pane_skin.h"

namespace Tarvo {
namespace {

constexpr double kFullTurn = 360;
// The dot travels on a circle inside the dial: an image 36 wide gives (18 - 1) * 0.6, a radius of
// 10.2.
constexpr double kDotRadiusShare = 0.6;

CAngleSliderBuilder& AngleSliderBuilder() {
  static CAngleSliderBuilder builder("CAngleSlider");
  return builder;
}

// Nothing reads this constant; its initializer creates the builder during static initialization
// instead of at first use.
[[maybe_unused]] const bool kRegistered = (AngleSliderBuilder(), true);

double ClampRange(double range) { return std::clamp(range, 0.0, kFullTurn); }

// fmod keeps the sign of its input, so -90 stays -90 and needs a full turn added to become 270.
double NonNegativeTurn(double angle) {
  const double turned = std::fmod(angle, kFullTurn);
  return turned < 0 ? turned + kFullTurn : turned;
}

double Degrees(double radians) { return radians * 180 / std::numbers::pi; }
double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

}  // namespace

// The value is constrained in the body because WrapValue reads options_, which is set only after
// the base classes. The offset keeps its sign, so it lies between -360 and 360, both excluded.
CAngleSlider::CAngleSlider(CView* supervisor, CBuildContext& description)
    : CPane(supervisor, description),
      CSliderControl(ReadSliderValue(description, 0), ReadSliderMinimum(description, 0),
                     ReadSliderMaximum(description, 0)),
      options_(ReadAngleSliderOptions(description, 0, 0, 0)),
      angleOffset_(std::fmod(ReadAngleOffset(description, 0), kFullTurn)),
      angleRange_(ClampRange(ReadAngleRange(description, kFullTurn))) {
  SetDrawBuffer(true);
  Constrain();
}

CAngleSlider::CAngleSlider(CView* supervisor, const CRectL& frame, CObjID id, std::uint32_t options, double angleOffset,
                           double angleRange, double value, double minimum, double maximum)
    : CPane(supervisor, frame, 0, 0, id),
      CSliderControl(value, minimum, maximum),
      options_(options),
      angleOffset_(std::fmod(angleOffset, kFullTurn)),
      angleRange_(ClampRange(angleRange)) {
  SetDrawBuffer(true);
  Constrain();
}

// Called while the object is still a whole CAngleSlider, before the members and base classes are
// destroyed.
CAngleSlider::~CAngleSlider() { Detach(); }

// The comparison comes after Constrain, so a request that wraps back to the present value does
// nothing. No value message is sent from here.
void CAngleSlider::SetValueRange(double value, double minimum, double maximum) {
  const double oldValue = value_;
  const double oldMinimum = minimum_;
  const double oldMaximum = maximum_;
  value_ = value;
  minimum_ = minimum;
  maximum_ = maximum;
  Constrain();
  if (value_ == oldValue && minimum_ == oldMinimum && maximum_ == oldMaximum) return;
  // GetAngle shows the held angle during a drag, so without this line the dot would ignore the new
  // value.
  heldAngle_ = ValueToAngle(value_);
  if (IsVisible()) InvalidateVisible();
}

void CAngleSlider::Constrain() { value_ = WrapValue(value_); }

// The right and bottom edges lie outside: with an image from 0 to 36, an x of 35.9 hits and 36
// does not.
bool CAngleSlider::HitDial(const CPointD& point) const {
  const CRectL image = GetImageRect();
  const auto x = static_cast<std::int32_t>(point.x);
  const auto y = static_cast<std::int32_t>(point.y);
  return x >= image.left && x < image.right && y >= image.top && y < image.bottom;
}

double CAngleSlider::GetAngle() const { return (state_ & kAngleHeld) != 0 ? heldAngle_ : ValueToAngle(value_); }

// The limits are sorted first, so a minimum above the maximum works too. For 0 to 360, a value of
// 370 becomes 10 and -30 becomes 330.
double CAngleSlider::WrapValue(double value) const {
  const double low = std::min(minimum_, maximum_);
  const double high = std::max(minimum_, maximum_);
  // A value that is not a number, or an endless one that has no place on the dial, rests at the minimum, as the
  // value model does; it would otherwise reach the dot's position.
  if (std::isnan(value)) return minimum_;
  if ((options_ & kAngleSlider_PinValue) != 0) return std::clamp(value, low, high);
  if (!(low < high)) return minimum_;
  // Both ends count as inside, so the maximum itself is kept and does not wrap round to the
  // minimum.
  if (value >= low && value <= high) return value;
  double wrapped = std::fmod(value - low, high - low);
  // fmod of an infinite value is not a number, which is how an endless value is caught here.
  if (std::isnan(wrapped)) return minimum_;
  if (wrapped < 0) wrapped += high - low;
  return low + wrapped;
}

double CAngleSlider::ClampAngle(double angle) const {
  angle = NonNegativeTurn(angle);
  double low = 0;
  double high = 0;
  GetAngleRange(low, high);
  if (angle <= high) return angle;
  // The gap beyond the arc is split in the middle. With a range of 270 the gap is 90 wide, so 300
  // goes to 270, 330 goes to 0, and 315, exactly halfway, goes to 270.
  return angle - high > (kFullTurn - high) / 2 ? low : high;
}

double CAngleSlider::ValueToAngle(double value) const {
  double low = 0;
  double high = 0;
  GetAngleRange(low, high);
  // An empty value range would divide by zero below. Otherwise the mapping is linear: 50 in 0 to
  // 100 on an arc of 270 gives 135.
  if (minimum_ == maximum_) return low;
  return low + (high - low) * (value - minimum_) / (maximum_ - minimum_);
}

// The inverse of ValueToAngle; an arc of no width yields the minimum for every angle.
double CAngleSlider::AngleToValue(double angle) const {
  double low = 0;
  double high = 0;
  GetAngleRange(low, high);
  if (high == low) return minimum_;
  return minimum_ + (maximum_ - minimum_) * (angle - low) / (high - low);
}

// Gives the angle on show, which is the stored heldAngle_ only while kAngleHeld is set.
void CAngleSlider::GetState(std::uint32_t& state, double& value, double& angle) const {
  state = state_;
  value = value_;
  angle = GetAngle();
}

// Redraws whenever a state bit changes, and otherwise only when the angle on show moves.
void CAngleSlider::SetState(std::uint32_t state, double value, double angle) {
  const double wrapped = WrapValue(value);
  const double clamped = ClampAngle(angle);
  if ((state & kStateBits) == (state_ & kStateBits)) {
    const bool held = (state_ & kAngleHeld) != 0;
    // Must be worked out before value_ and heldAngle_ are overwritten, as it compares the old
    // angle with the new.
    const bool moved = held ? heldAngle_ != clamped : ValueToAngle(value_) != ValueToAngle(wrapped);
    value_ = wrapped;
    heldAngle_ = clamped;
    if (!moved) return;
  } else {
    value_ = wrapped;
    state_ = (state_ & ~kStateBits) | (state & kStateBits);
    heldAngle_ = clamped;
  }
  InvalidateVisible();
}

void CAngleSlider::StepBy(double delta) {
  const double old = value_;
  const double stepped = WrapValue(old + delta);
  // A pinned value already at its end stops here, so no step message goes out; an unpinned one
  // wraps, so 350 plus 20 on 0 to 360 becomes 10.
  if (stepped == old) return;
  CSliderControl::SetValue(stepped);
  if (IsVisible()) InvalidateVisible();
  CProcess* process = GetProcess();
  // A step has no drag behind it, so the old value serves as both the previous and the starting
  // value.
  Send(kPhaseStep, value_, old, old, process != nullptr ? process->GetCurrentModifiers() : CKeyboardMod(),
       process != nullptr ? process->GetCurrentEventTime() : CSystemTime());
}

void CAngleSlider::GetAngleRange(double& low, double& high) const {
  low = 0;
  high = ClampRange(angleRange_);
}

CPointL CAngleSlider::Centre() const {
  const CRectL image = GetImageRect();
  return {image.left + image.Width() / 2, image.top + image.Height() / 2};
}

double CAngleSlider::PointerAngle(const CPointD& point) const {
  const CPointL centre = Centre();
  const double dx = point.x - centre.x;
  // View coordinates grow downward while angles grow counter-clockwise, so y is subtracted the
  // other way round.
  const double dy = centre.y - point.y;
  // The exact centre has no direction and counts as angle 0.
  double angle = dx == 0 && dy == 0 ? 0 : NonNegativeTurn(Degrees(std::atan2(dy, dx)));
  if ((options_ & kAngleSlider_CW) != 0) angle = kFullTurn - angle;
  // Makes the angle relative to the start of the arc: counter-clockwise with an offset of 90, a
  // pointer straight above the centre gives 0. A clockwise 360 is brought back to 0 by ClampAngle.
  return ClampAngle(angle - NonNegativeTurn(angleOffset_));
}

// Undoes PointerAngle by adding the offset and then mirroring for clockwise dials. The two must
// change together, or the dot leaves the pointer's direction.
CPointL CAngleSlider::GetDotPosition() const {
  double angle = GetAngle() + angleOffset_;
  if ((options_ & kAngleSlider_CW) != 0) angle = -angle;
  const CRectL image = GetImageRect();
  const double radius = (image.Width() / 2 - 1) * kDotRadiusShare;
  const CPointL centre = Centre();
  return {centre.x + static_cast<std::int32_t>(RoundHalfAwayFromZero(std::cos(Radians(angle)) * radius)),
          centre.y + static_cast<std::int32_t>(RoundHalfAwayFromZero(-std::sin(Radians(angle)) * radius))};
}

// The background is painted before the port is checked; the dial itself needs a port and is
// limited to the visible part of the update area.
void CAngleSlider::Draw(const CUpdateArea& area) {
  DrawBehind(area);
  if (area.GetPort() == nullptr) return;
  CRegion visible;
  CRegion::Intersect(area.Region(), VisibleRegion(), visible);
  const CPaneSkin skinPane(*this);
  CWidgetSkin(&skinPane, visible.GetBounds(), area.GetPort()).DrawAngleDial(GetImageRect(), GetDotPosition());
}

void CAngleSlider::MouseEntered() { SetState(state_ | kMouseOver, value_, heldAngle_); }

// Sets the bit again on every move, because TrackEnd puts back the state saved at the press and
// may drop a hover that began during the drag.
void CAngleSlider::MouseMovedWithin(const CMouseEvent&) { SetState(state_ | kMouseOver, value_, heldAngle_); }

void CAngleSlider::ContextMouseMovedWithin(const CMouseEvent&) { SetState(state_ | kMouseOver, value_, heldAngle_); }

void CAngleSlider::MouseExited() { SetState(state_ & ~kMouseOver, value_, heldAngle_); }

void CAngleSlider::Click(const CMouseClick& click) {
  if (!IsViewActive() || !IsEnabled()) return;
  // The click is captured by value, so the function does not depend on the caller's reference if
  // it runs after Click has returned.
  StartTracking([this, click]() -> std::shared_ptr<CNonPollingTracker> {
    auto tracker = std::make_shared<CViewTracker>(*this, 0, nullptr, 0);
    tracker->SetClick(click);
    return tracker;
  });
}

bool CAngleSlider::BeginTracking(CViewTracker& tracker) {
  const CMouseClick& click = tracker.GetClick();
  TrackBegin(click.where, click.modifiers, click.time);
  return true;
}

bool CAngleSlider::TrackMouseMoved(CViewTracker& tracker, bool, bool modifiersChanged) {
  const CMouseEvent& current = tracker.GetCurrent();
  TrackMove(current.where, modifiersChanged, current.modifiers, current.time);
  return true;
}

void CAngleSlider::EndTracking(CViewTracker& tracker, bool cancelled) {
  TrackEnd(cancelled, tracker.GetCurrent().modifiers, tracker.GetCurrent().time);
}

// Saves what a cancelled drag returns to. A press that misses the dial still tracks, but sends
// nothing until TrackMove finds the pointer on it.
void CAngleSlider::TrackBegin(const CPointD& mouse, CKeyboardMod modifiers, CSystemTime time) {
  GetState(savedState_, savedValue_, savedAngle_);
  std::uint32_t state = savedState_;
  started_ = HitDial(mouse);
  onDial_ = started_ && IsOnFace(mouse);
  state = started_ ? state | kPressed : state & ~kPressed;
  double value = savedValue_;
  double angle = savedAngle_;
  if (onDial_) {
    angle = PointerAngle(mouse);
    value = AngleToValue(angle);
    // With the angle held, the dot follows the pointer even if an override of AngleToValue rounds
    // the value.
    state |= kDragging | kAngleHeld;
  } else {
    state = (state & ~kDragging) | kAngleHeld;
  }
  SetState(state, value, angle);
  if (!started_) return;
  // The begin message carries the value from before the press, and any jump to the pointer follows
  // as a change. Both go out after SetState, so a receiver that reads the slider finds the new
  // value.
  Send(kPhaseTrackBegin, savedValue_, savedValue_, savedValue_, modifiers, time);
  if (value_ != savedValue_) Send(kPhaseTrackChange, value_, savedValue_, savedValue_, modifiers, time);
}

void CAngleSlider::TrackMove(const CPointD& mouse, bool modifiersChanged, CKeyboardMod modifiers, CSystemTime time) {
  std::uint32_t state = 0;
  double current = 0;
  double currentAngle = 0;
  // Read before the update, so that current is the previous step's value for the change message.
  GetState(state, current, currentAngle);
  bool startsNow = false;
  // started_ stays set for the rest of the drag, so the begin message is sent once at most.
  if (!started_ && HitDial(mouse)) {
    started_ = true;
    startsNow = true;
  }
  if (!started_) state &= ~kPressed;
  onDial_ = started_ && IsOnFace(mouse);
  // Off the face, the dot and the value go back to where they were before the drag.
  double value = savedValue_;
  double angle = savedAngle_;
  if (onDial_) {
    state |= kPressed | kDragging;
    angle = PointerAngle(mouse);
    value = AngleToValue(angle);
  } else {
    state &= ~kDragging;
  }
  SetState(state, value, angle);
  if (!started_) return;
  if (startsNow) Send(kPhaseTrackBegin, savedValue_, savedValue_, savedValue_, modifiers, time);
  // A modifier change is reported even when the value stays the same.
  if (value_ != current || modifiersChanged) Send(kPhaseTrackChange, value_, current, savedValue_, modifiers, time);
}

void CAngleSlider::TrackEnd(bool cancelled, CKeyboardMod modifiers, CSystemTime time) {
  std::uint32_t state = 0;
  double current = 0;
  double currentAngle = 0;
  GetState(state, current, currentAngle);
  if (!started_) {
    // The pointer never reached the dial and no begin message went out, so the state is put back
    // without an end message.
    SetState(savedState_, savedValue_, savedAngle_);
    return;
  }
  const double finalValue = cancelled ? savedValue_ : current;
  const double finalAngle = cancelled ? savedAngle_ : currentAngle;
  // Putting back the saved bits also ends the hold, and the dot then follows from the value again.
  SetState(savedState_, finalValue, finalAngle);
  // Only a cancelled drag gets a change here. Dragging from 10 to 40 and cancelling sends a change
  // from 40 to 10 and then the end; releasing sends a commit of 40 and then the end.
  if (finalValue != current) Send(kPhaseTrackChange, finalValue, current, savedValue_, modifiers, time);
  if (finalValue != savedValue_) Send(kPhaseCommitted, finalValue, savedValue_, savedValue_, modifiers, time);
  Send(kPhaseTrackEnd, finalValue, savedValue_, savedValue_, modifiers, time);
}

void CAngleSlider::Send(std::int32_t phase, double value, double oldValue, double oldValue2, CKeyboardMod modifiers,
                        CSystemTime time) {
  SendNumber(*this, modifiers, time, GetControlID(), phase, value, oldValue, oldValue2);
}

// Each side falls back on its own, so a width of 50 with no height gives 50 by 36 before scaling.
// The results go back into the context because the base class measures from it.
void CAngleSliderBuilder::MeasureSpec(CView* parent, CBuildContext& context) {
  CPointL size{CBuildContext::IsGiven(context.width) ? context.width : CAngleSlider::kDefaultSide,
               CBuildContext::IsGiven(context.height) ? context.height : CAngleSlider::kDefaultSide};
  size = ScaleForInterface(size, ReadViewOptions(context, 0, 0, 0));
  context.width = size.x;
  context.height = size.y;
  CPaneBuilder<CAngleSlider, CPaneBuilder<CPane>>::MeasureSpec(parent, context);
}

// Gives other code a symbol to refer to, so that a static link keeps this object and its
// registration.
CViewBuilderBase* CAngleSliderBuilderAnchor() { return &AngleSliderBuilder(); }

}  // namespace Tarvo

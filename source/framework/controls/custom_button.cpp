/*
 * Implements a button whose look follows three flag bits (tracking, pressed, rollover), written
 * only by SetState, which also marks the image rectangle for redraw. A click on a live button
 * starts a CButtonTracker, which keeps the pressed bit in step with the mouse, clears it at the
 * end and calls Fire unless the drag was cancelled or ended outside. Press reaches Fire without a
 * mouse. Fire sends a command, or toggles a check button and sends a value message. The builder at
 * the end registers the class for layouts.
 */
#include "framework/controls/custom_button.h"

#include <cmath>

#include "framework/controls/button_face.h"
#include "framework/core/messaging/message.h"
#include "framework/core/process/process.h"
#include "framework/core/registry/control_metrics.h"
#include "framework/drawing/pen.h"
#include "framework/drawing/system_port.h"
#include "framework/layout/attribute_readers.h"
#include "framework/layout/build_context.h"
#include "framework/look/draw_tools.h"
#include "framework/views/update_area.h"
#include "framework/views/value_message.h"

namespace Tarvo {
namespace {

constexpr std::int32_t kDefaultSide = 18;
constexpr double kPressShowSeconds = 0.2;
constexpr std::int32_t kLabelInset = 2;
constexpr std::uint32_t kLabelOptions = 0x43;
constexpr std::uint32_t kLiveLabelOptions = 0x51;
constexpr std::uint32_t kOwnPenOption = 0x10;
constexpr std::int32_t kCentred = 2;

// The text is localized once, on reading, so label_ holds what is drawn. SetLabel stores its text
// as given.
CString ReadLabel(const CBuildContext& description) {
  CString label = ReadStringAttribute(description, "button_label", CString());
  label.Localize();
  return label;
}

// Built on first use, so the load-time registration and the anchor share one builder whichever of
// them runs first.
CCustomButtonBuilder& CustomButtonBuilder() {
  static CCustomButtonBuilder builder("CCustomButton");
  return builder;
}

// The comma expression runs the builder's constructor while the module loads; the bool itself only
// gives that call a place to happen.
[[maybe_unused]] const bool kRegistered = (CustomButtonBuilder(), true);

CKeyboardMod CurrentModifiers() {
  return GetProcess() != nullptr ? GetProcess()->GetCurrentModifiers() : CKeyboardMod();
}

}  // namespace

CCustomButton::CCustomButton(CView* supervisor, CBuildContext& description)
    : CPane(supervisor, description),
      CButtonControl(ReadIntAttribute(description, "button_kind", kPushButton)),
      value_(ReadIntAttribute(description, "button_value", kOff)),
      label_(ReadLabel(description)) {}

CCustomButton::CCustomButton(CView* supervisor, CBuildContext& description, std::int32_t kind, std::int32_t value)
    : CPane(supervisor, description), CButtonControl(kind), value_(value), label_(ReadLabel(description)) {}

CCustomButton::CCustomButton(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding,
                             CObjID id, std::int32_t kind, std::int32_t value)
    : CPane(supervisor, frame, options, binding, id), CButtonControl(kind), value_(value) {}

// Detach runs here because the object is still a CCustomButton; once the base destructors run,
// virtual calls no longer reach this class.
CCustomButton::~CCustomButton() { Detach(); }

// Rounds down instead of truncating: a point at x = -0.5 becomes -1 and stays left of a region
// that starts at 0, where a plain cast would give 0 and count it as inside.
bool CCustomButton::HitTest(const CPointD& point) const {
  CRegion content;
  GetViewContentRegion(content);
  return content.Contains(
      CPointL{static_cast<std::int32_t>(std::floor(point.x)), static_cast<std::int32_t>(std::floor(point.y))});
}

// A radio button's value is not changed here: like a push button it only sends its command, and
// the receiver has to set the value. Only the check kind changes its own value.
void CCustomButton::Fire(CKeyboardMod modifiers, CSystemTime time) {
  switch (GetKind()) {
    case kPushButton:
    case kRadioButton: {
      InvalidateVisible();
      CCommandMessage command(this, modifiers, time, GetID());
      PassCommand(command);
      break;
    }
    case kCheckButton: {
      // Read before Toggle, because the message carries both the new value and the one it
      // replaced.
      const std::int32_t old = GetValue();
      Toggle();
      InvalidateVisible();
      CValMsg<EButtonValue> message(this, modifiers, time, GetID(), kPhaseCommitted);
      message.value = static_cast<EButtonValue>(GetValue());
      message.oldValue = static_cast<EButtonValue>(old);
      message.oldValue2 = static_cast<EButtonValue>(old);
      PassValue(message);
      break;
    }
    default:
      break;
  }
}

// Blocks the caller for the 0.2 seconds of the delay. The flags from before the press are put back
// before Fire, so whatever handles the command finds the button already released.
bool CCustomButton::Press() {
  if (!IsVisible() || !IsLiveView()) return false;
  const std::int32_t flags = stateFlags_;
  SetState(value_, flags | kPressed, true);
  // The loop draws only after the press, so the pressed face is drawn now to show during the delay.
  Redraw(true);
  DelayFor(CSystemTime(kPressShowSeconds));
  SetState(value_, flags, true);
  Fire(CurrentModifiers(), CSystemTime::Now());
  return true;
}

std::int32_t CCustomButton::GetDrawState() const {
  return GetButtonPictureState(IsEnabled(), IsViewActive(), (stateFlags_ & kPressed) != 0,
                               (stateFlags_ & kRollover) != 0);
}

void CCustomButton::GetState(std::int32_t& value, std::int32_t& stateFlags) const {
  value = value_;
  stateFlags = stateFlags_;
}

// Bits outside the three known flags are dropped, so 0xB is stored as 0x3. The value is written
// directly, without SetValue's test for a change, and no message is sent.
void CCustomButton::SetState(std::int32_t value, std::int32_t stateFlags, bool) {
  value_ = value;
  stateFlags_ = stateFlags & (kTracking | kPressed | kRollover);
  CRegion region;
  GetStateRegion(region);
  InvalidateRegion(region);
}

void CCustomButton::TargetAcquired() {
  CPane::TargetAcquired();
  focused_ = true;
  InvalidateFrame();
}

void CCustomButton::TargetLost() {
  CPane::TargetLost();
  focused_ = false;
  InvalidateFrame();
}

// An equal value costs no redraw, and a hidden button only stores the new one. Otherwise just the
// visible part of the state region is invalidated.
void CCustomButton::SetValue(std::int32_t value) {
  if (value == value_) return;
  value_ = value;
  if (!IsVisible()) return;
  CRegion state;
  GetStateRegion(state);
  CRegion visible;
  GetVisibleRegion(visible);
  CRegion::Intersect(state, visible, state);
  InvalidateRegion(state);
}

// Covers the same rectangle that Draw fills with the face. A subclass that shows its state
// elsewhere has to override this, or SetState and SetValue will invalidate the wrong area.
void CCustomButton::GetStateRegion(CRegion& region) const { region = GetImageRect(); }

// The face fills the button's image rectangle; the update region only clips it, so that a partial redraw leaves
// the same pixels as a full one.
void CCustomButton::Draw(const CUpdateArea& area) {
  DrawBehind(area);
  CSystemPort* port = area.GetPort();
  if (port == nullptr) return;
  const CRectL face = GetImageRect();
  port->SetClip(area.Region());
  DrawPushButtonFace(*port, this, face,
                     FaceLook{false, (stateFlags_ & kPressed) != 0, IsOwnEnabled() && IsViewActive()});
  DrawLabel(area,
            {face.left + kLabelInset, face.top + kLabelInset, face.right - kLabelInset, face.bottom - kLabelInset});
}

// The pane's own pen is set last and so wins over the look's label colour. Its option bit turns
// 0x43 into 0x53 for a label that is not live; the live options, 0x51, already contain it.
void CCustomButton::DrawLabel(const CUpdateArea& area, const CRectL& rect) {
  CSystemPort* port = area.GetPort();
  if (port == nullptr || label_.IsEmpty()) return;
  std::uint32_t options = kLabelOptions;
  if (IsOwnEnabled() && IsViewActive()) {
    port->SetPen(CPen(*GetDrawTools()->GetColor08() & 0xFFFFFF, 1, 1, kCopyTransfer), true);
    options = kLiveLabelOptions;
  }
  if (HasPen(IsOwnEnabled())) {
    port->SetPen(GetPen(), true);
    options |= kOwnPenOption;
  }
  port->DrawTextInRect(label_, rect, GetFont(), kCentred, kCentred, options);
}

void CCustomButton::MouseEntered() {
  SetState(value_, stateFlags_ | kRollover, true);
  InvalidateFrame();
}

// Sets the rollover bit again on each move, so it comes back if another SetState call dropped it
// while the mouse stayed inside.
void CCustomButton::MouseMovedWithin(const CMouseEvent&) { SetState(value_, stateFlags_ | kRollover, true); }

void CCustomButton::MouseExited() {
  SetState(value_, stateFlags_ & ~kRollover, true);
  InvalidateFrame();
}

std::shared_ptr<CButtonTracker> CCustomButton::MakeTracker(const CMouseClick& click) {
  if (!IsLiveView()) return nullptr;
  return std::make_shared<CButtonTracker>(*this, click);
}

void CCustomButton::Click(const CMouseClick& click) {
  if (!IsLiveView()) return;
  // The click is captured by value, so the maker does not depend on the caller's reference.
  // MakeTracker is virtual, which lets a subclass supply its own tracker, and it tests for a live
  // button again.
  StartTracking([this, click]() -> std::shared_ptr<CNonPollingTracker> { return MakeTracker(click); });
}

CButtonTracker::CButtonTracker(CCustomButton& button, const CMouseClick& click)
    : CCoalescedTracker(button, 0), button_(button) {
  SetClick(click);
}

// The press that starts tracking counts as inside without a hit test, so a click released without
// any move still fires.
bool CButtonTracker::BeginTracking() {
  button_.GetState(savedValue_, savedFlags_);
  inside_ = true;
  button_.SetState(savedValue_, savedFlags_ | CCustomButton::kTracking | CCustomButton::kPressed, true);
  return true;
}

bool CButtonTracker::MouseMoved(bool, bool) {
  TrackPoint(GetCurrent().where);
  return true;
}

void CButtonTracker::TrackPoint(const CPointD& mouse) {
  const bool inside = button_.HitTest(mouse);
  // Only a crossing of the edge changes the state; moves on one side cause no redraw.
  if (inside == inside_) return;
  inside_ = inside;
  std::int32_t value = 0;
  std::int32_t flags = 0;
  // The flags are read afresh, not taken from the start of the drag, so rollover changes made
  // meanwhile survive. Leaving with 0x7 set gives 0x5: tracking and rollover stay, pressed goes.
  button_.GetState(value, flags);
  flags = inside ? flags | CCustomButton::kPressed : flags & ~CCustomButton::kPressed;
  button_.SetState(value, flags, true);
}

// Tracking and pressed are cleared on every path, cancelled or not, and before Fire. The message
// carries the modifiers and time of the opening click, not those of the release.
void CButtonTracker::EndTracking(bool cancelled) {
  std::int32_t value = 0;
  std::int32_t flags = 0;
  button_.GetState(value, flags);
  flags &= ~(CCustomButton::kTracking | CCustomButton::kPressed);
  button_.SetState(value, flags, true);
  if (cancelled || !inside_) return;
  button_.Fire(GetClick().modifiers, GetClick().time);
}

void CCustomButtonBuilder::MeasureSpec(CView* parent, CBuildContext& context) {
  // Only sizes the layout left open are filled in, and before the base measures, so that it works
  // with final numbers.
  if (!CBuildContext::IsGiven(context.width)) context.width = kDefaultSide;
  if (!CBuildContext::IsGiven(context.height)) context.height = kDefaultSide;
  CPaneBuilder<CCustomButton, CPaneBuilder<CPane>>::MeasureSpec(parent, context);
}

CViewBuilderBase* CCustomButtonBuilderAnchor() { return &CustomButtonBuilder(); }

}  // namespace Tarvo

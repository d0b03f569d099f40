// The number field while the user works in it: typing follows the stored value, leaving the field corrects the
// text with an alert, the key filter and the arrow keys, the click on a mixed field, and the scrub from a label.
#include <cmath>

#include "framework/controls/number_field/number_field.h"
#include "framework/core/messaging/key_table.h"
#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/process/process.h"
#include "framework/core/registry/framework_names.h"
#include "framework/core/services/user_interface.h"
#include "framework/core/text/number_text.h"
#include "os/native_event.h"

namespace Tarvo {
namespace {

using os::key_code::kDownArrow;
using os::key_code::kUpArrow;

constexpr char kOutOfRangeMessage[] =
    "$$$/Tarvo/Alert/OutOfRange/Message=A value between ^0 and ^1 is^rrequired. Closest value inserted.";
constexpr char kOutOfRangeTitle[] = "$$$/Tarvo/Alert/OutOfRange/Title=Out of Range";
constexpr char kInvalidEntryMessage[] =
    "$$$/Tarvo/Alert/InvalidNumericEntry/Message=Invalid numeric entry. A value between ^0 and ^1 is required.  "
    "Previous value inserted.";
constexpr char kInvalidEntryTitle[] = "$$$/Tarvo/Alert/InvalidNumericEntry/Title=Invalid Numeric Entry";

bool IsApplicationActive() {
  const CProcess* process = GetProcess();
  return process == nullptr || process->IsApplicationActive();
}

CKeyboardMod CurrentModifiers() {
  CKeyboardMod modifiers;
  GetModifierState(modifiers);
  return modifiers;
}

bool IsClipboardKey(const CKeyboardMessage& message) {
  if (!message.GetModifiers().IsCommand() || message.IsAutoRepeat()) return false;
  const std::uint32_t c = message.GetKey().character;
  return c == 'v' || c == 'c' || c == 'x' || c == 'V' || c == 'C' || c == 'X';
}

}  // namespace

void CEditNumber::Send(std::int32_t phase, double value, double oldValue, double oldValue2) {
  if (GetID() == 0) return;
  SendNumber(*this, CurrentModifiers(), CSystemTime::Now(), GetID(), phase, value, oldValue, oldValue2);
}

// The stored value follows every parseable change of the text.
void CEditNumber::TextChanged() {
  if (GetEditFlags().Has(EditFlag::kProgramChange) || GetID() == 0) return;
  const double old = value_;
  const double now = GetValue();
  if (now != old) Send(kPhaseTyping, now, old, old);
}

// Leaving the field or pressing Return: the text becomes the clamped value, with an alert for what was wrong.
// A text that means no number puts back the value that the field had before the edit began, not the last one that
// the typing reached.
bool CEditNumber::Commit() {
  const bool parsed = TextParses();
  const double entered = parsed ? GetEnteredValue() : previous_;
  const bool inRange = InRange(entered);
  SetValue(Clamp(entered));
  if (GetEditFlags().Has(EditFlag::kCommitting)) return true;
  bool result = true;
  if (!inRange) {
    result = !ShowOutOfRangeAlert();
  } else if (!parsed) {
    result = !ShowInvalidEntryAlert();
  }
  Send(kPhaseFinished, value_, value_, value_);
  return result;
}

// The text is committed before it is formatted again, so that a field whose typing notices went nowhere (its
// identifier is 0) keeps what was typed.
bool CEditNumber::Validate(bool quiet) {
  const double entered = GetEnteredValue();
  if (InRange(entered)) {
    if (indeterminate_) {
      SetValue(value_);
      return true;
    }
    if (TextParses()) {
      SetValue(GetValue());
      return true;
    }
    // The supervisor heard of the values typed on the way; it hears of the one put back.
    const double typed = value_;
    SetValue(previous_);
    if (value_ != typed) Send(kPhaseTyping, value_, typed, typed);
    if (!quiet && ShowInvalidEntryAlert()) {
      MakeFirstResponder();
      return false;
    }
    return true;
  }
  SetValue(Clamp(GetEnteredValue()));
  if (!quiet && ShowOutOfRangeAlert()) {
    MakeFirstResponder();
    return false;
  }
  return true;
}

bool CEditNumber::CanResignTarget(bool force) { return Validate(force) && CEditString::CanResignTarget(force); }

bool CEditNumber::ShowOutOfRangeAlert() {
  return ShowAlert(EditFlag::kNoRangeAlert, kOutOfRangeMessage, kOutOfRangeTitle);
}

bool CEditNumber::ShowInvalidEntryAlert() {
  return ShowAlert(EditFlag::kNoInvalidValueAlert, kInvalidEntryMessage, kInvalidEntryTitle);
}

// Shown only to a user who can see the field; the field's own notices and commits stay quiet while it is up.
bool CEditNumber::ShowAlert(std::uint32_t suppressingFlag, const char* message, const char* title) {
  if (GetEditFlags().Has(suppressingFlag)) return false;
  if (!IsApplicationActive() || !IsVisible() || !IsEnabled() || !IsViewActive()) return false;
  AlertRequest request;
  request.buttons = AlertButtons::Ok;
  request.kind = AlertKind::Stop;
  request.message = message;
  request.message.Localize();
  request.message.ReplaceParameter(0, FormatValue(minimum_));
  request.message.ReplaceParameter(1, FormatValue(maximum_));
  const CProcess* process = GetProcess();
  request.title = process != nullptr && process->GetProcessName().HasText() ? process->GetProcessName() : title;
  request.title.Localize();
  const std::uint32_t quiet = EditFlag::kProgramChange | EditFlag::kCommitting;
  const std::uint32_t before = GetEditFlags().Get() & quiet;
  const auto restore = [&] {
    SetEditFlags(quiet, false);
    SetEditFlags(before, true);
  };
  SetEditFlags(quiet, true);
  try {
    GetUserInterface().ShowAlert(request);
  } catch (...) {
    restore();
    throw;
  }
  restore();
  return true;
}

// Keys.

bool CEditNumber::IsKeyAcceptable(const CKeyboardMessage& message) {
  const CKeyInfo& key = message.GetKey();
  if (key.IsControlChar() || IsClipboardKey(message) || key.IsDigit() || key.IsArrowKey()) return true;
  if (!expressionsDisabled_ && (key.IsDecimalPoint() || key.IsOperator() || key.IsParenthesis())) return true;
  if ((format_ & kNumber_Decimal) && key.IsDecimalPoint()) return true;
  if (key.character == '+' && (format_ & kNumber_ShowPlus) && maximum_ >= 0) return true;
  return key.character == '-' && minimum_ < 0;
}

bool CEditNumber::HandleEditKey(CKeyboardMessage& message, bool& passOn) {
  if (message.GetWhat() == GetFrameworkNames().keyDown) {
    const std::uint32_t code = message.GetKey().keyCode;
    const double step = message.GetModifiers().IsShift() ? majorIncrement_ : minorIncrement_;
    if (code == kUpArrow) {
      IncrementBy(step);
      return true;
    }
    if (code == kDownArrow) {
      DecrementBy(step);
      return true;
    }
  }
  return CEditString::HandleEditKey(message, passOn);
}

// Focus.

void CEditNumber::DidBeginEditing() { SetValue(GetValue()); }

void CEditNumber::DidFocus() {
  SetValue(GetValue());
  CEditString::DidFocus();
}

// A click on a mixed field shows its value.
void CEditNumber::Click(const CMouseClick& click) {
  if (IsEnabled() && IsViewActive() && indeterminate_) {
    SetIndeterminate(false);
    InvalidateVisible();
    Send(kPhaseCommitted, value_, value_, value_);
    return;
  }
  CEditString::Click(click);
}

// Scrubbing from a label.

bool CEditNumber::CanScrub() const { return IsVisible() && IsViewActive() && IsEnabled(); }

void CEditNumber::HandleScrub(const CPointD&, std::int32_t phase, bool takeFocus, double delta) {
  if (phase != kPhaseTrackChange && phase != kPhaseTrackEnd) scrubStart_ = value_;
  if (takeFocus && IsLive() && !IsTarget() && !BecomeTarget(false)) return;
  if (phase == kPhaseTrackBegin) {
    Send(kPhaseTrackBegin, value_, value_, value_);
  } else if (phase == kPhaseTrackEnd) {
    Send(kPhaseTrackEnd, value_, scrubStart_, scrubStart_);
    if (value_ != scrubStart_) Send(kPhaseCommitted, value_, scrubStart_, scrubStart_);
  } else {
    const double before = value_;
    const double increment = CurrentModifiers().IsShift() ? majorIncrement_ : minorIncrement_;
    const double stepped = StepValue(before, delta * increment);
    if (stepped != before) {
      SetValue(stepped);
      InvalidateVisible();
    }
    Send(kPhaseTrackChange, value_, before, scrubStart_);
  }
}

}  // namespace Tarvo

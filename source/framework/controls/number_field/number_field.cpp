/*
 * Holds a number behind an editable text and converts between the two. SetValue clamps a number,
 * stores it in value_ and writes its text; GetValue goes the other way, through an optional
 * callback or ParseText, then rounds to what the field shows and clamps. value_ is also the
 * fallback when the text cannot be read. Changes of range, format or digits end in SetValue, so
 * that text and number agree again. IsInRange and TextParses judge the entry without changing
 * value_, and IncrementBy steps value_ and sends a message.
 */
#include "framework/controls/number_field/number_field.h"

#include <cmath>
#include <limits>

#include "framework/controls/number_arithmetic.h"
#include "framework/core/text/number_text.h"
#include "framework/layout/attribute_readers.h"
#include "framework/layout/build_context.h"
#include "framework/layout/frame_readers.h"
#include "framework/layout/look_readers.h"
#include "framework/layout/option_readers.h"
#include "framework/layout/vocabulary_readers.h"
#include "framework/views/view_readers.h"
#include "framework/windows/window.h"

namespace Tarvo {
namespace {

constexpr CRectL kNumberWhiteSpace{1, 1, 2, 2};
constexpr std::int32_t kMaxRangeDigits = 15;
// Beyond these a scaled value cannot be held by the 64-bit range test, so it is pinned to them first.
constexpr double kLargestScaled = 9.0e18;

CEditNumberBuilder& EditNumberBuilder() {
  static CEditNumberBuilder builder("CEditNumber");
  return builder;
}

[[maybe_unused]] const bool kRegistered = (EditNumberBuilder(), true);

// Without the attribute the major step is ten times the minor one: a minor increment of 0.5 gives
// 5.
double MajorIncrementOf(const CBuildContext& description) {
  return ReadDoubleAttribute(description, "major_increment", 10 * ReadMinorIncrement(description, 1));
}

// Half away from zero, pinned into 32 bits; a value that is not a number shows as 0.
std::int32_t RoundToInteger(double value) {
  // Every comparison with a NaN is false, so without this test it would slip past both limits into
  // the cast, which is undefined for values that do not fit. The limits guard the same cast: 3e9
  // gives 2147483647.
  if (std::isnan(value)) return 0;
  const double rounded = std::round(value);
  if (rounded <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
    return std::numeric_limits<std::int32_t>::min();
  }
  if (rounded >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
    return std::numeric_limits<std::int32_t>::max();
  }
  return static_cast<std::int32_t>(rounded);
}

// The zeros go after a minus sign, and the sign counts in the width: -5 in three digits is "-05".
CString PadWithZeros(const CString& digits, std::int32_t width) {
  std::string text(digits.View());
  const std::size_t signs = !text.empty() && text[0] == '-' ? 1 : 0;
  // Text that is already wide enough stays whole, so 1234 in three digits is not cut. Testing
  // width first keeps a negative one from turning into a huge unsigned number.
  if (width > 0 && text.size() < static_cast<std::size_t>(width)) {
    text.insert(signs, static_cast<std::size_t>(width) - text.size(), '0');
  }
  CString padded;
  padded.SetNative(text);
  return padded;
}

// For values from zero up, adding 0.5 and cutting off the fraction rounds to the nearest unit:
// 1.236 at scale 100 gives 124.1 and so 124.
std::int64_t ScaledForRange(double value, double scale) {
  const double scaled = std::clamp(value * scale + 0.5, -kLargestScaled, kLargestScaled);
  return static_cast<std::int64_t>(scaled);
}

}  // namespace

CEditNumber::CEditNumber(CView* supervisor, CBuildContext& description)
    : CEditString(supervisor, description, ComputeViewFrame(description, supervisor),
                  ReadWhiteSpace(description, kNumberWhiteSpace), ReadViewOptions(description, 0, 0, 0),
                  ReadViewBinding(description, 0, 0, 0), ReadViewId(description, CObjID{}),
                  ReadTextOptions(description, 0, 0, kEdit_MultiLine),
                  ReadFontAttribute(description, "text_font", ReadControlFont(description)),
                  ReadTextAlignX(description, 0), ReadMaxCharacters(description, 0)),
      minimum_(ReadNumberMinimum(description, kDefaultMinimum)),
      maximum_(ReadNumberMaximum(description, kDefaultMaximum)),
      minorIncrement_(ReadMinorIncrement(description, 1)),
      majorIncrement_(MajorIncrementOf(description)),
      format_(ReadNumberFormat(description, 0)),
      digits_(ReadDecimalDigits(description, 2)),
      expressionsDisabled_(ReadDisableExpr(description, false)) {
  SetUseKeyTest(true);
  // Comes last, because SetValue clamps by the range and formats by format_ and digits_, all of
  // which must be set by then.
  SetValue(ReadNumberValue(description, 0));
}

// For owners that have already read the settings, such as CEditPopupSlider. The multi-line bit is
// masked out whatever the caller passes.
CEditNumber::CEditNumber(CView* supervisor, const CRectL& frame, const CRectL& whiteSpace, std::uint32_t options,
                         std::uint32_t binding, CObjID id, std::uint32_t textOptions, const CFont& font,
                         std::int32_t alignment, std::int32_t maxCharacters, std::uint32_t numberFormat,
                         std::int32_t digits, double value, double minimum, double maximum, double minorIncrement,
                         double majorIncrement, bool expressionsDisabled)
    : CEditString(supervisor, frame, whiteSpace, options, binding, id, textOptions & ~kEdit_MultiLine, font, alignment,
                  maxCharacters),
      minimum_(minimum),
      maximum_(maximum),
      minorIncrement_(minorIncrement),
      majorIncrement_(majorIncrement),
      format_(numberFormat),
      digits_(digits),
      expressionsDisabled_(expressionsDisabled) {
  SetUseKeyTest(true);
  SetValue(value);
}

CEditNumber::~CEditNumber() { Detach(); }

// Text and value.

CString CEditNumber::FormatValue(double value) const {
  CString text;
  // digits_ has two meanings: the number of decimals in the decimal format, and the least width of
  // the text when integers are padded.
  if (format_ & kNumber_Decimal) {
    text = FormatLocalizedReal(digits_, (format_ & kNumber_FixedDecimal) != 0, value);
  } else {
    text = FormatInteger(RoundToInteger(value));
    if (format_ & kNumber_PadInteger) text = PadWithZeros(text, digits_);
  }
  // Added after the padding, so unlike a minus sign the plus does not count in the width: 7 in
  // three digits becomes +007.
  if ((format_ & kNumber_ShowPlus) && value > 0) text.Prepend("+");
  return text;
}

// Returns false with value set to value_ when the text gives no number, so callers always get
// something usable in value. The result is neither rounded nor clamped here.
bool CEditNumber::ParseText(const CString& text, double& value) const {
  if (expressionsDisabled_) {
    const double read = ParseReal(text);
    if (std::isnan(read)) {
      value = value_;
      return false;
    }
    value = read;
    return true;
  }
  CString normalized = text;
  NormalizeNumberText(normalized);
  // Angles are in degrees, so sin(30) gives 0.5. The NaN says that there is no current value, so a
  // text relying on percent or times of one ends in a failure return.
  const CArithmeticResult result =
      EvaluateArithmetic(normalized.View(), /*degrees=*/true, std::numeric_limits<double>::quiet_NaN());
  // An evaluation can succeed and still yield NaN. It is refused here because Clamp would let it
  // through into value_.
  if (result.status == ArithmeticStatus::kSuccess && std::isnan(result.value)) {
    value = value_;
    return false;
  }
  if (result.status == ArithmeticStatus::kSuccess) {
    value = result.value;
    return true;
  }
  // Division by zero is the one evaluation error that counts as an entry: the text is accepted
  // with a fixed value, which GetValue then clamps like any other.
  if (result.status == ArithmeticStatus::kEvaluationError &&
      result.evaluationCode == ArithmeticEvaluationCode::kDivisionByZero) {
    value = kDivisionByZeroValue;
    return true;
  }
  value = value_;
  return false;
}

double CEditNumber::GetEnteredValue() {
  // An indeterminate field shows an empty text, which says nothing about the number, so the stored
  // one is returned.
  if (indeterminate_) return value_;
  const CString text = GetText();
  double value = value_;
  if (parseCallback_ != nullptr && parseCallback_(this, text, value, parseData_)) return value;
  // The callback may have written to value before declining, so the fallback is restored. A value
  // that the callback does accept is returned without rounding.
  value = value_;
  if (ParseText(text, value)) return ShownValue(value);
  return value_;
}

// Read back from the text the field would show, so that rounding and the text agree to the last digit.
double CEditNumber::ShownValue(double value) const {
  // With a format callback the shown text is not FormatValue's, so reading that back would prove
  // nothing. Infinity is left alone because the integer format would turn it into a 32-bit limit.
  // Otherwise 1.23456 with two decimals becomes 1.23.
  if (formatCallback_ != nullptr || std::isnan(value) || std::isinf(value)) return value;
  return ParseReal(FormatValue(value));
}

double CEditNumber::GetValue() {
  // Updates value_ but not the text: with a range of 0 to 100 an entry of 250 returns 100, and the
  // field shows 250 until SetValue runs.
  value_ = Clamp(GetEnteredValue());
  return value_;
}

// NaN fails both comparisons and is returned unchanged, so callers that can produce one have to
// test for it.
double CEditNumber::Clamp(double value) const {
  if (value < minimum_) return minimum_;
  if (value > maximum_) return maximum_;
  return value;
}

void CEditNumber::SetValue(double value) {
  value_ = Clamp(value);
  previous_ = value_;
  CString text;
  // The callback is asked first and the built-in format is used only if it declines. While
  // indeterminate neither runs and the text stays empty.
  if (!indeterminate_ && (formatCallback_ == nullptr || !formatCallback_(this, text, value_, formatData_))) {
    text = FormatValue(value_);
  }
  // Compared before SetText, after which the two would no longer differ. A field being edited is
  // made first responder again only if its text really changed.
  const bool changed = !(text == GetText());
  SetText(text, false);
  if (changed && IsTarget()) MakeFirstResponder();
}

void CEditNumber::SetMinimum(double minimum) {
  if (minimum == minimum_) return;
  minimum_ = minimum;
  // Clamps the stored value anew: raising the minimum from 0 to 10 turns 5 into 10. It starts from
  // value_, not from the text.
  SetValue(value_);
}

void CEditNumber::SetMaximum(double maximum) {
  if (maximum == maximum_) return;
  maximum_ = maximum;
  SetValue(value_);
}

void CEditNumber::SetRange(double minimum, double maximum) {
  if (minimum == minimum_ && maximum == maximum_) return;
  minimum_ = minimum;
  maximum_ = maximum;
  SetValue(value_);
}

// Both limits are stored before the value is clamped. Going from 0..10 to 50..100 with 70, setting
// the value first would cut it to 10. There is no early return for an unchanged range, as the
// value may still differ.
void CEditNumber::SetValueAndRange(double value, double minimum, double maximum) {
  minimum_ = minimum;
  maximum_ = maximum;
  SetValue(value);
}

// A mixed field gives the keyboard back to its window and is no tab stop while it shows nothing.
void CEditNumber::SetIndeterminate(bool indeterminate) {
  if (indeterminate == indeterminate_) return;
  indeterminate_ = indeterminate;
  if (indeterminate) {
    if (IsTarget()) {
      if (CWindow* window = GetWindow()) window->BecomeTarget(true);
    }
    SetTargetOptions(HasTargetOption(), HasBullseyeOption(), false);
  } else {
    SetTargetOptions(HasTargetOption(), HasBullseyeOption(), true);
  }
  // value_ survives the mixed state: this call empties the text when the flag goes on and formats
  // the kept number again when it goes off.
  SetValue(value_);
}

void CEditNumber::SetFormatBit(std::uint32_t bit, bool on) {
  const std::uint32_t before = format_;
  format_ = on ? (format_ | bit) : (format_ & ~bit);
  // GetValue reads the text with the new format already in force: when decimals are switched off,
  // an entry of 2.75 is shown as 3 and stored as 3.
  if (format_ != before) SetValue(GetValue());
}

void CEditNumber::SetDecimalDigits(std::int32_t digits) {
  if (digits == digits_) return;
  digits_ = digits;
  SetValue(GetValue());
}

CEditNumber::FormatCallback CEditNumber::GetFormatCallback(void** userData) const {
  if (userData != nullptr) *userData = formatData_;
  return formatCallback_;
}

// Does not rewrite the text; the callback first takes part at the next SetValue. The user data is
// only stored and handed back, so it must stay valid as long as the callback is set.
void CEditNumber::SetFormatCallback(FormatCallback callback, void* userData) {
  formatCallback_ = callback;
  formatData_ = userData;
}

CEditNumber::ParseCallback CEditNumber::GetParseCallback(void** userData) const {
  if (userData != nullptr) *userData = parseData_;
  return parseCallback_;
}

void CEditNumber::SetParseCallback(ParseCallback callback, void* userData) {
  parseCallback_ = callback;
  parseData_ = userData;
}

// Range and steps.

// With digits, both ends and the value are compared rounded to that many decimals.
bool CEditNumber::InRange(double value) const {
  if (digits_ < 1) return minimum_ <= value && value <= maximum_;
  if (std::isnan(value)) return false;
  // With two digits and a maximum of 10, the limit scales to 1000. An entry of 10.004 also gives
  // 1000 and is in range, while 10.006 gives 1001 and is not.
  const double scale = std::trunc(std::pow(10.0, std::min(digits_, kMaxRangeDigits)));
  const std::int64_t scaled = ScaledForRange(value, scale);
  return ScaledForRange(minimum_, scale) <= scaled && scaled <= ScaledForRange(maximum_, scale);
}

// Tests the entry before clamping; the result of GetValue has already been forced into the range
// and would hide an entry outside it.
bool CEditNumber::IsInRange() { return InRange(GetEnteredValue()); }

bool CEditNumber::TextParses() {
  // The empty text of a mixed field is no faulty entry, so it passes.
  if (indeterminate_) return true;
  const CString text = GetText();
  double value = value_;
  if (parseCallback_ != nullptr && parseCallback_(this, text, value, parseData_)) return true;
  return ParseText(text, value);
}

bool CEditNumber::ValidateEntry() { return TextParses(); }

// Wrapping never produces the upper bound: it becomes the lower one.
double CEditNumber::StepValue(double value, double delta) const {
  if ((format_ & kNumber_WrapAround) == 0) {
    const double stepped = value + delta;
    return std::isnan(stepped) ? minimum_ : Clamp(stepped);
  }
  // Equal limits leave a span of 0, for which fmod would return NaN.
  if (minimum_ == maximum_) return minimum_;
  const double low = std::min(minimum_, maximum_);
  const double span = std::max(minimum_, maximum_) - low;
  // In a range of 0 to 360, 350 + 20 gives 10, and 340 + 20 gives 0 rather than 360. Stepping 10
  // down by 20 leaves -10, which the next line lifts to 350.
  double offset = std::fmod(value + delta - low, span);
  if (offset < 0) offset += span;
  // The second fmod catches a tiny negative offset that rounds to exactly span when span is added;
  // it becomes 0, so the upper bound stays excluded.
  return low + std::fmod(offset, span);
}

void CEditNumber::IncrementBy(double delta) {
  // Saved first because SetValue overwrites value_, and the message needs the number from before
  // the step.
  const double old = value_;
  const double stepped = StepValue(old, delta);
  // At a limit nothing is redrawn or sent: in 0 to 100, stepping 95 by 10 gives 100, and the next
  // step returns here.
  if (stepped == old) return;
  SetValue(stepped);
  if (IsVisible()) InvalidateVisible();
  Send(kPhaseStep, value_, old, old);
}

CViewBuilderBase* CEditNumberBuilderAnchor() { return &EditNumberBuilder(); }

}  // namespace Tarvo

// CEditNumber: the numeric text field. It holds a double within a range, shows it in one of four formats, reads
// plain numbers or arithmetic, corrects out-of-range and invalid entries with an alert, steps with the arrow keys
// and follows a scrub from a label. Every change reaches the supervisor as a CValMsg<CNumber> whose phase tells
// what happened; nothing is sent while its identifier is 0.
#pragma once

#include <cstdint>

#include "framework/core/geometry/point.h"
#include "framework/views/value_message.h"
#include "framework/windows/edit/edit_string.h"

namespace Tarvo {

// Number formats of layouts and constructors.
inline constexpr std::uint32_t kNumber_Default = 0;
inline constexpr std::uint32_t kNumber_Integer = 0;
inline constexpr std::uint32_t kNumber_Decimal = 0x1;
inline constexpr std::uint32_t kNumber_FixedDecimal = 0x2;
inline constexpr std::uint32_t kNumber_PadInteger = 0x4;
inline constexpr std::uint32_t kNumber_ShowPlus = 0x8;
inline constexpr std::uint32_t kNumber_WrapAround = 0x10;

class CEditNumber : public CEditString {
 public:
  // True when the callback wrote the text, or produced the value, itself.
  using FormatCallback = bool (*)(CEditNumber* field, CString& text, double value, void* userData);
  using ParseCallback = bool (*)(CEditNumber* field, const CString& text, double& value, void* userData);

  static constexpr double kDefaultMinimum = -2147483648.0;
  static constexpr double kDefaultMaximum = 2147483647.0;
  // What a division by zero in the text counts as.
  static constexpr double kDivisionByZeroValue = 3.4028234663852886e38;

  CEditNumber(CView* supervisor, CBuildContext& description);
  CEditNumber(CView* supervisor, const CRectL& frame, const CRectL& whiteSpace, std::uint32_t options,
              std::uint32_t binding, CObjID id, std::uint32_t textOptions, const CFont& font, std::int32_t alignment,
              std::int32_t maxCharacters, std::uint32_t numberFormat, std::int32_t digits, double value, double minimum,
              double maximum, double minorIncrement, double majorIncrement, bool expressionsDisabled);
  ~CEditNumber() override;

  virtual CString FormatValue(double value) const;
  // A text that means no number, or a result that is not a number, is not read.
  virtual bool ParseText(const CString& text, double& value) const;
  virtual double GetEnteredValue();
  // The entered value, clamped and stored: reading the value commits the text, without alerts or re-formatting.
  virtual double GetValue();
  virtual double GetMinimum() const { return minimum_; }
  virtual double GetMaximum() const { return maximum_; }
  // Stores the value clamped into the range and shows it; sends nothing.
  virtual void SetValue(double value);
  using CEditString::SetValue;
  virtual void SetMinimum(double minimum);
  virtual void SetMaximum(double maximum);
  virtual bool IsIndeterminate() const { return indeterminate_; }
  virtual void SetIndeterminate(bool indeterminate);
  virtual void SetRange(double minimum, double maximum);
  virtual void SetValueAndRange(double value, double minimum, double maximum);
  virtual void SetDecimal(bool on) { SetFormatBit(kNumber_Decimal, on); }
  virtual void SetFixedDecimal(bool on) { SetFormatBit(kNumber_FixedDecimal, on); }
  virtual void SetPadInteger(bool on) { SetFormatBit(kNumber_PadInteger, on); }
  virtual void SetShowPlus(bool on) { SetFormatBit(kNumber_ShowPlus, on); }
  virtual void SetDecimalDigits(std::int32_t digits);
  virtual void SetMinorIncrement(double increment) { minorIncrement_ = increment; }
  virtual void SetMajorIncrement(double increment) { majorIncrement_ = increment; }
  virtual double StepValue(double value, double delta) const;
  virtual void IncrementBy(double delta);
  virtual void DecrementBy(double delta) { IncrementBy(-delta); }
  virtual void HandleScrub(const CPointD& where, std::int32_t phase, bool takeFocus, double delta);
  FormatCallback GetFormatCallback(void** userData) const;
  virtual void SetFormatCallback(FormatCallback callback, void* userData);
  virtual void ClearFormatCallback() { SetFormatCallback(nullptr, nullptr); }
  ParseCallback GetParseCallback(void** userData) const;
  virtual void SetParseCallback(ParseCallback callback, void* userData);
  virtual void ClearParseCallback() { SetParseCallback(nullptr, nullptr); }
  // Corrects the text; false (after an alert, unless quiet) keeps the field editing.
  virtual bool Validate(bool quiet);
  // Each answers whether an alert was shown.
  virtual bool ShowOutOfRangeAlert();
  virtual bool ShowInvalidEntryAlert();

  // The value as the field shows it: rounded to the format's digits, or to a whole number, unless a format
  // callback makes the text. A value that the user types or drags is stored so, and what shows is what runs.
  double ShownValue(double value) const;

  // What the host-interface code asks.
  bool IsInRange();
  bool ValidateEntry();

  double GetMinorIncrement() const { return minorIncrement_; }
  double GetMajorIncrement() const { return majorIncrement_; }
  std::uint32_t GetNumberFormat() const { return format_; }
  std::int32_t GetDecimalDigits() const { return digits_; }
  bool AreExpressionsDisabled() const { return expressionsDisabled_; }

  void Click(const CMouseClick& click) override;
  bool CanScrub() const override;
  void Scrub(const CPointD& where, std::int32_t phase, double delta) override {
    HandleScrub(where, phase, true, delta);
  }
  void DidBeginEditing() override;
  void TextChanged() override;
  bool Commit() override;
  bool IsKeyAcceptable(const CKeyboardMessage& message) override;
  bool HandleEditKey(CKeyboardMessage& message, bool& passOn) override;
  bool CanResignTarget(bool force) override;
  void DidFocus() override;
  void Draw(const CUpdateArea& area) override;

 private:
  void SetFormatBit(std::uint32_t bit, bool on);
  double Clamp(double value) const;
  bool InRange(double value) const;
  bool TextParses();
  void Send(std::int32_t phase, double value, double oldValue, double oldValue2);
  bool ShowAlert(std::uint32_t suppressingFlag, const char* message, const char* title);

  double value_ = 0;
  // The value before the current edit began: what an entry that means no number puts back.
  double previous_ = 0;
  double minimum_ = kDefaultMinimum;
  double maximum_ = kDefaultMaximum;
  bool indeterminate_ = false;
  double minorIncrement_ = 1;
  double majorIncrement_ = 10;
  double scrubStart_ = 0;
  std::uint32_t format_ = kNumber_Default;
  std::int32_t digits_ = 2;
  FormatCallback formatCallback_ = nullptr;
  void* formatData_ = nullptr;
  ParseCallback parseCallback_ = nullptr;
  void* parseData_ = nullptr;
  bool expressionsDisabled_ = false;
};

class CEditNumberBuilder : public CPaneBuilder<CEditNumber, CEditStringBuilder> {
 public:
  using CPaneBuilder<CEditNumber, CEditStringBuilder>::CPaneBuilder;
};

CViewBuilderBase* CEditNumberBuilderAnchor();

}  // namespace Tarvo

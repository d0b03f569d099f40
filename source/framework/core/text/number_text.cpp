/*
 * Converts numbers to text and back, using one process-wide pair of separators. The first getter
 * call, an explicit load or an override fills the pair, which then stays until the next override.
 * Real numbers are formatted with '.' and get the locale's decimal separator as the last step.
 * Parsing runs the other way, folding full-width digits and restoring '.' before the platform
 * parser sees the text. The integer functions never consult the separators.
 */
#include "framework/core/text/number_text.h"

#include <cmath>

#include "os/numbers.h"
#include "os/text.h"

namespace Tarvo {
namespace {

constexpr char32_t kFullWidthZero = 0xFF10, kFullWidthNine = 0xFF19;
constexpr char32_t kFullWidthOffset = 0xFEE0;
constexpr int kGeneralDigits = 13;
constexpr UniChar kPoint = '.';

struct Separators {
  bool loaded = false;
  UniChar decimal = kPoint;
  UniChar grouping = ',';
};

Separators& LocaleSeparators() {
  static Separators separators;
  return separators;
}

// A zero also gives the fallback: 0x2019 is kept, 0 and 0x1F600 are not.
UniChar FirstUnit(char32_t c, UniChar fallback) {
  // Only a separator inside the basic plane fits one unit.
  return c != 0 && c <= 0xFFFF ? static_cast<UniChar>(c) : fallback;
}

CString FromNative(const std::string& text) { return CString().SetNative(text); }

// Replaces the last occurrence of a character, when there is one.
void ReplaceLast(CString& text, char32_t find, char32_t replacement) {
  CStringIterator at(text);
  at.SetToEnd();
  if (at.FindBackward(find)) text.Replace(at, 1, replacement, 1);
}

}  // namespace

void LoadLocaleSeparators() {
  Separators& separators = LocaleSeparators();
  // An override sets the flag too, so a later load does not overwrite the host's separators.
  if (separators.loaded) return;
  const os::NumberSeparators locale = os::ReadNumberSeparators();
  separators.decimal = FirstUnit(locale.decimal, kPoint);
  separators.grouping = FirstUnit(locale.grouping, ',');
  separators.loaded = true;
}

void OverrideLocaleSeparators(UniChar decimal, UniChar grouping) {
  LocaleSeparators() = Separators{true, decimal, grouping};
}

UniChar GetDecimalSeparator() {
  LoadLocaleSeparators();
  return LocaleSeparators().decimal;
}

UniChar GetGroupingSeparator() {
  LoadLocaleSeparators();
  return LocaleSeparators().grouping;
}

CString FormatInteger(std::int32_t value) { return CString(os::FormatSigned(value).c_str()); }

CString FormatUnsigned(std::uint32_t value) { return CString(os::FormatUnsigned(value).c_str()); }

CString FormatReal(int digits, bool fixed, double value) {
  const double scale = std::pow(10.0, digits);
  // With digits 1, 0.25 scales to 2.5, becomes floor(3.0) and gives 0.3; -0.25 takes the ceil
  // branch to -0.3.
  const double rounded = value >= 0 ? std::floor(value * scale + 0.5) / scale : std::ceil(value * scale - 0.5) / scale;
  return FromNative(fixed ? os::FormatFixed(rounded, digits) : os::FormatGeneral(rounded, kGeneralDigits));
}

CString FormatLocalizedReal(int digits, bool fixed, double value) {
  CString text = FormatReal(digits, fixed, value);
  const UniChar separator = GetDecimalSeparator();
  if (separator != kPoint) ReplaceLast(text, kPoint, separator);
  return text;
}

std::int32_t ParseInteger(const CString& text) {
  CStringIterator at(text);
  if (!at.HasNext()) return 0;
  bool negative = false;
  if (*at == '-' || *at == '+') {
    negative = *at == '-';
    ++at;
  }
  std::uint32_t value = 0;
  while (at.HasNext()) {
    const char32_t c = at.GetNext();
    // A character that is no digit still shifts the value: "1,5" runs through 1 and 10 to 105.
    const std::uint32_t digit = c >= '1' && c <= '9' ? static_cast<std::uint32_t>(c - '0') : 0;
    value = value * 10 + digit;
  }
  // Negating in unsigned arithmetic wraps instead of overflowing, so "-2147483648" passes through
  // 2147483648 and ends at the lowest 32-bit value.
  if (negative) value = 0u - value;
  return static_cast<std::int32_t>(value);
}

double ParseReal(const CString& text) {
  // The copy shares the record until the first edit detaches it, so the caller's text keeps its
  // digits and separator.
  CString copy(text);
  FoldFullWidthDigits(copy);
  const UniChar separator = GetDecimalSeparator();
  if (separator != kPoint) ReplaceLast(copy, separator, kPoint);
  return os::ParseDouble(copy.View());
}

void FoldFullWidthDigits(CString& text) {
  CStringIterator at(text);
  while (at.HasNext()) {
    const char32_t c = *at;
    // U+FF15 minus the offset is 0x35, '5'. The character shrinks from three bytes to one, and the
    // iterator still stands on its start.
    if (c >= kFullWidthZero && c <= kFullWidthNine) text.Replace(at, 1, c - kFullWidthOffset, 1);
    ++at;
  }
}

void NormalizeDecimalSeparator(CString& text) {
  const UniChar separator = GetDecimalSeparator();
  // Every occurrence is replaced here, while ParseReal turns only the last one into a point.
  if (separator != kPoint) text.ReplaceAll(CString(char32_t{separator}), CString("."));
}

void NormalizeNumberText(CString& text) {
  FoldFullWidthDigits(text);
  NormalizeDecimalSeparator(text);
}

}  // namespace Tarvo

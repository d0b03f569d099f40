// Numbers to and from text, with the user's decimal separator where the user sees them. Formatting and parsing
// never depend on the C library's locale.
#pragma once

#include <cstdint>

#include "framework/core/text/string.h"

namespace Tarvo {

CString FormatInteger(std::int32_t value);
CString FormatUnsigned(std::uint32_t value);
// Rounded half away from zero to the digits, then fixed with that many decimals, or 13 significant digits.
CString FormatReal(int digits, bool fixed, double value);
// FormatReal with its last '.' replaced by the locale's decimal separator.
CString FormatLocalizedReal(int digits, bool fixed, double value);

// Every character after an optional sign adds a decimal digit, any but '1'-'9' counting as 0; wraps in 32 bits.
std::int32_t ParseInteger(const CString& text);
// Full-width digits and the locale's separator are accepted; text without a number reads as 0.
double ParseReal(const CString& text);

void FoldFullWidthDigits(CString& text);
void NormalizeDecimalSeparator(CString& text);
void NormalizeNumberText(CString& text);

// The locale's separators, read on first use.
UniChar GetDecimalSeparator();
UniChar GetGroupingSeparator();
void LoadLocaleSeparators();
// Replaces the separators read from the locale, for a host that sets its own.
void OverrideLocaleSeparators(UniChar decimal, UniChar grouping);

}  // namespace Tarvo

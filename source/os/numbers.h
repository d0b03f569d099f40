// Numbers to and from text without the C library's locale, which the window toolkit changes at start-up.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tarvo::os {

std::string FormatSigned(std::int64_t value);
std::string FormatUnsigned(std::uint64_t value);
// As "%.*f": digits decimals.
std::string FormatFixed(double value, int digits);
// As "%.*g": significant digits, the shorter of fixed and exponent form.
std::string FormatGeneral(double value, int significant);

// As the C library's text-to-double conversion in the classic locale: leading white space is skipped and parsing
// stops at the first character that cannot continue a number (decimal or "0x" hexadecimal, with an exponent,
// "inf" or "nan"). Text without a number gives 0.
double ParseDouble(std::string_view text);

}  // namespace Tarvo::os

#include "os/numbers.h"

#include <locale.h>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Tarvo::os {
namespace {

// Room for the longest fixed form of a double (about 310 integer digits) and the decimals asked for.
constexpr std::size_t kFixedRoom = 330;

template <typename... Format>
std::string ToChars(double value, std::size_t room, Format... format) {
  std::string out(room, '\0');
  const auto result = std::to_chars(out.data(), out.data() + out.size(), value, format...);
  out.resize(static_cast<std::size_t>(result.ptr - out.data()));
  return out;
}

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool StartsWithSign(std::string_view text) { return !text.empty() && (text.front() == '+' || text.front() == '-'); }

bool StartsWithNoCase(std::string_view text, std::string_view word) {
  if (text.size() < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != word[i]) return false;
  }
  return true;
}

}  // namespace

std::string FormatSigned(std::int64_t value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string FormatUnsigned(std::uint64_t value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string FormatFixed(double value, int digits) {
  if (digits < 0) digits = 0;
  return ToChars(value, kFixedRoom + static_cast<std::size_t>(digits), std::chars_format::fixed, digits);
}

std::string FormatGeneral(double value, int significant) {
  return ToChars(value, 64 + static_cast<std::size_t>(significant), std::chars_format::general, significant);
}

double ParseDouble(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && IsSpace(text[at])) ++at;
  bool negative = false;
  if (StartsWithSign(text.substr(at))) {
    negative = text[at] == '-';
    ++at;
  }
  const std::string_view rest = text.substr(at);
  const bool hex = StartsWithNoCase(rest, "0x");
  const std::string_view digits = hex ? rest.substr(2) : rest;
  // The digit parser would take a second sign; the number has only the one already read.
  if (StartsWithSign(digits)) return negative ? -0.0 : 0.0;
  double value = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                      hex ? std::chars_format::hex : std::chars_format::general);
  if (result.ec == std::errc::invalid_argument) value = 0;  // "0x" alone reads as the 0 before it
  if (result.ec == std::errc::result_out_of_range) {
    // Overflow gives infinity and underflow zero or a subnormal, as the C library does in its classic locale.
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", nullptr);
    const std::string number(rest.substr(0, static_cast<std::size_t>(result.ptr - rest.data())));
    value = strtod_l(number.c_str(), nullptr, classic);
  }
  return negative ? -value : value;
}

}  // namespace Tarvo::os

// The integer arithmetic of the layout language: signed 64-bit values that wrap, computed in unsigned so that no
// overflow is undefined, with the unset value 0x80000000 taking part as the language says. A division or
// remainder by zero, and the one quotient that does not fit (the smallest value divided by -1), give the unset
// value.
#pragma once

#include <cstdint>

#include "framework/layout/expression_scope.h"

namespace Tarvo::LayoutArithmetic {

constexpr bool IsUnset(std::int64_t value) { return value == kUnsetValue; }

constexpr std::int64_t Wrap(std::uint64_t value) { return static_cast<std::int64_t>(value); }

constexpr std::int64_t Add(std::int64_t a, std::int64_t b) {
  return Wrap(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
constexpr std::int64_t Subtract(std::int64_t a, std::int64_t b) {
  return Wrap(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}
constexpr std::int64_t Multiply(std::int64_t a, std::int64_t b) {
  return Wrap(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}
constexpr std::int64_t Negate(std::int64_t a) { return Wrap(0 - static_cast<std::uint64_t>(a)); }

constexpr bool DivisionFails(std::int64_t a, std::int64_t b) { return b == 0 || (a == INT64_MIN && b == -1); }
constexpr std::int64_t Divide(std::int64_t a, std::int64_t b) { return DivisionFails(a, b) ? kUnsetValue : a / b; }
constexpr std::int64_t Remainder(std::int64_t a, std::int64_t b) { return DivisionFails(a, b) ? kUnsetValue : a % b; }

// The low 32 bits, as a variable reads through GetInt.
constexpr std::int32_t Low32(std::int64_t value) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

}  // namespace Tarvo::LayoutArithmetic

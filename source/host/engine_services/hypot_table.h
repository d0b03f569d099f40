// The table-based approximation of the Euclidean distance that the distortion filters measure radii with.
//
// T[i] = round(16384 x sqrt(1 + (i / 256)^2)); hypot(a, b) ~ max x T[256 x min / max] / 16384. Engines keep their own
// copy of the table in their block; the pixels depend on this approximation, not on a true hypot.
#pragma once

#include <array>
#include <cstdint>

namespace Project {

inline constexpr int kHypotTableEntries = 257;
using HypotTable = std::array<std::uint16_t, kHypotTableEntries>;

void CopyHypotTable(HypotTable& destination);

// Inline, since the distortion filters measure every pixel with it. Sides below 2^23 take a 32-bit division.
inline std::int32_t ApproxHypot(const HypotTable& table, std::int32_t a, std::int32_t b) {
  constexpr std::int64_t kSteps = kHypotTableEntries - 1;
  constexpr std::int64_t kNarrowLimit = std::int64_t{1} << 23;
  constexpr int kTableShift = 14;
  const std::int64_t x = a < 0 ? -static_cast<std::int64_t>(a) : a;
  const std::int64_t y = b < 0 ? -static_cast<std::int64_t>(b) : b;
  const std::int64_t longer = x > y ? x : y;
  const std::int64_t shorter = x > y ? y : x;
  if (longer == 0) return 0;
  const std::int64_t quotient =
      longer < kNarrowLimit
          ? static_cast<std::int64_t>(static_cast<std::uint32_t>(shorter * kSteps) / static_cast<std::uint32_t>(longer))
          : shorter * kSteps / longer;
  const std::int64_t index = quotient < kSteps ? quotient : kSteps;
  const std::uint64_t product = static_cast<std::uint64_t>(longer) * table[static_cast<std::size_t>(index)];
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(product >> kTableShift));
}

}  // namespace Project

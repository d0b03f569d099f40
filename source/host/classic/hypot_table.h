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
std::int32_t ApproxHypot(const HypotTable& table, std::int32_t a, std::int32_t b);

}  // namespace Project

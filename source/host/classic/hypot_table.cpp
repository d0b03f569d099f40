/*
 * Builds the table once, at first use, and copies it out to callers; ApproxHypot then works on
 * whichever copy it is given.
 */
#include "host/classic/hypot_table.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Project {

namespace {

constexpr double kTableOne = 16384.0;
constexpr int kTableShift = 14;
// 64 bits wide, so that shorter * kSteps cannot overflow even for a length of 2^31.
constexpr std::int64_t kSteps = kHypotTableEntries - 1;

const HypotTable& SharedTable() {
  static const HypotTable table = [] {
    HypotTable built{};
    for (int i = 0; i < kHypotTableEntries; ++i) {
      const double slope = static_cast<double>(i) / kSteps;
      built[static_cast<std::size_t>(i)] =
          static_cast<std::uint16_t>(std::lround(kTableOne * std::sqrt(1.0 + slope * slope)));
    }
    return built;
  }();
  return table;
}

}  // namespace

void CopyHypotTable(HypotTable& destination) { destination = SharedTable(); }

std::int32_t ApproxHypot(const HypotTable& table, std::int32_t a, std::int32_t b) {
  const std::int64_t x = std::llabs(a);
  const std::int64_t y = std::llabs(b);
  const std::int64_t longer = std::max(x, y);
  const std::int64_t shorter = std::min(x, y);
  if (longer == 0) return 0;
  // The division rounds down to a table step. For 3 and -4 the index is 3 * 256 / 4 = 192, whose
  // entry is 20480, and 4 * 20480 >> 14 gives 5.
  const std::int64_t index = std::min(shorter * kSteps / longer, kSteps);
  const std::uint64_t product = static_cast<std::uint64_t>(longer) * table[static_cast<std::size_t>(index)];
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(product >> kTableShift));
}

}  // namespace Project

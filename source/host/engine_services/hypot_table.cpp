#include "host/engine_services/hypot_table.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Project {

namespace {

constexpr double kTableOne = 16384.0;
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

}  // namespace Project

#include "dialogs/base/value_phases.h"

#include "framework/core/process/utilities.h"
#include "framework/views/value_message.h"

namespace Project {

bool IsEditPhaseOutsideTracking(std::int32_t phase) {
  return phase == Tarvo::kPhaseCommitted || phase == Tarvo::kPhaseStep || phase == Tarvo::kPhaseTyping;
}

bool IsEditPhase(std::int32_t phase) { return IsEditPhaseOutsideTracking(phase) || phase == Tarvo::kPhaseTrackChange; }

std::int32_t WholeUnits(double value) { return static_cast<std::int32_t>(Tarvo::RoundHalfAwayFromZero(value)); }

}  // namespace Project

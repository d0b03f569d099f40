// How the dialogs read the value messages of their fields and sliders: which phases change a value, and the whole
// units that a whole-number control stands for.
#pragma once

#include <cstdint>

namespace Project {

// A committed entry, an arrow step, typing, or a slider's change while it tracks: the dialogs that follow a drag.
bool IsEditPhase(std::int32_t phase);
// The same without the changes of a tracking slider, for the dialogs that wait for the drag to end.
bool IsEditPhaseOutsideTracking(std::int32_t phase);

// The value rounded half away from zero.
std::int32_t WholeUnits(double value);

}  // namespace Project

// The dialog step that every filter shares: the current filter object, when it is the expected plug-in, runs its
// dialog through the host's provider.
#pragma once

#include "host/bases/p_filter.h"
#include "host/plugin/lumenvale_filter.h"

namespace Project {

// True when the user confirmed; false when cancelled, when no provider shows dialogs, or when the current filter is
// another plug-in's.
template <class Filter>
bool RunCurrentFilterDialog() {
  auto* filter = dynamic_cast<Filter*>(Tarvo::GetCurrentFilter());
  return filter && RunFilterDialog(*filter);
}

}  // namespace Project

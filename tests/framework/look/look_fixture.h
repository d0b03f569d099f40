// A process whose brightness level and highlight flag a test sets, and which records the fonts offered to its
// font hook.
#pragma once

#include <vector>

#include "framework/core/process/process.h"
#include "framework/core/services/service.h"
#include "framework/look/draw_tools.h"

namespace Tarvo::testing {

class LookProcess : public CProcess {
 public:
  LookProcess() { ShutdownServices(); }
  ~LookProcess() override { ShutdownServices(); }

  std::int32_t GetBrightnessLevel() const override { return level; }
  std::int32_t GetHighlightFlag() const override { return highlight; }
  void AdjustFont(int kind, void*) override { adjusted.push_back(kind); }

  std::int32_t level = 2;
  std::int32_t highlight = 0;
  std::vector<int> adjusted;
};

}  // namespace Tarvo::testing

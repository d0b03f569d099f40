// The undo and redo history behind the filter menu bar's Edit menu; it keeps at most 100 steps.
#pragma once

#include "framework/core/process/task_stack.h"

namespace Project {

class PTaskStack final : public Tarvo::CTaskStack {
 public:
  static constexpr int kDepth = 100;

  bool GetDepth(int& depth) const override {
    depth = kDepth;
    return true;
  }
};

}  // namespace Project

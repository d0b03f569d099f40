// Makes allocations fail on purpose, to show how code behaves when memory runs out part way. The test binary's
// global operator new consults it; with no limit set it allocates as usual.
#pragma once

namespace Project {

// Fails every allocation after the first `allowed` ones while it lives.
class FailingAllocations {
 public:
  explicit FailingAllocations(int allowed);
  ~FailingAllocations();
  FailingAllocations(const FailingAllocations&) = delete;
  FailingAllocations& operator=(const FailingAllocations&) = delete;

  // Whether the allocation being made is to fail; counts it otherwise.
  static bool Refuse();
};

}  // namespace Project

// Tile memory from the host's buffer suite.
//
// The allocator borrows the suite; the suite stays acquired until the allocator is removed, after the plug-in
// object is gone, and is released with it.
#pragma once

#include <cstdint>

#include "abi/suites.h"
#include "framework/pixmaps/virtual_heap.h"

namespace Tarvo {

// The host's buffer suite acquired through basic, or null when refused.
const void* AcquireBufferSuite(const abi::BasicSuite* basic);

class CBufferSuiteAllocator : public CVirtualAllocator {
 public:
  CBufferSuiteAllocator(const abi::BasicSuite* basic, const abi::BufferSuite* suite);
  ~CBufferSuiteAllocator() override;
  CBufferSuiteAllocator(const CBufferSuiteAllocator&) = delete;
  CBufferSuiteAllocator& operator=(const CBufferSuiteAllocator&) = delete;

  void* Allocate(std::uint32_t size) override;
  void Free(void* pointer) override;

 private:
  const abi::BasicSuite* basic_;
  const abi::BufferSuite* suite_;
};

}  // namespace Tarvo

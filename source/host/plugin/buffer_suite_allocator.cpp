#include "host/plugin/buffer_suite_allocator.h"

namespace Tarvo {

const void* AcquireBufferSuite(const abi::BasicSuite* basic) {
  if (basic == nullptr || basic->acquireSuite == nullptr) return nullptr;
  const void* suite = nullptr;
  if (basic->acquireSuite(abi::kBufferSuiteName, abi::kBufferSuiteVersion, &suite) != 0) return nullptr;
  return suite;
}

CBufferSuiteAllocator::CBufferSuiteAllocator(const abi::BasicSuite* basic, const abi::BufferSuite* suite)
    : basic_(basic), suite_(suite) {}

CBufferSuiteAllocator::~CBufferSuiteAllocator() {
  if (basic_->releaseSuite != nullptr) basic_->releaseSuite(abi::kBufferSuiteName, abi::kBufferSuiteVersion);
}

void* CBufferSuiteAllocator::Allocate(std::uint32_t size) {
  if (suite_->allocate == nullptr) return nullptr;
  return suite_->allocate(size, size);
}

void CBufferSuiteAllocator::Free(void* pointer) {
  if (suite_->dispose == nullptr || pointer == nullptr) return;
  void* buffer = pointer;
  suite_->dispose(&buffer);
}

}  // namespace Tarvo

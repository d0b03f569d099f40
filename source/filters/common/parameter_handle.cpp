#include "filters/common/parameter_handle.h"

#include "os/memory.h"

namespace Project::detail {

abi::Handle NewParameterHandle(std::size_t size) { return Tarvo::os::NewHandleClear(size); }

std::size_t ParameterBytes(abi::Handle handle) {
  return handle ? static_cast<std::size_t>(Tarvo::os::GetHandleSize(handle)) : 0;
}

}  // namespace Project::detail

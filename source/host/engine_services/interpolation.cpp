#include "host/engine_services/interpolation.h"

#include "abi/callbacks.h"
#include "abi/properties.h"

namespace Project {

std::int16_t GetHostInterpolationMethod(const abi::FilterRecord* record) {
  if (!record || !record->propertyProcs || !record->propertyProcs->getProperty) return -1;
  std::intptr_t value = 0;
  if (record->propertyProcs->getProperty(abi::kPropertySignature, abi::kPropertyInterpolation, 0, &value, nullptr) != 0)
    return -1;
  return static_cast<std::int16_t>(value - 1);
}

}  // namespace Project

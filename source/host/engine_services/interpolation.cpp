#include "host/engine_services/interpolation.h"

#include "abi/callbacks.h"

namespace Project {

namespace {

constexpr abi::FourCC kHostSignature = abi::MakeFourCC("8BIM");
constexpr abi::FourCC kInterpolationKey = abi::MakeFourCC("intp");

}  // namespace

std::int16_t GetHostInterpolationMethod(const abi::FilterRecord* record) {
  if (!record || !record->propertyProcs || !record->propertyProcs->getProperty) return -1;
  std::intptr_t value = 0;
  if (record->propertyProcs->getProperty(kHostSignature, kInterpolationKey, 0, &value, nullptr) != 0) return -1;
  return static_cast<std::int16_t>(value - 1);
}

}  // namespace Project

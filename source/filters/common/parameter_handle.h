// The filter's parameter record in the handle that the host keeps between runs. The module makes the handle with
// its own allocator; the host only keeps it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "abi/filter_record.h"

namespace Project {

namespace detail {

abi::Handle NewParameterHandle(std::size_t size);
// The bytes of the handle, or 0 when it holds none.
std::size_t ParameterBytes(abi::Handle handle);

}  // namespace detail

inline bool HasParameters(const abi::FilterRecord& record) { return record.parameters && *record.parameters; }

template <class Params>
bool CreateParameters(abi::FilterRecord& record, const Params& defaults) {
  static_assert(std::is_trivially_copyable_v<Params>);
  abi::Handle handle = detail::NewParameterHandle(sizeof(Params));
  if (!handle) return false;
  std::memcpy(*handle, &defaults, sizeof(Params));
  record.parameters = handle;
  return true;
}

// The record as the handle holds it; fields that a short handle lacks keep the fallback's values.
template <class Params>
Params LoadParameters(const abi::FilterRecord& record, const Params& fallback) {
  Params params = fallback;
  if (HasParameters(record)) {
    std::memcpy(&params, *record.parameters, std::min(sizeof(Params), detail::ParameterBytes(record.parameters)));
  }
  return params;
}

template <class Params>
void StoreParameters(abi::FilterRecord& record, const Params& params) {
  if (!HasParameters(record)) return;
  std::memcpy(*record.parameters, &params, std::min(sizeof(Params), detail::ParameterBytes(record.parameters)));
}

}  // namespace Project

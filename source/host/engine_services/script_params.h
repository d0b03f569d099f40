// The filters' scripting descriptors: the host's read descriptor handed to the filter's reader, the write
// descriptor filled by the filter's writer and given back to the host, and points ('Pnt ' objects of 'Hrzn' and
// 'Vrtc' floats) singly and in counted lists.
//
// Every host status comes back unchanged in `status`; the first one that is not 0 is kept.
#pragma once

#include <cstdint>

#include "abi/callbacks.h"
#include "abi/descriptors.h"

namespace Project {

// The filter's callbacks: they read or write their keys and answer true when that went without error.
using ScriptReader = bool (*)(void* block, abi::DescriptorParameters* parameters, abi::ReadDescriptor* token,
                              std::int16_t* status);
using ScriptWriter = bool (*)(void* block, abi::DescriptorParameters* parameters, abi::WriteDescriptor* token,
                              std::int16_t* status);

// False, with status 0, when there is no descriptor to read: the filter keeps its parameters. The host's descriptor
// is disposed of after reading.
bool ReadScriptParams(void* block, const abi::HandleProcs* handleProcs, abi::DescriptorParameters* parameters,
                      ScriptReader reader, std::int16_t* status);
// Replaces any descriptor in the parameters by the one the writer filled.
bool WriteScriptParams(void* block, const abi::HandleProcs* handleProcs, abi::DescriptorParameters* parameters,
                       ScriptWriter writer, std::int16_t* status);

bool ReadScriptPoint(const abi::HandleProcs* handleProcs, const abi::DescriptorParameters* parameters,
                     abi::ReadDescriptor token, double* horizontal, double* vertical, std::int16_t* status);
bool WriteScriptPoint(const abi::HandleProcs* handleProcs, const abi::WriteDescriptorProcs* writeProcs,
                      abi::WriteDescriptor token, abi::DescriptorKey key, double horizontal, double vertical,
                      std::int16_t* status);
// count: in, the points wanted; out, the points read or written before a failure.
bool ReadScriptPoints(const abi::HandleProcs* handleProcs, const abi::DescriptorParameters* parameters,
                      abi::ReadDescriptor token, std::int32_t* count, double* horizontal, double* vertical,
                      std::int16_t* status);
bool WriteScriptPoints(const abi::HandleProcs* handleProcs, const abi::WriteDescriptorProcs* writeProcs,
                       abi::WriteDescriptor token, abi::DescriptorKey key, std::int32_t* count,
                       const double* horizontal, const double* vertical, std::int16_t* status);

}  // namespace Project

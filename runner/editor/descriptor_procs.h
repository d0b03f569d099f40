#pragma once
// The editor's descriptor read and write procedures over its descriptor values. A descriptor handle holds the
// descriptor itself, so the suites and these tables exchange descriptors through handles.

#include <memory>

#include "abi/descriptors.h"
#include "editor/descriptor.h"
#include "editor/handles.h"

namespace standin {

abi::ReadDescriptorProcs* ReadDescriptorTable();
abi::WriteDescriptorProcs* WriteDescriptorTable();

// The descriptor parameters of a run: the read and write tables and, when withDescriptor, a handle that holds a
// copy of the keys to play (an empty descriptor when there are none).
abi::DescriptorParameters NewRunParameters(HandleStore& handles, int16_t playMode,
                                           const std::shared_ptr<Descriptor>& keys, bool withDescriptor = true);
// Takes back the descriptor that a run left in its parameters: a copy when keep, and the handle disposed of.
std::shared_ptr<Descriptor> TakeDescriptor(HandleStore& handles, abi::DescriptorParameters& params, bool keep);

// Open tokens, for the balance checks of tests.
int64_t OpenDescriptorTokens();

}  // namespace standin

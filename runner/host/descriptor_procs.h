#pragma once
// The editor's descriptor read and write procedures over its descriptor values. A descriptor handle holds the
// descriptor itself, so the suites and these tables exchange descriptors through handles.

#include "abi/descriptors.h"

namespace standin {

abi::ReadDescriptorProcs* ReadDescriptorTable();
abi::WriteDescriptorProcs* WriteDescriptorTable();

// Open tokens, for the balance checks of tests.
int64_t OpenDescriptorTokens();

}  // namespace standin

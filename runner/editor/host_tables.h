#pragma once
// The editor's callback tables, filled once and shared by every record: buffers, handles, resources, properties,
// image services, and the abort, progress and advance-state callbacks.

#include "abi/callbacks.h"

namespace standin {

const abi::BufferProcs* BufferTable();
const abi::HandleProcs* HandleTable();
const abi::ResourceProcs* ResourceTable();
const abi::PropertyProcs* PropertyTable();
// Version 4, or 3 (no several-plane forms) when the test switch asks for it.
const abi::ImageServicesProcs* ImageServicesTable(int version);

abi::AbortProc AbortCallback();
abi::ProgressProc ProgressCallback();
abi::AdvanceStateProc FilterAdvanceCallback();
abi::AdvanceStateProc FormatAdvanceCallback();

}  // namespace standin

#pragma once
// The editor's basic suite and the named suites it serves. Acquisitions are counted by name; a suite that the editor
// does not serve (or a version it does not know) answers a non-zero status.

#include <memory>

#include "abi/suites.h"
#include "editor/descriptor.h"

namespace standin {

abi::BasicSuite* BasicSuiteTable();

// Live objects of the suites, for balance checks: descriptors, lists, references and strings.
int64_t LiveSuiteObjects();

// The identifier that the editor gives a string key ("globalBounds").
uint32_t StringKey(const char* name);
// Asks the open window's hook for its description ("getViewInfo"); null when there is no hook or it answers 0.
std::shared_ptr<Descriptor> AskViewInfo(abi::ViewInfoProc viewInfo);

}  // namespace standin

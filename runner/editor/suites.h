#pragma once
// The editor's basic suite and the named suites it serves. Acquisitions are counted by name; a suite that the editor
// does not serve (or a version it does not know) answers a non-zero status.

#include "abi/suites.h"

namespace standin {

abi::BasicSuite* BasicSuiteTable();

// Live objects of the suites, for balance checks: descriptors, lists, references and strings.
int64_t LiveSuiteObjects();

}  // namespace standin

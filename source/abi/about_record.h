// The about record: what the editor passes with the about selector of every protocol in place of the filter,
// format or export record.
//
// Only the basic suite at 8 is the editor's; the platform data before it and the plug-in reference after it are
// this interface's own placing.
#pragma once

#include <cstddef>
#include <cstdint>

#include "abi/suites.h"
#include "abi/types.h"

namespace lumenvale_abi {

struct AboutRecord {
  void* platformData;
  BasicSuite* basicSuite;
  PluginRef pluginRef;
};
static_assert(offsetof(AboutRecord, platformData) == 0);
static_assert(offsetof(AboutRecord, basicSuite) == 8);
static_assert(offsetof(AboutRecord, pluginRef) == 16);
static_assert(sizeof(AboutRecord) == 24);

}  // namespace lumenvale_abi

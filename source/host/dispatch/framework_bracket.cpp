#include "host/dispatch/framework_bracket.h"

#include "framework/core/process/framework_entry.h"
#include "host/plugin/tile_heap_setup.h"

namespace Tarvo {

void EnterPluginCall() { EnterFramework(); }

void EndPluginCall(bool removeAllocator) {
  ShutdownFramework();
  if (removeAllocator) RemoveBufferSuiteAllocator();
}

}  // namespace Tarvo

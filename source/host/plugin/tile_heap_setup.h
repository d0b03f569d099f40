// Fitting the framework's tile heap to the host's memory for the plug-in object of a call.
//
// A filter lends the heap the host's buffer suite when it may and limits it by its own memory share; formats and the
// export limit it by the machine's memory alone. Either way the heap gets the host's scratch volumes once.
#pragma once

namespace Tarvo {

class CLumenvalePlugin;
class CLumenvaleFilter;

void SetUpFilterTileHeap(CLumenvaleFilter& filter);
void SetUpFormatTileHeap(CLumenvalePlugin& plugin);

// Returns the tile heap to the system allocator, after the plug-in object and the services are gone.
void RemoveBufferSuiteAllocator();

}  // namespace Tarvo

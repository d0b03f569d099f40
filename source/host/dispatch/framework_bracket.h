// What every dispatcher does around the plug-in object of a call: enter the framework before the first object is
// made, and shut its services down once the object is gone, so that no service keeps state from one call to the next.
#pragma once

namespace Tarvo {

void EnterPluginCall();
// Ends the framework services; with removeAllocator also returns the tile heap to the system allocator.
void EndPluginCall(bool removeAllocator);

}  // namespace Tarvo

/*
 * Prepares the shared tile heap before a plug-in works. Both setups set the heap's limit and make
 * sure its scratch files are open; the filter setup may also route the heap's allocation through
 * the host's buffer suite. Neither does anything when no heap can be had.
 */
#include "host/plugin/tile_heap_setup.h"

#include <string>
#include <vector>

#include "framework/pixmaps/scratch_file.h"
#include "framework/pixmaps/virtual_heap.h"
#include "host/plugin/buffer_suite_allocator.h"
#include "host/plugin/lumenvale_filter.h"
#include "host/plugin/memory_budget.h"
#include "os/memory.h"

namespace Tarvo {

namespace {

void OpenScratchFilesOnce(CVirtualHeap& heap, CLumenvalePlugin& plugin) {
  // Scratch files that are already open stay as they are, so the volumes given by the call that
  // opened them also serve later plug-ins.
  if (heap.AreScratchFilesOpen()) return;
  std::vector<CString> volumes;
  plugin.Properties().GetScratchVolumes(volumes);
  std::vector<std::string> paths;
  paths.reserve(volumes.size());
  for (const CString& volume : volumes) paths.push_back(volume.ToNative());
  OpenScratchFiles(heap, &paths);
}

// Installs an allocator over the host's buffer suite when the host lends it.
void LendHostBuffers(CLumenvaleFilter& filter) {
  const abi::BasicSuite* basic = filter.GetBasicSuite();
  if (basic == nullptr) return;
  const void* suite = AcquireBufferSuite(basic);
  if (suite == nullptr) return;
  SetBufferSuiteAllocator(new CBufferSuiteAllocator(basic, static_cast<const abi::BufferSuite*>(suite)));
}

}  // namespace

void SetUpFilterTileHeap(CLumenvaleFilter& filter) {
  CVirtualHeap* heap = CVirtualHeap::Get(true);
  if (heap == nullptr) return;
  const std::uint64_t limit = FilterHeapLimit(os::GetPhysicalMemoryBytes(), filter.GetBufferSpace());
  // Drops the allocator of an earlier call first. LendHostBuffers returns early without a basic
  // suite or a buffer suite, and the old allocator would otherwise stay in place.
  SetBufferSuiteAllocator(nullptr);
  if (filter.InBufferSuiteMode()) LendHostBuffers(filter);
  heap->SetLimit(limit);
  OpenScratchFilesOnce(*heap, filter);
}

void SetUpFormatTileHeap(CLumenvalePlugin& plugin) {
  CVirtualHeap* heap = CVirtualHeap::Get(true);
  if (heap == nullptr) return;
  heap->SetLimit(FormatHeapLimit(os::GetPhysicalMemoryBytes()));
  OpenScratchFilesOnce(*heap, plugin);
}

void RemoveBufferSuiteAllocator() { SetBufferSuiteAllocator(nullptr); }

}  // namespace Tarvo

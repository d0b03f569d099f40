/*
 * Holds one process-wide hook in an atomic, so threads can set and read it without a data race.
 */
#include "framework/core/memory/low_memory_hook.h"

#include <atomic>

namespace Tarvo {
namespace {

std::atomic<LowMemoryHook> installedHook{nullptr};

}  // namespace

void SetLowMemoryHook(LowMemoryHook hook) { installedHook.store(hook); }

LowMemoryHook GetLowMemoryHook() { return installedHook.load(); }

}  // namespace Tarvo

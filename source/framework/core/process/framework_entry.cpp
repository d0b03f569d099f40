/*
 * Keeps the process-wide state that a host call sets up on entry: the framework's resource file
 * number, the thread taken as the main task and the view builder hook. EnterFramework fills it,
 * GetFrameworkResFile looks the file up again if it was forgotten, and ShutdownFramework drops the
 * file number before it ends the services.
 */
#include "framework/core/process/framework_entry.h"

#include <atomic>

#include "framework/core/services/service.h"
#include "os/resource_files.h"
#include "os/threads.h"

namespace Tarvo {

namespace {

std::int16_t gFrameworkResFile = kNoResFile;
std::atomic<os::ThreadId> gMainTask{0};
void (*gLinkAllViewBuilders)() = nullptr;

std::int16_t FindFrameworkResFile() {
  if (const auto marker = os::FindResource(os::kMarkerType, os::kMarkerId, /*wholeChain=*/true)) return marker->home;
  return os::CurrentResourceFile();
}

}  // namespace

void SetViewBuilderLinker(void (*linkAllViewBuilders)()) { gLinkAllViewBuilders = linkAllViewBuilders; }

void EnterFramework() {
  if (gFrameworkResFile == kNoResFile) gFrameworkResFile = FindFrameworkResFile();
  // Set before the builders are linked, so IsMainTask already answers true for them on this
  // thread.
  gMainTask = os::CurrentThreadId();
  if (gLinkAllViewBuilders != nullptr) gLinkAllViewBuilders();
}

std::int16_t GetFrameworkResFile() {
  if (gFrameworkResFile == kNoResFile) gFrameworkResFile = FindFrameworkResFile();
  return gFrameworkResFile;
}

void ForgetFrameworkResFile() { gFrameworkResFile = kNoResFile; }

void ShutdownFramework() {
  gFrameworkResFile = kNoResFile;
  ShutdownServices();
}

bool IsMainTask() { return gMainTask.load() == os::CurrentThreadId(); }

bool UsesAquaLook() { return true; }
bool DrawsDisclosureFromPictures() { return false; }
// The process information of this system carries no flavour number.
bool IsProcessFlavorTwo() { return false; }

}  // namespace Tarvo

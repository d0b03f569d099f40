// A window's side of drags: the screen layer's notices become the desktop's entering, moving, leaving, dropping
// and concluding calls. A drop that no view took is concluded here at once.
#include "framework/windows/desktop.h"
#include "framework/windows/drops/drop.h"
#include "framework/windows/platform_window.h"
#include "framework/windows/window.h"

namespace Tarvo {
namespace {

// The window the current drag is over; null between drags.
CWindow* dragWindow = nullptr;

DraggingInfo InfoOf(const std::vector<std::string>& paths, os::screen::Point where) {
  DraggingInfo info;
  info.where = {static_cast<double>(where.x), static_cast<double>(where.y)};
  info.paths = paths;
  return info;
}

}  // namespace

bool CocoaWindowDelegate::DragMoved(const std::vector<std::string>& paths, os::screen::Point where) {
  CDesktop* desktop = CDesktop::Get(true);
  if (window_ == nullptr || desktop == nullptr) return false;
  const DraggingInfo info = InfoOf(paths, where);
  const bool entering = dragWindow != window_;
  dragWindow = window_;
  const std::uint32_t operation = entering ? desktop->DragEntered(window_, info) : desktop->DragUpdated(window_, info);
  return operation != CDrop::kNativeNone;
}

void CocoaWindowDelegate::DragLeft() {
  if (dragWindow != window_) return;
  dragWindow = nullptr;
  if (CDesktop* desktop = CDesktop::Get(false)) desktop->DragExited(window_, DraggingInfo{});
}

bool CocoaWindowDelegate::Dropped(const std::vector<std::string>& paths, os::screen::Point where) {
  CDesktop* desktop = CDesktop::Get(true);
  if (desktop == nullptr) return false;
  const DraggingInfo info = InfoOf(paths, where);
  const bool taken = desktop->PerformDrop(window_, info) == 0;
  desktop->ConcludeDrop(info);
  dragWindow = nullptr;
  return taken;
}

}  // namespace Tarvo

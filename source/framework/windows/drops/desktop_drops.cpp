// The desktop's routing of drags into the view tree: the view under the pointer is asked which view takes the
// drop, and that view becomes the current drop target and gets the drop hooks. A target that does not release
// drops outside itself stays the target while the drag moves elsewhere in its window.
#include <memory>

#include "framework/views/view.h"
#include "framework/windows/desktop.h"
#include "framework/windows/drops/drop.h"
#include "framework/windows/window.h"
#include "os/screen/screen.h"

namespace Tarvo {
namespace {

// The drop with its operation computed and its position in the window's coordinates, and the view that takes it.
struct Routed {
  std::unique_ptr<CDrop> drop;
  CView* target = nullptr;
};

Routed Route(CWindow& window, const DraggingInfo& info) {
  Routed routed{std::make_unique<CDrop>(info), nullptr};
  routed.drop->ComputeOperation(CDrop::kNone);
  CMouseEvent& event = routed.drop->GetEvent();
  event.where = window.GlobalToWindow(event.where);
  if (CView* hit = window.FindViewAt(event.where)) routed.target = hit->AcceptDrop(routed.drop.get());
  return routed;
}

bool LiesIn(const CView* view, const CWindow& window) {
  for (const CView* at = view; at != nullptr; at = at->GetSupervisor()) {
    if (at == &window) return true;
  }
  return false;
}

void ShowCursorFor(std::int32_t operation) {
  os::screen::Screen* screen = os::screen::Started();
  if (screen == nullptr) return;
  if (operation != CDrop::kNone) {
    screen->SetCursor(nullptr);
    return;
  }
  static std::unique_ptr<os::screen::Cursor> notAllowed;
  if (notAllowed == nullptr) notAllowed = screen->MakeCursor(os::screen::StandardCursor::kNotAllowed);
  screen->SetCursor(notAllowed.get());
}

}  // namespace

std::uint32_t CDesktop::DragEntered(CWindow* window, const DraggingInfo& info) {
  if (window == nullptr) return CDrop::kNativeNone;
  Routed routed = Route(*window, info);
  CView::SetDropTarget(routed.target);
  if (routed.target != nullptr) {
    routed.target->DragEnter(routed.drop.get());
    routed.target->DragWithin(routed.drop.get());
  }
  return routed.drop->GetNativeOperation();
}

std::uint32_t CDesktop::DragUpdated(CWindow* window, const DraggingInfo& info) {
  if (window == nullptr) return CDrop::kNativeNone;
  Routed routed = Route(*window, info);
  CDrop& drop = *routed.drop;
  CView* previous = CView::GetDropTarget();
  CView* target = routed.target;
  if (previous != nullptr && target == nullptr && LiesIn(previous, *window) && !previous->ReleasesDropOutside(&drop)) {
    drop.ComputeOperation(CDrop::kNone);
    target = previous->AcceptDrop(&drop);
  }
  CView::SetDropTarget(target);
  if (target == previous) {
    if (target != nullptr) {
      target->DragWithin(&drop);
    } else {
      drop.SetOperation(CDrop::kNone);
    }
  } else {
    if (previous != nullptr) previous->DragLeave(&drop);
    if (target != nullptr) {
      target->DragEnter(&drop);
      target->DragWithin(&drop);
    } else {
      drop.SetOperation(CDrop::kNone);
    }
  }
  ShowCursorFor(drop.GetOperation());
  return drop.GetNativeOperation();
}

void CDesktop::DragExited(CWindow* window, const DraggingInfo& info) {
  if (window == nullptr) return;
  CView* target = CView::GetDropTarget();
  if (target == nullptr) return;
  CView::SetDropTarget(nullptr);
  CDrop drop(info);
  target->DragLeave(&drop);
}

// Without a target the computed operation would still read as a move; the drop is refused instead.
std::int32_t CDesktop::PerformDrop(CWindow* window, const DraggingInfo& info) {
  if (window == nullptr) return kDragNotAcceptedError;
  Routed routed = Route(*window, info);
  if (routed.target == nullptr) return kDragNotAcceptedError;
  routed.target->Drop(routed.drop.get());
  return routed.drop->GetOperation() != CDrop::kNone ? 0 : kDragNotAcceptedError;
}

void CDesktop::ConcludeDrop(const DraggingInfo& info) {
  CView* target = CView::GetDropTarget();
  if (target == nullptr) return;
  CView::SetDropTarget(nullptr);
  CDrop drop(info);
  target->DragLeave(&drop);
}

}  // namespace Tarvo

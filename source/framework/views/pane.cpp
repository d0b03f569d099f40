// The pane in the tree: attaching and detaching, its regions, shortcut, border, target ring and the state it
// takes over from its supervisor.
#include "framework/views/pane.h"

#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/messaging/message.h"
#include "framework/core/process/point_utilities.h"
#include "framework/drawing/brush.h"
#include "framework/drawing/font.h"
#include "framework/views/context.h"
#include "framework/views/mouse_event.h"
#include "framework/views/tracker.h"

namespace Tarvo {
namespace {

CMessenger* MessengerOf(CView* view) { return view; }
CContext* ContextOf(CView* view) { return view != nullptr ? view->GetContext() : nullptr; }

TargetRingMaker& RingMaker() {
  static TargetRingMaker maker = nullptr;
  return maker;
}

}  // namespace

void SetTargetRingMaker(TargetRingMaker maker) { RingMaker() = maker; }
CBorder* MakeTargetRing() { return RingMaker() != nullptr ? RingMaker()() : nullptr; }

CPane::CPane(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding, CObjID id)
    : CPane(supervisor, frame, options, binding, frame.Width(), frame.Height(), id) {}

CPane::CPane(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding,
             std::int32_t imageWidth, std::int32_t imageHeight, CObjID id)
    : CView(MessengerOf(supervisor), ContextOf(supervisor), frame, options, binding, imageWidth, imageHeight, id),
      supervisor_(supervisor) {
  Attach(supervisor);
}

void CPane::Attach(CView* supervisor) {
  if (supervisor != nullptr) supervisor->AppendChild(this);
}

CPane::~CPane() { Detach(); }

// Containers hear of the pane first, while it is still whole.
void CPane::Detach() {
  EndTrackerOfView(this);
  if (CMessenger::GetSupervisor() != nullptr) {
    static const CObjID disposePane("Tarvo/Message/DisposePane");
    CCommandMessage message(this, disposePane);
    PassCommand(message);
  }
  DeleteChildren();
  border_.reset();
  SetRegistered(0);
  if (CView* supervisor = supervisor_) {
    supervisor->RemoveChild(this);
    supervisor_ = nullptr;
  }
}

// Supervisor.

void CPane::SetSupervisor(CView* view) {
  if (view == nullptr) {
    if (shortcut_ != 0) {
      if (CContext* context = GetContext()) context->RemoveShortcutPane(this);
    }
    DetachFromSupervisor();
    supervisor_ = nullptr;
    return;
  }
  AttachTo(view);
  supervisor_ = view;
  if (shortcut_ != 0) {
    if (CContext* context = GetContext()) context->AddShortcutPane(this);
  }
  ApplyBinding(CRectL{});
  if (IsVisible()) Invalidate();
  UpdateTargetState();
}

void CPane::LeaveSupervisor(CView* view) {
  if (view == supervisor_) SetSupervisor(nullptr);
}

std::uint32_t CPane::GetIndex() const { return supervisor_ != nullptr ? supervisor_->IndexOfChild(this) : 0; }

CPointL CPane::GetContextOffset() const {
  if (supervisor_ == nullptr) return {0, 0};
  const CPointL outer = supervisor_->GetContextOffset();
  const CPointL own = GetOriginOffset();
  return {outer.x + own.x, outer.y + own.y};
}

CRectL CPane::GetBindingReference() const { return supervisor_ != nullptr ? supervisor_->GetImageRect() : CRectL{}; }

// Regions.

CRegion CPane::FrameRegion() const {
  CRegion region;
  GetFrameRegion(region);
  return region;
}

void CPane::GetFrameRegion(CRegion& region) const {
  if (border_ != nullptr) {
    border_->GetFrameRegion(region, GetBounds());
  } else {
    GetPlainFrameRegion(region);
  }
}

void CPane::GetViewContentRegion(CRegion& region) const {
  if (border_ != nullptr) {
    border_->GetContentRegion(region, GetBounds());
  } else {
    GetPlainContentRegion(region);
  }
}

void CPane::GetBorderRegion(CRegion& region) const {
  if (border_ != nullptr) {
    border_->GetBorderRegion(region, GetBounds());
  } else {
    GetPlainBorderRegion(region);
  }
}

void CPane::GetAvailableRegion(CRegion& region) const {
  if (supervisor_ == nullptr) {
    region.MakeEmpty();
    return;
  }
  supervisor_->GetVisibleRegion(region);
  supervisor_->ClipChildren(region, this);
  SupervisorToLocal(region);
}

void CPane::GetVisibleRegion(CRegion& region) const {
  CRegion content;
  GetViewContentRegion(content);
  CRegion available;
  GetAvailableRegion(available);
  CRegion::Intersect(content, available, region);
}

void CPane::GetVisibleFrameRegion(CRegion& region) const {
  CRegion available;
  GetAvailableRegion(available);
  CRegion::Intersect(available, FrameRegion(), region);
}

void CPane::GetVisibleBorderRegion(CRegion& region) const {
  CRegion available;
  GetAvailableRegion(available);
  CRegion border;
  GetBorderRegion(border);
  CRegion::Intersect(available, border, region);
}

// Shortcut.

void CPane::SetRegistered(std::int32_t character) {
  if (character == shortcut_) return;
  if (CContext* context = GetContext()) {
    if (character != 0 && shortcut_ == 0) context->AddShortcutPane(this);
    if (character == 0 && shortcut_ != 0) context->RemoveShortcutPane(this);
  }
  shortcut_ = character;
}

bool CPane::HandleShortcut(const CKeyboardMessage&) {
  if (!IsVisible() || !IsViewActive() || !IsEnabled()) return false;
  if (IsLive() && !IsTarget() && !Focus(IsSupressSurrenders())) return false;
  return true;
}

// Border.

void CPane::SetBorder(CBorder* border, bool updateNow) {
  if (border == border_.get()) return;
  if (!IsVisible()) {
    if (border != nullptr) border->SetOwner(this);
    border_.reset(border);
    return;
  }
  CRegion changed;
  GetBorderRegion(changed);
  CRegion content;
  GetViewContentRegion(content);
  if (border != nullptr) border->SetOwner(this);
  border_.reset(border);
  CRegion newBorder;
  GetBorderRegion(newBorder);
  CRegion::Union(changed, newBorder, changed);
  CRegion newContent;
  GetViewContentRegion(newContent);
  CRegion::Xor(content, newContent, content);
  CRegion::Union(changed, content, changed);
  CRegion available;
  GetAvailableRegion(available);
  CRegion::Intersect(changed, available, changed);
  InvalidateLocal(changed);
  if (updateNow) UpdateAvailable();
}

void CPane::ShowTargetRing(bool shown) {
  if (!HasTargetRing()) return;
  SetBorder(shown ? MakeTargetRing() : nullptr, false);
}

void CPane::DidActivate() {
  CView::DidActivate();
  if (IsOnDuty()) ShowTargetRing(true);
}

void CPane::EnteredDuty() {
  CMessenger::EnteredDuty();
  if (IsViewActive()) ShowTargetRing(true);
}

void CPane::DidDeactivate() {
  ShowTargetRing(false);
  CView::DidDeactivate();
}

void CPane::LeftDuty() {
  ShowTargetRing(false);
  CMessenger::LeftDuty();
}

// What a pane asks of its supervisor.

CBrush CPane::GetBrush(CPointL* patternOrigin) const {
  CBrush brush = CView::GetBrush(patternOrigin);
  if (patternOrigin != nullptr) {
    const CPointL offset = GetOriginOffset();
    patternOrigin->x -= offset.x;
    patternOrigin->y -= offset.y;
  }
  return brush;
}

CFont CPane::GetFont() const { return supervisor_ != nullptr ? supervisor_->GetFont() : CView::GetFont(); }
CFont CPane::GetFontStyle1() const {
  return supervisor_ != nullptr ? supervisor_->GetFontStyle1() : CView::GetFontStyle1();
}
CFont CPane::GetAltFont() const { return supervisor_ != nullptr ? supervisor_->GetAltFont() : CView::GetAltFont(); }
CFont CPane::GetAltFont2() const { return supervisor_ != nullptr ? supervisor_->GetAltFont2() : CView::GetAltFont2(); }

CView* CPane::AcceptDrop(void* drop) { return supervisor_ != nullptr ? supervisor_->AcceptDrop(drop) : nullptr; }

// Wheel events climb to the first ancestor that uses them.
bool CPane::ScrollWheel(const CMouseEvent& event, std::int32_t axis, std::int32_t amount) {
  if (AcceptsMouseEvents() && DoScrollWheel(event, axis, amount)) return true;
  if (supervisor_ == nullptr) return false;
  CMouseEvent outer = event;
  LocalToSupervisor(outer.where);
  return supervisor_->ScrollWheel(outer, axis, amount);
}

bool CPane::ScrollDelta(const CMouseEvent& event, const CPointL& delta) {
  if (AcceptsMouseEvents() && DoScrollDelta(event, delta)) return true;
  if (supervisor_ == nullptr) return false;
  CMouseEvent outer = event;
  LocalToSupervisor(outer.where);
  return supervisor_->ScrollDelta(outer, delta);
}

// As the root's search, without its activity test and without wrapping; then the supervisor goes on from here.
CView* CPane::NextTabStop(CView* from, bool forward) {
  const std::uint32_t count = CountChildren();
  const std::uint32_t fromIndex = from == nullptr ? count : IndexOfChild(dynamic_cast<CPane*>(from));
  if (forward) {
    if (from == nullptr || fromIndex < count) {
      for (std::uint32_t i = from == nullptr ? 0 : fromIndex + 1; i < count; ++i) {
        if (CView* stop = GetChild(i)->FirstTabStop()) return stop;
      }
    }
  } else if (from != nullptr && fromIndex < count) {
    for (std::uint32_t i = fromIndex; i-- > 0;) {
      if (CView* stop = GetChild(i)->LastTabStop()) return stop;
    }
    if (IsTabStop()) return this;
  }
  return supervisor_ != nullptr ? supervisor_->NextTabStop(this, forward) : nullptr;
}

CView* CPane::FindViewAt(const CPointD& point) {
  CRegion content;
  GetViewContentRegion(content);
  if (!content.Contains(FloorPoint(point))) return this;
  return CView::FindViewAt(point);
}

}  // namespace Tarvo

// The view tree: construction, children, searches, tips, initialization and the state that flows down the tree
// (visibility, enabling, activation, window state, target options).
#include "framework/core/process/executable.h"
#include "framework/views/context.h"
#include "framework/views/pane.h"
#include "framework/views/tip.h"
#include "framework/views/tracker.h"
#include "framework/views/view.h"
#include "framework/views/view_globals.h"

namespace Tarvo {
namespace {

// One option may set several state bits: a bullseye is also a target, and a tab stop is both.
// SetTargetOptions keeps the same nesting.
struct OptionToState {
  std::uint32_t option;
  std::uint32_t state;
};

// Options that set state bits; Invisible and Disabled clear them instead.
constexpr OptionToState kOptionStates[] = {
    {ViewOption::kTarget, ViewState::kTarget},
    {ViewOption::kBullseye, ViewState::kTarget | ViewState::kBullseye},
    {ViewOption::kTabStop, ViewState::kTarget | ViewState::kBullseye | ViewState::kTabStop},
    {ViewOption::kTargetRing, ViewState::kTargetRing},
    {ViewOption::kContextClick, ViewState::kContextClick},
    {ViewOption::kInvalidOnActivate, ViewState::kInvalidOnActivate},
    {ViewOption::kDrawBuffer, ViewState::kDrawBuffer},
    {ViewOption::kDrawParts, ViewState::kDrawParts},
    {ViewOption::kChunkyScroll, ViewState::kChunkyScroll},
    {ViewOption::kEntireScroll, ViewState::kEntireScroll},
    {ViewOption::kBigCoordinates, ViewState::kBigCoordinates},
    {ViewOption::kIgnoreMouseEvents, ViewState::kIgnoreMouseEvents},
    {ViewOption::kMultiOnMouseUp, ViewState::kMultiOnMouseUp},
    {ViewOption::kNoFocusOnClick, ViewState::kNoFocusOnClick},
    {ViewOption::kNoTabNavigate, ViewState::kNoTabNavigate},
    {ViewOption::kSupressSurrenders, ViewState::kSupressSurrenders},
    {ViewOption::kNoScaleUIForFont, ViewState::kNoScaleUIForFont},
};

// One count shared by all views, so nested ApplyBackingScale calls know that they are not the
// outermost.
int& BackingScaleDepth() {
  static int depth = 0;
  return depth;
}

}  // namespace

// The frame is split into a location and bounds that start at zero: (20, 30, 120, 80) gives
// location (20, 30) and bounds (0, 0, 100, 50). The supervisor's visible and enabled bits are not
// set here; they arrive through AttachTo or the SetSupervisor... calls.
CView::CView(CMessenger* supervisor, CContext* context, const CRectL& frame, std::uint32_t options,
             std::uint32_t binding, std::int32_t imageWidth, std::int32_t imageHeight, CObjID id)
    : context_(context),
      port_(context != nullptr ? context->GetWindowPort() : nullptr),
      location_{frame.left, frame.top},
      bounds_(0, 0, frame.Width(), frame.Height()),
      scroll_(0, 0, imageWidth, imageHeight),
      image_(0, 0, imageWidth, imageHeight),
      binding_(binding) {
  CMessenger::SetSupervisor(supervisor);
  SetID(id);
  ApplyOptions(options);
  FrameChanged();
}

// Tracking ends and the global pointers to this view are dropped first, while its tips and
// children still exist.
CView::~CView() {
  EndTrackerOfView(this);
  ForgetViewInGlobals(this);
  DeleteTips();
  DeleteChildren();
}

void CView::ApplyOptions(std::uint32_t options) {
  std::uint32_t state = ViewState::kShown | ViewState::kOwnEnabled;
  if ((options & ViewOption::kInvisible) != 0) state &= ~ViewState::kShown;
  if ((options & ViewOption::kDisabled) != 0) state &= ~ViewState::kOwnEnabled;
  for (const OptionToState& entry : kOptionStates) {
    if ((options & entry.option) != 0) state |= entry.state;
  }
  // Replaces the whole state word, including the initialized bit and those taken from the
  // supervisor. Calling this on a view already in a tree would lose them.
  state_.SetAll(state);
}

void CView::DeleteChildren() {
  // Each child takes itself out of the list while it detaches; a child that does not is taken out here.
  while (HasChildren()) {
    CPane* child = children_[CountChildren() - 1];
    delete child;
    children_.Remove(child);
  }
}

// Leaves the target chain in both directions before the state is wiped. Children, tips, supervisor
// and context stay as they are.
void CView::ResetView() {
  ForgetSubTarget(GetSubTarget());
  if (CMessenger* supervisor = CMessenger::GetSupervisor()) supervisor->ForgetSubTarget(this);
  state_.SetAll(0);
  location_ = {};
  bounds_ = {};
  scroll_ = {};
  image_ = {};
}

CWindow* CView::GetWindow() const { return context_ != nullptr ? context_->AsWindow() : nullptr; }

CExecutable* CView::GetContextExecutable() const {
  // A cast across to a class that CView is not derived from: it gives null unless the context
  // object is also a CExecutable.
  return context_ != nullptr ? dynamic_cast<CExecutable*>(static_cast<CView*>(context_)) : nullptr;
}

// Tree.

std::uint32_t CView::IndexOfChild(const CPane* child) const {
  const std::int32_t index = child != nullptr ? children_.IndexOf(child) : -1;
  return index < 0 ? CountChildren() : static_cast<std::uint32_t>(index);
}

void CView::AddChild(std::uint32_t index, CPane* pane) {
  if (pane == nullptr) return;
  // The pane joins the list before it learns its supervisor, so whatever SetSupervisor sets off
  // already finds it among the children.
  children_.Insert(pane, index);
  pane->SetSupervisor(this);
}

void CView::RemoveChild(CPane* pane) {
  if (pane == nullptr) return;
  // The order matters: the pane first gives up its messenger roles, then invalidates its area
  // while it still has its context, and only then leaves. The pane is not deleted here.
  pane->CMessenger::SetActive(false);
  pane->CMessenger::SetEnabled(false);
  if (pane->IsVisible()) pane->Invalidate();
  pane->LeaveSupervisor(this);
  children_.Remove(pane);
}

// Children come first, so Initialize can count on an initialized subtree. The bit makes a repeated
// call reach only the views added since. Counting down keeps the index valid if a child removes
// itself on the way.
void CView::InitializeTree() {
  for (std::uint32_t i = CountChildren(); i-- > 0;) GetChild(i)->InitializeTree();
  if (!IsInitialized()) {
    Initialize();
    state_.Set(ViewState::kInitialized);
  }
}

// Searches.

CMessenger* CView::FindSubordinate(CObjID id) {
  for (CPane* child : children_) {
    if (CMessenger* found = child->FindMessenger(id)) return found;
  }
  return nullptr;
}

// Direct children win over deeper views. Below them the search goes branch by branch, so a match
// three levels down under the first child is found before one two levels down under the second.
CView* CView::FindSubView(CObjID id, bool deep) const {
  for (CPane* child : children_) {
    if (child->GetID() == id) return child;
  }
  if (deep) {
    for (CPane* child : children_) {
      if (CView* found = child->FindSubView(id, true)) return found;
    }
  }
  return nullptr;
}

CView* CView::FindSuperView(CObjID id, bool deep) const {
  CView* supervisor = GetSupervisor();
  if (supervisor == nullptr) return nullptr;
  if (supervisor->GetID() == id) return supervisor;
  return deep ? supervisor->FindSuperView(id, true) : nullptr;
}

// Tips.

void CView::AddTip(const CString& text, std::int32_t kind) { AttachTip(new CTip(this, text, CRectL{}, kind, 0)); }

void CView::AddTipWithRect(const CString& text, const CRectL& rect, std::int32_t kind) {
  AttachTip(new CTip(this, text, rect, kind, 0));
}

void CView::AddTipWithPlacement(const CString& text, std::int32_t kind, std::int32_t placement) {
  AttachTip(new CTip(this, text, CRectL{}, kind, placement));
}

// Adds at the front, so the list runs from newest to oldest. The view owns the tips and deletes
// them in DeleteTips.
void CView::AttachTip(CTip* tip) {
  if (tip == nullptr) return;
  tip->SetNext(tips_);
  tips_ = tip;
}

// An exact match gives the newest tip of that kind, whereas the fallback gives the oldest. With
// two tips of kind 1, A added before B, asking for kind 1 answers B; asking for kind 2 with
// fallback 1 answers A.
CTip* CView::FindTip(std::int32_t kind, std::int32_t fallbackKind) const {
  CTip* fallback = nullptr;
  for (CTip* tip = tips_; tip != nullptr; tip = tip->GetNext()) {
    if (tip->GetKind() == kind) return tip;
    if (tip->GetKind() == fallbackKind) fallback = tip;  // the last one in the list is the oldest
  }
  return fallback;
}

void CView::DeleteTips() {
  while (tips_ != nullptr) {
    CTip* tip = tips_;
    // The head moves on before the tip is deleted, so the list does not point at a deleted tip.
    tips_ = tip->GetNext();
    delete tip;
  }
}

// Hover and drop target.

CView* CView::GetHoverView() { return GetViewGlobals().hoverView; }
CView* CView::GetDropTarget() { return GetViewGlobals().dropTarget; }
void CView::SetDropTarget(CView* view) { GetViewGlobals().dropTarget = view; }

void CView::ClearHoverView() {
  CView* hover = GetViewGlobals().hoverView;
  if (hover == nullptr) return;
  CTip::HideCurrent();
  CTip::ClearStatusText();
  // Cleared before MouseExited runs, so a handler that asks for the hover view gets null and a
  // nested call returns at once.
  GetViewGlobals().hoverView = nullptr;
  hover->MouseExited();
}

void CView::DropHover() {
  if (GetViewGlobals().hoverView == this) ClearHoverView();
}

// Visibility.

void CView::SetSupervisorVisible(bool visible) {
  const bool was = IsVisible();
  state_.Set(ViewState::kSupervisorVisible, visible);
  const bool now = IsVisible();
  if (!was && now) {
    UpdateTargetState();
    DidShow();
  }
  for (CPane* child : children_) child->SetSupervisorVisible(now);
  if (was && !now) {
    DropHover();
    DidHide();
    UpdateTargetState();
  }
}

void CView::SetVisible(bool visible) { visible ? Show() : Hide(); }

void CView::Show() {
  if (IsShown()) return;
  state_.Set(ViewState::kShown);
  // Under a hidden supervisor only the bit is kept; SetSupervisorVisible does the rest when the
  // supervisor appears.
  if (!IsSupervisorVisible()) return;
  UpdateTargetState();
  DidShow();
  Invalidate();
  for (CPane* child : children_) child->SetSupervisorVisible(true);
}

// The area is invalidated while the view still counts as visible, and the target state is updated only once the
// view no longer is, so that a hidden view leaves the target chain and gives up the keyboard.
void CView::Hide() {
  if (!IsShown()) return;
  // The view is known to be shown at this point, so the supervisor's visibility alone tells
  // whether it could be seen.
  const bool wasVisible = IsSupervisorVisible();
  if (wasVisible) {
    for (CPane* child : children_) child->SetSupervisorVisible(false);
    DropHover();
    Invalidate();
  }
  state_.Clear(ViewState::kShown);
  if (wasVisible) {
    DidHide();
    UpdateTargetState();
  }
}

// Enabling.

void CView::SetSupervisorEnabled(bool enabled) {
  const bool was = IsEnabled();
  state_.Set(ViewState::kSupervisorEnabled, enabled);
  const bool now = IsEnabled();
  if (!was && now) {
    UpdateTargetState();
    DidEnable();
  }
  for (CPane* child : children_) child->SetSupervisorEnabled(now);
  if (was && !now) {
    DidDisable();
    UpdateTargetState();
  }
}

void CView::SetViewEnabled(bool enabled) { enabled ? Enable() : Disable(); }

void CView::Enable() {
  if (IsOwnEnabled()) return;
  state_.Set(ViewState::kOwnEnabled);
  if (!IsSupervisorEnabled()) return;
  // The target state is brought up to date before DidEnable, so the hook can already make the view
  // a target.
  UpdateTargetState();
  DidEnable();
  if (IsVisible()) Invalidate();
  for (CPane* child : children_) child->SetSupervisorEnabled(true);
}

void CView::Disable() {
  if (!IsOwnEnabled()) return;
  state_.Clear(ViewState::kOwnEnabled);
  // Under a disabled supervisor the view was not enabled in effect, so its children and hooks have
  // nothing to learn.
  if (!IsSupervisorEnabled()) return;
  for (CPane* child : children_) child->SetSupervisorEnabled(false);
  if (IsVisible()) Invalidate();
  DidDisable();
  UpdateTargetState();
}

// Activation.

void CView::SetViewActive(bool active) { active ? Activate() : Deactivate(); }

// Activity is a single bit with no separate part for the supervisor. A view that is already active
// returns at once and its children are not visited. Activation runs from the top down,
// deactivation from the bottom up.
void CView::Activate() {
  if (IsViewActive()) return;
  state_.Set(ViewState::kActive);
  if (state_.Has(ViewState::kInvalidOnActivate) && IsVisible()) Invalidate();
  DidActivate();
  // A view that was already the target while inactive is told again now that it is active.
  if (IsTarget()) BecameTarget();
  for (CPane* child : children_) child->Activate();
}

void CView::Deactivate() {
  if (!IsViewActive()) return;
  state_.Clear(ViewState::kActive);
  if (state_.Has(ViewState::kInvalidOnActivate) && IsVisible()) Invalidate();
  for (CPane* child : children_) child->Deactivate();
  DropHover();
  DidDeactivate();
}

// Window state.

void CView::SetNormalState() {
  if (IsNormalState()) return;
  state_.Clear(ViewState::kMinimized | ViewState::kMaximized);
  DidRestore();
  for (CPane* child : children_) child->SetNormalState();
}

void CView::SetMinimized() {
  if (IsMinimized()) return;
  state_.Set(ViewState::kMinimized);
  state_.Clear(ViewState::kMaximized);
  // Children are minimized before the view's own hook runs, the reverse of maximizing and
  // restoring.
  for (CPane* child : children_) child->SetMinimized();
  DidMinimize();
}

void CView::SetMaximized() {
  if (IsMaximized()) return;
  state_.Set(ViewState::kMaximized);
  state_.Clear(ViewState::kMinimized);
  DidMaximize();
  for (CPane* child : children_) child->SetMaximized();
}

// Target options.

void CView::SetTargetOptions(bool target, bool bullseye, bool tabStop) {
  // Each option includes the weaker ones: with only tabStop true, all three bits are set.
  state_.Set(ViewState::kTarget, target || bullseye || tabStop);
  state_.Set(ViewState::kBullseye, bullseye || tabStop);
  state_.Set(ViewState::kTabStop, tabStop);
  UpdateTargetState();
}

// Derives the messenger's flags from the view's state. Active here means that the view may be in
// the target chain, which is not the same as IsViewActive, and enabled means that it may be the
// bullseye. It has to run after each change to visibility, enabling or the target options.
void CView::UpdateTargetState() {
  const bool live = IsVisible() && IsEnabled();
  CMessenger::SetActive(live && HasTargetOption());
  CMessenger::SetEnabled(live && HasBullseyeOption());
}

// Tab stops.

CView* CView::FirstTabStop() {
  // An inactive messenger closes off its whole subtree, so a container without the target option
  // hides the tab stops inside it.
  if (!CMessenger::IsActive()) return nullptr;
  // A tab stop answers for itself before its children are looked at; LastTabStop takes the
  // opposite order.
  if (IsTabStop()) return IsVisible() ? this : nullptr;
  for (CPane* child : children_) {
    if (CView* stop = child->FirstTabStop()) return stop;
  }
  return nullptr;
}

CView* CView::LastTabStop() {
  if (!CMessenger::IsActive()) return nullptr;
  for (std::uint32_t i = CountChildren(); i-- > 0;) {
    if (CView* stop = GetChild(i)->LastTabStop()) return stop;
  }
  return IsTabStop() && IsVisible() ? this : nullptr;
}

// With three children and from at index 1, forward tries child 2 and then starts over with
// FirstTabStop. Backward tries child 0, then this view if it is a tab stop, and then LastTabStop.
// A null from starts at the first child going forward and at the last stop going backward.
CView* CView::NextTabStop(CView* from, bool forward) {
  if (!CMessenger::IsActive()) return nullptr;
  const std::uint32_t count = CountChildren();
  const CPane* fromChild = from != nullptr ? dynamic_cast<CPane*>(from) : nullptr;
  // A view that is not a direct child gets the index count, which skips the loops over the
  // siblings.
  const std::uint32_t fromIndex = from == nullptr ? count : IndexOfChild(fromChild);
  if (forward) {
    if (from == nullptr || fromIndex < count) {
      for (std::uint32_t i = from == nullptr ? 0 : fromIndex + 1; i < count; ++i) {
        if (CView* stop = GetChild(i)->FirstTabStop()) return stop;
      }
    }
    return FirstTabStop();
  }
  if (from != nullptr && fromIndex < count) {
    for (std::uint32_t i = fromIndex; i-- > 0;) {
      if (CView* stop = GetChild(i)->LastTabStop()) return stop;
    }
  }
  if (from != nullptr && IsTabStop()) return this;
  return LastTabStop();
}

bool CView::FocusNextTabStop(bool forward) {
  CView* next = NextTabStop(nullptr, forward);
  return next != nullptr && next->TabFocus(forward);
}

void CView::PropagateToChildren() {
  for (CPane* child : children_) child->PropagateToChildren();
}

// Backing scale.

void CView::BackingScaleChanged() {
  for (CPane* child : children_) child->BackingScaleChanged();
}

// Children may come back into this function, so the depth is counted and only the outermost call
// invalidates through InvalidateOwn, once everything below has adapted.
void CView::ApplyBackingScale() {
  const bool outermost = BackingScaleDepth() == 0;
  ++BackingScaleDepth();
  try {
    OnBackingScaleChanged();
    for (CPane* child : children_) child->BackingScaleChanged();
  } catch (...) {
    // Without this step an exception would leave the count above zero, and no later call would
    // count as the outermost.
    --BackingScaleDepth();
    throw;
  }
  --BackingScaleDepth();
  if (outermost) InvalidateOwn();
}

void CView::OnBackingScaleChanged() { Invalidate(); }

// Without a context the scale is 1.
float CView::GetBackingScale() const { return context_ != nullptr ? context_->GetWindowBackingScale() : 1.0f; }

// Scroll modes.

void CView::GetScrollMode(bool& entire, bool& chunky) const {
  entire = state_.Has(ViewState::kEntireScroll);
  chunky = state_.Has(ViewState::kChunkyScroll);
}

void CView::SetScrollMode(bool entire, bool chunky) {
  state_.Set(ViewState::kEntireScroll, entire);
  state_.Set(ViewState::kChunkyScroll, chunky);
}

// Attaching, for panes.

void CView::AttachTo(CView* supervisor) {
  if (CMessenger* old = CMessenger::GetSupervisor()) old->ForgetSubTarget(this);
  CMessenger::SetSupervisor(supervisor);
  context_ = supervisor->context_;
  port_ = context_ != nullptr ? context_->GetWindowPort() : nullptr;
  state_.Set(ViewState::kSupervisorVisible, supervisor->IsVisible());
  state_.Set(ViewState::kSupervisorEnabled, supervisor->IsEnabled());
  state_.Set(ViewState::kActive, supervisor->IsViewActive());
  state_.Set(ViewState::kMinimized, supervisor->IsMinimized());
  state_.Set(ViewState::kMaximized, supervisor->IsMaximized());
}

// Afterwards the view has no context, so GetWindow answers null and GetBackingScale 1.
void CView::DetachFromSupervisor() {
  if (CMessenger* old = CMessenger::GetSupervisor()) old->ForgetSubTarget(this);
  CMessenger::SetSupervisor(nullptr);
  context_ = nullptr;
  port_ = nullptr;
  state_.Clear(ViewState::kInherited);
}

}  // namespace Tarvo

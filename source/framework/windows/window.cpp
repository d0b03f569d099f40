/*
 * Carries a framework window through construction, opening, suspension and closing, and answers
 * for its drawing context, layer and backing scale. DoOpen makes the platform window through
 * Create, initializes the view tree and selects the window. Closing, a failed Create and disposal
 * all lead to TearDown, which returns at once when there is no platform window, so these paths may
 * overlap. State bits record what a suspend took away, and resume gives back just that. Drawing
 * outside a native update goes through a context made on demand, which Flush ends and shows.
 */
#include "framework/windows/window.h"

#include "framework/core/process/process.h"
#include "framework/core/services/reporter.h"
#include "framework/layout/attribute_readers.h"
#include "framework/layout/build_context.h"
#include "framework/look/draw_tools.h"
#include "framework/views/tracker.h"
#include "framework/views/view_readers.h"
#include "framework/windows/desktop.h"
#include "framework/windows/platform_window.h"
#include "framework/windows/window_state_layout.h"
#include "os/desktop.h"

namespace Tarvo {
namespace {

constexpr std::uint32_t kWindowViewOptions = 0x83;  // invisible, disabled, invalid on activate

// The boolean layout keys of the features, in the order they are read.
struct FeatureKey {
  const char* key;
  std::uint32_t bit;
};
constexpr FeatureKey kFeatureKeys[] = {
    {"window_can_close", kWin_CanClose},
    {"window_can_move", kWin_CanMove},
    {"window_can_size", kWin_CanSize},
    {"window_has_size_box", kWin_HasSizeBox},
    {"window_live_resize", kWin_LiveResize},
    {"window_can_zoom", kWin_CanZoom},
    {"window_can_maximize", kWin_CanMaximize},
    {"window_can_collapse", kWin_CanCollapse},
    {"window_can_minimize", kWin_CanMinimize},
    {"window_can_target", kWin_CanTarget},
    {"window_can_bullseye", kWin_CanBullseye},
    {"window_can_tabstop", kWin_CanTabStop},
    {"window_open_hidden", kWin_OpenHidden},
    {"window_auto_delete", kWin_AutoDelete},
    {"window_disable_owner", kWin_DisableOwner},
    {"window_drop_files", kWin_DropFiles},
    {"window_resolution_independent", kWin_ResolutionIndependent},
};

// The flags attribute gives the starting set, then each boolean key that is present overrides its
// own bit both ways. With the zoom bit in "window_features" and "window_can_zoom" false, zoom ends
// up off; an absent key leaves its bit alone.
std::uint32_t ReadFeatures(const CBuildContext& context) {
  CFlags<std::uint32_t> features(ReadFlagsAttribute(context, "window_features", 0));
  for (const FeatureKey& feature : kFeatureKeys) {
    bool on = false;
    if (FindBoolAttribute(context, feature.key, on)) features.Set(feature.bit, on);
  }
  return features.Get();
}

}  // namespace

CWindow::CWindow(CExecutable* parent, CBuildContext& context)
    : CWindow(parent, ReadIntAttribute(context, "window_style", kDefaultKind), context) {}

CWindow::CWindow(CExecutable* parent, std::int32_t kind, CBuildContext& context)
    : CContext(parent, CRectL{}, kWindowViewOptions, ReadViewId(context, 0)),
      CExecutable(parent, ReadBoolAttribute(context, "window_auto_open", false), false),
      kind_(kind),
      features_(ReadFeatures(context)),
      windowState_(ReadWindowState(context)) {
  ConstructionTail();
  ApplyViewTips(context, *this);
}

CWindow::CWindow(CExecutable* parent, std::int32_t kind, std::uint32_t features, const CWindowState& state, CObjID id,
                 bool autoOpen)
    : CContext(parent, CRectL{}, kWindowViewOptions, id),
      CExecutable(parent, autoOpen, false),
      kind_(kind),
      features_(features),
      windowState_(state) {
  ConstructionTail();
}

// Derived parts are already gone here, so virtual calls under Dispose reach no override of a
// derived class. A class that needs its own TearDown or WillDestroy to run must call Dispose in
// its own destructor; this second call then returns at once.
CWindow::~CWindow() { Dispose(); }

void CWindow::ConstructionTail() {
  CDesktop::Get(true);
  if (features_.HasAny(kWin_CanTabStop | kWin_CanBullseye)) {
    // Each feature implies the next, so the order of the two tests matters: tab stop alone first
    // sets bullseye, which the second test sees and sets target.
    if (features_.Has(kWin_CanTabStop)) features_.Set(kWin_CanBullseye);
    if (features_.Has(kWin_CanBullseye)) features_.Set(kWin_CanTarget);
  }
  SetOwnedByParent(features_.Has(kWin_AutoDelete));
}

// Never throws: the destructor calls it.
void CWindow::Dispose() {
  if (disposed_) return;
  // Set before the work, so that a nested call during closing returns at once.
  disposed_ = true;
  try {
    CExecutable::Close();
    // Finishes the job if Close left the platform window in place; otherwise it does nothing.
    TearDown();
  } catch (...) {
    ReportCurrentException();
  }
  // Outside the try block, so the desktop drops its pointer to this window even when closing
  // threw.
  if (CDesktop* desktop = CDesktop::Get(false)) desktop->ForgetWindow(this);
}

// A context set by SetGraphicsContext wins. Otherwise one is opened on the screen window and
// reused until Flush, which ends it, so callers must not keep the pointer past a Flush. The result
// is null without a platform window.
cairo_t* CWindow::GetGraphicsContext() {
  if (graphicsContext_ != nullptr) return graphicsContext_;
  if (immediateContext_ == nullptr && platformWindow_ != nullptr) {
    immediateContext_ = platformWindow_->GetScreenWindow()->Draw();
  }
  return immediateContext_.get();
}

void CWindow::Flush() {
  if (platformWindow_ == nullptr) return;
  os::screen::Window* screen = platformWindow_->GetScreenWindow();
  if (immediateContext_ != nullptr) {
    // The context must end before the surface is shown. What was drawn is not tracked, so the
    // whole content is damaged, from its own origin: content 400 by 300 gives {0, 0, 400, 300}
    // wherever the window stands.
    immediateContext_.reset();
    const CRectL content = platformWindow_->GetContentRectL();
    screen->Damage({0, 0, content.Width(), content.Height()});
  }
  screen->Flush();
}

void CWindow::SetGraphicsContext(cairo_t* context, const CPointL& origin) {
  graphicsContext_ = context;
  ResetOriginAndClip();
  // Must follow the reset, which would otherwise undo the new origin.
  SetOrigin(origin);
}

CocoaContentView* CWindow::GetContentView() const {
  return platformWindow_ != nullptr ? platformWindow_->GetContentView() : nullptr;
}

CWindow* CWindow::GetParentWindow() const { return FromNSWindow(parentPlatformWindow_); }

CWindow* CWindow::FromNSWindow(const CocoaWindow* window) {
  if (window == nullptr || window->GetDelegate() == nullptr) return nullptr;
  return window->GetDelegate()->GetTarvoWindow();
}

bool CWindow::IsFloatingLayer() const {
  return state_.HasAny(window_state_bit::kFloatingLayer | window_state_bit::kUtilityLayer);
}

// Defined by the absence of the other layers, so a modal window without those bits still counts as
// a document window.
bool CWindow::IsDocumentLayer() const {
  return !state_.HasAny(window_state_bit::kPopupLayer | window_state_bit::kFloatingLayer |
                        window_state_bit::kUtilityLayer);
}

void CWindow::SetModal(bool modal) { state_.Set(window_state_bit::kModal | window_state_bit::kDisablesOwner, modal); }

void CWindow::SetRedrawOnGeometryChange(bool on) {
  state_.Set(window_state_bit::kRedrawOnGeometryChange, on);
  if (on && IsVisible() && platformWindow_ != nullptr) {
    Invalidate();
    Invalidate();
    Flush();
  }
}

// The state bit and the feature bit change together, so that both give the same answer.
void CWindow::SetAcceptsDrops(bool on) {
  state_.Set(window_state_bit::kAcceptsDrops, on);
  features_.Set(kWin_DropFiles, on);
}

void CWindow::UpdateMenus(bool keysOnly, bool menusOnly) {
  if (CDesktop* desktop = CDesktop::Get(false)) desktop->UpdateMenuBar(keysOnly, menusOnly);
}

// Before Create and after TearDown there is no window of its own, so the question passes to the
// supervisor.
NativeWindow CWindow::FindNativeWindow() {
  if (platformWindow_ != nullptr) return platformWindow_.get();
  CMessenger* supervisor = CMessenger::GetSupervisor();
  return supervisor != nullptr ? supervisor->FindNativeWindow() : nullptr;
}

NativeWindow CWindow::GetFocusWindow() {
  if (platformWindow_ != nullptr) return platformWindow_.get();
  CMessenger* supervisor = CMessenger::GetSupervisor();
  return supervisor != nullptr ? supervisor->GetFocusWindow() : nullptr;
}

CMessenger* CWindow::FindSubordinate(CObjID id) { return FindChildByID(id); }

CMessenger* CWindow::FindChildByID(CObjID id) {
  // Views are searched before executables, so a view wins when both have the id. The qualified
  // call matters: the window's own FindSubordinate comes back here and would recurse without end.
  if (CMessenger* found = CView::FindSubordinate(id)) return found;
  return CExecutable::FindChildByID(id);
}

void CWindow::LeftDuty() { UpdateReturnButton(); }
void CWindow::TargetChainChanged() { UpdateReturnButton(); }

CBrush CWindow::GetBrush(CPointL*) const { return *GetDrawTools(true)->GetBrush16(); }

void CWindow::DidShow() {
  CView::DidShow();
  UpdateReturnButton();
}
void CWindow::DidEnable() { UpdateMenus(false, true); }
void CWindow::DidDisable() { UpdateMenus(false, true); }
void CWindow::DidActivate() { UpdateMenus(false, true); }
void CWindow::DidDeactivate() { UpdateMenus(false, true); }

float CWindow::GetWindowBackingScale() const { return GetBackingScale(this); }

CWindow::NativeRect CWindow::LocalRectToNative(const CWindow*, const CRectL& rect) {
  return {static_cast<double>(rect.left), static_cast<double>(rect.top), static_cast<double>(rect.right - rect.left),
          static_cast<double>(rect.bottom - rect.top)};
}

float CWindow::GetBackingScale(const CWindow* window) {
  if (window == nullptr || window->platformWindow_ == nullptr) return 1.0f;
  return static_cast<float>(window->platformWindow_->BackingScale());
}

// Each edge is scaled on its own and cut toward zero, so rectangles that share an edge still share
// it. At scale 1.5, {1, 1, 3, 3} becomes {1, 1, 4, 4}.
CRectL CWindow::ScaleRectToBacking(const CWindow* window, const CRectL& rect) {
  const float scale = GetBackingScale(window);
  return {static_cast<std::int32_t>(rect.left * scale), static_cast<std::int32_t>(rect.top * scale),
          static_cast<std::int32_t>(rect.right * scale), static_cast<std::int32_t>(rect.bottom * scale)};
}

void CWindow::Create() {
  if (platformWindow_ != nullptr) return;
  try {
    MakeWindow(kind_, features_);
    ApplyWindowState();
    DidCreate();
  } catch (...) {
    // Releases a half-made window before the same exception goes on; if MakeWindow failed before
    // there was a platform window, this does nothing.
    TearDown();
    throw;
  }
}

void CWindow::TearDown() {
  if (platformWindow_ == nullptr) return;
  // The order matters: tracking stops before the views it may use are deleted, hiding and
  // WillDestroy run while the children and the platform window still exist, and the platform
  // window goes last.
  AbortCurrentTracker();
  if (CocoaWindow* parent = platformWindow_->GetParentWindow()) parent->RemoveChildWindow(platformWindow_.get());
  Hide();
  SetTargetOptions(false, false, false);
  WillDestroy();
  DeleteChildren();
  ResetView();
  DestroyNSWindow();
}

void CWindow::DoOpen() {
  // Outside the try block: if the base's open fails, DoClose is not run for it, while any later
  // failure is rolled back through DoClose.
  CExecutable::DoOpen();
  try {
    Create();
    if (!IsInitialized()) InitializeTree();
    if (state_.Has(window_state_bit::kFloatingLayer)) {
      if (CWindow* parent = GetParentWindow()) SetUsesShortcuts(parent->UsesShortcuts());
    }
    // A window opened hidden is fully made and initialized, but it is not selected, and a hidden
    // alert does not bring the process to the front.
    if (features_.Has(kWin_OpenHidden)) return;
    Select();
    if (kind_ == kWin_Alert && GetProcess() != nullptr) {
      // Read before BringToFront, which could change the answer; 1 means that another process was
      // in front.
      frontProcess_ = os::IsFrontProcess() ? 0 : 1;
      GetProcess()->BringToFront(false);
    }
  } catch (...) {
    DoClose();
    throw;
  }
}

// The application that was in front when an alert opened is the desktop's to bring back; this process has no
// handle on it, so only the record of it is cleared.
void CWindow::DoClose() {
  if (kind_ == kWin_Alert) frontProcess_ = 0;
  TearDown();
  CExecutable::DoClose();
}

void CWindow::DoSuspend() {
  if (!state_.Has(window_state_bit::kUtilityLayer)) {
    // Both states are read before the calls that change them, and written whether true or false,
    // so nothing stale remains from an earlier suspend. A visible but inactive floating window
    // records only that it was hidden, and resume shows it without activating it.
    const bool active = IsViewActive();
    state_.Set(window_state_bit::kActiveAtSuspend, active);
    if (active) Deactivate();
    if (state_.Has(window_state_bit::kFloatingLayer)) {
      const bool visible = IsVisible();
      state_.Set(window_state_bit::kHiddenBySuspend, visible);
      if (visible) Hide();
    }
  }
  CExecutable::DoSuspend();
}

void CWindow::DoResume(bool flag) {
  // Mirrors DoSuspend: the base resumes first here and suspends last there.
  CExecutable::DoResume(flag);
  if (state_.Has(window_state_bit::kUtilityLayer)) return;
  if (state_.Has(window_state_bit::kFloatingLayer) && state_.Has(window_state_bit::kHiddenBySuspend)) {
    // Each record is cleared before it is acted on, so a repeated resume does not show or activate
    // the window again. Showing comes first, so that a floating window is visible when it is
    // activated.
    state_.Clear(window_state_bit::kHiddenBySuspend);
    Show();
  }
  if (state_.Has(window_state_bit::kActiveAtSuspend)) {
    state_.Clear(window_state_bit::kActiveAtSuspend);
    Activate();
  }
}

}  // namespace Tarvo

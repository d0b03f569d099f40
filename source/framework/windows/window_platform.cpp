// How a window's kind and features become its platform window, and how it is shown, stacked and made key.
#include <algorithm>
#include <cmath>

#include "abi/results.h"
#include "framework/core/errors/exception.h"
#include "framework/core/process/process.h"
#include "framework/layout/layout_names.h"
#include "framework/views/view_flags.h"
#include "framework/windows/desktop.h"
#include "framework/windows/native/system_control.h"
#include "framework/windows/platform_window.h"
#include "framework/windows/window.h"

namespace Tarvo {
namespace {

namespace bit = window_state_bit;
namespace attribute = window_attribute;

struct KindPlacement {
  WindowClassCode code;
  std::uint32_t state;
  bool groupA;
  bool groupB;
  enum class Behind { kNone, kSearchDocuments, kSearchFloating, kBackOfLevel } behind;
};

KindPlacement PlaceKind(std::int32_t kind, CFlags<std::uint32_t> features, bool oldModal) {
  const std::uint32_t modal = oldModal ? bit::kModal : 0;
  const std::uint32_t movable = features.Has(kWin_CanMove) ? bit::kMovable : 0;
  const std::uint32_t collapsible = features.Has(kWin_CanCollapse) ? bit::kCollapsible : 0;
  using Behind = KindPlacement::Behind;
  switch (kind) {
    case 1:
    case 12:
      return {WindowClassCode::kDocument, modal | bit::kMovable | bit::kCollapsible, true, true,
              Behind::kSearchDocuments};
    case 2:
      return {movable != 0 ? WindowClassCode::kMovableAlert : WindowClassCode::kAlert,
              bit::kModal | bit::kDisablesOwner | movable, false, false, Behind::kNone};
    case 3: {
      std::uint32_t state = bit::kModal | bit::kDisablesOwner | movable;
      if (features.Has(kWin_CanSize | kWin_CanMove)) {
        state |= bit::kResizable;
        if (features.Has(kWin_HasSizeBox)) state |= bit::kSizeBox;
        if (features.Has(kWin_LiveResize)) state |= bit::kLiveResize;
      }
      return {movable != 0 ? WindowClassCode::kMovableModal : WindowClassCode::kModal, state, false, false,
              Behind::kNone};
    }
    case 4:
      return {WindowClassCode::kFloating, bit::kFloatingLayer | modal | bit::kMovable | bit::kCollapsible, true, true,
              Behind::kSearchFloating};
    case 5:
      return {WindowClassCode::kToolbar, bit::kFloatingLayer | modal, false, false, Behind::kSearchFloating};
    case 6:
      return {WindowClassCode::kHelp, bit::kPopupLayer | modal, false, false, Behind::kNone};
    case 9:
    case 13:
      return {WindowClassCode::kOverlay, modal | bit::kOverlay | movable | collapsible, true, true, Behind::kNone};
    case 10:
    case 14:
      return {WindowClassCode::kSimple, modal | movable | collapsible, true, true, Behind::kNone};
    case 11:
      return {WindowClassCode::kUtility, bit::kUtilityLayer | modal | bit::kMovable | bit::kCollapsible, true, true,
              Behind::kSearchFloating};
    default:
      return {WindowClassCode::kPlain, modal | movable | collapsible, true, true, Behind::kBackOfLevel};
  }
}

bool IsBorderlessCode(std::int32_t code) {
  return code == 1 || code == 3 || (code >= 10 && code <= 16) || code == 18 || code == 20;
}

bool HasShadow(std::int32_t code) {
  return (code >= 1 && code <= 6) || code == 8 || code == 10 || code == 16 || code == 18 || code == 20;
}

os::screen::WindowStyle ScreenStyleFor(WindowClassCode code, bool modal) {
  switch (code) {
    case WindowClassCode::kAlert:
    case WindowClassCode::kMovableAlert:
    case WindowClassCode::kModal:
    case WindowClassCode::kMovableModal:
      return os::screen::WindowStyle::kDialog;
    case WindowClassCode::kFloating:
    case WindowClassCode::kUtility:
      return os::screen::WindowStyle::kPanel;
    case WindowClassCode::kHelp:
    case WindowClassCode::kOverlay:
      return os::screen::WindowStyle::kPopup;
    default:
      return modal ? os::screen::WindowStyle::kDialog : os::screen::WindowStyle::kDocument;
  }
}

bool Matches(const CocoaWindow* candidate, const CWindow::WindowSearch& search) {
  const CWindow* window = CWindow::FromNSWindow(candidate);
  if (window == nullptr) return search.foreign;
  const CFlags<std::uint32_t> state = window->GetWindowStateBits();
  const bool popup = state.Has(bit::kPopupLayer);
  const bool modal = state.Has(bit::kModal);
  if (popup && !search.popups && !(modal && search.modal)) return false;
  if (popup && search.popups) return true;
  if (modal && search.modal) return true;
  if (state.Has(bit::kFloatingLayer) && search.floating) return true;
  const bool plain = !state.HasAny(bit::kPopupLayer | bit::kModal | bit::kFloatingLayer);
  return plain && search.plain;
}

// The size box fills the bottom right corner of the window view and stays there when the window is resized.
void MakeSizeBox(CWindow& window, bool live) {
  const CRectL image = window.GetImageRect();
  const CRectL corner{image.right - CSizeBox::DefaultWidth(), image.bottom - CSizeBox::DefaultHeight(), image.right,
                      image.bottom};
  auto* box = new CSizeBox(&window, corner, ViewOption::kInvalidOnActivate, Bind::kRight | Bind::kBottom,
                           GetLayoutNames().sizeBox, live, false);
  box->SetSupervisorEnabled(true);
}

}  // namespace

void CWindow::MakeWindow(std::int32_t kind, CFlags<std::uint32_t> features) {
  const KindPlacement placement = PlaceKind(kind, features, state_.Has(bit::kModal));
  std::uint32_t state = placement.state;
  if (placement.groupA) {
    if (features.Has(kWin_CanClose)) state |= bit::kCloseBox;
    if (features.Has(kWin_CanSize)) state |= bit::kResizable;
    if (features.Has(kWin_CanZoom)) state |= bit::kZoomable;
  }
  if (placement.groupB && features.Has(kWin_CanSize)) {
    if (features.Has(kWin_HasSizeBox)) state |= bit::kSizeBox;
    if (features.Has(kWin_LiveResize)) state |= bit::kLiveResize;
  }
  if (kind != kWin_Toolbar && kind != kWin_Popup && features.Has(kWin_DisableOwner)) state |= bit::kDisablesOwner;
  if (features.Has(kWin_DropFiles)) state |= bit::kAcceptsDrops;

  CocoaWindow* behind = nullptr;
  bool behindNone = true;
  using Behind = KindPlacement::Behind;
  if (placement.behind == Behind::kSearchDocuments || placement.behind == Behind::kSearchFloating) {
    WindowSearch search;
    search.frontToBack = false;
    search.onScreen = false;
    search.popups = true;
    search.modal = true;
    search.floating = placement.behind == Behind::kSearchDocuments;
    behind = FindNSWindow(search);
    behindNone = behind == nullptr;
  } else if (placement.behind == Behind::kBackOfLevel) {
    behindNone = false;
  }

  state_.SetAll(state);
  if (state_.Has(bit::kSizeBox)) MakeSizeBox(*this, state_.Has(bit::kLiveResize));
  std::uint32_t attributes = attribute::kStandard;
  if (state_.Has(bit::kCloseBox)) attributes |= attribute::kCloseBox;
  if (state_.Has(bit::kZoomable)) attributes |= attribute::kZoomBox;
  if (state_.Has(bit::kCollapsible)) attributes |= attribute::kCollapseBox;
  if (state_.Has(bit::kSizeBox)) attributes |= attribute::kResizable;
  CreateNSWindow(placement.code, attributes, behind, behindNone);
  SetTargetOptions(features.Has(kWin_CanTarget), features.Has(kWin_CanBullseye), features.Has(kWin_CanTabStop));
}

void CWindow::CreateNSWindow(WindowClassCode code, std::uint32_t attributes, CocoaWindow* behind, bool behindNone) {
  SetSupervisorVisible(true);
  SetViewEnabled(true);
  SetSupervisorEnabled(true);
  SetInvalidOnActivate(true);
  panes_.clear();
  pushButtons_.clear();
  parentPlatformWindow_ = static_cast<CocoaWindow*>(CMessenger::GetSupervisorFocusWindow());
  state_.Clear(bit::kClearedOnCreate);

  const std::int32_t number = static_cast<std::int32_t>(code);
  const bool modal = state_.Has(bit::kModal);
  CocoaWindow::Style style;
  // A borderless class takes none of the attributes: no title bar, buttons or resizable edges.
  const bool borderless = IsBorderlessCode(number);
  style.titled = (attributes & attribute::kNoTitleBar) == 0 && !borderless;
  style.closable = style.titled && (attributes & attribute::kCloseBox) != 0;
  style.miniaturizable = style.titled && (attributes & attribute::kCollapseBox) != 0;
  style.resizable =
      !borderless && (attributes & (attribute::kZoomBox | attribute::kResizable | attribute::kLiveResize)) != 0;
  style.utility = code == WindowClassCode::kFloating || code == WindowClassCode::kUtility;
  style.shadow = HasShadow(number);
  style.opaque = code != WindowClassCode::kOverlay;

  const bool alwaysPanel = number == 1 || number == 2 || number == 5 || number == 8 || number == 10 || number == 14;
  const os::screen::WindowStyle screenStyle = ScreenStyleFor(code, modal);
  std::unique_ptr<CocoaWindow> window = alwaysPanel || modal ? std::make_unique<CocoaPanel>(style, screenStyle)
                                                             : std::make_unique<CocoaWindow>(style, screenStyle);
  window->SetDelegate(std::make_unique<CocoaWindowDelegate>(this));
  if (number == 5 || number == 8 || number == 10 || number == 14) {
    window->SetFloatingPanel(true);
    window->SetLevel(code == WindowClassCode::kHelp ? kHelpWindowLevel : kFloatingWindowLevel);
  }
  if (!window->Make()) throw CSystemError(abi::kOutOfMemory);
  window->SetContentView(std::make_unique<CocoaContentView>(this));
  if (code != WindowClassCode::kHelp && (!behindNone || behind != nullptr)) {
    if (behind != nullptr) {
      window->OrderBelow(behind);
    } else {
      window->OrderBack();
    }
  }
  if (state_.Has(bit::kPopupLayer) || worksWhenModal_) window->SetWorksWhenModal(true);
  platformWindow_ = std::move(window);
  SetNativeWindow(platformWindow_.get());
  UpdateFrameInsets();
}

void CWindow::DestroyNSWindow() {
  panes_.clear();
  pushButtons_.clear();
  immediateContext_.reset();
  if (platformWindow_ != nullptr) {
    if (CocoaWindow* parent = platformWindow_->GetParentWindow()) parent->RemoveChildWindow(platformWindow_.get());
    if (CocoaWindowDelegate* delegate = platformWindow_->GetDelegate()) delegate->ForgetWindow();
    if (CocoaContentView* view = platformWindow_->GetContentView()) view->ForgetWindow();
    SetNativeWindow(nullptr);
    platformWindow_->OrderOut();
    platformWindow_.reset();
  }
  parentPlatformWindow_ = nullptr;
  graphicsContext_ = nullptr;
  frameInsets_ = {};
  state_.SetAll(0);
}

void CWindow::Show() {
  if (state_.Has(bit::kModal) && !state_.Has(bit::kModalLevelEntered)) {
    CDesktop::Get(true)->BeginModal();
    state_.Set(bit::kModalLevelEntered);
  }
  if (state_.Has(bit::kDisablesOwner)) DisableOwner();
  if (windowState_.state == kWinState_FullScreen) EnterFullScreen(false);
  CView::Show();
  // Hiding takes the window's messenger off the target chain; showing puts it back.
  CMessenger::SetEnabled(true);
  CMessenger::SetActive(true);
  if (platformWindow_ == nullptr) return;
  // From the second modal level on the dialog below floats (the desktop lifts it); a modal window without a parent
  // to stay above floats too, or it would open behind that dialog.
  const CDesktop* desktop = CDesktop::Get(false);
  if (state_.Has(bit::kModal) && FromNSWindow(parentPlatformWindow_) == nullptr && desktop != nullptr &&
      desktop->GetModalLevel() >= 2 && !levelBelowNesting_ && GetPlatformLevel() < kFloatingWindowLevel) {
    levelBelowNesting_ = GetPlatformLevel();
    SetPlatformLevel(kFloatingWindowLevel);
  }
  if (state_.Has(bit::kModal) && FromNSWindow(parentPlatformWindow_) != nullptr) {
    parentPlatformWindow_->AddChildWindow(platformWindow_.get());
  } else {
    platformWindow_->OrderFront();
  }
}

void CWindow::Hide() {
  WillHide();
  CMessenger::SetActive(false);
  CMessenger::SetEnabled(false);
  SaveWindowState();
  if (platformWindow_ != nullptr) {
    if (state_.Has(bit::kModal) && FromNSWindow(parentPlatformWindow_) != nullptr) {
      parentPlatformWindow_->RemoveChildWindow(platformWindow_.get());
    }
    platformWindow_->OrderOut();
  }
  if (levelBelowNesting_) {
    SetPlatformLevel(*levelBelowNesting_);
    levelBelowNesting_.reset();
  }
  CView::Hide();
  Deactivate();
  ExitFullScreen();
  if (state_.Has(bit::kModalLevelEntered)) {
    state_.Clear(bit::kModalLevelEntered);
    if (CDesktop* desktop = CDesktop::Get(false)) desktop->EndModal();
  }
}

void CWindow::Activate() {
  CView::Activate();
  if (IsDocumentLayer() && IsVisible() && IsEnabled()) {
    CMessenger::ActivateTarget(true);
    UpdateMenus(false, true);
  }
}

void CWindow::Deactivate() { CView::Deactivate(); }

void CWindow::SetWindowActive(bool active) { active ? CView::Activate() : CView::Deactivate(); }

void CWindow::DidBecomeKey() {
  Activate();
  if (IsDocumentLayer() && IsVisible() && IsEnabled()) CMessenger::ActivateTarget(true);
}

void CWindow::Select() {
  Activate();
  Show();
  BringToFront();
  if (IsDocumentLayer() && IsEnabled()) {
    if (CView* first = FindFirstTabStop()) {
      first->TabFocus(true);
    } else if (IsLive()) {
      CMessenger::Focus(false);
    }
  }
  selected_ = true;
}

void CWindow::BringToFront() {
  if (!IsVisible()) Show();
  if (IsFrontWindow()) {
    Activate();
    return;
  }
  if (platformWindow_ == nullptr) return;
  platformWindow_->ForceKeyWindow(true);
  platformWindow_->MakeKeyAndOrderFront();
  platformWindow_->ForceKeyWindow(false);
}

bool CWindow::IsFrontWindow() const {
  if (!IsVisible()) return false;
  if (IsPopupLayer()) return true;
  const std::vector<CocoaWindow*> onScreen = CocoaWindow::OnScreenWindows();
  if (IsModalWindow()) {
    for (CocoaWindow* window : onScreen) {
      const CWindow* owner = FromNSWindow(window);
      if (owner == nullptr || !owner->IsPopupLayer()) return window == platformWindow_.get();
    }
    return false;
  }
  const CDesktop* desktop = CDesktop::Get(false);
  if (desktop != nullptr && desktop->IsModal()) return false;
  const bool floating = state_.Has(bit::kFloatingLayer);
  for (CocoaWindow* window : onScreen) {
    const CWindow* owner = FromNSWindow(window);
    if (owner == nullptr) continue;
    const CFlags<std::uint32_t> state = owner->GetWindowStateBits();
    const bool plain = !state.HasAny(bit::kPopupLayer | bit::kModal | bit::kFloatingLayer);
    if (plain || (floating && state.Has(bit::kFloatingLayer) && !state.HasAny(bit::kPopupLayer | bit::kModal))) {
      return window == platformWindow_.get();
    }
  }
  return false;
}

bool CWindow::IsActiveWindow() const {
  if (!IsVisible()) return false;
  const CProcess* process = GetProcess();
  if (process != nullptr && !process->IsApplicationActive()) return false;
  if (IsPopupLayer()) return true;
  const std::vector<CocoaWindow*> onScreen = CocoaWindow::OnScreenWindows();
  const CDesktop* desktop = CDesktop::Get(false);
  if (desktop == nullptr || !desktop->IsModal()) {
    if (state_.HasAny(bit::kFloatingLayer | bit::kUtilityLayer)) return true;
    for (CocoaWindow* window : onScreen) {
      const CWindow* owner = FromNSWindow(window);
      if (owner != nullptr &&
          !owner->GetWindowStateBits().HasAny(bit::kPopupLayer | bit::kModal | bit::kFloatingLayer)) {
        return window == platformWindow_.get();
      }
    }
    return false;
  }
  if (!IsModalWindow()) return false;
  for (CocoaWindow* window : onScreen) {
    const CWindow* owner = FromNSWindow(window);
    if (owner == nullptr || !owner->IsPopupLayer()) return window == platformWindow_.get();
  }
  return false;
}

CString CWindow::GetTitle() const {
  return platformWindow_ != nullptr ? CString().SetNative(platformWindow_->GetTitle()) : CString();
}

void CWindow::SetTitle(const CString& title) {
  title_ = title;
  if (platformWindow_ == nullptr) return;
  CString shown = title;
  shown.Localize();
  platformWindow_->SetTitle(shown.ToNative());
}

std::int32_t CWindow::GetPlatformLevel() const { return platformWindow_ != nullptr ? platformWindow_->GetLevel() : 0; }

void CWindow::SetPlatformLevel(std::int32_t level) {
  if (platformWindow_ != nullptr) platformWindow_->SetLevel(level);
}

void CWindow::OrderFront() {
  if (platformWindow_ != nullptr) platformWindow_->OrderFront();
}

CocoaWindow* CWindow::FindNSWindow(const WindowSearch& search) {
  std::vector<CocoaWindow*> candidates;
  if (search.onScreen) {
    candidates = CocoaWindow::OnScreenWindows();
  } else {
    for (CocoaWindow* window : CocoaWindow::OrderedWindows()) {
      if (!window->IsVisible()) candidates.push_back(window);
    }
  }
  if (!search.frontToBack) std::reverse(candidates.begin(), candidates.end());
  for (CocoaWindow* candidate : candidates) {
    if (Matches(candidate, search)) return candidate;
  }
  return nullptr;
}

CWindow* CWindow::GetFrontWindow(bool includeModal) {
  WindowSearch search;
  search.modal = includeModal;
  search.plain = true;
  return FromNSWindow(FindNSWindow(search));
}

CWindow* CWindow::FindWindowAt(const CPointD& global) {
  for (CocoaWindow* window : CocoaWindow::OnScreenWindows()) {
    CWindow* owner = FromNSWindow(window);
    if (owner == nullptr) continue;
    const CRectL frame = window->GetFrameRectL();
    if (global.x >= frame.left && global.x <= frame.right && global.y >= frame.top && global.y <= frame.bottom) {
      return owner;
    }
  }
  return nullptr;
}

void CWindow::InvalidateAllWindows() {
  for (CocoaWindow* window : CocoaWindow::OnScreenWindows()) {
    CWindow* owner = FromNSWindow(window);
    if (owner != nullptr) owner->InvalidateContent();
  }
}

}  // namespace Tarvo

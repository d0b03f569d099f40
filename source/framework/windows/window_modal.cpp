// A window as an executable: its modal run, how the run ends, the close box as a command, and filling a window from
// a layout description before opening it.
#include "framework/core/messaging/message.h"
#include "framework/core/process/framework_entry.h"
#include "framework/core/process/process.h"
#include "framework/core/registry/identifiers.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/layout/layout_seams.h"
#include "framework/layout/view_builder.h"
#include "framework/windows/edit/edit_string.h"
#include "framework/windows/native/push_button.h"
#include "framework/windows/native/radio_popup.h"
#include "framework/windows/native/scroll_bar.h"
#include "framework/windows/native/system_control.h"
#include "framework/windows/native/system_progress.h"
#include "framework/windows/native/toggle_buttons.h"
#include "framework/windows/platform_window.h"
#include "framework/windows/popups/popup.h"
#include "framework/windows/scroller_parts.h"
#include "framework/windows/user_interface.h"
#include "framework/windows/window.h"
#include "framework/windows/window_builder.h"
#include "framework/windows/window_kinds.h"
#include "framework/windows/window_layout.h"
#include "os/screen/modal_run.h"

namespace Tarvo {
namespace {

constexpr int kStoppedModalCode = 1;

CObjID CloseBoxCommand() {
  static const CObjID name("Tarvo/Window/CloseBox");
  return name;
}

// Builds into the window while it has no platform window, then opens it in every case.
template <typename Build>
bool LoadInto(CWindow& window, Build&& build) {
  if (window.GetNSWindow() == nullptr) {
    CBuildContext context;
    build(context);
  }
  window.CExecutable::Open();
  return window.IsOpen();
}

class WindowOperations final : public LayoutWindowOperations {
 public:
  CView& AsView(CWindow& window) override { return window; }
  void Create(CWindow& window) override { window.Create(); }
  void Delete(CWindow* window) override { delete window; }
  void GetWindowState(CWindow& window, CWindowState& state) override { window.GetWindowState(state); }
  void SetWindowState(CWindow& window, const CWindowState& state) override { window.SetWindowState(state); }
  void SizeWindow(CWindow& window, std::int32_t width, std::int32_t height) override {
    window.SetContentSize(width, height);
  }
  void SetTitle(CWindow& window, const CString& title) override { window.SetTitle(title); }
};

CWindowBuilder<CWindow>& WindowBuilder() {
  static CWindowBuilder<CWindow> builder("CWindow");
  return builder;
}

[[maybe_unused]] const bool kRegistered = [] {
  WindowBuilder();
  CloseBoxCommand();
  return true;
}();

}  // namespace

CWindowBuilderBase* GetWindowBuilder() { return &WindowBuilder(); }

void LinkWindowBuilders() {
  static WindowOperations operations;
  GetWindowBuilder();
  GetEditStringBuilder();
  LinkWindowKindBuilders();
  LinkPopupBuilders();
  CSystemControlBuilderAnchor();
  CSizeBoxBuilderAnchor();
  CScrollBarBuilderAnchor();
  InstallScrollerParts();
  GetSystemButtonBuilder();
  GetCheckButtonBuilder();
  GetRadioButtonBuilder();
  GetPushButtonBuilder();
  CRadioPopupBuilderAnchor();
  CSystemProgressBuilderAnchor();
  SetLayoutWindowOperations(&operations);
  InstallWindowUserInterface();
}

CObjID GetCloseBoxCommand() { return CloseBoxCommand(); }

std::int32_t CWindow::ShowModal() {
  CProcess* process = GetProcess();
  if (process != nullptr && IsProcessFlavorTwo() && !process->IsApplicationActive()) {
    process->BringToFront(true);
    process->Activate(true);
  }
  if (platformWindow_ != nullptr) platformWindow_->SetHidesOnDeactivate(false);
  if (IsModalWindow()) {
    if (platformWindow_ == nullptr || CocoaWindow::ModalWindow() == platformWindow_.get()) return 0;
    CocoaWindow* native = platformWindow_.get();
    CocoaWindow::PushModalWindow(native);
    struct Pop {
      CocoaWindow* window;
      ~Pop() { CocoaWindow::PopModalWindow(window); }
    } pop{native};
    return os::screen::RunModal(*native->GetScreenWindow());
  }
  CExecutable::Run();
  return 0;
}

void CWindow::EndModal(bool stop) {
  CExecutable::SetStopRequest(stop);
  if (!IsModalWindow() || !stop || platformWindow_ == nullptr) return;
  if (CocoaWindow* parent = platformWindow_->GetParentWindow()) parent->RemoveChildWindow(platformWindow_.get());
  if (CocoaContentView* view = GetContentView()) view->SetViewsNeedDisplay(false);
  os::screen::EndModal(*platformWindow_->GetScreenWindow(), kStoppedModalCode);
}

// The stop is granted only when the keyboard target could be handed up, so that an edit field refusing to let go
// keeps the window running.
bool CWindow::CanClose() { return CMessenger::HandTargetUp(false); }

bool CWindow::HandleWindowCommand(CCommandMessage& message) {
  if (message.GetWhat() == CloseBoxCommand()) {
    EndModal(true);
    return true;
  }
  return false;
}

void CWindow::HandleCloseRequest() {
  CCommandMessage message(this, CloseBoxCommand());
  CMessenger::HandleCommand(message);
}

bool CWindow::LoadLayout(const char* text) {
  return LoadInto(*this, [&](CBuildContext& context) { BuildWindowFromLayoutText(context, text, *this); });
}

bool CWindow::LoadLayoutBlock(const CBlock& block) {
  return LoadInto(*this, [&](CBuildContext& context) { BuildWindowFromLayoutBlock(context, block, *this); });
}

bool CWindow::LoadLayoutResource(std::int16_t id) {
  return LoadInto(*this, [&](CBuildContext& context) { BuildWindowFromLayoutResourceId(context, id, *this); });
}

bool CWindow::LoadLayoutByName(const CString& name) {
  return LoadInto(*this, [&](CBuildContext& context) { BuildWindowFromLayoutResourceName(context, name, *this); });
}

}  // namespace Tarvo

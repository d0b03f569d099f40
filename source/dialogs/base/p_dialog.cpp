/*
 * Runs what plug-in dialogs share. The builder sets the minimum size, Initialize ties the preview
 * pane to the dialog, and commands, keys and a repeating timer drive it from then on. The modifier
 * state of the last poll decides both the Cancel button's title and its action. Zoom commands
 * change the pane, while UpdateZoomButtons and UpdateZoomText bring the controls and the title in
 * line with it. DoOK and DoCancel both call EndModal(true), so accepted_ and cancelled_ carry the
 * outcome.
 */
#include "dialogs/base/p_dialog.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "dialogs/base/dialog_controls.h"
#include "dialogs/base/dialog_ids.h"
#include "dialogs/menus/p_zoom_menu.h"
#include "dialogs/preview/p_preview_pane.h"
#include "framework/controls/zoom/zoom_panel.h"
#include "framework/controls/zoom/zoom_progress_combo.h"
#include "framework/core/messaging/key_table.h"
#include "framework/core/messaging/keyboard.h"
#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/messaging/message.h"
#include "framework/core/messaging/message_kinds.h"
#include "framework/core/text/number_text.h"
#include "framework/layout/build_context.h"
#include "framework/layout/view_builder.h"
#include "host/bases/p_filter.h"
#include "host/plugin/lumenvale_filter.h"
#include "os/timing_trace.h"

namespace Project {

namespace {

using Tarvo::CString;

constexpr std::int32_t kWindowState = 0;
constexpr Tarvo::CPointL kSizeFromLayout{0, 0};
constexpr Tarvo::CPointL kCentredOneThirdDown{-50, -33};
constexpr int kPercentDigits = 1;
constexpr std::int32_t kZoomPanelDefaultWidth = 30;
constexpr std::int32_t kZoomComboDefaultWidth = 80;

Tarvo::CWindowState DialogState() { return Tarvo::CWindowState(kWindowState, kSizeFromLayout, kCentredOneThirdDown); }

// typeid on the reference gives the view's actual class. __cxa_demangle returns memory from
// malloc, hence the std::free deleter; when it fails, the mangled name is used.
std::string ClassName(const Tarvo::CView& view) {
  int status = 0;
  const std::unique_ptr<char, void (*)(void*)> name(
      ::abi::__cxa_demangle(typeid(view).name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(typeid(view).name());
}

// For the timing trace: where each view lies in the window, so that a measuring program can aim at its controls.
void TraceFrames(Tarvo::CView& view) {
  Tarvo::CRectL bounds = view.GetBounds();
  view.LocalToContext(bounds);
  const CString name = Tarvo::GetNameOfID(view.GetID());
  const std::uint8_t* bytes = name.GetUtf8Bytes();
  // A dash stands in for a missing or empty name, so the id field of the trace line is not blank.
  const std::string id = bytes == nullptr || name.GetByteLength() == 0
                             ? std::string("-")
                             : std::string(reinterpret_cast<const char*>(bytes), name.GetByteLength());
  Tarvo::os::TimingMark("view " + id + " " + ClassName(view) + " " + std::to_string(bounds.left) + " " +
                        std::to_string(bounds.top) + " " + std::to_string(bounds.right) + " " +
                        std::to_string(bounds.bottom));
  for (std::uint32_t i = 0; i < view.CountChildren(); ++i) TraceFrames(*view.GetChild(i));
}

const CString& ResetTitle() {
  static const CString title("$$$/OrselPlugin/Shared/Reset=Reset");
  return title;
}

const CString& DefaultTitle() {
  static const CString title("$$$/OrselPlugin/Shared/Default=Default");
  return title;
}

const CString& CancelTitle() {
  static const CString title("$$$/OrselPlugin/Shared/Cancel=Cancel");
  return title;
}

// Every PDialog is made by its plug-in: the builder only configures the window that the text is loaded into.
class DialogBuilder final : public Tarvo::CWindowBuilder<Tarvo::CDialog, Tarvo::CWindowBuilder<Tarvo::CWindow>> {
 public:
  using CWindowBuilder::CWindowBuilder;
  Tarvo::CWindow* CreateWindow(Tarvo::CExecutable*, Tarvo::CBuildContext&) override { return nullptr; }
  void Configure(Tarvo::CWindow& window, Tarvo::CBuildContext& context) override {
    CWindowBuilder::Configure(window, context);
    // The size in the build context becomes the dialog's lower limit. A window that is not a
    // PDialog gets only the base's configuration.
    if (auto* dialog = dynamic_cast<PDialog*>(&window)) dialog->SetMinimumSize(context.width, context.height);
  }
};

// The static is made once, whichever of kRegistered and GetDialogBuilder asks first.
DialogBuilder& Builder() {
  static DialogBuilder builder("PDialog");
  return builder;
}

[[maybe_unused]] const bool kRegistered = [] {
  Builder();
  return true;
}();

}  // namespace

// Asking for the builder first makes the zoom panel 30 and the zoom-and-progress combo 80 wide by default.
Tarvo::CViewBuilderBase* GetDialogBuilder() {
  // The widths are set at the first call only. The registration at load goes straight to Builder()
  // and leaves them alone.
  static const bool kWidthsSet = [] {
    Tarvo::SetZoomPanelDefaultWidth(kZoomPanelDefaultWidth);
    Tarvo::SetZoomComboDefaultWidth(kZoomComboDefaultWidth);
    return true;
  }();
  (void)kWidthsSet;
  return &Builder();
}

// The timer receives this object as its context here but is started only at the end of Initialize.
PDialog::PDialog(Tarvo::CExecutable* owner, const CString& titleKey)
    : Tarvo::CDialog(owner, kFeatures, DialogState(), dialog_ids::Dialog()),
      titlePattern_(titleKey),
      keyPoll_(kKeyPollInterval, &PDialog::KeyPollFired, this, nullptr) {
  Tarvo::os::TimingMark("dialog opened");
  titlePattern_.Localize();
  zoomMenu_ = std::make_unique<PZoomMenu>();
}

// The timer stops first, because its callback polls through this object. Derived parts are already
// destroyed, so a virtual call from Dispose reaches no override below PDialog.
PDialog::~PDialog() {
  keyPoll_.Stop();
  zoomMenu_.reset();
  Dispose();
}

void PDialog::KeyPollFired(Tarvo::CTimer*, Tarvo::CSystemTime, Tarvo::CSystemTime, void* self) {
  static_cast<PDialog*>(self)->PollModifierKeys();
}

void PDialog::InitializeTree() {
  const PreparationHold hold(FindPreviewPane());
  Tarvo::CDialog::InitializeTree();
}

// The order matters: the pane learns its dialog before UpdateControls, which derived dialogs may
// override, and before it is centred. The title comes after them because it reads the pane's zoom,
// and the timer starts last, so the first poll finds the controls set up.
void PDialog::Initialize() {
  PPreviewPane* pane = FindPreviewPane();
  Tarvo::CDialog::Initialize();
  if (pane != nullptr) pane->SetOwningDialog(this);
  UpdateControls(false);
  if (pane != nullptr) pane->CenterOnFilterRect();
  GiveZoomPanelTheMenu(*this);
  UpdateZoomText();
  keyPoll_.Start();
}

void PDialog::UpdateControls(bool redraw) {
  // The panel is not asked to redraw itself here, since the whole window is invalidated below when
  // a redraw is wanted.
  UpdateZoomButtons(false);
  if (redraw && IsVisible()) Invalidate();
}

bool PDialog::HandleValueChange(Tarvo::CValueMessage&) { return false; }

bool PDialog::HandleValue(Tarvo::CValueMessage& message) { return Tarvo::CDialog::HandleValue(message); }

// Does not write accepted_ itself: HandleKey and HandleWindowCommand store the returned value, so
// an override that returns false leaves the dialog unaccepted.
bool PDialog::DoOK() {
  if (auto* filter = dynamic_cast<PFilter*>(Tarvo::GetCurrentFilter())) filter->dialogAccepted = true;
  EndModal(true);
  return true;
}

bool PDialog::DoCancel() {
  // The answer is ignored, so a target that will not resign cannot hold up a Cancel.
  Tarvo::CanCurrentTargetResign(true);
  EndModal(true);
  cancelled_ = true;
  return true;
}

void PDialog::ClearEnginePreviewFlag() {
  if (auto* filter = dynamic_cast<PFilter*>(Tarvo::GetCurrentFilter())) filter->SetEnginePreviewFlag(false);
}

bool PDialog::ShouldRun() {
  if (Tarvo::os::TimingTraceOn()) TraceFrames(*this);
  // Zero means that no initial target was chosen. An id that is not found is passed over, and the
  // dialog runs in either case.
  if (initialTarget_ != 0) {
    if (Tarvo::CView* view = FindSubView(initialTarget_, true)) view->BecomeTarget(false);
  }
  return true;
}

CString PDialog::CancelButtonTitle() const {
  // PollModifierKeys never sets both flags. With Option and Command held together only optionDown_
  // is true, so the title is Reset.
  if (optionDown_ && resetAndDefaultAllowed_) return ResetTitle();
  if (commandAlone_ && resetAndDefaultAllowed_) return DefaultTitle();
  return CancelTitle();
}

void PDialog::PollModifierKeys() {
  Tarvo::CKeyboardMod modifiers;
  Tarvo::GetModifierState(modifiers);
  const bool option = modifiers.IsOption();
  const bool commandAlone = modifiers.IsCommand() && !option;
  // The timer polls again and again, so the button is looked up and retitled only when one of the
  // two states has changed.
  if (option == optionDown_ && commandAlone == commandAlone_) return;
  optionDown_ = option;
  commandAlone_ = commandAlone;
  RetitleCancelButton();
}

void PDialog::RetitleCancelButton() {
  if (Tarvo::CView* button = FindSubView(dialog_ids::CancelButton(), true))
    SetCancelButtonTitle(*button, CancelButtonTitle());
}

bool PDialog::HandleKey(Tarvo::CKeyboardMessage& message) {
  if (IsVisible() && IsViewActive() && IsEnabled() && message.IsEnter() &&
      CommitsOnReturn(Tarvo::CMessenger::GetCurrentTarget())) {
    // The key is consumed even when this test fails and DoOK is not run. Both paths through
    // HandleKey poll the modifiers, so the Cancel title need not wait for the timer.
    if (IsLive() && !IsTarget()) accepted_ = DoOK();
    PollModifierKeys();
    return true;
  }
  PollModifierKeys();
  // The call names the base on purpose: PDialog's own DoKeyboard leads back to HandleKey and would
  // recurse without end.
  return Tarvo::CDialog::DoKeyboard(message);
}

bool PDialog::HandleWindowCommand(Tarvo::CCommandMessage& message) {
  const std::uint32_t id = message.GetWhat();
  if (IsZoomRangeCommand(id) || id == dialog_ids::ZoomIncButton() || id == dialog_ids::ZoomDecButton())
    Tarvo::os::TimingMark("zoom command");
  if (IsZoomRangeCommand(id)) {
    ZoomToMenuItem(id);
    return true;
  }
  if (id == dialog_ids::ZoomIncButton() || id == dialog_ids::ZoomDecButton()) {
    StepPreviewZoom(*this, id == dialog_ids::ZoomIncButton());
    return true;
  }
  if (id == dialog_ids::OKButton()) {
    accepted_ = DoOK();
    return true;
  }
  if (id == dialog_ids::CancelButton()) {
    // These tests mirror CancelButtonTitle, so the button does what its title says; change the two
    // together. With resetAndDefaultAllowed_ off, the button cancels whatever keys are held.
    if (optionDown_ && resetAndDefaultAllowed_) {
      // Reset and Default put back several values, each asking for the preview: the engine prepares once.
      const PreparationHold hold(FindPreviewPane());
      DoReset();
    } else if (commandAlone_ && resetAndDefaultAllowed_) {
      const PreparationHold hold(FindPreviewPane());
      DoDefault();
    } else {
      // Cleared before DoCancel, so an override that calls SetAccepted has the last word.
      accepted_ = false;
      DoCancel();
    }
    return true;
  }
  if (id == dialog_ids::CloseBox()) {
    // The close box cancels whatever modifiers are held, and unlike the other commands handled
    // here it still goes on to the base.
    DoCancel();
    return Tarvo::CDialog::HandleWindowCommand(message);
  }
  return Tarvo::CDialog::HandleWindowCommand(message);
}

bool PDialog::UpdateMenuItem(Tarvo::CMenuMessage& message) {
  if (IsZoomRangeCommand(message.GetWhat())) {
    message.EnableItem(HasPreviewPane(*this));
    return true;
  }
  // DoMenu of the base is named for the same reason as in HandleKey: this class's DoMenu calls
  // UpdateMenuItem.
  return Tarvo::CDialog::DoMenu(message);
}

void PDialog::ZoomToMenuItem(std::uint32_t id) {
  const double scale = ZoomMenuScale(id);
  // Ids of the zoom range that have no scale give 0 and leave the zoom as it is, although
  // HandleWindowCommand has consumed them.
  if (scale > 0) SetPreviewZoom(*this, scale);
}

void PDialog::UpdateZoomButtons(bool redraw) {
  // ZoomChanged is called only when both a pane and a zoom panel exist, so a derived dialog
  // without a panel does not hear of zoom changes from here.
  if (!BringZoomControlsInLine(*this, redraw)) return;
  ZoomChanged();
}

bool PDialog::CanDoPreviewCommand(Tarvo::PreviewCommand command) const {
  const PPreviewPane* pane = FindPreviewPane();
  switch (command) {
    case Tarvo::PreviewCommand::ZoomIn:
      return pane != nullptr && pane->GetZoom() < pane->GetZoomMaximum();
    case Tarvo::PreviewCommand::ZoomOut:
      return pane != nullptr && pane->GetZoom() > pane->GetZoomMinimum();
    case Tarvo::PreviewCommand::FitOnScreen:
      return true;
    case Tarvo::PreviewCommand::FitInView:
    case Tarvo::PreviewCommand::ActualPixels:
      return pane != nullptr;
  }
  // Reached only by a value that is none of the cases above.
  return false;
}

void PDialog::DoPreviewCommand(Tarvo::PreviewCommand command) {
  PPreviewPane* pane = FindPreviewPane();
  // menuZoomAllowed on the pane blocks every command here. ZoomIn and ZoomOut need a zoom panel as
  // well, while the fitting commands and ActualPixels do without one.
  if (pane == nullptr || !pane->menuZoomAllowed) return;
  switch (command) {
    case Tarvo::PreviewCommand::ZoomIn:
    case Tarvo::PreviewCommand::ZoomOut:
      if (!HasZoomPanel(*this)) return;
      StepPreviewZoom(*this, command == Tarvo::PreviewCommand::ZoomIn);
      return;
    case Tarvo::PreviewCommand::FitOnScreen:
    case Tarvo::PreviewCommand::FitInView:
      pane->FitToView();
      return;
    case Tarvo::PreviewCommand::ActualPixels:
      pane->ActualPixels();
      return;
  }
}

void PDialog::TargetPreview() {
  PPreviewPane* pane = FindPreviewPane();
  if (pane != nullptr && pane->IsLive() && !pane->IsTarget()) pane->BecomeTarget(false);
}

PPreviewPane* PDialog::FindPreviewPane() const {
  return dynamic_cast<PPreviewPane*>(FindSubView(dialog_ids::PreviewPane(), true));
}

bool PDialog::PopUpZoomMenu(const Tarvo::CPointL& where) { return PopUpMenu(*this, *zoomMenu_, where); }

// The qualification picks the free function; the plain name would find this member instead.
void PDialog::SetZoomPanelBusy(bool busy) { Project::SetZoomPanelBusy(*this, busy); }

double PDialog::ZoomPercentage() const { return 100 * PreviewZoom(*this); }

void PDialog::UpdateZoomText() {
  // Works on a copy, so titlePattern_ keeps its parameter for the next update. A zoom of 0.125 is
  // passed on as 12.5.
  CString title(titlePattern_);
  title.ReplaceParameter(0, Tarvo::FormatLocalizedReal(kPercentDigits, false, ZoomPercentage()));
  SetTitle(title);
}

}  // namespace Project

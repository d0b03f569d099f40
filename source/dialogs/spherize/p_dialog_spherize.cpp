#include "dialogs/spherize/p_dialog_spherize.h"

#include <cmath>

#include "dialogs/base/value_phases.h"
#include "dialogs/preview/p_preview_pane.h"
#include "dialogs/preview/p_static_view.h"
#include "dialogs/spherize/spherize_picture.h"
#include "filters/spherize/spherize.h"
#include "framework/controls/sliders/edit_slider.h"
#include "framework/views/value_message.h"
#include "framework/windows/native/radio_popup.h"

namespace Project {

namespace {

constexpr std::int16_t kPaddingRepeatEdge = -1;
constexpr std::int32_t kNoMargin = 0;
constexpr std::int32_t kOnePixel = 1;

[[maybe_unused]] const bool kInterned = [] {
  PDialogSpherize::AmountId();
  PDialogSpherize::ModePopupId();
  PDialogSpherize::StaticViewId();
  return true;
}();

SpherizeEngine& Engine() { return *CurrentSpherizeEngine(); }

bool IsChoicePhase(std::int32_t phase) {
  return phase == Tarvo::kPhaseCommitted || phase == Tarvo::kPhaseStep || phase == Tarvo::kPhaseTyping;
}

Tarvo::CEditSlider* AmountSlider(PDialogSpherize& dialog) {
  return dynamic_cast<Tarvo::CEditSlider*>(dialog.FindSubView(PDialogSpherize::AmountId(), true));
}

Tarvo::CRadioPopup* ModePopup(PDialogSpherize& dialog) {
  return dynamic_cast<Tarvo::CRadioPopup*>(dialog.FindSubView(PDialogSpherize::ModePopupId(), true));
}

PStaticView* Picture(PDialogSpherize& dialog) {
  return dynamic_cast<PStaticView*>(dialog.FindSubView(PDialogSpherize::StaticViewId(), true));
}

}  // namespace

Tarvo::CObjID PDialogSpherize::AmountId() {
  static const Tarvo::CObjID id("Project/Dialog/Amount");
  return id;
}

Tarvo::CObjID PDialogSpherize::ModePopupId() {
  static const Tarvo::CObjID id("Project/Dialog/Mode/Popup");
  return id;
}

Tarvo::CObjID PDialogSpherize::StaticViewId() {
  static const Tarvo::CObjID id("Project/Dialog/StaticView");
  return id;
}

PDialogSpherize::PDialogSpherize(Tarvo::CExecutable* owner) : PDialog(owner, Tarvo::CString(kTitleKey)) {}

void PDialogSpherize::Initialize() {
  // A layout without the picture loses only the picture.
  if (PStaticView* view = Picture(*this)) {
    SetStaticViewCallbacks(
        *view, [view](PDialog*, const Tarvo::CUpdateArea&) { DrawSpherizePicture(*view); }, nullptr, this);
  }
  SpherizeSaveParams();
  savedAmount_ = Engine().working.amount;
  savedMode_ = Engine().working.mode;
  PPreviewPane* pane = FindPreviewPane();
  if (pane != nullptr) pane->SetInputMargins(kPaddingRepeatEdge, kNoMargin, kOnePixel);
  if (Tarvo::CRadioPopup* popup = ModePopup(*this)) {
    popup->RemoveAllItems(true, false);
    for (const char* item : kModeItems) popup->AppendTextItem(Tarvo::CString(item).Localize(), true, false);
    popup->SetSelection(static_cast<std::uint32_t>(Engine().working.mode + 1), false);
  }
  PDialog::Initialize();
  SpherizeBuildProfile(&Engine());
  if (pane != nullptr) PreparePreviewRun(*pane);
  SetInitialTarget(AmountId());
}

void PDialogSpherize::UpdateControls(bool redraw) {
  UpdateZoomButtons(false);
  if (Tarvo::CEditSlider* slider = AmountSlider(*this)) slider->SetValue(Engine().working.amount);
  if (Tarvo::CRadioPopup* popup = ModePopup(*this)) {
    popup->SetSelection(static_cast<std::uint32_t>(Engine().working.mode + 1), true);
  }
  if (redraw && IsVisible()) Invalidate();
}

bool PDialogSpherize::HandleValue(Tarvo::CValueMessage& message) {
  if (message.GetWhat() == AmountId()) {
    HandleValueChange(message);
  } else if (message.GetWhat() == ModePopupId() && IsChoicePhase(message.GetValue())) {
    if (Tarvo::CRadioPopup* popup = ModePopup(*this)) {
      Engine().working.mode = static_cast<std::int16_t>(static_cast<std::int32_t>(popup->GetSelection()) - 1);
      ZoomChanged();
    }
  }
  return PDialog::HandleValue(message);
}

bool PDialogSpherize::HandleValueChange(Tarvo::CValueMessage& message) {
  auto* number = dynamic_cast<Tarvo::CValMsg<Tarvo::CNumber>*>(&message);
  if (number == nullptr || !IsEditPhase(number->GetPhase())) return false;
  const std::int32_t value = WholeUnits(number->value);
  if (value == WholeUnits(number->oldValue)) return false;
  if (message.GetWhat() == AmountId()) Engine().working.amount = static_cast<std::int16_t>(value);
  ZoomChanged();
  return true;
}

void PDialogSpherize::DoReset() {
  Engine().working.amount = savedAmount_;
  Engine().working.mode = static_cast<std::int16_t>(savedMode_);
  ZoomChanged();
  UpdateControls(false);
}

void PDialogSpherize::DoDefault() {
  Engine().working.amount = kSpherizeDefaultAmount;
  Engine().working.mode = kSpherizeDefaultMode;
  ZoomChanged();
  UpdateControls(false);
}

void PDialogSpherize::ZoomChanged() {
  SpherizeBuildProfile(&Engine());
  PPreviewPane* pane = FindPreviewPane();
  if (pane != nullptr) {
    pane->RequestRender();
    PreparePreviewRun(*pane);
  }
  if (PStaticView* view = Picture(*this)) view->Invalidate();
  if (pane != nullptr) pane->InvalidateVisible();
}

void PDialogSpherize::PreparePreview() { SpherizePreparePreview(&Engine()); }

void PDialogSpherize::RenderPreview() { SpherizeRenderPreview(); }

}  // namespace Project

#include "dialogs/zigzag/p_dialog_zigzag.h"

#include <cmath>

#include "dialogs/base/value_phases.h"
#include "dialogs/preview/p_preview_pane.h"
#include "dialogs/preview/p_static_view.h"
#include "dialogs/zigzag/zigzag_picture.h"
#include "filters/zigzag/zigzag.h"
#include "framework/controls/sliders/edit_slider.h"
#include "framework/views/value_message.h"
#include "framework/windows/native/radio_popup.h"

namespace Project {

namespace {

constexpr std::int16_t kPaddingRepeatEdge = -1;
constexpr std::int32_t kNoMargin = 0;
constexpr std::int32_t kOnePixel = 1;

[[maybe_unused]] const bool kInterned = [] {
  PDialogZigzag::AmountId();
  PDialogZigzag::RidgesId();
  PDialogZigzag::StylePopupId();
  PDialogZigzag::StaticViewId();
  return true;
}();

ZigzagEngine& Engine() { return *CurrentZigzagEngine(); }

bool IsChoicePhase(std::int32_t phase) {
  return phase == Tarvo::kPhaseCommitted || phase == Tarvo::kPhaseStep || phase == Tarvo::kPhaseTyping;
}

Tarvo::CEditSlider* Slider(PDialogZigzag& dialog, Tarvo::CObjID id) {
  return dynamic_cast<Tarvo::CEditSlider*>(dialog.FindSubView(id, true));
}

Tarvo::CRadioPopup* StylePopup(PDialogZigzag& dialog) {
  return dynamic_cast<Tarvo::CRadioPopup*>(dialog.FindSubView(PDialogZigzag::StylePopupId(), true));
}

PStaticView* Picture(PDialogZigzag& dialog) {
  return dynamic_cast<PStaticView*>(dialog.FindSubView(PDialogZigzag::StaticViewId(), true));
}

}  // namespace

Tarvo::CObjID PDialogZigzag::AmountId() {
  static const Tarvo::CObjID id("Project/Dialog/Amount");
  return id;
}

Tarvo::CObjID PDialogZigzag::RidgesId() {
  static const Tarvo::CObjID id("Project/Dialog/Ridges");
  return id;
}

Tarvo::CObjID PDialogZigzag::StylePopupId() {
  static const Tarvo::CObjID id("Project/Dialog/Size/Popup");
  return id;
}

Tarvo::CObjID PDialogZigzag::StaticViewId() {
  static const Tarvo::CObjID id("Project/Dialog/StaticView");
  return id;
}

PDialogZigzag::PDialogZigzag(Tarvo::CExecutable* owner) : PDialog(owner, Tarvo::CString(kTitleKey)) {}

void PDialogZigzag::Initialize() {
  if (PStaticView* view = Picture(*this)) {
    SetStaticViewCallbacks(
        *view, [view](PDialog*, const Tarvo::CUpdateArea&) { DrawZigzagPicture(*view); }, nullptr, this);
  }
  ZigzagSaveParams();
  const ZigzagParams& working = Engine().working;
  startAmount_ = working.amount;
  startRidges_ = working.ridges;
  startStyle_ = working.style;
  if (Tarvo::CRadioPopup* popup = StylePopup(*this)) {
    popup->RemoveAllItems(true, false);
    for (const char* item : kStyleItems) popup->AppendTextItem(Tarvo::CString(item).Localize(), true, false);
    popup->SetSelection(static_cast<std::uint32_t>(working.style + 1), false);
  }
  PDialog::Initialize();
  ZigzagBuildPreviewTable(&Engine());
  if (PPreviewPane* pane = FindPreviewPane()) {
    pane->SetInputMargins(kPaddingRepeatEdge, kNoMargin, kOnePixel);
    PreparePreviewRun(*pane);
  }
  SetInitialTarget(AmountId());
}

void PDialogZigzag::UpdateControls(bool redraw) {
  UpdateZoomButtons(false);
  const ZigzagParams& working = Engine().working;
  if (Tarvo::CEditSlider* slider = Slider(*this, AmountId())) slider->SetValue(working.amount);
  if (Tarvo::CEditSlider* slider = Slider(*this, RidgesId())) slider->SetValue(working.ridges);
  if (Tarvo::CRadioPopup* popup = StylePopup(*this)) {
    popup->SetSelection(static_cast<std::uint32_t>(working.style + 1), true);
  }
  if (redraw && IsVisible()) Invalidate();
}

bool PDialogZigzag::HandleValue(Tarvo::CValueMessage& message) {
  const Tarvo::CObjID what = message.GetWhat();
  if (what == AmountId() || what == RidgesId()) {
    HandleValueChange(message);
  } else if (what == StylePopupId() && IsChoicePhase(message.GetValue())) {
    if (Tarvo::CRadioPopup* popup = StylePopup(*this)) {
      Engine().working.style = static_cast<std::int16_t>(static_cast<std::int32_t>(popup->GetSelection()) - 1);
      ZoomChanged();
    }
  }
  return PDialog::HandleValue(message);
}

bool PDialogZigzag::HandleValueChange(Tarvo::CValueMessage& message) {
  auto* number = dynamic_cast<Tarvo::CValMsg<Tarvo::CNumber>*>(&message);
  if (number == nullptr || !IsEditPhase(number->GetPhase())) return false;
  const std::int32_t value = WholeUnits(number->value);
  if (value == WholeUnits(number->oldValue)) return false;
  const Tarvo::CObjID what = message.GetWhat();
  if (what == AmountId()) {
    Engine().working.amount = static_cast<std::int16_t>(value);
  } else if (what == RidgesId()) {
    Engine().working.ridges = static_cast<std::int16_t>(value);
  } else {
    return false;
  }
  ZoomChanged();
  return true;
}

void PDialogZigzag::DoReset() {
  ZigzagParams& working = Engine().working;
  working.amount = startAmount_;
  working.ridges = startRidges_;
  working.style = startStyle_;
  ZoomChanged();
  UpdateControls(false);
}

void PDialogZigzag::DoDefault() {
  ZigzagParams& working = Engine().working;
  working.amount = kZigzagDefaultAmount;
  working.ridges = kZigzagDefaultRidges;
  working.style = kZigzagDefaultStyle;
  ZoomChanged();
  UpdateControls(false);
}

void PDialogZigzag::ZoomChanged() {
  ZigzagBuildPreviewTable(&Engine());
  PPreviewPane* pane = FindPreviewPane();
  if (pane != nullptr) {
    pane->RequestRender();
    PreparePreviewRun(*pane);
  }
  if (PStaticView* view = Picture(*this)) view->Invalidate();
  if (pane != nullptr) pane->InvalidateVisible();
}

void PDialogZigzag::PreparePreview() {
  ZigzagFreeTables(&Engine());
  ZigzagPreparePreview(&Engine());
}

void PDialogZigzag::RenderPreview() { ZigzagRenderPreview(); }

}  // namespace Project

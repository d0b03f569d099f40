#include "dialogs/pinch/p_dialog_pinch.h"

#include <algorithm>
#include <cmath>

#include "dialogs/base/value_phases.h"
#include "dialogs/pinch/pinch_picture.h"
#include "dialogs/preview/p_preview_pane.h"
#include "dialogs/preview/p_static_view.h"
#include "filters/pinch/pinch.h"
#include "framework/controls/sliders/edit_slider.h"
#include "framework/views/value_message.h"
#include "host/bases/p_filter.h"
#include "host/plugin/lumenvale_filter.h"

namespace Project {

namespace {

constexpr std::int16_t kPaddingRepeatEdge = -1;
constexpr std::int32_t kNoMargin = 0;
constexpr std::int32_t kOnePixel = 1;

[[maybe_unused]] const bool kInterned = [] {
  PDialogPinch::AmountId();
  PDialogPinch::StaticViewId();
  return true;
}();

PinchEngine& Engine() { return *CurrentPinchEngine(); }

Tarvo::CEditSlider* AmountSlider(PDialogPinch& dialog) {
  return dynamic_cast<Tarvo::CEditSlider*>(dialog.FindSubView(PDialogPinch::AmountId(), true));
}

PStaticView* Picture(PDialogPinch& dialog) {
  return dynamic_cast<PStaticView*>(dialog.FindSubView(PDialogPinch::StaticViewId(), true));
}

}  // namespace

Tarvo::CObjID PDialogPinch::AmountId() {
  static const Tarvo::CObjID id("Project/Dialog/Amount");
  return id;
}

Tarvo::CObjID PDialogPinch::StaticViewId() {
  static const Tarvo::CObjID id("Project/Dialog/StaticView");
  return id;
}

PDialogPinch::PDialogPinch(Tarvo::CExecutable* owner)
    : PDialog(owner, Tarvo::CString(kTitleKey)), startAmount_(Engine().working.amount) {}

void PDialogPinch::Initialize() {
  if (PStaticView* view = Picture(*this)) {
    SetStaticViewCallbacks(
        *view, [view](PDialog*, const Tarvo::CUpdateArea&) { DrawPinchPicture(*view); }, nullptr, this);
  }
  PDialog::Initialize();
  if (PPreviewPane* pane = FindPreviewPane()) {
    pane->SetInputMargins(kPaddingRepeatEdge, kNoMargin, kOnePixel);
    PreparePreviewRun(*pane);
  }
  BuildPinchPictureProfile(Engine());
  SetInitialTarget(AmountId());
}

void PDialogPinch::UpdateControls(bool redraw) {
  UpdateZoomButtons(false);
  if (Tarvo::CEditSlider* slider = AmountSlider(*this)) slider->SetValue(Engine().working.amount);
  if (redraw && IsVisible()) Invalidate();
}

bool PDialogPinch::HandleValue(Tarvo::CValueMessage& message) {
  if (message.GetWhat() == AmountId()) HandleValueChange(message);
  return PDialog::HandleValue(message);
}

bool PDialogPinch::HandleValueChange(Tarvo::CValueMessage& message) {
  auto* number = dynamic_cast<Tarvo::CValMsg<Tarvo::CNumber>*>(&message);
  if (number == nullptr || !IsEditPhase(number->GetPhase())) return false;
  const std::int32_t value = WholeUnits(number->value);
  if (value == WholeUnits(number->oldValue)) return false;
  if (message.GetWhat() != AmountId()) return false;
  Engine().working.amount = static_cast<std::int16_t>(value);
  if (AmountSlider(*this) != nullptr) ZoomChanged();
  return true;
}

void PDialogPinch::SetAmount(std::int16_t amount) {
  Engine().working.amount = amount;
  if (Tarvo::CEditSlider* slider = AmountSlider(*this)) {
    slider->SetValue(amount);
    ZoomChanged();
  }
}

void PDialogPinch::RestoreStartAmount() {
  SetAmount(static_cast<std::int16_t>(std::clamp<std::int32_t>(startAmount_, kPinchMinAmount, kPinchMaxAmount)));
}

bool PDialogPinch::DoCancel() {
  RestoreStartAmount();
  if (auto* filter = dynamic_cast<PFilter*>(Tarvo::GetCurrentFilter())) filter->SetEnginePreviewFlag(false);
  return PDialog::DoCancel();
}

void PDialogPinch::DoReset() {
  RestoreStartAmount();
  ZoomChanged();
  UpdateControls(false);
}

void PDialogPinch::DoDefault() {
  SetAmount(kPinchDefaultAmount);
  ZoomChanged();
  UpdateControls(false);
}

void PDialogPinch::ZoomChanged() {
  BuildPinchPictureProfile(Engine());
  if (PStaticView* view = Picture(*this)) view->Invalidate();
  if (PPreviewPane* pane = FindPreviewPane()) {
    pane->RequestRender();
    PreparePreviewRun(*pane);
    pane->InvalidateVisible();
  }
}

void PDialogPinch::PreparePreview() { PinchPreparePreview(); }

void PDialogPinch::RenderPreview() { PinchRenderPreview(); }

}  // namespace Project

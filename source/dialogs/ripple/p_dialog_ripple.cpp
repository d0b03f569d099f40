#include "dialogs/ripple/p_dialog_ripple.h"

#include <algorithm>

#include "dialogs/base/value_phases.h"
#include "dialogs/preview/p_preview_pane.h"
#include "filters/ripple/ripple.h"
#include "framework/controls/sliders/edit_slider.h"
#include "framework/core/process/utilities.h"
#include "framework/views/value_message.h"
#include "framework/windows/native/radio_popup.h"

namespace Project {

namespace {

constexpr std::int16_t kPaddingRepeatEdge = -1;
// Item n of the pop-up, counted from 1, is size 999 + n.
constexpr std::int16_t kSizeOfItemZero = static_cast<std::int16_t>(RippleSize::Small) - 1;

constexpr const char* kItems[] = {
    "$$$/OrselPlugin/Ripple/Small=Small",
    "$$$/OrselPlugin/Ripple/Medium=Medium",
    "$$$/OrselPlugin/Ripple/Large=Large",
};

[[maybe_unused]] const bool kInterned = (RippleAmountId(), RippleSizePopupId(), true);

RippleParams& Working() { return CurrentRippleEngine()->working; }

Tarvo::CEditSlider* AmountSlider(PDialogRipple& dialog) {
  return dynamic_cast<Tarvo::CEditSlider*>(dialog.FindSubView(RippleAmountId(), true));
}

Tarvo::CRadioPopup* SizePopup(PDialogRipple& dialog) {
  return dynamic_cast<Tarvo::CRadioPopup*>(dialog.FindSubView(RippleSizePopupId(), true));
}

void SelectSize(PDialogRipple& dialog, std::int16_t size, bool redraw) {
  if (Tarvo::CRadioPopup* popup = SizePopup(dialog)) {
    popup->SetSelection(static_cast<std::uint32_t>(std::max(size - kSizeOfItemZero, 0)), redraw);
  }
}

}  // namespace

Tarvo::CObjID RippleAmountId() {
  static const Tarvo::CObjID id("Project/Dialog/Amount");
  return id;
}

Tarvo::CObjID RippleSizePopupId() {
  static const Tarvo::CObjID id("Project/Dialog/Size/Popup");
  return id;
}

PDialogRipple::PDialogRipple(Tarvo::CExecutable* owner) : PDialog(owner, Tarvo::CString(kTitleKey)) {}

void PDialogRipple::Initialize() {
  startAmount_ = Working().amount;
  startSize_ = Working().size;
  if (Tarvo::CRadioPopup* popup = SizePopup(*this)) {
    const std::uint32_t selection = popup->GetSelection();
    popup->RemoveAllItems(true, false);
    for (const char* item : kItems) {
      Tarvo::CString text(item);
      text.Localize();
      popup->AppendTextItem(text, true, false);
    }
    popup->SetSelection(selection, false);
  }
  PDialog::Initialize();
  PPreviewPane* pane = FindPreviewPane();
  if (pane != nullptr) {
    pane->SetInputMargins(kPaddingRepeatEdge, 0, 1);
    PreparePreviewRun(*pane);
  }
  SetInitialTarget(RippleAmountId());
}

void PDialogRipple::UpdateControls(bool redraw) {
  UpdateZoomButtons(false);
  if (Tarvo::CEditSlider* slider = AmountSlider(*this)) slider->SetValue(Working().amount);
  SelectSize(*this, Working().size, true);
  if (redraw && IsVisible()) Invalidate();
}

bool PDialogRipple::HandleValue(Tarvo::CValueMessage& message) {
  if (message.GetWhat() == RippleAmountId()) {
    HandleValueChange(message);
  } else if (message.GetWhat() == RippleSizePopupId() && IsEditPhaseOutsideTracking(message.GetValue())) {
    if (Tarvo::CRadioPopup* popup = SizePopup(*this)) {
      Working().size = static_cast<std::int16_t>(popup->GetSelection() + kSizeOfItemZero);
      ZoomChanged();
    }
  }
  return PDialog::HandleValue(message);
}

bool PDialogRipple::HandleValueChange(Tarvo::CValueMessage& message) {
  auto* number = dynamic_cast<Tarvo::CValMsg<Tarvo::CNumber>*>(&message);
  if (number == nullptr) return false;
  const std::int32_t phase = number->GetPhase();
  if (!IsEditPhaseOutsideTracking(phase) && phase != Tarvo::kPhaseTrackChange) return false;
  const std::int32_t value = WholeUnits(number->value);
  if (value == WholeUnits(number->oldValue)) return false;
  if (message.GetWhat() != RippleAmountId()) return false;
  Working().amount = static_cast<std::int16_t>(value);
  if (AmountSlider(*this) != nullptr) ZoomChanged();
  return true;
}

void PDialogRipple::SetValues(std::int16_t amount, std::int16_t size) {
  Working().amount = amount;
  if (Tarvo::CEditSlider* slider = AmountSlider(*this)) {
    slider->SetValue(amount);
    ZoomChanged();
  }
  Working().size = size;
  if (SizePopup(*this) != nullptr) {
    SelectSize(*this, size, true);
    ZoomChanged();
  }
}

bool PDialogRipple::DoCancel() {
  SetValues(static_cast<std::int16_t>(std::clamp<std::int32_t>(startAmount_, kRippleMinAmount, kRippleMaxAmount)),
            startSize_);
  return PDialog::DoCancel();
}

void PDialogRipple::DoReset() {
  SetValues(static_cast<std::int16_t>(std::clamp<std::int32_t>(startAmount_, kRippleMinAmount, kRippleMaxAmount)),
            startSize_);
  UpdateControls(false);
}

void PDialogRipple::DoDefault() {
  SetValues(kRippleDefaultAmount, kRippleDefaultSize);
  UpdateControls(false);
}

void PDialogRipple::ZoomChanged() {
  PPreviewPane* pane = FindPreviewPane();
  if (pane == nullptr) return;
  pane->RequestRender();
  PreparePreviewRun(*pane);
  pane->InvalidateVisible();
}

void PDialogRipple::PreparePreview() {
  RippleFreePreview(CurrentRippleEngine());
  RipplePreparePreview(CurrentRippleEngine());
}

void PDialogRipple::RenderPreview() { RippleRenderPreview(); }

}  // namespace Project

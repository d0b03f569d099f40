#include "dialogs/polar/p_dialog_polar.h"

#include "dialogs/preview/p_preview_pane.h"
#include "framework/controls/group_pane.h"
#include "framework/views/value_message.h"

namespace Project {

namespace {

constexpr std::int16_t kPaddingRepeatEdge = -1;
constexpr std::int16_t kToPolar = static_cast<std::int16_t>(PolarMode::RectangularToPolar);
constexpr std::int16_t kToRectangular = static_cast<std::int16_t>(PolarMode::PolarToRectangular);

Tarvo::CObjID ToPolarRadio() {
  static const Tarvo::CObjID id("Project/Dialog/RectangularToPolar");
  return id;
}
Tarvo::CObjID ToRectangularRadio() {
  static const Tarvo::CObjID id("Project/Dialog/PolarToRectangular");
  return id;
}

[[maybe_unused]] const bool kInterned = [] {
  PolarGroupId();
  ToPolarRadio();
  ToRectangularRadio();
  return true;
}();

Tarvo::CGroupPane* Group(PDialogPolar& dialog) {
  return dynamic_cast<Tarvo::CGroupPane*>(dialog.FindSubView(PolarGroupId(), true));
}

}  // namespace

Tarvo::CObjID PolarGroupId() {
  static const Tarvo::CObjID id("Project/Dialog/Group");
  return id;
}

Tarvo::CObjID PolarRadioId(std::int16_t mode) {
  if (mode == kToPolar) return ToPolarRadio();
  if (mode == kToRectangular) return ToRectangularRadio();
  return {};
}

PDialogPolar::PDialogPolar(Tarvo::CExecutable* owner, PolarEngine& engine)
    : PDialog(owner, Tarvo::CString(kTitleKey)), engine_(engine) {}

void PDialogPolar::Initialize() {
  PDialog::Initialize();
  startMode_ = engine_.working.mode;
  PPreviewPane* pane = FindPreviewPane();
  if (pane == nullptr) return;
  pane->SetInputMargins(kPaddingRepeatEdge, 0, 1);
  pane->Cycle().maskRectEqualsOutput = true;
  PreparePreviewRun(*pane);
}

void PDialogPolar::UpdateControls(bool redraw) {
  if (Tarvo::CGroupPane* group = Group(*this)) {
    const Tarvo::CObjID radio = PolarRadioId(engine_.working.mode);
    if (radio != Tarvo::CObjID{}) group->SetSelectedID(radio);
    ZoomChanged();
  }
  UpdateZoomButtons(false);
  if (redraw && IsVisible()) Invalidate();
}

bool PDialogPolar::HandleValue(Tarvo::CValueMessage& message) {
  auto* choice = dynamic_cast<Tarvo::CValMsg<Tarvo::CObjID>*>(&message);
  if (choice != nullptr && message.GetWhat() == PolarGroupId()) {
    for (std::int16_t mode : {kToPolar, kToRectangular}) {
      if (choice->value != PolarRadioId(mode)) continue;
      engine_.working.mode = mode;
      ZoomChanged();
      return true;
    }
  }
  return PDialog::HandleValue(message);
}

void PDialogPolar::SetMode(std::int16_t mode) {
  engine_.working.mode = mode;
  if (Tarvo::CGroupPane* group = Group(*this)) {
    const Tarvo::CObjID radio = PolarRadioId(mode);
    if (radio != Tarvo::CObjID{}) group->SetSelectedID(radio);
  }
  ZoomChanged();
}

bool PDialogPolar::DoCancel() {
  SetMode(startMode_);
  return PDialog::DoCancel();
}

void PDialogPolar::DoReset() {
  SetMode(startMode_);
  UpdateControls(false);
}

void PDialogPolar::DoDefault() {
  SetMode(kPolarDefaults.mode);
  UpdateControls(false);
}

void PDialogPolar::ZoomChanged() {
  if (PPreviewPane* pane = FindPreviewPane()) RefreshPreview(*pane);
}

void PDialogPolar::PreparePreview() {
  PolarFreePreview(&engine_);
  PolarPreparePreview(&engine_);
}

void PDialogPolar::RenderPreview() { PolarRenderPreview(); }

}  // namespace Project

#include "dialogs/wind/p_dialog_wind.h"

#include "dialogs/preview/p_preview_pane.h"
#include "filters/wind/wind.h"
#include "framework/controls/group_pane.h"
#include "framework/views/value_message.h"
#include "host/bases/p_filter.h"
#include "host/plugin/lumenvale_filter.h"

namespace Project {

namespace {

constexpr std::int16_t kWind = static_cast<std::int16_t>(WindMethod::Wind);
constexpr std::int16_t kBlast = static_cast<std::int16_t>(WindMethod::Blast);
constexpr std::int16_t kStagger = static_cast<std::int16_t>(WindMethod::Stagger);
constexpr std::int16_t kFromRight = static_cast<std::int16_t>(WindDirection::Left);
constexpr std::int16_t kFromLeft = static_cast<std::int16_t>(WindDirection::Right);

Tarvo::CObjID Id(const char* name) { return Tarvo::CObjID(name); }

Tarvo::CObjID WindRadio() {
  static const Tarvo::CObjID id = Id("WindBlur/Dialog/Wind");
  return id;
}
Tarvo::CObjID BlastRadio() {
  static const Tarvo::CObjID id = Id("WindBlur/Dialog/Blast");
  return id;
}
Tarvo::CObjID StaggerRadio() {
  static const Tarvo::CObjID id = Id("WindBlur/Dialog/Stagger");
  return id;
}
Tarvo::CObjID FromRightRadio() {
  static const Tarvo::CObjID id = Id("Wind/Dialog/FromRight");
  return id;
}
Tarvo::CObjID FromLeftRadio() {
  static const Tarvo::CObjID id = Id("Wind/Dialog/FromLeft");
  return id;
}

[[maybe_unused]] const bool kInterned = [] {
  WindMethodGroupId();
  WindDirectionGroupId();
  WindRadio();
  BlastRadio();
  StaggerRadio();
  FromRightRadio();
  FromLeftRadio();
  return true;
}();

WindEngine& Engine() { return *CurrentWindEngine(); }

Tarvo::CGroupPane* Group(PDialogWind& dialog, Tarvo::CObjID id) {
  return dynamic_cast<Tarvo::CGroupPane*>(dialog.FindSubView(id, true));
}

void SelectRadio(PDialogWind& dialog, Tarvo::CObjID group, Tarvo::CObjID radio) {
  if (radio == Tarvo::CObjID{}) return;
  if (Tarvo::CGroupPane* pane = Group(dialog, group)) pane->SetSelectedID(radio);
}

}  // namespace

Tarvo::CObjID WindMethodGroupId() {
  static const Tarvo::CObjID id = Id("Wind/MethodGroup");
  return id;
}

Tarvo::CObjID WindDirectionGroupId() {
  static const Tarvo::CObjID id = Id("Wind/DirectionGroup");
  return id;
}

Tarvo::CObjID WindMethodRadioId(std::int16_t method) {
  switch (method) {
    case kWind:
      return WindRadio();
    case kBlast:
      return BlastRadio();
    case kStagger:
      return StaggerRadio();
    default:
      return {};
  }
}

Tarvo::CObjID WindDirectionRadioId(std::int16_t direction) {
  if (direction == kFromRight) return FromRightRadio();
  if (direction == kFromLeft) return FromLeftRadio();
  return {};
}

PDialogWind::PDialogWind(Tarvo::CExecutable* owner) : PDialog(owner, Tarvo::CString(kTitleKey)) {}

void PDialogWind::Initialize() {
  savedMethod_ = Engine().method;
  savedDirection_ = Engine().direction;
  PDialog::Initialize();
  PPreviewPane* pane = FindPreviewPane();
  if (pane == nullptr) return;
  PreparePreviewRun(*pane);
  pane->Cycle().inputEqualsOutput = true;
  pane->clipToBounds = true;
}

void PDialogWind::UpdateControls(bool redraw) {
  UpdateZoomButtons(false);
  SelectRadio(*this, WindMethodGroupId(), WindMethodRadioId(Engine().method));
  SelectRadio(*this, WindDirectionGroupId(), WindDirectionRadioId(Engine().direction));
  ZoomChanged();
  if (redraw && IsVisible()) Invalidate();
}

bool PDialogWind::HandleValue(Tarvo::CValueMessage& message) {
  auto* choice = dynamic_cast<Tarvo::CValMsg<Tarvo::CObjID>*>(&message);
  if (choice != nullptr) {
    const Tarvo::CObjID radio = choice->value;
    if (message.GetWhat() == WindMethodGroupId()) {
      for (std::int16_t method : {kWind, kBlast, kStagger}) {
        if (radio != WindMethodRadioId(method)) continue;
        Engine().method = method;
        ZoomChanged();
        return true;
      }
    } else if (message.GetWhat() == WindDirectionGroupId()) {
      for (std::int16_t direction : {kFromRight, kFromLeft}) {
        if (radio != WindDirectionRadioId(direction)) continue;
        Engine().direction = direction;
        ZoomChanged();
        return true;
      }
    }
  }
  return PDialog::HandleValue(message);
}

bool PDialogWind::DoOK() { return PDialog::DoOK(); }

bool PDialogWind::DoCancel() {
  PDialog::DoCancel();
  return true;
}

void PDialogWind::DoReset() {
  Engine().method = savedMethod_;
  Engine().direction = savedDirection_;
  ZoomChanged();
  UpdateControls(false);
}

void PDialogWind::DoDefault() {
  Engine().method = kWind;
  Engine().direction = kFromRight;
  ZoomChanged();
  UpdateControls(false);
}

void PDialogWind::ZoomChanged() {
  PPreviewPane* pane = FindPreviewPane();
  if (pane == nullptr) return;
  pane->RequestRender();
  PreparePreviewRun(*pane);
  pane->InvalidateVisible();
}

void PDialogWind::PreparePreview() { WindPreparePreview(Engine()); }

void PDialogWind::RenderPreview() { WindCopyRows(Engine()); }

}  // namespace Project

#include "dialogs/wind/p_dialog_wind.h"

#include "dialogs/preview/p_preview_pane.h"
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

PDialogWind::PDialogWind(Tarvo::CExecutable* owner, WindEngine& engine)
    : PDialog(owner, Tarvo::CString(kTitleKey)), engine_(engine) {}

void PDialogWind::Initialize() {
  savedMethod_ = engine_.method;
  savedDirection_ = engine_.direction;
  PDialog::Initialize();
  PPreviewPane* pane = FindPreviewPane();
  if (pane == nullptr) return;
  PreparePreviewRun(*pane);
  pane->Cycle().inputEqualsOutput = true;
  pane->clipToBounds = true;
}

void PDialogWind::UpdateControls(bool redraw) {
  UpdateZoomButtons(false);
  SelectRadio(*this, WindMethodGroupId(), WindMethodRadioId(engine_.method));
  SelectRadio(*this, WindDirectionGroupId(), WindDirectionRadioId(engine_.direction));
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
        engine_.method = method;
        ZoomChanged();
        return true;
      }
    } else if (message.GetWhat() == WindDirectionGroupId()) {
      for (std::int16_t direction : {kFromRight, kFromLeft}) {
        if (radio != WindDirectionRadioId(direction)) continue;
        engine_.direction = direction;
        ZoomChanged();
        return true;
      }
    }
  }
  return PDialog::HandleValue(message);
}

void PDialogWind::DoReset() {
  engine_.method = savedMethod_;
  engine_.direction = savedDirection_;
  ZoomChanged();
  UpdateControls(false);
}

void PDialogWind::DoDefault() {
  engine_.method = kWindDefaults.method;
  engine_.direction = kWindDefaults.direction;
  ZoomChanged();
  UpdateControls(false);
}

void PDialogWind::ZoomChanged() {
  if (PPreviewPane* pane = FindPreviewPane()) RefreshPreview(*pane);
}

void PDialogWind::PreparePreview() { WindPreparePreview(engine_); }

void PDialogWind::RenderPreview() { WindCopyRows(engine_); }

}  // namespace Project

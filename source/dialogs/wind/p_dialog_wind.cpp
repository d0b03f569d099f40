/*
 * Connects the two radio groups to the engine's method and direction through the bindings, which
 * show, take and reset the values. A choice that a binding takes changes the engine at once, and
 * ZoomChanged then refreshes the preview if there is a pane.
 */
#include "dialogs/wind/p_dialog_wind.h"

#include "dialogs/preview/p_preview_pane.h"
#include "framework/views/value_message.h"

namespace Project {

namespace {

// The comma operator runs both Intern calls in order while statics are initialized; the stored
// true has no further use.
[[maybe_unused]] const bool kInterned =
    (PDialogWind::kMethodBinding.Intern(), PDialogWind::kDirectionBinding.Intern(), true);

}  // namespace

PDialogWind::PDialogWind(Tarvo::CExecutable* owner, WindEngine& engine)
    : PDialog(owner, Tarvo::CString(kTitleKey)), engine_(engine) {}

void PDialogWind::Initialize() {
  // Saved before the early return below, so Reset works without a preview pane too.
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
  kMethodBinding.Show(*this, engine_);
  kDirectionBinding.Show(*this, engine_);
  ZoomChanged();
  if (redraw && IsVisible()) Invalidate();
}

bool PDialogWind::HandleValue(Tarvo::CValueMessage& message) {
  const std::uint32_t group = message.GetWhat();
  // A message its binding does not take goes on to PDialog, without a refresh.
  if ((group == kMethodBinding.GroupId() && kMethodBinding.Take(message, engine_)) ||
      (group == kDirectionBinding.GroupId() && kDirectionBinding.Take(message, engine_))) {
    ZoomChanged();
    return true;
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
  kMethodBinding.SetDefault(engine_);
  kDirectionBinding.SetDefault(engine_);
  ZoomChanged();
  UpdateControls(false);
}

void PDialogWind::ZoomChanged() {
  if (PPreviewPane* pane = FindPreviewPane()) RefreshPreview(*pane);
}

void PDialogWind::PreparePreview() { WindPreparePreview(engine_); }

void PDialogWind::RenderPreview() { WindCopyRows(engine_); }

}  // namespace Project

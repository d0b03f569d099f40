/*
 * Finds the Twirl dialog's picture and preview pane and passes on the dialog's requests to them.
 * Each function looks its view up anew and does nothing if it is absent, so the dialog needs no
 * checks of its own.
 */
#include "dialogs/twirl/twirl_controls.h"

#include "dialogs/preview/p_preview_pane.h"
#include "dialogs/preview/p_static_view.h"
#include "dialogs/twirl/p_dialog_twirl.h"
#include "dialogs/twirl/twirl_picture.h"

namespace Project {

namespace {

constexpr std::int16_t kPaddingRepeatEdge = -1;
constexpr std::int32_t kNoMargin = 0;
constexpr std::int32_t kOnePixel = 1;

[[maybe_unused]] const bool kInterned = (PDialogTwirl::kAngleBinding.ControlId(), true);

}  // namespace

void SetTwirlPictureCallback(PDialogTwirl& dialog, const TwirlEngine& engine) {
  PStaticView* view = FindStaticView(dialog);
  if (view == nullptr) return;
  // The lambda holds the engine by reference, so the engine must outlive the callback. It reads
  // the tables at each draw, not at registration.
  SetStaticViewCallbacks(
      *view, [view, &engine](PDialog*, const Tarvo::CUpdateArea&) { DrawTwirlPicture(*view, engine); }, nullptr,
      &dialog);
}

void InvalidateTwirlPicture(PDialogTwirl& dialog) {
  // Draws nothing itself: the new arms appear when the view next runs its callback.
  if (PStaticView* view = FindStaticView(dialog)) view->Invalidate();
}

void SetTwirlPreviewMargins(PDialogTwirl& dialog) {
  if (PPreviewPane* pane = dialog.FindPreviewPane()) pane->SetInputMargins(kPaddingRepeatEdge, kNoMargin, kOnePixel);
}

void PrepareTwirlPreviewRun(PDialogTwirl& dialog) {
  if (PPreviewPane* pane = dialog.FindPreviewPane()) PreparePreviewRun(*pane);
}

void RefreshTwirlPreview(PDialogTwirl& dialog) {
  if (PPreviewPane* pane = dialog.FindPreviewPane()) RefreshPreview(*pane);
}

}  // namespace Project

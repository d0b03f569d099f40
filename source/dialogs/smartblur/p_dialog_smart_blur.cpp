/*
 * Edits four values in the engine's working parameters: radius and threshold through sliders,
 * quality and mode through pop-ups. HandleValue takes edits from the controls into the engine and
 * ZoomChanged renders them, while UpdateControls shows the engine's values in the controls.
 * Initialize copies the working values before anything can be edited, and DoReset returns to that
 * copy. A flag shared by the whole file tracks slider drags, so the constructor clears it for each
 * new dialog.
 */
#include "dialogs/smartblur/p_dialog_smart_blur.h"

#include "dialogs/base/dialog_popups.h"
#include "dialogs/base/parameter_bindings.h"
#include "dialogs/base/value_phases.h"
#include "dialogs/preview/p_preview_pane.h"
#include "framework/controls/sliders/edit_slider.h"
#include "framework/views/value_message.h"
#include "framework/windows/native/radio_popup.h"

namespace Project {

namespace {

constexpr const char* kQualityItems[] = {
    "$$$/OrselPlugin/SmartBlur/Low=Low",
    "$$$/OrselPlugin/SmartBlur/Medium=Medium",
    "$$$/OrselPlugin/SmartBlur/High=High",
};
constexpr const char* kModeItems[] = {
    "$$$/OrselPlugin/SmartBlur/Normal=Normal",
    "$$$/OrselPlugin/SmartBlur/EdgeOnly=Edge Only",
    "$$$/OrselPlugin/SmartBlur/OverlayEdge=Overlay Edge",
};
// The quality of items 1, 2 and 3.
constexpr std::int16_t kQualities[] = {static_cast<std::int16_t>(SmartBlurQuality::Low),
                                       static_cast<std::int16_t>(SmartBlurQuality::Medium),
                                       static_cast<std::int16_t>(SmartBlurQuality::High)};

// Creates the four ids during static initialisation and not at a dialog's first use of them.
[[maybe_unused]] const bool kInterned =
    (SmartBlurRadiusId(), SmartBlurThresholdId(), SmartBlurQualityPopupId(), SmartBlurModePopupId(), true);

// True from the start of a slider drag to its end: the values stand still meanwhile.
bool gDragging = false;

Tarvo::CEditSlider* Slider(PDialogSmartBlur& dialog, Tarvo::CObjID id) {
  return dynamic_cast<Tarvo::CEditSlider*>(dialog.FindSubView(id, true));
}

// The parameter is a reference to an array of exactly three items, so a list of another length
// does not compile.
void Fill(PDialogSmartBlur& dialog, Tarvo::CObjID id, const char* const (&items)[3]) {
  if (Tarvo::CRadioPopup* popup = FindPopup(dialog, id)) FillPopup(*popup, items, true);
}

// Finds the item by searching the table, so the quality values need not be consecutive: Medium is
// at index 1 and gives item 2. A quality that is not in the table gives 0, which is none of the
// three items.
std::uint32_t QualityItem(std::int16_t quality) {
  for (std::uint32_t i = 0; i < 3; ++i) {
    if (kQualities[i] == quality) return i + 1;
  }
  return 0;
}

}  // namespace

Tarvo::CObjID SmartBlurRadiusId() {
  static const Tarvo::CObjID id("Project/Dialog/Radius");
  return id;
}

Tarvo::CObjID SmartBlurThresholdId() {
  static const Tarvo::CObjID id("Project/Dialog/Threshold");
  return id;
}

Tarvo::CObjID SmartBlurQualityPopupId() {
  static const Tarvo::CObjID id("Project/Dialog/Quality/Popup");
  return id;
}

Tarvo::CObjID SmartBlurModePopupId() {
  static const Tarvo::CObjID id("Project/Dialog/Mode/Popup");
  return id;
}

PDialogSmartBlur::PDialogSmartBlur(Tarvo::CExecutable* owner, SmartBlurEngine& engine)
    : PDialog(owner, Tarvo::CString(kTitleKey)), engine_(engine) {
  // The flag outlives a dialog, so a drag left unfinished in an earlier one must not hold back
  // edits in this one.
  gDragging = false;
}

void PDialogSmartBlur::Initialize() {
  // Taken before the controls are set up, so that DoReset has the values the dialog opened with.
  start_ = engine_.working;
  Fill(*this, SmartBlurQualityPopupId(), kQualityItems);
  Fill(*this, SmartBlurModePopupId(), kModeItems);
  if (PPreviewPane* pane = FindPreviewPane()) {
    // Both settings go into the pane's cycle before the base class initialises the dialog.
    pane->Cycle().inputEqualsOutput = true;
    pane->Cycle().inputPlanesEqualOutputPlanes = true;
  }
  PDialog::Initialize();
  SetInitialTarget(SmartBlurRadiusId());
}

void PDialogSmartBlur::UpdateControls(bool redraw) {
  UpdateZoomButtons(false);
  if (Tarvo::CEditSlider* slider = Slider(*this, SmartBlurRadiusId())) slider->SetValue(engine_.working.radius);
  if (Tarvo::CEditSlider* slider = Slider(*this, SmartBlurThresholdId())) slider->SetValue(engine_.working.threshold);
  if (Tarvo::CRadioPopup* popup = FindPopup(*this, SmartBlurQualityPopupId())) {
    popup->SetSelection(QualityItem(engine_.working.quality), true);
  }
  if (Tarvo::CRadioPopup* popup = FindPopup(*this, SmartBlurModePopupId())) {
    // Modes count from 0 and items from 1: mode 2 selects item 3.
    popup->SetSelection(static_cast<std::uint32_t>(engine_.working.mode + 1), true);
  }
  if (redraw && IsVisible()) Invalidate();
}

bool PDialogSmartBlur::HandleValue(Tarvo::CValueMessage& message) {
  const Tarvo::CObjID id = message.GetWhat();
  if (id == SmartBlurRadiusId() || id == SmartBlurThresholdId()) {
    HandleValueChange(message);
  } else if ((id == SmartBlurQualityPopupId() || id == SmartBlurModePopupId()) &&
             IsEditPhaseOutsideTracking(message.GetValue())) {
    // Both pop-ups are read at once.
    if (Tarvo::CRadioPopup* popup = FindPopup(*this, SmartBlurQualityPopupId())) {
      const std::uint32_t item = popup->GetSelection();
      // Item 0 or one past the table leaves the quality as it was, which also keeps the index
      // within the three entries.
      if (item >= 1 && item <= 3) engine_.working.quality = kQualities[item - 1];
    }
    if (Tarvo::CRadioPopup* popup = FindPopup(*this, SmartBlurModePopupId())) {
      // The selection becomes signed before 1 is taken off, so the subtraction is not done in
      // unsigned arithmetic. Item 3 gives mode 2.
      engine_.working.mode = static_cast<std::int16_t>(static_cast<std::int32_t>(popup->GetSelection()) - 1);
    }
    ZoomChanged();
  }
  // The base class gets the message even when it was handled above, and its result is the one
  // returned.
  return PDialog::HandleValue(message);
}

bool PDialogSmartBlur::HandleValueChange(Tarvo::CValueMessage& message) {
  // The values are decimals: any change counts, not only a change of the whole number.
  const Tarvo::CValMsg<Tarvo::CNumber>* number = EditOutsideDrag(message, gDragging);
  // Null means that there is no edit to take now. An edit that leaves the value unchanged is
  // dropped as well, which spares a render.
  if (number == nullptr || number->value == number->oldValue) return false;
  const Tarvo::CObjID id = message.GetWhat();
  if (id == SmartBlurRadiusId()) {
    // The engine keeps the value as a float, so the slider's number is narrowed here.
    engine_.working.radius = static_cast<float>(number->value);
  } else if (id == SmartBlurThresholdId()) {
    engine_.working.threshold = static_cast<float>(number->value);
  } else {
    return false;
  }
  ZoomChanged();
  return true;
}

// Ends the run as accepted; the runner stores the values.
bool PDialogSmartBlur::DoOK() {
  EndModal(true);
  return true;
}

// Replaces all working values at once and renders from the engine, so the preview does not depend
// on the controls being updated first.
void PDialogSmartBlur::SetValues(const SmartBlurParams& values) {
  engine_.working = values;
  ZoomChanged();
  UpdateControls(false);
}

void PDialogSmartBlur::DoReset() { SetValues(start_); }

void PDialogSmartBlur::DoDefault() { SetValues(kSmartBlurDefaults); }

void PDialogSmartBlur::ZoomChanged() {
  if (PPreviewPane* pane = FindPreviewPane()) RefreshPreview(*pane);
}

void PDialogSmartBlur::RenderPreview() {
  // The record must exist by the time a preview is rendered. The size passed on is height first,
  // then width: a rectangle from row 10 to 110 and column 20 to 220 gives 100 and 200.
  const abi::Rect16& out = engine_.record->outRect;
  SmartBlurProcessRect(engine_, out.bottom - out.top, out.right - out.left);
}

}  // namespace Project

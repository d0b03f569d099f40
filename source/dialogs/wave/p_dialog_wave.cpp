/*
 * Edits the engine's working values from the controls and renders the preview again after each
 * accepted change. A slider, number field or radio message enters HandleValue, changes
 * engine_.working and ends in ZoomChanged, which has Render prepare the generators and, once a
 * reduced image is delivered, the map that the pane's draw hook shows. The seed takes another
 * path: it lives in the host's parameter block, reached through engine_.record, and is saved at
 * the opening so that it can be put back. The other values reach the block only in DoOK, and
 * without a record the block is neither read nor written.
 */
#include "dialogs/wave/p_dialog_wave.h"

#include <cmath>

#include "dialogs/base/value_phases.h"
#include "dialogs/preview/p_preview_pane.h"
#include "dialogs/wave/wave_controls.h"
#include "filters/common/parameter_handle.h"
#include "filters/common/preview_state.h"
#include "filters/wave/wave.h"
#include "framework/controls/group_pane.h"
#include "framework/controls/number_field/number_field.h"
#include "framework/controls/sliders/edit_slider.h"
#include "framework/core/messaging/message.h"
#include "framework/core/process/utilities.h"
#include "framework/views/slider_control.h"
#include "framework/views/value_message.h"
#include "os/clock.h"

namespace Project {

namespace {

// Messages in other phases make ChangeValue return false, so they go on to PDialog.
bool TakesPhase(std::int32_t phase) {
  return phase == Tarvo::kPhaseCommitted || phase == Tarvo::kPhaseStep || phase == Tarvo::kPhaseTyping ||
         phase == Tarvo::kPhaseFinished || phase == Tarvo::kPhaseTrackChange;
}

// The eight values and the undefined areas; the seed stays the block's.
void CopyValues(const WaveParams& from, WaveParams& to) {
  to.generators = from.generators;
  to.type = from.type;
  to.horizontalScale = from.horizontalScale;
  to.verticalScale = from.verticalScale;
  to.minimumAmplitude = from.minimumAmplitude;
  to.maximumAmplitude = from.maximumAmplitude;
  to.minimumWavelength = from.minimumWavelength;
  to.maximumWavelength = from.maximumWavelength;
  to.undefinedAreas = from.undefinedAreas;
}

// Gives a copy, so a change to it reaches the host only through StoreParameters. It dereferences
// the record, so callers check that for null first.
WaveParams Block(const WaveEngine& engine) { return LoadParameters(*engine.record, engine.working); }

// Reads the whole block, changes the seed and stores it again, so the block's other values stay as
// the host has them, not as the dialog's controls show them.
void SetBlockSeed(WaveEngine& engine, std::int32_t seed) {
  WaveParams block = Block(engine);
  block.seed = seed;
  StoreParameters(*engine.record, block);
}

// Shows the value on the pair's slider and number field, each when it exists.
void ShowPair(PDialogWave& dialog, const WavePair& pair, std::int32_t value, bool slider, bool field) {
  if (slider) {
    if (Tarvo::CSliderControl* control = FindWaveSlider(dialog, pair.slider)) control->SetValue(value);
  }
  if (field) {
    if (Tarvo::CEditNumber* control = FindWaveField(dialog, pair.field)) control->SetValue(value);
  }
}

// After one end of a range changed to n, the other end moves when it no longer lies beyond it.
void KeepRangeOrdered(PDialogWave& dialog, WaveEngine& engine, int changed, std::int32_t n) {
  // The two ends of a range are neighbours in WavePairs, the minimum first, so the partner is one
  // index up from a minimum and one down from a maximum.
  const bool minimum = changed == kWaveWavelengthMin || changed == kWaveAmplitudeMin;
  const WavePair& other = WavePairs()[static_cast<std::size_t>(minimum ? changed + 1 : changed - 1)];
  Tarvo::CSliderControl* slider = FindWaveSlider(dialog, other.slider);
  if (slider == nullptr) return;
  const double shown = slider->GetValue();
  // The ends must differ by at least 1, so equal ends count as out of order. With the maximum
  // slider at 100, a minimum changed to 120 wants 121 and moves the maximum there; a maximum
  // lowered to 10 while the minimum shows 10 moves the minimum to 9.
  const std::int32_t wanted = minimum ? n + 1 : n - 1;
  if (minimum ? shown >= wanted : shown <= wanted) return;
  engine.working.*other.value = static_cast<std::int16_t>(wanted);
  // Without the other end's number field only the stored value moves.
  if (FindWaveField(dialog, other.field) != nullptr) ShowPair(dialog, other, wanted, true, true);
}

// Gives the pair's index for either of its two controls. On -1 isField keeps what the caller put
// in it, so callers start it at false.
int PairOf(std::uint32_t id, bool& isField) {
  for (int i = 0; i < kWavePairs; ++i) {
    const WavePair& pair = WavePairs()[static_cast<std::size_t>(i)];
    if (id == pair.slider || id == pair.field) {
      isField = id == pair.field;
      return i;
    }
  }
  return -1;
}

}  // namespace

PDialogWave::PDialogWave(Tarvo::CExecutable* owner, WaveEngine& engine)
    : PDialog(owner, Tarvo::CString(kTitleKey)), engine_(engine) {}

// Sampling comes before Render, which draws the map only from a delivered image. The seed is saved
// only at the opening, so a later Randomize cannot replace the one to put back.
void PDialogWave::Load(bool opening) {
  if (engine_.record == nullptr) return;
  Sample();
  if (opening) {
    const WaveParams block = Block(engine_);
    CopyValues(block, engine_.working);
    savedSeed_ = block.seed;
  }
  Render();
}

// A -108 or another refusal leaves the preview out of memory or unavailable, and the host is not asked again; after
// a -128 the next render asks again.
bool PDialogWave::Sample() {
  PPreviewPane* pane = FindPreviewPane();
  // Without a preview pane there is nothing to ask the host for, and delivered_ is set to true, so
  // Render goes on to the map without sampling.
  if (pane == nullptr) return delivered_ = true;
  if (PreviewUnavailable()) return delivered_ = false;
  delivered_ = ApplyWholeImageSampling(*pane, kWavePreviewWidth, kWavePreviewHeight) == PreviewStep::Done;
  return delivered_;
}

void PDialogWave::Render() {
  WavePrepareGenerators(&engine_);
  // The generators are prepared even when no image was delivered. An undelivered image is asked
  // for once more here, and the map is left alone if that fails too.
  if (delivered_ || Sample()) WaveRenderMap(&engine_);
}

void PDialogWave::Initialize() {
  // The working values and the saved seed are taken from the block before the base class sets up
  // the dialog.
  Load(true);
  PDialog::Initialize();
  if (PPreviewPane* pane = FindPreviewPane()) {
    pane->Cycle().inputEqualsOutput = true;
    pane->toolsEnabled = false;
    pane->menuZoomAllowed = false;
    pane->drawHook = [this](Tarvo::CSystemPort& port, const Tarvo::CRectL& image, const Tarvo::CRectL& bounds,
                            const Tarvo::CRectL& update, double zoom) {
      // The hook captures the dialog, so it must not be called after the dialog is gone. It
      // returns false while no image was delivered.
      return delivered_ && DrawWholeImagePreview(port, image, bounds, update, zoom);
    };
    pane->clickHook = nullptr;
    pane->cursorHook = nullptr;
    // This hook captures nothing and casts its argument back to PDialogWave, so hookData must hold
    // exactly that pointer type and not a base class pointer.
    pane->scaleHook = [](void* data) { static_cast<PDialogWave*>(data)->Rescale(); };
    pane->hookData = this;
    pane->drawsSurround = false;
  }
  SetInitialTarget(WaveGeneratorsId());
}

void PDialogWave::Rescale() {
  // Sampled here directly, because Render skips sampling once delivered_ is true and would keep
  // the reduction made for the old scale.
  Sample();
  ZoomChanged();
}

void PDialogWave::UpdateControls(bool redraw) {
  UpdateZoomButtons(false);
  const WaveParams& working = engine_.working;
  // A value that matches none of the radios leaves the group's selection as it was. The radio list
  // is a template parameter because the two arrays differ in length.
  auto select = [&](Tarvo::CObjID groupId, const auto& radios, std::int16_t value) {
    Tarvo::CGroupPane* group = FindWaveGroup(*this, groupId);
    if (group == nullptr) return;
    for (const WaveRadio& radio : radios) {
      if (radio.value == value) group->SetSelectedID(radio.id);
    }
  };
  select(WaveTypeGroupId(), WaveTypeRadios(), working.type);
  select(WaveUndefinedGroupId(), WaveUndefinedRadios(), working.undefinedAreas);
  ZoomChanged();
  if (Tarvo::CEditSlider* generators = FindWaveGenerators(*this)) generators->SetValue(working.generators);
  for (const WavePair& pair : WavePairs()) {
    if (FindWaveSlider(*this, pair.slider) != nullptr && FindWaveField(*this, pair.field) != nullptr) {
      ShowPair(*this, pair, working.*pair.value, true, true);
    }
  }
  if (redraw && IsVisible()) Invalidate();
}

bool PDialogWave::HandleValue(Tarvo::CValueMessage& message) {
  const std::uint32_t id = message.GetWhat();
  bool isField = false;
  // PairOf sets isField here as a side effect: a number field's identifier fails this test and is
  // taken by the next branch, which acts only on a finished entry.
  if (id == WaveGeneratorsId() || (PairOf(id, isField) >= 0 && !isField)) {
    if (ChangeValue(message, false)) return true;
  } else if (PairOf(id, isField) >= 0) {
    if (message.GetValue() == Tarvo::kPhaseFinished && ChangeValue(message, true)) return true;
  } else if (id == WaveTypeGroupId() || id == WaveUndefinedGroupId() || id == WaveRandomizeId()) {
    auto* choice = dynamic_cast<Tarvo::CValMsg<Tarvo::CObjID>*>(&message);
    // Only a radio of the group itself is a choice; any other identifier goes on.
    bool chosen = false;
    // Randomize's identifier also enters this branch but equals neither group's, so its message
    // goes on to PDialog; its work is done in HandleWindowCommand.
    if (choice != nullptr) {
      for (const WaveRadio& radio : WaveTypeRadios()) {
        if (id == WaveTypeGroupId() && choice->value == radio.id) {
          engine_.working.type = radio.value;
          chosen = true;
        }
      }
      for (const WaveRadio& radio : WaveUndefinedRadios()) {
        if (id == WaveUndefinedGroupId() && choice->value == radio.id) {
          engine_.working.undefinedAreas = static_cast<std::uint8_t>(radio.value);
          chosen = true;
        }
      }
    }
    if (chosen) {
      ZoomChanged();
      return true;
    }
  }
  return PDialog::HandleValue(message);
}

bool PDialogWave::ChangeValue(Tarvo::CValueMessage& message, bool force) {
  auto* number = dynamic_cast<Tarvo::CValMsg<Tarvo::CNumber>*>(&message);
  if (number == nullptr || !TakesPhase(number->GetPhase())) return false;
  const std::int32_t n = WholeUnits(number->value);
  // A slider movement within the same whole unit changes nothing and renders nothing. A finished
  // field entry passes force, since its old and new values may already be equal by then.
  if (!force && n == WholeUnits(number->oldValue)) return false;
  const std::uint32_t id = message.GetWhat();
  if (id == WaveGeneratorsId()) {
    engine_.working.generators = static_cast<std::int16_t>(n);
  } else {
    bool isField = false;
    const int index = PairOf(id, isField);
    if (index < 0) return false;
    const WavePair& pair = WavePairs()[static_cast<std::size_t>(index)];
    engine_.working.*pair.value = static_cast<std::int16_t>(n);
    // Only the partner of the control in use is set: a field's entry moves the slider, and a
    // slider's movement fills the field.
    ShowPair(*this, pair, n, isField, !isField);
    // Indices 0 to 3 are range ends; the two scales at 4 and 5 have no other end to keep in order.
    if (index < kWaveHorizontalScale) KeepRangeOrdered(*this, engine_, index, n);
  }
  ZoomChanged();
  return true;
}

bool PDialogWave::HandleWindowCommand(Tarvo::CCommandMessage& message) {
  if (message.GetWhat() == WaveRandomizeId()) {
    if (engine_.record != nullptr) {
      // The seed goes straight into the block, so it must be stored before the preview is rendered
      // again. The command still goes on to PDialog afterwards.
      SetBlockSeed(engine_, static_cast<std::int32_t>(Tarvo::os::TickCount()));
      ZoomChanged();
    }
  }
  return PDialog::HandleWindowCommand(message);
}

void PDialogWave::ZoomChanged() {
  // The map is rendered before the pane is invalidated, so that the redraw shows the new values.
  Render();
  if (PPreviewPane* pane = FindPreviewPane()) pane->InvalidateVisible();
}

void PDialogWave::PreparePreview() { WavePrepareGenerators(&engine_); }

// A number still being typed counts: the field gives up the target to the dialog, which commits its entry, before
// the values are stored.
bool PDialogWave::DoOK() {
  BecomeTarget(true);
  if (engine_.record != nullptr) {
    // The block is read afresh because CopyValues leaves its seed alone: a seed set by Randomize
    // is thereby kept on OK.
    WaveParams block = Block(engine_);
    CopyValues(engine_.working, block);
    StoreParameters(*engine_.record, block);
  }
  return PDialog::DoOK();
}

void PDialogWave::PutBackSavedSeed() {
  if (engine_.record != nullptr) SetBlockSeed(engine_, savedSeed_);
}

bool PDialogWave::DoCancel() {
  // The seed is the only value this dialog changes in the block before OK, so putting it back is
  // enough to undo everything there.
  PutBackSavedSeed();
  return PDialog::DoCancel();
}

void PDialogWave::DoReset() {
  PutBackSavedSeed();
  if (engine_.record == nullptr) return;
  Sample();
  // Until OK the block still holds the values from the opening, so it serves as the source for
  // Reset.
  CopyValues(Block(engine_), engine_.working);
  ZoomChanged();
  UpdateControls(false);
}

void PDialogWave::DoDefault() {
  PutBackSavedSeed();
  // The seed of the defaults is not taken, as CopyValues skips it; the preview goes back to the
  // seed saved at the opening.
  CopyValues(WaveDefaults(), engine_.working);
  ZoomChanged();
  UpdateControls(false);
}

}  // namespace Project

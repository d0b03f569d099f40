// The Wave dialog: the number of generators, the wavelength and amplitude ranges and the two scales, each range
// and scale as a slider beside a number field that the dialog keeps in step, the wave type, the undefined areas
// and Randomize, over a preview of the whole selection reduced to fit 200 x 150 points. A range's minimum stays
// below its maximum. Randomize writes its seed into the host's block at once; Cancel, Reset and Default put back
// the seed the dialog opened with.
#pragma once

#include <cstdint>

#include "dialogs/base/p_dialog.h"
#include "filters/wave/wave.h"

namespace Project {

class PDialogWave final : public PDialog {
 public:
  using Engine = WaveEngine;

  static constexpr const char* kTitleKey = "$$$/OrselPlugin/Wave/DialogName/Name=Wave";

  // The engine whose working values the dialog edits and whose preview it shows.
  PDialogWave(Tarvo::CExecutable* owner, WaveEngine& engine);

  void Initialize() override;
  void UpdateControls(bool redraw) override;
  bool HandleValue(Tarvo::CValueMessage& message) override;
  bool HandleWindowCommand(Tarvo::CCommandMessage& message) override;
  bool DoOK() override;
  bool DoCancel() override;
  void DoReset() override;
  void DoDefault() override;
  void ZoomChanged() override;
  void PreparePreview() override;

  // The preview pane's scale hook: the reduction fitted again for the new backing scale.
  void Rescale();
  // The host delivered the reduced image that the preview renders into and shows.
  bool PreviewDelivered() const { return delivered_; }

 private:
  // The whole-image reduction; at the opening also the working values and the saved seed from the block.
  void Load(bool opening);
  // Has the host deliver the reduced image, unless the preview is unavailable; false while nothing was delivered.
  bool Sample();
  // The engine's tables for the working values, and the map rendered when the host's buffers are there.
  void Render();
  // A slider's, number field's or the generators' value; force acts on an unchanged whole value too.
  bool ChangeValue(Tarvo::CValueMessage& message, bool force);
  void PutBackSavedSeed();

  WaveEngine& engine_;
  std::int32_t savedSeed_ = 0;
  bool delivered_ = true;
};

}  // namespace Project

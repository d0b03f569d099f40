// The Lens Flare dialog: the brightness as an edit slider, the lens as four radios, and a preview of the whole
// filter rectangle reduced to fit 256 x 256 points with the flare drawn into it and a small cross at its centre.
// A click or drag in the preview moves the centre; an Option-click asks for it in pixels of the full image.
//
// The working values are the engine's (brightness, lens type and centre fractions); the preview renders through
// the engine's renderer into the host's reduced input, after putting back a clean copy of it.
#pragma once

#include <cstdint>

#include "dialogs/base/p_dialog.h"
#include "dialogs/base/parameter_bindings.h"
#include "dialogs/lensflare/flare_input_copy.h"
#include "filters/lensflare/lens_flare.h"
#include "framework/core/geometry/point.h"
#include "framework/core/geometry/rect.h"

namespace Tarvo {
struct CMouseClick;
class CSystemPort;
}  // namespace Tarvo

namespace Project {

class PDialogLensFlare final : public PDialog {
 public:
  using Engine = LensFlareEngine;

  static constexpr const char* kTitleKey = "$$$/OrselPlugin/LensFlare/DialogName/Name=Lens Flare";
  // The slider edits the working brightness, in the range of the engine's key.
  static constexpr Bind<LensFlareParams> kBrightnessBinding{"Project/Dialog/Brightness", kLensFlareBrightnessKey,
                                                            kLensFlareDefaults};

  // The engine whose working values the dialog edits and whose renderer draws the preview.
  PDialogLensFlare(Tarvo::CExecutable* owner, LensFlareEngine& engine);

  void Initialize() override;
  void UpdateControls(bool redraw) override;
  bool HandleValueChange(Tarvo::CValueMessage& message) override;
  bool HandleValue(Tarvo::CValueMessage& message) override;
  bool DoOK() override;
  void DoReset() override;
  void DoDefault() override;
  void ZoomChanged() override;
  void PreparePreview() override;

  // The reduced preview: the input copy, the rectangles and the renderer's block, from the record's delivered
  // input. keep takes the centre and brightness from the working values instead of the parameter record.
  void SetUpFlarePreview(bool keep);
  // The clean input back, then the flare of the working values drawn into it.
  void RenderFlare();

  // The pane's hooks. The image rectangle is in device pixels, the bounds in points; without memory for the
  // preview the bounds show the out-of-memory text.
  bool DrawFlarePreview(Tarvo::CSystemPort& port, const Tarvo::CRectL& image, const Tarvo::CRectL& bounds);
  bool HandlePreviewClick(const Tarvo::CMouseClick& click);
  void FlareScaleChanged();

  // The centre in preview pixels, from the tracker; the fractions follow.
  void SetCentre(const Tarvo::CPointL& centre);
  // The Option-click's question: the centre in pixels of the full filter rectangle; true when confirmed.
  bool AskPreciseCenter();
  // What the precise dialog offers: the centre in pixels of the full filter rectangle.
  Tarvo::CPointD PreciseCentreOffer() const;
  // The precise dialog's answer, in pixels of the full filter rectangle: the fractions exactly, the cross at the
  // preview pixel they fall in.
  void SetPreciseCentre(float x, float y);

  const FlareRenderTarget& GetRendererBlock() const { return block_; }
  const Tarvo::CPointL& GetCentre() const { return centre_; }
  const Tarvo::CRectL& GetFlareRect() const { return imageRect_; }
  const Tarvo::CRectL& GetInnerRect() const { return innerRect_; }
  std::int16_t GetBrightness() const { return brightness_; }
  std::int16_t GetLensType() const { return lensType_; }
  bool IsOutOfMemory() const { return outOfMemory_; }

 private:
  void LoadWorking(bool defaults);
  void StoreWorking();
  void DeriveCentre(float fx, float fy);
  void PlacePaneImage();
  void MarkOutOfMemory();

  LensFlareEngine& engine_;
  FlareInputCopy copy_;
  FlareRenderTarget block_{};
  Tarvo::CRectL viewRect_{};
  Tarvo::CRectL imageRect_{};
  Tarvo::CRectL innerRect_{};
  Tarvo::CPointL centre_{};
  std::int16_t brightness_ = kLensFlareDefaultBrightness;
  std::int16_t lensType_ = 0;
  bool outOfMemory_ = false;
};

}  // namespace Project

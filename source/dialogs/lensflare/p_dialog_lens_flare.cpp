/*
 * Runs the flare preview in the host's reduced input buffer. SetUpFlarePreview obtains the
 * reduction, works out the rectangles and takes a clean copy; RenderFlare puts the copy back and
 * draws the flare over it; DrawFlarePreview then shows that buffer with the cross on top.
 * Brightness and lens type live in members, the centre as fractions in block_ and as whole preview
 * pixels in centre_, and StoreWorking passes the values to the engine. A changed brightness or
 * lens type has to go through ZoomChanged, which copies both into block_ before rendering.
 */
#include "dialogs/lensflare/p_dialog_lens_flare.h"

#include <array>
#include <cmath>

#include "abi/image_mode.h"
#include "dialogs/lensflare/flare_preview_geometry.h"
#include "dialogs/lensflare/p_lens_flare_tracker.h"
#include "dialogs/lensflare/p_precise_flare_center_dialog.h"
#include "dialogs/preview/p_preview_pane.h"
#include "dialogs/preview/port_tiles.h"
#include "dialogs/preview/whole_image_picture.h"
#include "filters/common/engine_result.h"
#include "framework/controls/group_pane.h"
#include "framework/drawing/brush.h"
#include "framework/drawing/font.h"
#include "framework/drawing/pen.h"
#include "framework/drawing/system_port.h"
#include "framework/views/cursors.h"
#include "framework/views/mouse_event.h"
#include "framework/views/value_message.h"
#include "framework/windows/platform_window.h"
#include "host/plugin/lumenvale_filter.h"

namespace Project {

namespace {

using Tarvo::CObjID;
using Tarvo::CRectL;

constexpr std::int32_t kCentred = 2;
constexpr float kPercent = 100.0f;

// An Option-click that reaches the pane while the precise-centre dialog is open asks no second one.
bool gPrecisePending = false;

CObjID BrightnessId() {
  static const CObjID id = PDialogLensFlare::kBrightnessBinding.ControlId();
  return id;
}
CObjID LensGroupId() {
  static const CObjID id("LensFlareFilter/LensGroup");
  return id;
}
// The radios in the order of the lens types they stand for.
const std::array<CObjID, kLensTypeCount>& LensRadios() {
  static const std::array<CObjID, kLensTypeCount> ids{CObjID("LensFlare/Dialog/50"),
                                                      CObjID("LensFlare/Dialog/MoviePrime"),
                                                      CObjID("LensFlare/Dialog/35"), CObjID("LensFlare/Dialog/105")};
  return ids;
}

[[maybe_unused]] const bool kInterned = [] {
  BrightnessId();
  LensGroupId();
  LensRadios();
  return true;
}();

std::int32_t Width(const abi::Rect16& rect) { return static_cast<std::int16_t>(rect.right - rect.left); }
std::int32_t Height(const abi::Rect16& rect) { return static_cast<std::int16_t>(rect.bottom - rect.top); }

// The record as the picture of the whole reduced image sees it: the input, where the flare is drawn, in the place
// of the output, and RGB whatever the depth.
abi::FilterRecord InputAsShown(const abi::FilterRecord& record) {
  abi::FilterRecord shown = record;
  shown.imageMode = static_cast<std::int16_t>(abi::ImageMode::RGB);
  shown.outRect = record.inRect;
  shown.outData = record.inData;
  shown.outRowBytes = record.inRowBytes;
  shown.outColumnBytes = record.inColumnBytes;
  shown.outPlaneBytes = record.inPlaneBytes;
  // The counts of the output's extra planes are cleared, since the data now described is the
  // input's.
  shown.outLayerPlanes = 0;
  shown.outTransparencyMask = 0;
  shown.outLayerMasks = 0;
  return shown;
}

// Joins three separately localized words with spaces; the default strings give "Insufficient free
// memory."
void DrawOutOfMemory(Tarvo::CSystemPort& port, const CRectL& rect) {
  Tarvo::CString text = Tarvo::CString("$$$/OrselPlugin/Shared/Insufficient=Insufficient").Localize();
  text.Append(" ").Append(Tarvo::CString("$$$/OrselPlugin/Shared/free=free").Localize());
  text.Append(" ").Append(Tarvo::CString("$$$/OrselPlugin/Shared/memory=memory.").Localize());
  port.FillRect(rect, Tarvo::CBrush(Tarvo::kWhiteColor, Tarvo::kCopyTransfer));
  port.DrawTextInRect(text, rect, Tarvo::CFont(), kCentred, kCentred, 0);
}

}  // namespace

PDialogLensFlare::PDialogLensFlare(Tarvo::CExecutable* owner, LensFlareEngine& engine)
    : PDialog(owner, Tarvo::CString(kTitleKey)), engine_(engine) {
  // The flag is shared by the whole process, so each new dialog starts with it cleared.
  gPrecisePending = false;
  // The returned pointer is not needed: the call makes sure the builder exists before
  // AskPreciseCenter loads a layout.
  GetPreciseFlareCenterBuilder();
}

void PDialogLensFlare::Initialize() {
  // Comes before the base's Initialize so that, given a record, the brightness, lens type and
  // centre are already loaded when the base runs.
  SetUpFlarePreview(false);
  PDialog::Initialize();
  if (PPreviewPane* pane = FindPreviewPane()) {
    // Hooks that capture this hold a bare pointer, so the pane must not call them after the dialog
    // is gone.
    pane->drawHook = [this](Tarvo::CSystemPort& port, const CRectL& image, const CRectL& bounds, const CRectL&,
                            double) { return DrawFlarePreview(port, image, bounds); };
    pane->clickHook = [this](void*, const Tarvo::CMouseClick& click) { return HandlePreviewClick(click); };
    pane->cursorHook = [](void*, const Tarvo::CMouseEvent&) {
      Tarvo::IconCursor26000()->Set();
      return true;
    };
    pane->scaleHook = [this](void*) { FlareScaleChanged(); };
    pane->hookData = this;
    PlacePaneImage();
  }
  SetInitialTarget(BrightnessId());
}

void PDialogLensFlare::LoadWorking(bool defaults) {
  // Must come first: the reads below pick up what the reset leaves in the engine.
  LensFlareResetParams(defaults);
  brightness_ = engine_.workingBrightness;
  lensType_ = engine_.target.lensType;
  block_.centreX = engine_.target.centreX;
  block_.centreY = engine_.target.centreY;
}

void PDialogLensFlare::StoreWorking() {
  // The centre goes out as fractions of the image, which do not depend on the size of the preview;
  // centre_ itself is not stored.
  engine_.workingBrightness = brightness_;
  engine_.target.lensType = lensType_;
  engine_.target.centreX = block_.centreX;
  engine_.target.centreY = block_.centreY;
}

// The centre is re-quantized to whole preview pixels.
void PDialogLensFlare::DeriveCentre(float fx, float fy) {
  // The cast drops the remainder and SetCentre then recomputes the fraction: at width 200, 0.333
  // gives 66.6, so pixel 66, and the stored fraction becomes 0.33.
  centre_ = {static_cast<std::int32_t>(fx * static_cast<float>(block_.width)),
             static_cast<std::int32_t>(fy * static_cast<float>(block_.height))};
  SetCentre(centre_);
}

void PDialogLensFlare::SetCentre(const Tarvo::CPointL& centre) {
  centre_ = centre;
  // A side without pixels keeps its former fraction, which also avoids a division by zero.
  if (block_.width > 0) block_.centreX = static_cast<float>(centre.x) / static_cast<float>(block_.width);
  if (block_.height > 0) block_.centreY = static_cast<float>(centre.y) / static_cast<float>(block_.height);
  StoreWorking();
}

void PDialogLensFlare::SetUpFlarePreview(bool keep) {
  abi::FilterRecord* record = engine_.record;
  if (record == nullptr) return;
  // The input may still hold a flare: it goes back clean before the host is asked for another reduction.
  copy_.Release(*record);
  PPreviewPane* pane = FindPreviewPane();
  // Without a pane no sampling is requested; the step counts as done and the record is used as it
  // stands.
  PreviewStep delivered = PreviewStep::Done;
  if (pane != nullptr) {
    delivered = ApplyWholeImageSampling(*pane, kLensFlarePreviewSide, kLensFlarePreviewSide);
    const double scale = pane->GetBackingScale();
    const CRectL bounds = pane->GetBounds();
    // The pane's bounds are in points; multiplying by the backing scale gives the device pixels
    // that the flare rectangles use.
    viewRect_ = {static_cast<std::int32_t>(bounds.left * scale), static_cast<std::int32_t>(bounds.top * scale),
                 static_cast<std::int32_t>(bounds.right * scale), static_cast<std::int32_t>(bounds.bottom * scale)};
  } else {
    viewRect_ = {0, 0, kLensFlarePreviewSide, kLensFlarePreviewSide};
  }
  // Measured after the sampling call, so that the size belongs to the reduction now in the record.
  block_.width = Width(record->outRect);
  block_.height = Height(record->outRect);
  // A view from 0 to 512 and a preview 300 wide give left = 256 - 150 = 106 and right = 406; the
  // inner rectangle then runs from 107 to 405.
  imageRect_ = CentredFlareRect(viewRect_, block_.width, block_.height);
  innerRect_ = InsetFlareRect(imageRect_);
  // The controls and OK work on the stored values even when there is nothing to preview.
  if (!keep) LoadWorking(false);
  // The dialog keeps brightness in percent, the renderer's block as a factor: 120 becomes 1.2.
  block_.brightness = static_cast<float>(brightness_) / kPercent;
  block_.lensType = lensType_;
  // Stays null through each early return below, so the block keeps no pointer to an earlier input.
  block_.pixels = nullptr;
  block_.rowStep = record->inRowBytes;
  block_.columnStep = record->inColumnBytes;
  block_.depth = record->depth;
  // Also needed when the values are kept: the fractions survive a change of preview size, but the
  // pixel centre has to be worked out anew.
  DeriveCentre(block_.centreX, block_.centreY);
  // When the host did not deliver the reduced image, its input is not that image: nothing is copied, rendered or
  // shown. Its out-of-memory answer shows the pane's message, its cancel leaves the pane quiet, any other answer
  // leaves the preview unavailable.
  if (delivered != PreviewStep::Done) {
    if (pane != nullptr) pane->InvalidateVisible();
    return;
  }
  // Without delivered input there is nothing to draw into; that is no shortage of memory.
  if (record->inData == nullptr || Width(record->inRect) <= 0 || Height(record->inRect) <= 0) return;
  if (!copy_.Take(*record)) {
    MarkOutOfMemory();
    return;
  }
  block_.pixels = record->inData;
}

void PDialogLensFlare::MarkOutOfMemory() {
  // Nothing resets this flag while the dialog lives: from here on RenderFlare returns at once and
  // the pane shows the message.
  outOfMemory_ = true;
  engine_.result = kResultOutOfMemory;
  if (PPreviewPane* pane = FindPreviewPane()) pane->InvalidateVisible();
}

void PDialogLensFlare::RenderFlare() {
  abi::FilterRecord* record = engine_.record;
  if (outOfMemory_ || record == nullptr || !copy_.Holds()) return;
  // The last flare is still in the input; without this step each render would add another on top
  // of it.
  copy_.Restore(*record);
  block_.pixels = record->inData;
  // A lens type outside the four known ones draws no flare and leaves the clean image. Of the
  // renderer's results only the out-of-memory one is acted on.
  if (block_.lensType >= 0 && block_.lensType < kLensTypeCount &&
      RenderLensFlare(engine_, block_) == kResultOutOfMemory) {
    MarkOutOfMemory();
  }
  StoreWorking();
}

void PDialogLensFlare::PlacePaneImage() {
  PPreviewPane* pane = FindPreviewPane();
  if (pane == nullptr) return;
  // Turns device pixels back into points for the pane, so 106 at scale 2 becomes 53; a scale that
  // is not positive counts as 1 to keep the division valid.
  const double scale = pane->GetBackingScale() > 0 ? pane->GetBackingScale() : 1.0;
  pane->SetImageRect(
      {static_cast<std::int32_t>(imageRect_.left / scale), static_cast<std::int32_t>(imageRect_.top / scale),
       static_cast<std::int32_t>(imageRect_.right / scale), static_cast<std::int32_t>(imageRect_.bottom / scale)},
      true);
}

void PDialogLensFlare::ZoomChanged() {
  // RenderFlare reads only block_, so the members are copied there first. The centre needs no such
  // step, because SetCentre and SetPreciseCentre write it to block_ themselves.
  block_.brightness = static_cast<float>(brightness_) / kPercent;
  block_.lensType = lensType_;
  RenderFlare();
  if (PPreviewPane* pane = FindPreviewPane()) pane->InvalidateVisible();
}

void PDialogLensFlare::PreparePreview() { RenderFlare(); }

bool PDialogLensFlare::DrawFlarePreview(Tarvo::CSystemPort& port, const CRectL& image, const CRectL& bounds) {
  const Tarvo::CLumenvaleFilter* filter = Tarvo::GetCurrentFilter();
  const abi::FilterRecord* record = engine_.record;
  // Kept at 1 or more because the positions below are divided by it.
  const double scale = std::max(1.0, static_cast<double>(Tarvo::GetDeviceScale(port)));
  // Tested before the copy, since a failed Take leaves no copy and the message would otherwise
  // never appear.
  if (outOfMemory_) {
    DrawOutOfMemory(port, bounds);
    return true;
  }
  if (filter == nullptr || record == nullptr || !copy_.Holds() || record->inData == nullptr) return false;
  // The rectangles follow the image position being drawn, so the tracker, which reads the inner
  // rectangle, measures the mouse against what is on screen.
  viewRect_ = image;
  block_.width = Width(record->outRect);
  block_.height = Height(record->outRect);
  imageRect_ = CentredFlareRect(viewRect_, block_.width, block_.height);
  innerRect_ = InsetFlareRect(imageRect_);
  if (filter->HasDisplayPixels()) {
    const WholeImagePicture picture(InputAsShown(*record), {}, scale);
    PortTiles tiles(
        port, {static_cast<std::int32_t>(imageRect_.left / scale), static_cast<std::int32_t>(imageRect_.top / scale)},
        scale);
    tiles.Show(filter->GetDisplayPixelsProc(), picture.Map());
  }
  // The cross is placed in points: left 106 and centre 150 at scale 2 give 128.
  const auto t = static_cast<std::int16_t>((imageRect_.left + centre_.x) / scale);
  const auto u = static_cast<std::int16_t>((imageRect_.top + centre_.y) / scale);
  const Tarvo::CPen pen(Tarvo::kWhiteColor, 1, 1, Tarvo::kInvertTransfer);
  // The pen inverts what lies under it, so the cross shows on light and dark pixels alike. The
  // horizontal arm is drawn in two pieces that skip the middle, because inverting that point a
  // second time would undo the vertical line there.
  port.DrawLine(t, u - 2, t, u + 2, pen);
  port.DrawLine(t - 1, u, t - 2, u, pen);
  port.DrawLine(t + 1, u, t + 2, u, pen);
  return true;
}

bool PDialogLensFlare::HandlePreviewClick(const Tarvo::CMouseClick& click) {
  PPreviewPane* pane = FindPreviewPane();
  if (pane == nullptr) return false;
  // While the precise dialog is pending, an Option-click falls through to ordinary tracking.
  if (click.modifiers.IsOption() && !gPrecisePending) {
    gPrecisePending = true;
    // A refused or failed question changes nothing, so there is no new render; the click still
    // counts as handled.
    if (AskPreciseCenter()) {
      RenderFlare();
      pane->Invalidate();
      pane->BecomeTarget(false);
    }
    gPrecisePending = false;
    return true;
  }
  Tarvo::StartTracking([this, pane, click] {
    auto tracker = std::make_shared<PLensFlareViewTracker>(*pane, *this);
    tracker->SetClick(click);
    return tracker;
  });
  return true;
}

void PDialogLensFlare::FlareScaleChanged() {
  // Passing true skips LoadWorking, so edits made in the open dialog survive the scale change. The
  // order matters: the setup computes the rectangle that PlacePaneImage hands to the pane, and
  // takes the copy that ZoomChanged renders from.
  SetUpFlarePreview(true);
  PlacePaneImage();
  ZoomChanged();
  InvalidateVisible();
}

Tarvo::CPointD PDialogLensFlare::PreciseCentreOffer() const {
  const abi::FilterRecord* record = engine_.record;
  if (record == nullptr) return {};
  // Uses the full filter rectangle, not the reduced one: a fraction of 0.25 in an image 4000 wide
  // is offered as 1000.
  return {block_.centreX * static_cast<float>(Width(record->filterRect)),
          block_.centreY * static_cast<float>(Height(record->filterRect))};
}

bool PDialogLensFlare::AskPreciseCenter() {
  const abi::FilterRecord* record = engine_.record;
  if (record == nullptr) return false;
  const Tarvo::CPointD offer = PreciseCentreOffer();
  PPreciseFlareCenterDialog dialog(nullptr);
  // The dialog's Initialize copies the centre and the limits into its fields, so they are set
  // before the layout is loaded. SetLimits takes the height first.
  dialog.x = static_cast<float>(offer.x);
  dialog.y = static_cast<float>(offer.y);
  dialog.SetLimits(Height(record->filterRect), Width(record->filterRect));
  if (!dialog.LoadLayoutByName(Tarvo::CString(PPreciseFlareCenterDialog::kLayout))) return false;
  // The Lens Flare dialog floats while a second modal run is in progress: this one is kept in front of it as its
  // child, or it could open hidden behind it.
  if (Tarvo::CocoaWindow* own = GetNSWindow()) own->AddChildWindow(dialog.GetNSWindow());
  dialog.ConstrainToMonitor(true);
  if (dialog.IsLive() && !dialog.IsTarget()) dialog.BecomeTarget(false);
  dialog.Execute();
  if (!dialog.accepted) return false;
  SetPreciseCentre(dialog.x, dialog.y);
  return true;
}

void PDialogLensFlare::SetPreciseCentre(float x, float y) {
  const abi::FilterRecord* record = engine_.record;
  if (record == nullptr) return;
  // Does not go through SetCentre, which would round the answer to a preview pixel. For x = 1001
  // of 4000 the fraction stays 0.25025; in a preview 256 wide the cross sits at pixel 64, and
  // SetCentre would have stored 64 / 256 = 0.25, or 1000.
  block_.centreX = x / static_cast<float>(Width(record->filterRect));
  block_.centreY = y / static_cast<float>(Height(record->filterRect));
  centre_ = {static_cast<std::int32_t>(static_cast<float>(block_.width) * block_.centreX),
             static_cast<std::int32_t>(static_cast<float>(block_.height) * block_.centreY)};
  StoreWorking();
}

void PDialogLensFlare::UpdateControls(bool redraw) {
  UpdateZoomButtons(false);
  kBrightnessBinding.ShowValue(*this, brightness_);
  if (auto* group = dynamic_cast<Tarvo::CGroupPane*>(FindSubView(LensGroupId(), true))) {
    // A lens type without a radio selects the empty identifier instead of indexing past the array.
    group->SetSelectedID(
        lensType_ >= 0 && lensType_ < kLensTypeCount ? LensRadios()[static_cast<std::size_t>(lensType_)] : CObjID{});
    ZoomChanged();
  }
  if (redraw && IsVisible()) Invalidate();
}

bool PDialogLensFlare::HandleValueChange(Tarvo::CValueMessage& message) {
  if (!kBrightnessBinding.TakeInto(message, brightness_)) return false;
  StoreWorking();
  // The new brightness is stored either way; only the render depends on finding the slider's
  // range.
  if (FindControlRange(*this, BrightnessId())) ZoomChanged();
  return true;
}

bool PDialogLensFlare::HandleValue(Tarvo::CValueMessage& message) {
  // The result is ignored on purpose of flow: a brightness message still travels on to the base's
  // HandleValue below.
  if (message.GetWhat() == BrightnessId()) HandleValueChange(message);
  if (auto* choice = dynamic_cast<Tarvo::CValMsg<CObjID>*>(&message);
      choice != nullptr && message.GetWhat() == LensGroupId()) {
    const auto& radios = LensRadios();
    for (std::size_t i = 0; i < radios.size(); ++i) {
      if (radios[i] != choice->value) continue;
      // The position in LensRadios is the lens type, so the order of that array must match the
      // renderer's types.
      lensType_ = static_cast<std::int16_t>(i);
      StoreWorking();
      ZoomChanged();
      return true;
    }
  }
  return PDialog::HandleValue(message);
}

bool PDialogLensFlare::DoOK() {
  StoreWorking();
  return PDialog::DoOK();
}

void PDialogLensFlare::DoReset() {
  LoadWorking(false);
  // LoadWorking changes only the fractions, so the pixel centre has to be derived from them before
  // the render.
  DeriveCentre(block_.centreX, block_.centreY);
  ZoomChanged();
  UpdateControls(false);
}

void PDialogLensFlare::DoDefault() {
  LoadWorking(true);
  DeriveCentre(block_.centreX, block_.centreY);
  // UpdateControls renders only when it finds the lens group; this call renders regardless of
  // that.
  ZoomChanged();
  UpdateControls(false);
}

}  // namespace Project

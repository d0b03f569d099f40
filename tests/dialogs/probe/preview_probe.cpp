// The module's plug-ins with a dialog provider of the tests: a filter's dialog shows the filter's live preview (Twirl,
// Pinch, ZigZag, Spherize, Ripple, Polar Coordinates, Crystallize or Pointillize) in a preview pane on the offscreen
// twin at the planned zooms, keeps what the display procedure was given, and confirms.
#include "preview_probe.h"

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/preview/p_preview_pane.h"
#include "dialogs/preview/preview_pane_owner.h"
#include "filters/common/preview_state.h"
#include "filters/crystallize/crystallize.h"
#include "filters/crystallize/p_filter_crystallize.h"
#include "filters/pinch/p_filter_pinch.h"
#include "filters/pointillize/p_filter_pointillize.h"
#include "filters/pointillize/pointillize.h"
#include "filters/polar/p_filter_polar.h"
#include "filters/polar/polar.h"
#include "filters/ripple/p_filter_ripple.h"
#include "filters/ripple/ripple.h"
#include "filters/spherize/p_filter_spherize.h"
#include "filters/twirl/p_filter_twirl.h"
#include "filters/zigzag/p_filter_zigzag.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/views/view_fixture.h"
#include "host/bases/p_filter.h"
#include "host/dialogs/dialog_provider.h"

namespace Project {
namespace {

preview_probe::Plan gPlan{};
std::vector<preview_probe::Shot> gShots;
std::vector<std::vector<std::uint8_t>> gPixels;
abi::DisplayPixelsProc gDisplay = nullptr;

// The dialog's side of a filter's preview: the engine prepares and renders, as the filter's dialog has it do.
class EngineOwner : public PreviewPaneOwner {
 public:
  EngineOwner(void (*prepare)(), void (*render)()) : prepare_(prepare), render_(render) {}
  void PreparePreview() override { prepare_(); }
  void RenderPreview() override { render_(); }
  bool IsCancelled() const override { return false; }
  void UpdateZoomButtons(bool) override {}
  void UpdateZoomText() override {}

 private:
  void (*prepare_)();
  void (*render_)();
};

// The hooks of the filters whose preview the probe shows; none for the others.
std::optional<EngineOwner> OwnerFor(Tarvo::CLumenvalePlugin& plugin) {
  if (dynamic_cast<PFilterTwirl*>(&plugin)) return EngineOwner(TwirlPreparePreview, TwirlRenderPreview);
  if (dynamic_cast<PFilterPinch*>(&plugin)) return EngineOwner(PinchPreparePreview, PinchRenderPreview);
  if (dynamic_cast<PFilterZigzag*>(&plugin)) {
    return EngineOwner(
        [] {
          ZigzagFreeTables(CurrentZigzagEngine());
          ZigzagPreparePreview(CurrentZigzagEngine());
        },
        ZigzagRenderPreview);
  }
  if (dynamic_cast<PFilterSpherize*>(&plugin)) {
    return EngineOwner([] { SpherizePreparePreview(CurrentSpherizeEngine()); }, SpherizeRenderPreview);
  }
  if (dynamic_cast<PFilterRipple*>(&plugin)) {
    return EngineOwner(
        [] {
          RippleFreePreview(CurrentRippleEngine());
          RipplePreparePreview(CurrentRippleEngine());
        },
        RippleRenderPreview);
  }
  if (dynamic_cast<PFilterPolar*>(&plugin)) {
    return EngineOwner(
        [] {
          PolarFreePreview(CurrentPolarEngine());
          PolarPreparePreview(CurrentPolarEngine());
        },
        PolarRenderPreview);
  }
  if (dynamic_cast<PFilterCrystallize*>(&plugin))
    return EngineOwner(CrystallizePreparePreview, CrystallizeRenderPreview);
  if (dynamic_cast<PFilterPointillize*>(&plugin))
    return EngineOwner(PointillizePreparePreview, PointillizeRenderPreview);
  return std::nullopt;
}

// The cell filters fetch their input for the output rectangle alone, as their dialogs set it.
bool FetchesOutputOnly(Tarvo::CLumenvalePlugin& plugin) {
  return dynamic_cast<PFilterCrystallize*>(&plugin) != nullptr || dynamic_cast<PFilterPointillize*>(&plugin) != nullptr;
}

extern "C" abi::HostResult CaptureMap(const abi::PixelMap* map, const abi::Rect32* source, abi::Point32 destination,
                                      void* context) {
  if (gShots.empty()) return gDisplay(map, source, destination, context);
  preview_probe::Shot& shot = gShots.back();
  std::vector<std::uint8_t>& pixels = gPixels.back();
  shot.width = map->bounds.right - map->bounds.left;
  shot.height = map->bounds.bottom - map->bounds.top;
  shot.columnBytes = map->columnBytes;
  shot.rowBytes = map->rowBytes;
  pixels.resize(static_cast<std::size_t>(shot.width) * shot.height * shot.columnBytes);
  const auto* base = static_cast<const std::uint8_t*>(map->baseAddress);
  for (std::int32_t y = source->top; y < source->bottom; ++y) {
    std::memcpy(pixels.data() + (static_cast<std::size_t>(y) * shot.width + source->left) * shot.columnBytes,
                base + y * map->rowBytes + static_cast<std::int64_t>(source->left) * map->columnBytes,
                static_cast<std::size_t>(source->right - source->left) * shot.columnBytes);
  }
  return gDisplay(map, source, destination, context);
}

class ProbeProvider : public Tarvo::DialogProvider {
 public:
  ProbeProvider() { Tarvo::InstallDialogProvider(this); }

  bool RunDialog(Tarvo::DialogSession& run) override {
    std::optional<EngineOwner> owner = OwnerFor(run.plugin);
    if (!owner || PreviewRecord() == nullptr) return false;
    abi::FilterRecord& record = *PreviewRecord();
    gShots.clear();
    gPixels.clear();
    gDisplay = record.displayPixels;
    record.displayPixels = &CaptureMap;
    {
      // A window on the offscreen twin holding the pane, as the dialog's layout would.
      Tarvo::testing::ImageContext window(gPlan.paneWidth, gPlan.paneHeight);
      Tarvo::CBuildContext context;
      context.defaultParent = &window;
      context.currentParent = &window;
      const std::string layout = "PPreviewPane(width: " + std::to_string(gPlan.paneWidth) +
                                 ", height: " + std::to_string(gPlan.paneHeight) + ", view_big_coordinates: 1);";
      auto* pane = dynamic_cast<PPreviewPane*>(Tarvo::BuildFromLayoutText(context, layout.c_str()));
      if (pane == nullptr) return false;
      pane->SetOwningDialog(&*owner);
      pane->SetInputMargins(-1, 0, 1);
      // As the Polar Coordinates dialog sets it.
      if (dynamic_cast<PFilterPolar*>(&run.plugin)) pane->Cycle().maskRectEqualsOutput = true;
      if (FetchesOutputOnly(run.plugin)) pane->Cycle().inputEqualsOutput = true;
      pane->CenterOnFilterRect();
      for (int i = 0; i < gPlan.zooms; ++i) {
        gShots.push_back({gPlan.zoom[i], 0, 0, 0, 0, 1, 0, 0, 0, 0, nullptr});
        gPixels.emplace_back();
        pane->SetZoom(nullptr, gPlan.zoom[i]);
        PreparePreviewRun(*pane);
        // The first draw after the buffers are made is at full size; the second shows the zoom.
        for (int draw = 0; draw < 2; ++draw) {
          pane->InvalidateVisible();
          window.DrawPending();
        }
        const PreviewRect& shown = pane->Cycle().SourceRect();
        gShots.back().top = shown.top;
        gShots.back().left = shown.left;
        gShots.back().bottom = shown.bottom;
        gShots.back().right = shown.right;
        gShots.back().reduction = pane->Cycle().Reduction();
        gShots.back().pixels = gPixels.back().data();
      }
      pane->SetOwningDialog(nullptr);
    }
    record.displayPixels = gDisplay;
    return true;
  }
};

ProbeProvider gProvider;

}  // namespace
}  // namespace Project

extern "C" __attribute__((visibility("default"))) void PreviewProbeSetPlan(const preview_probe::Plan* plan) {
  Project::gPlan = *plan;
}

extern "C" __attribute__((visibility("default"))) const preview_probe::Shot* PreviewProbeShots(int* count) {
  *count = static_cast<int>(Project::gShots.size());
  return Project::gShots.data();
}

// The module's plug-ins with a dialog provider of the tests: a filter's dialog shows the live preview of Twirl at the
// planned zooms, keeps what the display procedure was given, and confirms.
#include "preview_probe.h"

#include <cstring>
#include <vector>

#include "dialogs/preview/preview_cycle.h"
#include "filters/common/preview_state.h"
#include "filters/twirl/twirl.h"
#include "host/bases/p_filter.h"
#include "host/dialogs/dialog_provider.h"

namespace Project {
namespace {

preview_probe::Plan gPlan{};
std::vector<preview_probe::Shot> gShots;
std::vector<std::vector<std::uint8_t>> gPixels;

class TwirlPreview : public PreviewEngine {
 public:
  explicit TwirlPreview(PFilter& filter) : filter_(filter) {}
  bool PreviewOnScaledImage() override { return filter_.PreviewOnScaledImage(); }
  bool GetEnginePreviewFlag() override { return filter_.GetEnginePreviewFlag(); }
  void SetEnginePreviewFlag(bool on) override { filter_.SetEnginePreviewFlag(on); }
  void PreparePreview() override { TwirlPreparePreview(); }
  void RenderPreview() override { TwirlRenderPreview(); }

 private:
  PFilter& filter_;
};

class Scratch : public PreviewSurface {
 public:
  void* TileContext() override { return this; }
  void PlaceTile(const PreviewRect&) override {}
};

extern "C" abi::HostResult CaptureMap(const abi::PixelMap* map, const abi::Rect32* source, abi::Point32, void*) {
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
  return 0;
}

// The pane scrolled so that the filter rectangle's centre is at its centre.
PreviewView CentredPane(const abi::FilterRecord& record, double zoom) {
  PreviewView view;
  view.bounds = {0, 0, gPlan.paneHeight, gPlan.paneWidth};
  const std::int32_t centreX = (record.filterRect.left + record.filterRect.right) / 2;
  const std::int32_t centreY = (record.filterRect.top + record.filterRect.bottom) / 2;
  view.imageRect.left = gPlan.paneWidth / 2 - static_cast<std::int32_t>(centreX * zoom);
  view.imageRect.top = gPlan.paneHeight / 2 - static_cast<std::int32_t>(centreY * zoom);
  view.zoom = zoom;
  return view;
}

class ProbeProvider : public Tarvo::DialogProvider {
 public:
  ProbeProvider() { Tarvo::InstallDialogProvider(this); }

  bool RunDialog(Tarvo::DialogSession& run) override {
    auto* filter = dynamic_cast<PFilter*>(&run.plugin);
    abi::FilterRecord* record = PreviewRecord();
    if (!filter || !record) return false;
    gShots.clear();
    gPixels.clear();
    const abi::DisplayPixelsProc display = record->displayPixels;
    record->displayPixels = &CaptureMap;
    {
      TwirlPreview engine(*filter);
      PreviewCycle cycle(engine);
      cycle.SetInputMargins(-1, 0, 1);
      Scratch scratch;
      for (int i = 0; i < gPlan.zooms; ++i) {
        gShots.push_back({gPlan.zoom[i], 0, 0, 0, 0, 0, 0, 0, 0, nullptr});
        gPixels.emplace_back();
        cycle.SetZoomFactors(gPlan.zoom[i]);
        cycle.RequestRender();
        cycle.PreparePreviewRun();
        // The first draw after the buffers are made is at full size; the second shows the zoom.
        for (int draw = 0; draw < 2; ++draw) cycle.Draw(CentredPane(*record, gPlan.zoom[i]), scratch);
        const PreviewRect& shown = cycle.SourceRect();
        gShots.back().top = shown.top;
        gShots.back().left = shown.left;
        gShots.back().bottom = shown.bottom;
        gShots.back().right = shown.right;
        gShots.back().pixels = gPixels.back().data();
      }
    }
    record->displayPixels = display;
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

// PPreviewPane: the zoomable live preview of a plug-in dialog. It shows the host's image around the filter
// rectangle at the pane's zoom, pans with the hand and zooms with clicks, the wheel and the dialog's controls, and
// at every redraw has its preview cycle fetch the visible picture, run the engine on it and show the result
// through the host's display procedure.
//
// Dialogs set the hooks and flags directly: a draw hook replaces the standard drawing, and the click, cursor and
// scale hooks are asked first with the hook data.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "dialogs/preview/preview_cycle.h"
#include "dialogs/preview/preview_engine.h"
#include "framework/views/panes/zoom_pane.h"

namespace Tarvo {
class CBuildContext;
class CSystemPort;
class CViewBuilderBase;
}  // namespace Tarvo

namespace Project {

class PreviewPaneOwner;

class PPreviewPane : public Tarvo::CZoomPane {
 public:
  // Port, image rectangle (device pixels), bounds, update bounds and zoom; true when it drew.
  using DrawHook = std::function<bool(Tarvo::CSystemPort& port, const Tarvo::CRectL& image, const Tarvo::CRectL& bounds,
                                      const Tarvo::CRectL& update, double zoom)>;
  using ClickHook = std::function<bool(void* data, const Tarvo::CMouseClick& click)>;
  using CursorHook = std::function<bool(void* data, const Tarvo::CMouseEvent& event)>;
  using ScaleHook = std::function<void(void* data)>;

  static constexpr double kDefaultZoomMinimum = 0.0625;
  static constexpr double kDefaultZoomMaximum = 16;

  PPreviewPane(Tarvo::CView* supervisor, Tarvo::CBuildContext& description);
  ~PPreviewPane() override;

  void SetOwningDialog(PreviewPaneOwner* owner) { owner_ = owner; }
  PreviewPaneOwner* GetOwningDialog() const { return owner_; }

  bool toolsEnabled = true;
  bool menuZoomAllowed = true;
  DrawHook drawHook;
  ClickHook clickHook;
  CursorHook cursorHook;
  ScaleHook scaleHook;
  void* hookData = nullptr;
  bool drawsSurround = true;
  bool clipToBounds = false;

  bool IsPanning() const { return panning_; }
  bool MessageShown() const { return messageShown_; }
  // For a preview that moved pixels cannot patch: from then on every scroll redraws the pane whole, as with the
  // out-of-memory text.
  void SetMessageShown() { messageShown_ = true; }

  // The rendering machinery: rectangles, rates, margins and the draw cycle.
  PreviewCycle& Cycle() { return *cycle_; }
  void SetInputMargins(std::int16_t padding, std::int32_t topAndLeft, std::int32_t bottomAndRight);
  void RequestRender() { cycle_->RequestRender(); }

  void StepZoomIn() { ZoomInAround(nullptr); }
  void StepZoomOut() { ZoomOutAround(nullptr); }
  // The preview's ladder has no 2/3 step.
  double NextZoomStep(double z) const override;
  double PreviousZoomStep(double z) const override;
  double NearestZoomStep(double z) const;
  // Snaps the fitting scale down to the ladder, between 0.001 and 12.
  void FitToView() override;
  // Scrolls the filter rectangle's centre to the pane's centre; nothing in whole-image mode.
  void CenterOnFilterRect();
  void ZoomChanged() override;
  bool DrawsSurround() const { return drawsSurround; }
  bool DrawsImageFrame() const override { return drawsSurround; }

  void BackingScaleChanged() override;
  void ScaleFactorChanged(double before, double now);

  void Draw(const Tarvo::CUpdateArea& area) override;
  void AdjustCursor(const Tarvo::CMouseEvent& event) override;
  void AdjustContextCursor(const Tarvo::CMouseEvent& event) override;
  void Click(const Tarvo::CMouseClick& click) override;
  void ContextClick(const Tarvo::CMouseClick& click) override;
  // The end of a pan drag: the filtered preview is rendered again.
  void ClickUp(const Tarvo::CMouseClick& click) override;
  bool DoScrollWheel(const Tarvo::CMouseEvent& event, std::int32_t axis, std::int32_t count) override;
  bool DidScrollHook(std::int32_t dx, std::int32_t dy) override;
  void ZoomClick(const Tarvo::CMouseClick& click, bool zoomOut) override;
  void PanClick(const Tarvo::CMouseClick& click) override;

 private:
  class Engine;

  Tarvo::CRectL DocumentRect() const;
  void DrawPreview(const Tarvo::CUpdateArea& area);
  void DrawOutOfMemory(Tarvo::CSystemPort& port, const Tarvo::CRectL& rect);

  PreviewPaneOwner* owner_ = nullptr;
  bool panning_ = false;
  bool messageShown_ = false;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<PreviewCycle> cycle_;
};

// Holds the engine's preparation of a pane's preview while it lives: every preview run asked for meanwhile sets the
// record at once, and the engine prepares once, for the last of them, when the hold ends (or at a draw before).
class PreparationHold {
 public:
  explicit PreparationHold(PPreviewPane* pane);
  // The engine's preparation may throw, as it would have at the run it was asked for.
  ~PreparationHold() noexcept(false);
  PreparationHold(const PreparationHold&) = delete;
  PreparationHold& operator=(const PreparationHold&) = delete;

 private:
  PPreviewPane* pane_;
  int exceptions_;
};

// A dialog whose engine fetches pixels itself while it prepares (cells sampled from the image) reports how that
// went: a failed fetch leaves nothing true to show, so -108 shows the out-of-memory text and any other failure
// leaves the preview unavailable, as a failed run does.
void NotePreparationResult(std::int16_t result);

// The rendering interface that dialogs call with their pane.
void PreparePreviewRun(PPreviewPane& pane);
// The preview renders again after a change: render requested, the run prepared, the visible part invalidated.
void RefreshPreview(PPreviewPane& pane);
void SetZoomFactors(PPreviewPane& pane, double zoom);
PreviewStep ApplyWholeImageSampling(PPreviewPane& pane, std::int32_t width, std::int32_t height);

// The draw hook of the dialogs that show the whole selection reduced: the engine's output, centred in the bounds,
// through the display procedure, and the bands around it in the theme's first colour. False without a filter.
bool DrawWholeImagePreview(Tarvo::CSystemPort& port, const Tarvo::CRectL& image, const Tarvo::CRectL& bounds,
                           const Tarvo::CRectL& update, double zoom);

Tarvo::CViewBuilderBase* GetPreviewPaneBuilder();

}  // namespace Project

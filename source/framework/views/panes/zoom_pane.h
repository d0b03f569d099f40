// CZoomPane: a scale pane with one zoom factor for both axes, clamped between limits and stepped along a fixed
// ladder. Command-click zooms in (a marquee or one step), option-click zooms out one step, the wheel zooms with
// option held (or always when the host says so), and a drag with the space bar held pans. The dialogs' zoom
// controls and the live preview stand on it.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/views/panes/scale_pane.h"

namespace Tarvo {

class CNonPollingTracker;

class CZoomPane : public CScalePane {
 public:
  // The scale pane from the description, then "zoom" (1.0), "zoom_min" (0.0625) and "zoom_max" (16). The zoom is
  // only recorded: the scale stays that of the scale attributes unless the limits move the zoom.
  CZoomPane(CView* supervisor, CBuildContext& description);
  // For derived classes: the scale pane at (zoom, zoom) with the base size and the resolution pair.
  CZoomPane(CView* supervisor, CBuildContext& description, std::int32_t baseWidth, std::int32_t baseHeight, double zoom,
            double zoomMinimum, double zoomMaximum, const CPointD& resolution);
  ~CZoomPane() override;

  // Clamps to the limits; a new zoom moves the anchor (in base units) to the centre, or keeps the centre.
  virtual void SetZoom(const CPointD* anchor, double zoom);
  virtual void ZoomInAround(const CPointD* anchor);
  virtual void ZoomOutAround(const CPointD* anchor);
  // Zooms so that the view rectangle fills the bounds in its tighter direction; with noEnlarge a zoom above 1
  // changes nothing at all.
  virtual void ZoomToRect(const CRectL& rect, bool noEnlarge);
  virtual double NextZoomStep(double zoom) const;
  virtual double PreviousZoomStep(double zoom) const;
  virtual double GetFitZoom() const;
  virtual void ZoomToFit() { ZoomToRect(GetImageRect(), false); }
  virtual void ZoomToFitNoEnlarge() { ZoomToRect(GetImageRect(), true); }
  // On: the display resolution is 72 instead of the base resolution.
  virtual void SetPhysicalSize(bool on);
  virtual void ActualPixels();
  // The image never gets smaller than a pixel in its shorter direction, nor larger than the coordinate limit.
  virtual void UpdateZoomLimits();
  virtual void ZoomChanged() {}
  virtual bool DrawsImageFrame() const { return true; }
  virtual void ZoomClick(const CMouseClick& click, bool zoomOut);
  // The zoom tracker's end: a marquee larger than 4 pixels zooms to it, anything smaller zooms in one step there.
  virtual void ZoomToMarquee(const CMouseClick& click, const CRectL& marquee);
  virtual void PanClick(const CMouseClick& click);
  virtual void ContentClick(const CMouseClick&) {}

  void FitScale(bool noEnlarge) override;
  void ScaleChanged() override;
  void DrawImage(const CUpdateArea& area) override;
  void DrawBackground(const CUpdateArea& area) override;
  void MouseEntered() override { mouseInside_ = true; }
  void MouseExited() override { mouseInside_ = false; }
  void AdjustCursor(const CMouseEvent& event) override;
  void AdjustContextCursor(const CMouseEvent& event) override;
  void Click(const CMouseClick& click) override;
  void ContextClick(const CMouseClick&) override {}
  bool DoScrollWheel(const CMouseEvent& event, std::int32_t axis, std::int32_t count) override;

  double GetZoom() const { return zoom_; }
  double GetZoomMinimum() const { return zoomMinimum_; }
  double GetZoomMaximum() const { return zoomMaximum_; }
  double GetLowerLimit() const { return lowerLimit_; }
  double GetUpperLimit() const { return upperLimit_; }
  bool IsPhysicalSize() const { return physicalSize_; }
  bool IsMouseInside() const { return mouseInside_; }
  const CRectL& GetDisplayRect() const { return displayRect_; }

 private:
  void UpdateDisplayRect();
  // The space bar pans when the mouse is inside or no focused native button takes the space bar.
  bool SpacePans() const;
  void WheelZoomIn();
  void WheelZoomOut();

  CRectL displayRect_;
  double zoom_ = 1.0;
  double zoomMinimum_ = 0.0625;
  double zoomMaximum_ = 16;
  double lowerLimit_ = 0.0625;
  double upperLimit_ = 16;
  bool physicalSize_ = false;
  bool mouseInside_ = false;
};

// What the zoom pane needs of the layers above the views; each does nothing until that layer installs it.
// The marquee tracker of a zoom click, made for the pane with the tracker options and the click; without one a
// zoom click zooms in one step at the clicked point.
using ZoomTrackerMaker = std::shared_ptr<CNonPollingTracker> (*)(CZoomPane& pane, std::uint32_t options,
                                                                 const CMouseClick& click);
// Tells the current tracker, when it is a zoom tracker, to forget the pane.
using ZoomTrackerForgetter = void (*)(CZoomPane& pane);
// Whether the messenger is a native button, which takes the space bar while it holds the focus.
using SystemButtonTest = bool (*)(const CMessenger* messenger);
// Whether the process is the host's plug-in object and the host's preference says that the wheel zooms.
using WheelZoomPreference = bool (*)();
void SetZoomTrackerMaker(ZoomTrackerMaker maker);
void SetZoomTrackerForgetter(ZoomTrackerForgetter forgetter);
void SetSystemButtonTest(SystemButtonTest test);
void SetWheelZoomPreference(WheelZoomPreference preference);

CViewBuilderBase* CZoomPaneBuilderAnchor();

}  // namespace Tarvo

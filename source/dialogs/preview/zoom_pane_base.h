// The zoomable pane that the preview stands on: a scrolling pane whose image is a document rectangle times one zoom
// factor, clamped between limits and stepped along a ladder, zoomed by the wheel with Option and by clicks, and
// panned by dragging. The framework's own zoom pane takes its place once it is linked into the module; until then
// this holds the zoom pane's operations under their names, with what the preview uses of them.
#pragma once

#include <cstdint>

#include "framework/core/geometry/point.h"
#include "framework/core/geometry/rect.h"
#include "framework/views/pane.h"

namespace Tarvo {
class CBuildContext;
struct CMouseClick;
}  // namespace Tarvo

namespace Project {

class ZoomPaneBase : public Tarvo::CPane {
 public:
  ZoomPaneBase(Tarvo::CView* supervisor, Tarvo::CBuildContext& description, double zoom, double minimum,
               double maximum);
  ~ZoomPaneBase() override;

  double GetZoom() const { return zoom_; }
  double GetZoomMinimum() const { return lowerLimit_; }
  double GetZoomMaximum() const { return upperLimit_; }

  // Clamps z to the limits; a change rescales the image so that the anchor (in document units), or else the point
  // at the centre of the bounds, lands at the centre, then calls ZoomChanged.
  virtual void SetZoom(const Tarvo::CPointD* anchor, double z);
  void ZoomInAround(const Tarvo::CPointD* anchor);
  void ZoomOutAround(const Tarvo::CPointD* anchor);
  void StepZoomIn() { ZoomInAround(nullptr); }
  void StepZoomOut() { ZoomOutAround(nullptr); }
  virtual double NextZoomStep(double z) const;
  virtual double PreviousZoomStep(double z) const;
  virtual void ZoomChanged() {}
  // The lower limit keeps the image at least one pixel in its shorter direction; the upper keeps it within the
  // coordinates of the view.
  void UpdateZoomLimits();

  // The document rectangle in points and its scale; the document point under the anchor fraction of the bounds
  // stays where it is.
  virtual void SetScaling(const Tarvo::CRectL& document, double scale, double anchorX = 0.5, double anchorY = 0.5);
  const Tarvo::CRectL& GetDocumentRect() const { return document_; }
  // The scale at which the document fits the bounds.
  double ComputeFitScale() const;
  // A point of the view in document units.
  Tarvo::CPointD ViewToImage(const Tarvo::CPointD& point) const;

  // Surround: the area around the image in the theme's background and a black frame around the image.
  virtual bool DrawsSurround() const { return true; }
  void DrawSurround(const Tarvo::CUpdateArea& area);

  void Click(const Tarvo::CMouseClick& click) override;
  bool DoScrollWheel(const Tarvo::CMouseEvent& event, std::int32_t axis, std::int32_t count) override;
  virtual void ZoomClick(const Tarvo::CMouseClick& click, bool zoomOut);
  virtual void PanClick(const Tarvo::CMouseClick& click);
  virtual void ContentClick(const Tarvo::CMouseClick&) {}

 private:
  Tarvo::CRectL document_;
  double scale_ = 1;
  double zoom_;
  double zoomMinimum_;
  double zoomMaximum_;
  double lowerLimit_;
  double upperLimit_;
};

}  // namespace Project

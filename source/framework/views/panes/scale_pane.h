// CScalePane: a scroll pane that shows an image of a fixed size in its own units (the base image) at a scale. The
// image rectangle is the scaled image and the base rectangle the same image in base units; the effective scale is
// the scale times local over base resolution. A scale change keeps the point under the bounds' centre (or a given
// anchor) in place; a fitting pane follows its bounds. On an axis on which the pane does not scroll nothing is
// scaled: the base rectangle follows the image rectangle there.
#pragma once

#include <cstdint>

#include "framework/views/panes/scroll_pane.h"

namespace Tarvo {

class CScalePane : public CScrollPane {
 public:
  // "scale", "base_resolution", "local_resolution" (with their axis forms and "resolution"), "view_bounds_width"
  // and "view_bounds_height" (the base image), "fit_in_view_cushion" and "fit_in_view".
  CScalePane(CView* supervisor, CBuildContext& description);
  // For derived classes: frame, options, binding, id, cushion and fitting from the description; the base size,
  // the scale and one resolution for both base and display as given.
  CScalePane(CView* supervisor, CBuildContext& description, const CPointL& baseSize, const CPointD& scale,
             const CPointD& resolution);
  ~CScalePane() override;

  // A null pointer keeps the current value; a scale or resolution of 0 or less keeps it too. The anchor is in base
  // units and lands at the fractions (fx, fy) of the bounds; without one the point under the centre stays put.
  virtual void SetScaling(const CRectL* base, const CPointD* scale, const CPointD* baseResolution,
                          const CPointD* localResolution, const CPointD* anchor, double fx, double fy, bool invalidate);
  virtual bool IsFitting() const;
  virtual void FitToView();
  virtual void SetScale(const CPointD& scale);
  // Fits the image to the bounds; with noEnlarge never above 1, and an image already inside keeps its scale.
  virtual void FitScale(bool noEnlarge);
  // The base part that a view rectangle shows, one unit wider on each side and clamped to the base rectangle, and
  // the view rectangle that this part covers.
  virtual void ViewRectToImage(const CRectL& view, CRectL& image, CRectL& covered) const;
  virtual void InvalidateImageRect(const CRectL& image, bool now);
  virtual void ScaleChanged() {}

  void AdjustBounds(const CRectL& frameDelta) override;
  void FrameChanged() override;

  const CRectL& GetBaseRect() const { return base_; }
  const CPointD& GetScale() const { return scale_; }
  const CPointD& GetBaseResolution() const { return baseResolution_; }
  const CPointD& GetLocalResolution() const { return localResolution_; }
  const CPointD& GetEffectiveScale() const { return effective_; }
  std::int32_t GetFitCushion() const { return cushion_; }
  void SetFitCushion(std::int32_t cushion) { cushion_ = cushion; }

  // Mappings between view and base units through the image and base rectangles; an empty source axis maps every
  // coordinate to the target's edge.
  CPointD ViewToBase(const CPointD& point) const;
  CPointD BaseToView(const CPointD& point) const;

 protected:
  void SetFittingFlag(bool on) { fitting_ = on; }

 private:
  struct Attributes {
    CPointL baseSize;
    CPointD scale{1, 1};
    CPointD baseResolution{72, 72};
    CPointD localResolution{72, 72};
  };
  static Attributes ReadAttributes(const CBuildContext& description);
  CScalePane(CView* supervisor, CBuildContext& description, const Attributes& attributes);

  bool fitting_ = false;
  CRectL base_;
  CPointD scale_{1, 1};
  CPointD baseResolution_{72, 72};
  CPointD localResolution_{72, 72};
  CPointD effective_{1, 1};
  std::int32_t cushion_ = 0;
};

// The scale at which the source fits the target less the margin on every side: the tighter of the two axes. 0
// when the source is empty or the target no larger than twice the margin; the caller then keeps its scale.
double ComputeFitScale(const CRectL& target, const CRectD& source, const CPointD& baseResolution,
                       const CPointD& localResolution, std::int32_t margin);
using CoordinateRounding = double (*)(double);
void ViewToImagePoint(const CScalePane& pane, CPointL& point, CoordinateRounding rounding);
void ViewToImage(const CScalePane& pane, CPointD& point);
// The scale at which the base image is so many pixels wide (high); 1.0 for a width, base size or resolution of 0
// or less.
double ScaleForWidth(const CScalePane& pane, std::int32_t width);
double ScaleForHeight(const CScalePane& pane, std::int32_t height);
double FitScaleMin(const CScalePane& pane, std::int32_t size);
double FitScaleMax(const CScalePane& pane, std::int32_t size);

CViewBuilderBase* CScalePaneBuilderAnchor();

}  // namespace Tarvo

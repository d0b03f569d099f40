/*
 * Shows a base rectangle at a scale inside a scrolling pane and maps points and rectangles between
 * base and view. On a scrolling axis the image length is the base length times the local
 * resolution over the base resolution times the scale. FitToView, SetScale and FitScale all go
 * through SetScaling, which refits if fitting is on, resizes the image around an anchor and ends
 * with ScaleChanged. The mappings read only the base and image rectangles, so these two must be
 * kept in step: SetScaling does it for scrolling axes, FrameChanged for the others.
 */
#include "framework/views/panes/scale_pane.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "framework/core/geometry/region.h"
#include "framework/layout/attribute_readers.h"
#include "framework/layout/build_context.h"
#include "framework/layout/frame_readers.h"
#include "framework/views/view_readers.h"

namespace Tarvo {
namespace {

// Made on the first call, so it is ready for both the registration and the anchor.
CPaneBuilder<CScalePane, CPaneBuilder<CPane>>& ScalePaneBuilder() {
  static CPaneBuilder<CScalePane, CPaneBuilder<CPane>> builder("CScalePane");
  return builder;
}

[[maybe_unused]] const bool kRegistered = (ScalePaneBuilder(), true);

// The first of the names that the description defines, else the default.
double ReadFirstDouble(const CBuildContext& description, std::initializer_list<const char*> names,
                       double defaultValue) {
  double value = defaultValue;
  for (const char* name : names) {
    if (FindDoubleAttribute(description, name, value)) return value;
  }
  return defaultValue;
}

// A base that is not positive gives 0 instead of a division by zero, and lengths built on the
// ratio come out as 0.
double Ratio(double local, double base) { return base > 0 ? local / base : 0.0; }

// The clamp must come before the cast, because converting a double outside the range of the
// integer is undefined. Halves round away from zero, so 2.5 gives 3.
std::int32_t RoundedLength(double length) {
  if (!std::isfinite(length)) return 0;
  return static_cast<std::int32_t>(std::round(std::clamp(length, -2147483647.0, 2147483647.0)));
}

// Floors where a plain cast would truncate: -0.5 gives -1, so points just left of zero do not fall
// on pixel 0 together with those just right of it.
std::int32_t Floor(double value) {
  if (!std::isfinite(value)) return 0;
  return static_cast<std::int32_t>(std::floor(std::clamp(value, -2147483648.0, 2147483647.0)));
}

// One axis of a mapping between two rectangles: from the source span onto the target span.
double MapAxis(double value, std::int32_t sourceStart, std::int32_t sourceLength, std::int32_t targetStart,
               std::int32_t targetLength) {
  // An empty source span maps every value to the start of the target. Otherwise 25 in a span of
  // 100 from 0, mapped onto 200 from 10, gives 25 * 2 + 10 = 60.
  const double factor = sourceLength != 0 ? static_cast<double>(targetLength) / sourceLength : 0.0;
  return (value - sourceStart) * factor + targetStart;
}

CPointD MapPoint(const CPointD& point, const CRectL& from, const CRectL& to) {
  return {MapAxis(point.x, from.left, from.Width(), to.left, to.Width()),
          MapAxis(point.y, from.top, from.Height(), to.top, to.Height())};
}

// The right and bottom edges are floored too, so the result can fall short of full cover: 0 to 5
// at a factor of 0.5 ends at 2. Callers that need cover widen it by a pixel.
CRectL MapRectFloor(const CRectL& rect, const CRectL& from, const CRectL& to) {
  const CPointD topLeft = MapPoint({static_cast<double>(rect.left), static_cast<double>(rect.top)}, from, to);
  const CPointD bottomRight = MapPoint({static_cast<double>(rect.right), static_cast<double>(rect.bottom)}, from, to);
  return {Floor(topLeft.x), Floor(topLeft.y), Floor(bottomRight.x), Floor(bottomRight.y)};
}

// The fitting rule: the scale at which the height fits, unless the image is then wider than the room. False when
// there is no image or no room, and the scale must stay as it is.
bool FitScaleOf(double room, double roomHeight, double width, double height, const CPointD& base, const CPointD& local,
                double& scale) {
  if (room <= 0 || roomHeight <= 0 || width <= 0 || height <= 0) return false;
  if (base.x <= 0 || base.y <= 0 || local.x <= 0 || local.y <= 0) return false;
  // The width the image has once its height fits, rounded to whole pixels before it is compared
  // with the room. With equal resolutions, a 400 by 100 image in a room of 200 by 100 gives 400,
  // more than 200, so the width decides and the scale is 0.5.
  const double widthAtHeightFit = std::round(local.x * base.y * width / (base.x * local.y * height) * roomHeight);
  scale = room < widthAtHeightFit ? base.x * room / (local.x * width) : base.y * roomHeight / (local.y * height);
  // The scale is already written at this point, so a caller must go by the answer and not by the
  // value.
  return std::isfinite(scale) && scale > 0;
}

}  // namespace

CScalePane::Attributes CScalePane::ReadAttributes(const CBuildContext& description) {
  Attributes attributes;
  // The name for the axis goes before the shared one: scale_x 2 with scale 3 gives 2 across and 3
  // down.
  attributes.scale = {ReadFirstDouble(description, {"scale_x", "scale"}, 1.0),
                      ReadFirstDouble(description, {"scale_y", "scale"}, 1.0)};
  // The plain resolution names serve both the base and the local value, so giving only those makes
  // the ratio 1 and leaves the size to the scale.
  attributes.baseResolution = {
      ReadFirstDouble(description, {"base_resolution_x", "base_resolution", "resolution_x", "resolution"}, 72),
      ReadFirstDouble(description, {"base_resolution_y", "base_resolution", "resolution_y", "resolution"}, 72)};
  attributes.localResolution = {
      ReadFirstDouble(description, {"local_resolution_x", "local_resolution", "resolution_x", "resolution"}, 72),
      ReadFirstDouble(description, {"local_resolution_y", "local_resolution", "resolution_y", "resolution"}, 72)};
  attributes.baseSize = {ReadViewBoundsWidth(description, 0), ReadViewBoundsHeight(description, 0)};
  return attributes;
}

CScalePane::CScalePane(CView* supervisor, CBuildContext& description)
    : CScalePane(supervisor, description, ReadAttributes(description)) {}

// One resolution stands for both base and local, so a positive one cancels out.
CScalePane::CScalePane(CView* supervisor, CBuildContext& description, const CPointL& baseSize, const CPointD& scale,
                       const CPointD& resolution)
    : CScalePane(supervisor, description, Attributes{baseSize, scale, resolution, resolution}) {}

// The scroll pane needs the image size before this class's own fields exist, so it is computed
// from the attributes: a base of 100 at scale 1.5, with 144 local over 72 base, gives 300.
CScalePane::CScalePane(CView* supervisor, CBuildContext& description, const Attributes& attributes)
    : CScrollPane(supervisor, description, ComputeViewFrame(description, supervisor),
                  ReadViewOptions(description, 0, 0, 0), ReadViewBinding(description, 0, 0, 0),
                  RoundedLength(Ratio(attributes.localResolution.x, attributes.baseResolution.x) * attributes.scale.x *
                                attributes.baseSize.x),
                  RoundedLength(Ratio(attributes.localResolution.y, attributes.baseResolution.y) * attributes.scale.y *
                                attributes.baseSize.y),
                  ReadViewId(description, 0)),
      base_(GetImageRect()),
      cushion_(ReadIntAttribute(description, "fit_in_view_cushion", 0)) {
  // Only a scrolling axis takes the attributes. The other keeps the image rectangle as its base,
  // which maps one to one.
  if (IsXScrollable()) {
    base_.left = 0;
    base_.right = attributes.baseSize.x;
    scale_.x = attributes.scale.x;
    baseResolution_.x = attributes.baseResolution.x;
    localResolution_.x = attributes.localResolution.x;
    effective_.x = Ratio(localResolution_.x, baseResolution_.x) * scale_.x;
  }
  if (IsYScrollable()) {
    base_.top = 0;
    base_.bottom = attributes.baseSize.y;
    scale_.y = attributes.scale.y;
    baseResolution_.y = attributes.baseResolution.y;
    localResolution_.y = attributes.localResolution.y;
    effective_.y = Ratio(localResolution_.y, baseResolution_.y) * scale_.y;
  }
  // Fitting comes last, since SetScaling reads the base, the resolutions and the cushion set
  // above.
  if (ReadBoolAttribute(description, "fit_in_view", false)) FitToView();
}

// Detaches while the object is still a CScalePane, before the base destructors run.
CScalePane::~CScalePane() { Detach(); }

// The flag alone is not enough: fitting counts only while both axes scroll.
bool CScalePane::IsFitting() const { return fitting_ && IsXScrollable() && IsYScrollable(); }

void CScalePane::FitToView() {
  if (IsFitting() || !IsXScrollable() || !IsYScrollable()) return;
  // The flag must be set before the call, because SetScaling asks IsFitting whether to compute the
  // scale itself.
  fitting_ = true;
  SetScaling(nullptr, nullptr, nullptr, nullptr, nullptr, 0.5, 0.5, true);
}

void CScalePane::SetScale(const CPointD& scale) {
  // Fitting is switched off first, or SetScaling would replace the given scale with the fitted
  // one.
  fitting_ = false;
  SetScaling(nullptr, &scale, nullptr, nullptr, nullptr, 0.5, 0.5, true);
}

// A null argument keeps the current value, and so does a scale or resolution that is not positive,
// on each axis alone. An axis that does not scroll ignores what is given for it. The fractions fx
// and fy count only together with an anchor.
void CScalePane::SetScaling(const CRectL* base, const CPointD* scale, const CPointD* baseResolution,
                            const CPointD* localResolution, const CPointD* anchor, double fx, double fy,
                            bool invalidate) {
  CRectL newBase = base_;
  CPointD newScale = scale_;
  CPointD newBaseResolution = baseResolution_;
  CPointD newLocalResolution = localResolution_;
  const auto take = [](double& target, const CPointD* given, double CPointD::*axis) {
    if (given != nullptr && given->*axis > 0) target = given->*axis;
  };
  if (IsXScrollable()) {
    if (base != nullptr) {
      newBase.left = base->left;
      newBase.right = base->right;
    }
    take(newScale.x, scale, &CPointD::x);
    take(newBaseResolution.x, baseResolution, &CPointD::x);
    take(newLocalResolution.x, localResolution, &CPointD::x);
  }
  if (IsYScrollable()) {
    if (base != nullptr) {
      newBase.top = base->top;
      newBase.bottom = base->bottom;
    }
    take(newScale.y, scale, &CPointD::y);
    take(newBaseResolution.y, baseResolution, &CPointD::y);
    take(newLocalResolution.y, localResolution, &CPointD::y);
  }
  // Fitting overrides a scale passed in, with one value for both axes. The cushion is taken off
  // both sides: bounds of 500 with a cushion of 10 leave 480. When nothing can be fitted, the
  // scale chosen above stands.
  if (IsFitting()) {
    double fit = 0;
    if (FitScaleOf(GetBoundsWidth() - 2.0 * cushion_, GetBoundsHeight() - 2.0 * cushion_, newBase.Width(),
                   newBase.Height(), newBaseResolution, newLocalResolution, fit)) {
      newScale = {fit, fit};
    }
  }
  // With nothing changed the image stays where it is, but ScaleChanged is still called.
  if (newBase == base_ && newScale == scale_ && newBaseResolution == baseResolution_ &&
      newLocalResolution == localResolution_) {
    ScaleChanged();
    return;
  }
  CPointL anchorBase;
  // An anchor is a point in base coordinates, cut to whole pixels.
  if (anchor != nullptr) {
    anchorBase = {static_cast<std::int32_t>(std::trunc(anchor->x)), static_cast<std::int32_t>(std::trunc(anchor->y))};
  } else {
    const CRectL bounds = GetBounds();
    const CPointD centre{std::trunc(bounds.left + 0.5 * bounds.Width()),
                         std::trunc(bounds.top + 0.5 * bounds.Height())};
    // Without an anchor, the point at the centre of the bounds is held. GetImageRect still gives
    // the old rectangle here, so this has to come before the image is replaced.
    const CPointD mapped = MapPoint(centre, GetImageRect(), newBase);
    anchorBase = {Floor(mapped.x), Floor(mapped.y)};
    fx = 0.5;
    fy = 0.5;
  }
  base_ = newBase;
  scale_ = newScale;
  baseResolution_ = newBaseResolution;
  localResolution_ = newLocalResolution;
  effective_ = {Ratio(localResolution_.x, baseResolution_.x) * scale_.x,
                Ratio(localResolution_.y, baseResolution_.y) * scale_.y};
  CRectL image = GetImageRect();
  // On a scrolling axis the new image starts at 0 and only its length is decided here; the other
  // axis keeps its edges.
  if (IsXScrollable()) image = {0, image.top, RoundedLength(base_.Width() * effective_.x), image.bottom};
  if (IsYScrollable()) image = {image.left, 0, image.right, RoundedLength(base_.Height() * effective_.y)};
  // Keeps the anchor on a pixel of the base, the last one being right - 1. With an empty base the
  // upper limit falls below the lower one; this order of max and min then gives the left edge,
  // where std::clamp would be undefined.
  anchorBase.x = std::max(base_.left, std::min(anchorBase.x, base_.right - 1));
  anchorBase.y = std::max(base_.top, std::min(anchorBase.y, base_.bottom - 1));
  const CPointD anchorView =
      MapPoint({static_cast<double>(anchorBase.x), static_cast<double>(anchorBase.y)}, base_, image);
  // The anchor is handed on in the new image's coordinates: base point 50 of 100 becomes 100 in an
  // image 200 wide. ScaleChanged follows, so it sees the finished state.
  SetImageRectAnchored(fx, fy, image, {Floor(anchorView.x), Floor(anchorView.y)}, nullptr, invalidate);
  ScaleChanged();
}

// Fits once and does not switch fitting on. With noEnlarge a fit above 1 is not used as it is; the
// branch below chooses between 1 and the current scale.
void CScalePane::FitScale(bool noEnlarge) {
  double fit = 0;
  CPointD scale = scale_;
  if (FitScaleOf(GetBoundsWidth() - 2.0 * cushion_, GetBoundsHeight() - 2.0 * cushion_, base_.Width(), base_.Height(),
                 baseResolution_, localResolution_, fit)) {
    if (fit <= 1 || !noEnlarge) {
      scale = {fit, fit};
    } else {
      const CRectL image = GetImageRect();
      const CRectL bounds = GetBounds();
      const bool inside = image.left >= bounds.left && image.top >= bounds.top && image.right <= bounds.right &&
                          image.bottom <= bounds.bottom;
      // With a fit of 2.5, a scale of 0.5 on both axes goes up to 1, while 1.5 stays if the image
      // lies wholly within the bounds. An image reaching outside goes to 1.
      if (!inside || (scale_.x < 1 && scale_.y < 1)) scale = {1, 1};
    }
  }
  SetScaling(nullptr, &scale, nullptr, nullptr, nullptr, 0.5, 0.5, true);
}

CPointD CScalePane::ViewToBase(const CPointD& point) const { return MapPoint(point, GetImageRect(), base_); }

CPointD CScalePane::BaseToView(const CPointD& point) const { return MapPoint(point, base_, GetImageRect()); }

void CScalePane::ViewRectToImage(const CRectL& view, CRectL& image, CRectL& covered) const {
  const CRectL mapped = MapRectFloor(view, GetImageRect(), base_);
  // Every edge is kept inside the base rectangle: a view rectangle beside the image gives an empty part at its edge,
  // never one outside the image.
  image = {std::clamp(mapped.left - 1, base_.left, base_.right), std::clamp(mapped.top - 1, base_.top, base_.bottom),
           std::clamp(mapped.right + 1, base_.left, base_.right),
           std::clamp(mapped.bottom + 1, base_.top, base_.bottom)};
  covered = MapRectFloor(image, base_, GetImageRect());
}

// Both edges are floored, so the view rectangle is widened by a pixel: base 1 to 3 at a factor of
// 1.5 gives 1 to 4 and redraws 0 to 5.
void CScalePane::InvalidateImageRect(const CRectL& image, bool now) {
  const CRectL view = MapRectFloor(image, base_, GetImageRect());
  RedrawImageRegion(CRegion(view.left - 1, view.top - 1, view.right + 1, view.bottom + 1), now);
}

void CScalePane::AdjustBounds(const CRectL& frameDelta) {
  // The base class goes first, so that the fit is computed from the bounds as it leaves them.
  CScrollPane::AdjustBounds(frameDelta);
  if (IsFitting()) SetScaling(nullptr, nullptr, nullptr, nullptr, nullptr, 0.5, 0.5, true);
}

void CScalePane::FrameChanged() {
  CScrollPane::FrameChanged();
  const CRectL image = GetImageRect();
  // An axis that does not scroll takes its base from the image again, which keeps its mapping one
  // to one after the frame has changed.
  if (!IsXScrollable()) {
    base_.left = image.left;
    base_.right = image.right;
  }
  if (!IsYScrollable()) {
    base_.top = image.top;
    base_.bottom = image.bottom;
  }
}

// The pane's fitting rule for callers without a pane. An answer of 0 means that nothing can be
// fitted; it cannot be a real result, as a successful fit is above 0.
double ComputeFitScale(const CRectL& target, const CRectD& source, const CPointD& baseResolution,
                       const CPointD& localResolution, std::int32_t margin) {
  double scale = 0;
  if (!FitScaleOf(target.Width() - 2.0 * margin, target.Height() - 2.0 * margin, source.right - source.left,
                  source.bottom - source.top, baseResolution, localResolution, scale)) {
    return 0;
  }
  return scale;
}

// The caller's function decides how fractions are rounded; its result has to fit a 32-bit integer.
void ViewToImagePoint(const CScalePane& pane, CPointL& point, CoordinateRounding rounding) {
  const CPointD mapped = pane.ViewToBase({static_cast<double>(point.x), static_cast<double>(point.y)});
  point = {static_cast<std::int32_t>(rounding(mapped.x)), static_cast<std::int32_t>(rounding(mapped.y))};
}

void ViewToImage(const CScalePane& pane, CPointD& point) { point = pane.ViewToBase(point); }

// Solves the image length formula for the scale: a width of 300 for a base of 100, with 144 local
// over 72 base, gives 300 / 200 = 1.5. Sizes or resolutions that are not positive give 1.
double ScaleForWidth(const CScalePane& pane, std::int32_t width) {
  const double base = pane.GetBaseResolution().x;
  const double local = pane.GetLocalResolution().x;
  const std::int32_t baseWidth = pane.GetBaseRect().Width();
  if (width <= 0 || baseWidth <= 0 || base <= 0 || local <= 0) return 1.0;
  return width / (local / base * baseWidth);
}

double ScaleForHeight(const CScalePane& pane, std::int32_t height) {
  const double base = pane.GetBaseResolution().y;
  const double local = pane.GetLocalResolution().y;
  const std::int32_t baseHeight = pane.GetBaseRect().Height();
  if (height <= 0 || baseHeight <= 0 || base <= 0 || local <= 0) return 1.0;
  return height / (local / base * baseHeight);
}

// The smaller scale keeps both sides within the size, the larger one in FitScaleMax makes both
// reach it. For a base of 200 by 100 and a size of 100 at equal resolutions these are 0.5, giving
// 100 by 50, and 1, giving 200 by 100.
double FitScaleMin(const CScalePane& pane, std::int32_t size) {
  return std::min(ScaleForWidth(pane, size), ScaleForHeight(pane, size));
}

double FitScaleMax(const CScalePane& pane, std::int32_t size) {
  return std::max(ScaleForWidth(pane, size), ScaleForHeight(pane, size));
}

CViewBuilderBase* CScalePaneBuilderAnchor() { return &ScalePaneBuilder(); }

}  // namespace Tarvo

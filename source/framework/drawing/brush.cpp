/*
 * Keeps the paint of a brush in a counted record that copied handles share until one of them
 * changes it. Setters first detach, then write their inputs, then call Recompute, and that order
 * must be kept so that other handles see no change and derived values match. ApplyAsFill only
 * reads the record and writes to the port's current paint state.
 */
#include "framework/drawing/brush.h"

#include "framework/drawing/pen.h"
#include "framework/drawing/shared_record.h"
#include "framework/drawing/system_look.h"
#include "framework/drawing/system_port.h"

namespace Tarvo {
namespace {

CBrushData* NewRecord(RGBColor color, std::int32_t mode) {
  auto* data = new CBrushData();
  data->color = color;
  data->transferMode = mode;
  data->Recompute();
  return data;
}

}  // namespace

CBrush::CBrush(std::int32_t mode) : data_(NewRecord(kBlackColor, mode)) {}

CBrush::CBrush(RGBColor color, std::int32_t mode) : data_(NewRecord(color, mode)) {}

CBrush::CBrush(const CPaintPattern& pattern, std::int32_t mode) : data_(NewRecord(kBlackColor, mode)) {
  data_->pattern = pattern.pattern;
  data_->dashPhase = pattern.dashPhase;
  data_->dashLengths = pattern.dashLengths;
  // NewRecord computed the record before the pattern and dashes were set, so it has to be computed
  // again.
  data_->Recompute();
}

CBrush::CBrush(const CBrush& other) : data_(other.data_) { ++data_->referenceCount; }

CBrush& CBrush::operator=(const CBrush& other) {
  ShareRecord(data_, other.data_);
  return *this;
}

CBrush::~CBrush() { Drop(); }

void CBrush::Drop() { ReleaseRecord(data_); }

void CBrush::Detach() {
  if (data_->referenceCount == 1) return;
  auto* copy = new CBrushData(*data_);
  // The copy also took over the shared count, but has just one owner. The old record had at least
  // two, so lowering its count cannot reach zero.
  copy->referenceCount = 1;
  --data_->referenceCount;
  data_ = copy;
}

void CBrush::SetColour(RGBColor color) {
  Detach();
  data_->color = color;
  data_->Recompute();
}

void CBrush::SetTheme(std::int32_t kind, std::int16_t themeBrush, std::int16_t themeTextColor,
                      std::int32_t backgroundKind, std::int32_t backgroundState, std::int32_t mode) {
  Detach();
  data_->kind = kind;
  data_->themeBrush = themeBrush;
  data_->themeTextColor = themeTextColor;
  data_->backgroundKind = backgroundKind;
  data_->backgroundState = backgroundState;
  data_->transferMode = mode;
  data_->color = kBlackColor;
  data_->backColor = kWhiteColor;
  data_->pattern = kSolidPattern;
  data_->dashPhase = 0;
  data_->dashLengths.clear();
  data_->Recompute();
}

void CBrush::ApplyAsFill(CSystemPort& port, bool foreground, const CPen* pen) const {
  CPaintState* paint = port.GetPaintState();
  if (paint == nullptr) return;
  const CBrushData& data = *data_;
  if (data.kind == kThemePaint) {
    // There is no drawn theme background here: a background kind fills with the window background.
    if (data.backgroundKind != 0) SetThemeFillColor(port, 1);
    // Set after the background so that it replaces it as the fill colour. With a background kind
    // and no foreground, the background stays; a themeBrush of 0 sets nothing.
    if ((foreground || data.backgroundKind == 0) && data.themeBrush != 0) SetThemeFillColor(port, data.themeBrush);
    if (data.themeTextColor != 0) SetThemeTextFillColor(port, data.themeTextColor);
  } else if (data.kind == kColorPaint) {
    paint->fill = ToRGBA(data.color16);
    if (data.HasDash()) {
      paint->dashPhase = data.dashPhase;
      paint->dashLengths = data.dashLengths;
    }
  }
  // Line width and blend mode are applied whatever the kind of paint.
  if (pen != nullptr) paint->lineWidth = pen->GetLineWidth();
  if (foreground) paint->blendMode = data.blendMode;
}

}  // namespace Tarvo

/*
 * Builds pen records and turns them into the stroke settings of a port's paint state. A new record
 * starts with one reference, copies of the pen point to the same record, and dropping a pen gives
 * its reference back. ApplyAsStroke reads the record without changing it.
 */
#include "framework/drawing/pen.h"

#include <algorithm>

#include "framework/drawing/shared_record.h"
#include "framework/drawing/system_look.h"
#include "framework/drawing/system_port.h"

namespace Tarvo {
namespace {

CPenData* NewRecord(RGBColor color, std::int32_t width, std::int32_t height, std::int32_t mode) {
  auto* data = new CPenData();
  data->color = color;
  data->width = width;
  // Zero is kept as a height; a negative one is replaced, so width 3 and height -1 give 3 by 3.
  data->height = height < 0 ? width : height;
  data->transferMode = mode;
  data->Recompute();
  return data;
}

}  // namespace

CPen::CPen(std::int32_t width, std::int32_t height, std::int32_t mode)
    : data_(NewRecord(kBlackColor, width, height, mode)) {}

CPen::CPen(RGBColor color, std::int32_t width, std::int32_t height, std::int32_t mode)
    : data_(NewRecord(color, width, height, mode)) {}

CPen::CPen(const CPaintPattern& pattern, std::int32_t width, std::int32_t height, std::int32_t mode)
    : data_(NewRecord(kBlackColor, width, height, mode)) {
  data_->pattern = pattern.pattern;
  data_->dashPhase = pattern.dashPhase;
  data_->dashLengths = pattern.dashLengths;
  // NewRecord derived its values from the solid pattern, so patternBytes must be derived again.
  data_->Recompute();
}

CPen::CPen(std::int32_t kind, std::int16_t themeBrush, std::int16_t themeTextColor, std::int32_t width,
           std::int32_t height, std::int32_t mode)
    : data_(NewRecord(kBlackColor, width, height, mode)) {
  // No derived value depends on these three fields, so Recompute is not needed after them.
  data_->kind = kind;
  data_->themeBrush = themeBrush;
  data_->themeTextColor = themeTextColor;
}

CPen::CPen(const CPen& other) : data_(other.data_) { ++data_->referenceCount; }

CPen& CPen::operator=(const CPen& other) {
  ShareRecord(data_, other.data_);
  return *this;
}

CPen::~CPen() { Drop(); }

void CPen::Drop() { ReleaseRecord(data_); }

// Width 3 and height 1 give 1.5.
double CPen::GetLineWidth() const { return std::max(data_->width, data_->height) * 0.5; }

void CPen::ApplyAsStroke(CSystemPort& port) const {
  CPaintState* paint = port.GetPaintState();
  if (paint == nullptr) return;
  const CPenData& data = *data_;
  if (data.kind == kThemePaint) {
    // Number 0 leaves the port's colour as it was.
    if (data.themeBrush != 0) SetThemeStrokeColor(port, data.themeBrush);
    if (data.themeTextColor != 0) SetThemeTextFillColor(port, data.themeTextColor);
  } else if (data.kind == kColorPaint) {
    paint->stroke = ToRGBA(data.color16);
    if (data.HasDash()) {
      paint->dashPhase = data.dashPhase;
      paint->dashLengths = data.dashLengths;
    }
  }
  // Width and blend mode apply to pens of any kind.
  paint->lineWidth = GetLineWidth();
  paint->blendMode = data.blendMode;
}

}  // namespace Tarvo

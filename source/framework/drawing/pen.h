// CPen, the stroke paint of the framework: a handle to a shared, reference-counted record, copied on write. Its
// line is half its width (or height, whichever is larger) wide, as the port's hairline rule expects.
#pragma once

#include <cstdint>

#include "framework/drawing/paint.h"

namespace Tarvo {

class CSystemPort;

struct CPenData : CPaintAttributes {
  std::int32_t referenceCount = 1;
  std::int32_t width = 1;
  std::int32_t height = 1;
};

class CPen {
 public:
  // A negative height means the same as the width.
  CPen(std::int32_t width = 1, std::int32_t height = 1, std::int32_t mode = kCopyTransfer);
  CPen(RGBColor color, std::int32_t width, std::int32_t height, std::int32_t mode);
  CPen(const CPaintPattern& pattern, std::int32_t width, std::int32_t height, std::int32_t mode);
  // A theme pen: the theme brush is its stroke colour, the theme text colour its fill colour.
  CPen(std::int32_t kind, std::int16_t themeBrush, std::int16_t themeTextColor, std::int32_t width, std::int32_t height,
       std::int32_t mode);
  CPen(const CPen& other);
  CPen& operator=(const CPen& other);
  ~CPen();

  RGBColor GetColour() const { return data_->color; }
  std::int32_t GetWidth() const { return data_->width; }
  std::int32_t GetHeight() const { return data_->height; }
  // max(width, height) x 0.5.
  double GetLineWidth() const;
  const CPenData& GetData() const { return *data_; }
  bool SharesRecordWith(const CPen& other) const { return data_ == other.data_; }

  // Makes the pen the stroke of the port's current drawing.
  void ApplyAsStroke(CSystemPort& port) const;

 private:
  void Drop();

  CPenData* data_;
};

}  // namespace Tarvo

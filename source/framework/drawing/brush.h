// CBrush, the fill paint of the framework: a handle to a shared, reference-counted record, copied on write. A
// colour brush fills with its colour; a theme brush names a system colour (and a theme background) that the port
// looks up when it applies the brush.
#pragma once

#include <cstdint>

#include "framework/drawing/paint.h"

namespace Tarvo {

class CSystemPort;

struct CBrushData : CPaintAttributes {
  std::int32_t referenceCount = 1;
  std::int32_t backgroundKind = 0;
  std::int32_t backgroundState = 0;
};

class CBrush {
 public:
  explicit CBrush(std::int32_t mode = kCopyTransfer);
  CBrush(RGBColor color, std::int32_t mode);
  CBrush(const CPaintPattern& pattern, std::int32_t mode);
  CBrush(const CBrush& other);
  CBrush& operator=(const CBrush& other);
  ~CBrush();

  // Both detach a shared record first, so that no other handle sees the change.
  void SetColour(RGBColor color);
  // Resets colour, back colour, pattern and dashes to their defaults.
  void SetTheme(std::int32_t kind, std::int16_t themeBrush, std::int16_t themeTextColor, std::int32_t backgroundKind,
                std::int32_t backgroundState, std::int32_t mode);

  RGBColor GetColour() const { return data_->color; }
  const CBrushData& GetData() const { return *data_; }
  bool SharesRecordWith(const CBrush& other) const { return data_ == other.data_; }

  // Makes the brush the fill of the port's current drawing. Without foreground it is applied as the back brush
  // (its theme background only, and no blend mode). With a pen the line width becomes the pen's.
  void ApplyAsFill(CSystemPort& port, bool foreground, const class CPen* pen = nullptr) const;

 private:
  void Detach();
  void Drop();

  CBrushData* data_;
};

}  // namespace Tarvo

// The scaler bound to a destination and a source pixmap: the destination rectangle is laid out in cells of
// 128 x 128, and a cell is split into smaller steps on an axis that shrinks, so that one step never reads much more
// than 128 source pixels across or down.
#pragma once

#include <array>
#include <cstdint>

#include "framework/pixmaps/pix_scaler.h"

namespace Tarvo {

class CPixmapScaler : public CPixScaler {
 public:
  // The plane values are destination first plane and count, then source first plane and count.
  using PlaneValues = std::array<std::int32_t, 4>;

  CPixmapScaler(CPixmap* destination, CPixmap* source, const CRectL& destinationRect, const CRectL& sourceRect,
                std::int32_t kind, const PlaneValues& planes);

  void Clear() override;
  // One step of a cell: one block of the cell scaled from its source area.
  bool StepCell(std::int32_t column, std::int32_t row, std::int32_t* counter, PixProgressProc callback,
                std::uintptr_t user) override;
  // Rectangles outside their pixmaps reset the scaler, which then does nothing.
  void Prepare(const CRectL& destination, const CRectL& source) override;
  void Unbind();
  void BindWhole(CPixmap* destination, CPixmap* source, const PlaneValues& planes);
  void Bind(CPixmap* destination, CPixmap* source, const CRectL& destinationRect, const CRectL& sourceRect,
            const PlaneValues& planes);

  std::int32_t GetSplitX() const { return splitX_; }
  std::int32_t GetSplitY() const { return splitY_; }

 private:
  CPixmap* destination_;
  CPixmap* source_;
  PlaneValues planes_;
  std::int32_t splitX_ = 0;
  std::int32_t splitY_ = 0;
};

// Below `low` gives low, else above `high` gives high.
std::int32_t ClampValue(std::int32_t value, std::int32_t low, std::int32_t high);

}  // namespace Tarvo

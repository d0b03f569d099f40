/*
 * Scales a rectangle of one pixmap into a rectangle of another in small steps. Preparing checks
 * both rectangles against their pixmaps, lays out the destination cells and works out how many
 * blocks a cell is cut into. StepCell then turns the current stage of a cell into one block, finds
 * its source area and runs the base scaler on it. Binding must come before stepping, and a cleared
 * scaler has no stages to run.
 */
#include "framework/pixmaps/pixmap_scaler.h"

#include "framework/pixmaps/pixel_operations.h"
#include "framework/pixmaps/pixmap.h"

namespace Tarvo {

namespace {

constexpr std::int32_t kCellSide = 128;
constexpr std::int32_t kLargestSplit = 128;

bool Contains(const CRectL& outer, const CRectL& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// The smallest power of two from 2 up that is at least the ratio, when the axis shrinks.
std::int32_t SplitFor(AxisMode mode, std::int32_t sourceLength, std::int32_t destinationLength) {
  // Shrinking 1000 pixels to 300 gives a ratio of 3.33, so the split goes from 2 to 4 and a block
  // is 32 pixels wide, reading about 107 source pixels. Splits are powers of two up to 128, so
  // they divide the cell side exactly; a ratio above 128 keeps 128, with blocks one pixel wide.
  if (mode != AxisMode::Area) return 1;
  const double ratio = static_cast<double>(sourceLength) / destinationLength;
  if (ratio <= 1) return 1;
  std::int32_t split = 2;
  while (split < kLargestSplit && split < ratio) split *= 2;
  return split;
}

}  // namespace

CPixmapScaler::CPixmapScaler(CPixmap* destination, CPixmap* source, const CRectL& destinationRect,
                             const CRectL& sourceRect, std::int32_t kind, const PlaneValues& planes)
    : CPixScaler(kind), destination_(destination), source_(source), planes_(planes) {
  CPixmapScaler::Prepare(destinationRect, sourceRect);
}

void CPixmapScaler::Clear() {
  splitX_ = 0;
  splitY_ = 0;
  SetMaxStage(0);
  CPixScaler::Reset();
}

void CPixmapScaler::Prepare(const CRectL& destination, const CRectL& source) {
  if (destination_ == nullptr || source_ == nullptr || destination.IsEmpty() || source.IsEmpty() ||
      !Contains(destination_->GetBounds(), destination) || !Contains(source_->GetBounds(), source)) {
    Clear();  // NOLINT(clang-analyzer-optin.cplusplus.VirtualCall): the constructor prepares as this class
    return;
  }
  CPixScaler::Prepare(destination, source);
  if (GetDestinationRect().IsEmpty() || GetSourceRect().IsEmpty()) return;
  SetUpCells(destination, kCellSide, kCellSide);
  splitX_ = SplitFor(GetHorizontalMode(), source.Width(), destination.Width());
  splitY_ = SplitFor(GetVerticalMode(), source.Height(), destination.Height());
  SetMaxStage(static_cast<std::uint32_t>(splitX_ * splitY_));
}

bool CPixmapScaler::StepCell(std::int32_t column, std::int32_t row, std::int32_t* counter, PixProgressProc callback,
                             std::uintptr_t user) {
  const std::uint32_t step = CellStage(column, row);
  // After Clear the stage limit is 0, so this returns before the divisions by the split counts,
  // which are then 0 too.
  if (step >= MaxStage()) return true;
  const CRectL cell = CellRect(column, row);
  const std::int32_t blockWidth = kCellSide / splitX_;
  const std::int32_t blockHeight = kCellSide / splitY_;
  // Stages go along a row of blocks, then down. With splits of 4 across and 2 down, stage 6 gives
  // across 2 and down 1: the block from 64 to 96 across and 64 to 128 down.
  const auto across = static_cast<std::int32_t>(step % static_cast<std::uint32_t>(splitX_));
  const auto down = static_cast<std::int32_t>(step / static_cast<std::uint32_t>(splitX_));
  const CRectL block{cell.left + across * blockWidth, cell.top + down * blockHeight,
                     cell.left + (across + 1) * blockWidth, cell.top + (down + 1) * blockHeight};
  const CRectL part = Intersect(Intersect(block, cell), GetDestinationRect());
  if (!part.IsEmpty()) {
    CRectL sourceRect;
    SourceRectFor(part, sourceRect);
    Run(*destination_, *source_, part, sourceRect, planes_[0], planes_[1], planes_[2], planes_[3]);
  }
  // A block trimmed to nothing is not run but still finishes its stage, so the cell can move on.
  return FinishStage(column, row, counter, callback, user);
}

void CPixmapScaler::Unbind() {
  destination_ = nullptr;
  source_ = nullptr;
  planes_ = PlaneValues{0, -1, 0, -1};
  Clear();
}

void CPixmapScaler::BindWhole(CPixmap* destination, CPixmap* source, const PlaneValues& planes) {
  // Reads both bounds at once, so neither pointer may be null here, whereas Bind takes null and
  // clears.
  Bind(destination, source, destination->GetBounds(), source->GetBounds(), planes);
}

void CPixmapScaler::Bind(CPixmap* destination, CPixmap* source, const CRectL& destinationRect, const CRectL& sourceRect,
                         const PlaneValues& planes) {
  destination_ = destination;
  source_ = source;
  planes_ = planes;
  Prepare(destinationRect, sourceRect);
}

std::int32_t ClampValue(std::int32_t value, std::int32_t low, std::int32_t high) {
  if (value < low) return low;
  if (value > high) return high;
  return value;
}

void ScalePixmap(CPixmap& destination, CPixmap& source, const CRectL& destinationRect, const CRectL& sourceRect,
                 std::int32_t kind, std::int32_t destinationFirstPlane, std::int32_t destinationPlaneCount,
                 std::int32_t sourceFirstPlane, std::int32_t sourcePlaneCount) {
  CPixmapScaler scaler(&destination, &source, destinationRect, sourceRect, kind,
                       {destinationFirstPlane, destinationPlaneCount, sourceFirstPlane, sourcePlaneCount});
  scaler.RunBlockQuiet(0, 0, scaler.GetColumns(), scaler.GetRows());
}

}  // namespace Tarvo

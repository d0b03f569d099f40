#include "framework/pixmaps/pix_scaler.h"

#include <memory>
#include <new>

#include "framework/pixmaps/region_cache.h"
#include "framework/pixmaps/resample_kernels.h"

namespace Tarvo {

namespace {

struct AxisChoice {
  AxisMode mode;
  float factor;
};

AxisChoice ChooseAxis(std::vector<ScaleWeight>& weights, std::int32_t destination, std::int32_t source,
                      std::int32_t start, float factor) {
  if (destination < source) return AxisChoice{AxisMode::Area, BuildAreaWeights(weights, destination, source, start)};
  if (destination > source) {
    BuildBilinearWeights(weights, destination, source, start);
    return AxisChoice{AxisMode::Bilinear, factor};
  }
  return AxisChoice{AxisMode::Copy, factor};
}

// The run's work memory: a row of accumulators and two sample rows, the part's width each.
template <class Sample>
struct WorkRows {
  explicit WorkRows(std::int32_t width)
      : accumulators(static_cast<double*>(AllocMemory(static_cast<std::size_t>(width) * sizeof(double)))),
        samples(static_cast<Sample*>(AllocMemory(static_cast<std::size_t>(width) * 2 * sizeof(Sample)))) {}

  struct Free {
    void operator()(void* memory) const { DisposeMemory(memory); }
  };
  std::unique_ptr<double, Free> accumulators;
  std::unique_ptr<Sample, Free> samples;
};

}  // namespace

void CPixScaler::Reset() {
  CPixState::Clear();
  destination_ = CRectL{};
  source_ = CRectL{};
  horizontalWeights_.clear();
  verticalWeights_.clear();
  horizontalFactor_ = 1.0f;
  verticalFactor_ = 1.0f;
  horizontalMode_ = AxisMode::Copy;
  verticalMode_ = AxisMode::Copy;
}

void CPixScaler::Prepare(const CRectL& destination, const CRectL& source) {
  if (destination == destination_ && source == source_) return;
  if (destination.Width() <= 0 || destination.Height() <= 0 || source.Width() <= 0 || source.Height() <= 0) {
    Clear();
    return;
  }
  destination_ = destination;
  source_ = source;
  try {
    BuildWeights();
  } catch (const std::bad_alloc&) {
    Clear();
    throw CSystemError(abi::kOutOfMemory);
  } catch (...) {
    Clear();
    throw;
  }
}

void CPixScaler::BuildWeights() {
  const AxisChoice across =
      ChooseAxis(horizontalWeights_, destination_.Width(), source_.Width(), source_.left, horizontalFactor_);
  horizontalMode_ = across.mode;
  horizontalFactor_ = across.factor;
  const AxisChoice down =
      ChooseAxis(verticalWeights_, destination_.Height(), source_.Height(), source_.top, verticalFactor_);
  verticalMode_ = down.mode;
  verticalFactor_ = down.factor;
}

void CPixScaler::SourceRectFor(const CRectL& part, CRectL& source) const {
  if (horizontalMode_ == AxisMode::Copy) {
    source.left = part.left + (source_.left - destination_.left);
    source.right = part.right + (source_.left - destination_.left);
  } else {
    source.left = horizontalWeights_[static_cast<std::size_t>(part.left - destination_.left)].firstIndex;
    source.right = horizontalWeights_[static_cast<std::size_t>(part.right - 1 - destination_.left)].lastIndex + 1;
  }
  if (verticalMode_ == AxisMode::Copy) {
    source.top = part.top + (source_.top - destination_.top);
    source.bottom = part.bottom + (source_.top - destination_.top);
  } else {
    source.top = verticalWeights_[static_cast<std::size_t>(part.top - destination_.top)].firstIndex;
    source.bottom = verticalWeights_[static_cast<std::size_t>(part.bottom - 1 - destination_.top)].lastIndex + 1;
  }
}

void CPixScaler::Run(CPixmap& destination, CPixmap& source, const CRectL& part, const CRectL& sourceRect,
                     std::int32_t destinationFirstPlane, std::int32_t destinationPlaneCount,
                     std::int32_t sourceFirstPlane, std::int32_t sourcePlaneCount) {
  switch (kind_) {
    case static_cast<std::int32_t>(ScaleKind::Unsigned8):
      Run8(destination, source, part, sourceRect, destinationFirstPlane, destinationPlaneCount, sourceFirstPlane,
           sourcePlaneCount);
      break;
    case static_cast<std::int32_t>(ScaleKind::Unsigned16):
      Run16(destination, source, part, sourceRect, destinationFirstPlane, destinationPlaneCount, sourceFirstPlane,
            sourcePlaneCount);
      break;
    case static_cast<std::int32_t>(ScaleKind::Float32):
      RunFloat(destination, source, part, sourceRect, destinationFirstPlane, destinationPlaneCount, sourceFirstPlane,
               sourcePlaneCount);
      break;
    default:
      break;
  }
}

void CPixScaler::Run8(CPixmap& destination, CPixmap& source, const CRectL& part, const CRectL& sourceRect,
                      std::int32_t destinationFirstPlane, std::int32_t destinationPlaneCount,
                      std::int32_t sourceFirstPlane, std::int32_t sourcePlaneCount) {
  RunPart<std::uint8_t>(destination, source, part, sourceRect, destinationFirstPlane, destinationPlaneCount,
                        sourceFirstPlane, sourcePlaneCount);
}

void CPixScaler::Run16(CPixmap& destination, CPixmap& source, const CRectL& part, const CRectL& sourceRect,
                       std::int32_t destinationFirstPlane, std::int32_t destinationPlaneCount,
                       std::int32_t sourceFirstPlane, std::int32_t sourcePlaneCount) {
  RunPart<std::uint16_t>(destination, source, part, sourceRect, destinationFirstPlane, destinationPlaneCount,
                         sourceFirstPlane, sourcePlaneCount);
}

void CPixScaler::RunFloat(CPixmap& destination, CPixmap& source, const CRectL& part, const CRectL& sourceRect,
                          std::int32_t destinationFirstPlane, std::int32_t destinationPlaneCount,
                          std::int32_t sourceFirstPlane, std::int32_t sourcePlaneCount) {
  RunPart<float>(destination, source, part, sourceRect, destinationFirstPlane, destinationPlaneCount, sourceFirstPlane,
                 sourcePlaneCount);
}

// The kernels need a column, a row and a plane; an empty part or plane range does nothing.
template <class Sample>
void CPixScaler::RunPart(CPixmap& destination, CPixmap& source, const CRectL& part, const CRectL& sourceRect,
                         std::int32_t destinationFirstPlane, std::int32_t destinationPlaneCount,
                         std::int32_t sourceFirstPlane, std::int32_t sourcePlaneCount) {
  constexpr std::int32_t kSampleBits = 8 * sizeof(Sample);
  if (part.IsEmpty() || sourceRect.IsEmpty()) return;
  if (destination.GetDepth() != kSampleBits || source.GetDepth() != kSampleBits) return;
  CPixRegionCache to(destination, part, destinationFirstPlane, destinationPlaneCount, OutsideMode::FillValues, false);
  {
    CPixRegionCache from(source, sourceRect, sourceFirstPlane, sourcePlaneCount, OutsideMode::FillValues, false);
    const CPlaneRows& toRows = to.GetRows();
    const CPlaneRows& fromRows = from.GetRows();
    if (toRows.planeCount <= 0 || fromRows.planeCount < toRows.planeCount) return;
    WorkRows<Sample> rows(part.Width());
    ResampleWork<Sample> work;
    if (horizontalMode_ != AxisMode::Copy)
      work.horizontal = horizontalWeights_.data() + (part.left - destination_.left);
    if (verticalMode_ != AxisMode::Copy) work.vertical = verticalWeights_.data() + (part.top - destination_.top);
    work.horizontalFactor = horizontalFactor_;
    work.verticalFactor = verticalFactor_;
    work.accumulators = rows.accumulators.get();
    work.firstRow = rows.samples.get();
    work.secondRow = rows.samples.get() + part.Width();
    ChooseKernel<Sample>(horizontalMode_, verticalMode_)(toRows, fromRows, work);
    to.MarkWritten();
  }
  // Written back here rather than in the destructor, so that a failure reaches the caller.
  to.Release();
}

}  // namespace Tarvo

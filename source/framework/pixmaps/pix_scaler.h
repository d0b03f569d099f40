// Resamples a source rectangle of one pixmap into a destination rectangle of another, each axis on its own: an
// axis of unchanged length is copied, a shrinking one area-averaged, a growing one interpolated linearly with the
// corners lined up. The weights belong to the whole prepared destination; a run does one part of it, so parts may
// run in any order, spread over the cells of the pixel process.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/pixmaps/pix_process.h"
#include "framework/pixmaps/scale_weights.h"

namespace Tarvo {

class CPixmap;

// The sample type a scaler works on; any other value makes every run do nothing.
enum class ScaleKind : std::int32_t { Unsigned8 = 0, Unsigned16 = 1, Float32 = 2 };

class CPixScaler : public CPixProcess {
 public:
  explicit CPixScaler(std::int32_t kind) : kind_(kind) {}

  // Back to the empty state: rectangles zero, no weights, factors 1, modes copy.
  void Clear() override { Reset(); }
  void Reset();
  // Unchanged rectangles keep everything; an empty one resets.
  virtual void Prepare(const CRectL& destination, const CRectL& source);
  // The source rectangle that a part of the prepared destination reads.
  virtual void SourceRectFor(const CRectL& part, CRectL& source) const;
  // `source` is the rectangle that SourceRectFor gave for the part; both plane ranges hold the same number of
  // planes.
  virtual void Run(CPixmap& destination, CPixmap& source, const CRectL& part, const CRectL& sourceRect,
                   std::int32_t destinationFirstPlane, std::int32_t destinationPlaneCount,
                   std::int32_t sourceFirstPlane, std::int32_t sourcePlaneCount);
  virtual void Run8(CPixmap& destination, CPixmap& source, const CRectL& part, const CRectL& sourceRect,
                    std::int32_t destinationFirstPlane, std::int32_t destinationPlaneCount,
                    std::int32_t sourceFirstPlane, std::int32_t sourcePlaneCount);
  virtual void Run16(CPixmap& destination, CPixmap& source, const CRectL& part, const CRectL& sourceRect,
                     std::int32_t destinationFirstPlane, std::int32_t destinationPlaneCount,
                     std::int32_t sourceFirstPlane, std::int32_t sourcePlaneCount);
  virtual void RunFloat(CPixmap& destination, CPixmap& source, const CRectL& part, const CRectL& sourceRect,
                        std::int32_t destinationFirstPlane, std::int32_t destinationPlaneCount,
                        std::int32_t sourceFirstPlane, std::int32_t sourcePlaneCount);

  std::int32_t GetKind() const { return kind_; }
  const CRectL& GetDestinationRect() const { return destination_; }
  const CRectL& GetSourceRect() const { return source_; }
  AxisMode GetHorizontalMode() const { return horizontalMode_; }
  AxisMode GetVerticalMode() const { return verticalMode_; }
  float GetHorizontalFactor() const { return horizontalFactor_; }
  float GetVerticalFactor() const { return verticalFactor_; }
  const std::vector<ScaleWeight>& GetHorizontalWeights() const { return horizontalWeights_; }
  const std::vector<ScaleWeight>& GetVerticalWeights() const { return verticalWeights_; }

 private:
  template <class Sample>
  void RunPart(CPixmap& destination, CPixmap& source, const CRectL& part, const CRectL& sourceRect,
               std::int32_t destinationFirstPlane, std::int32_t destinationPlaneCount, std::int32_t sourceFirstPlane,
               std::int32_t sourcePlaneCount);
  void BuildWeights();

  std::int32_t kind_;
  CRectL destination_{};
  CRectL source_{};
  std::vector<ScaleWeight> horizontalWeights_;
  std::vector<ScaleWeight> verticalWeights_;
  float horizontalFactor_ = 1.0f;
  float verticalFactor_ = 1.0f;
  AxisMode horizontalMode_ = AxisMode::Copy;
  AxisMode verticalMode_ = AxisMode::Copy;
};

}  // namespace Tarvo

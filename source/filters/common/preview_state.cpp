#include "filters/common/preview_state.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "abi/results.h"

namespace Project {

namespace {

constexpr std::int64_t kPreviewSide = 1014;
constexpr std::int64_t kPreviewRowPair = 2028;  // two preview planes, the unfiltered and the filtered
constexpr std::int64_t kMaskPlaneBytes = 2 * kPreviewSide * kPreviewSide;
constexpr std::int64_t kMaskPlaneExtra = 16;
constexpr std::int64_t kPreviewSlack = 100000;

struct ModePlanes {
  std::int16_t mode;
  std::int16_t planes;
};
// Grey, RGB, CMYK, HSB, HSL, Lab at 8 bits; grey, RGB, Lab, CMYK at 16; RGB and grey at 32.
constexpr ModePlanes kDisplayPlanes[] = {{1, 1},  {3, 3},  {4, 4},  {5, 3},  {6, 3},  {9, 3},
                                         {10, 1}, {11, 3}, {12, 3}, {13, 4}, {16, 3}, {17, 1}};

struct PreviewState {
  abi::FilterRecord* record = nullptr;
  bool unavailable = false;
  std::int16_t samplingFactor = 1;
  bool wholeImage = false;
};

PreviewState gPreview;

std::int32_t FloorDiv(std::int32_t value, std::int32_t by) {
  return value >= 0 ? value / by : -((-value + by - 1) / by);
}
std::int32_t CeilDiv(std::int32_t value, std::int32_t by) { return -FloorDiv(-value, by); }

std::int32_t TruncateToPoints(std::int32_t edge, double scale) {
  return static_cast<std::int32_t>(std::trunc(edge / scale) * scale);
}

}  // namespace

std::int16_t PreviewDisplayPlanes(const abi::FilterRecord& record) {
  for (const auto& entry : kDisplayPlanes) {
    if (entry.mode == record.imageMode) return entry.planes;
  }
  if (record.inLayerPlanes > 0 && record.inLayerPlanes <= record.planes) return record.inLayerPlanes;
  return record.planes;
}

void ReservePreviewSpace(abi::FilterRecord* record, std::int16_t* result) {
  gPreview.record = record;
  if (!record) return;
  if (record->bufferSpace > record->maxSpace) {
    if (result) *result = abi::kOutOfMemory;
    return;
  }
  if (!record->displayPixels || !record->advanceState) gPreview.unavailable = true;
  const auto displayRow = static_cast<std::int16_t>(PreviewDisplayPlanes(*record) * kPreviewSide);
  std::int64_t bytes = static_cast<std::int64_t>(displayRow) * kPreviewRowPair;
  if (!record->isFloating && record->inLayerPlanes != 0) {
    if (record->inTransparencyMask != 0) bytes += kMaskPlaneBytes;
    bytes += (kMaskPlaneBytes + kMaskPlaneExtra) * (record->inLayerMasks + record->inInvertedLayerMasks);
  }
  bytes += kPreviewSlack + record->bufferSpace;
  record->bufferSpace =
      static_cast<std::int32_t>(std::min<std::int64_t>(bytes, std::numeric_limits<std::int32_t>::max()));
}

void SetPreviewRecord(abi::FilterRecord* record) { gPreview.record = record; }

double FitSamplingFactor(const abi::Rect16& filterRect, abi::Rect16* reduced, Tarvo::os::Fixed* rate,
                         std::int32_t width, std::int32_t height, double scale) {
  gPreview.samplingFactor = 1;
  gPreview.wholeImage = true;
  const auto fitWidth = std::max<std::int32_t>(static_cast<std::int32_t>(width * scale), 1);
  const auto fitHeight = std::max<std::int32_t>(static_cast<std::int32_t>(height * scale), 1);
  abi::Rect16 candidate{};
  for (std::int32_t factor = 1;; ++factor) {
    std::int32_t top = FloorDiv(filterRect.top, factor);
    std::int32_t left = FloorDiv(filterRect.left, factor);
    std::int32_t bottom = CeilDiv(filterRect.bottom, factor);
    std::int32_t right = CeilDiv(filterRect.right, factor);
    if (scale > 1) {
      top = TruncateToPoints(top, scale);
      left = TruncateToPoints(left, scale);
      bottom = TruncateToPoints(bottom, scale);
      right = TruncateToPoints(right, scale);
    }
    if (right - left <= fitWidth && bottom - top <= fitHeight) {
      candidate.top = static_cast<std::int16_t>(top);
      candidate.left = static_cast<std::int16_t>(left);
      candidate.bottom = static_cast<std::int16_t>(bottom);
      candidate.right = static_cast<std::int16_t>(right);
      gPreview.samplingFactor = static_cast<std::int16_t>(factor);
      if (reduced) *reduced = candidate;
      if (rate) *rate = factor * Tarvo::os::kFixedOne;
      return scale;
    }
  }
}

abi::FilterRecord* PreviewRecord() { return gPreview.record; }
bool PreviewUnavailable() { return gPreview.unavailable; }
void SetPreviewUnavailable() { gPreview.unavailable = true; }
void ClearPreviewUnavailable() { gPreview.unavailable = false; }
std::int16_t PreviewSamplingFactor() { return gPreview.samplingFactor; }
bool PreviewWholeImageMode() { return gPreview.wholeImage; }

void ResetWholeImageSampling() {
  gPreview.samplingFactor = 1;
  gPreview.wholeImage = false;
}

void ResetPreviewState() { gPreview = PreviewState{}; }

}  // namespace Project

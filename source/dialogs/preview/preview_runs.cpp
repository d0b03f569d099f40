// The host requests of a preview draw: the fetches of the unfiltered picture and the engine's runs, and what each
// delivery puts into the buffers.
#include <algorithm>
#include <vector>

#include "dialogs/preview/preview_cycle.h"
#include "dialogs/preview/preview_geometry.h"
#include "dialogs/preview/preview_pixels.h"
#include "os/fixed_point.h"

namespace Project {

using namespace preview;

namespace {

// Each mask of the record has its own plane, whether or not its buffer could be had: a buffer that is missing
// drops its plane alone, and the planes after it keep their places.
template <class Put>
void PutMaskPlanes(const std::vector<std::uint8_t*>& buffers, std::int32_t firstPlane, std::int16_t count,
                   std::int64_t planeRow, const Put& put) {
  // The smaller of the two counts bounds the loop, and a negative count from the record is taken
  // as zero. Missing buffers are still passed on, because put skips a null one.
  const std::size_t masks = std::min(buffers.size(), static_cast<std::size_t>(std::max<std::int16_t>(count, 0)));
  for (std::size_t i = 0; i < masks; ++i) put(buffers[i], firstPlane + static_cast<std::int32_t>(i), 1, planeRow);
}

// The last plane to request, counted from 0. A layer with 3 planes, transparency and one mask
// gives 3 + 1 + 1 - 1 = 4, so planes 0 to 4 come interleaved. A floating selection, or an image
// without such extra planes, ends at the last display plane.
std::int16_t HighPlane(bool floating, std::int16_t layerPlanes, std::int16_t transparency, std::int16_t masks,
                       std::int16_t inverted, std::int16_t displayPlanes) {
  if (!floating && layerPlanes > 0 && (transparency > 0 || masks > 0 || inverted > 0)) {
    return static_cast<std::int16_t>(layerPlanes + transparency + masks + inverted - 1);
  }
  return static_cast<std::int16_t>(displayPlanes - 1);
}

}  // namespace

// Has to run before the request: PutInput and PutOutput later derive the byte distance between
// pixels from these same ranges, so they must still describe what was delivered.
void PreviewCycle::SetPlaneRanges() {
  abi::FilterRecord& record = *Record();
  record.inLoPlane = 0;
  record.outLoPlane = 0;
  record.inHiPlane = HighPlane(record.isFloating, record.inLayerPlanes, record.inTransparencyMask, record.inLayerMasks,
                               record.inInvertedLayerMasks, displayPlanes_);
  record.outHiPlane = HighPlane(record.isFloating, record.outLayerPlanes, record.outTransparencyMask,
                                record.outLayerMasks, record.outInvertedLayerMasks, displayPlanes_);
  if (inputPlanesEqualOutputPlanes) {
    record.inLoPlane = record.outLoPlane;
    record.inHiPlane = record.outHiPlane;
  }
}

// The padding code goes to the input, output and mask alike.
void PreviewCycle::SetPadding() {
  abi::FilterRecord& record = *Record();
  record.inputPadding = padding_;
  record.outputPadding = padding_;
  record.maskPadding = padding_;
}

// The source's rows in one request, each pixel magnification x magnification times into the buffers.
PreviewStep PreviewCycle::MagnifiedFetch() {
  abi::FilterRecord& record = *Record();
  record.outRect = record.filterRect;
  record.inputRate = Tarvo::os::kFixedOne;
  SetPadding();
  SetPlaneRanges();
  // Margins widen only the columns here, the rows stay those of the source. PutInput uses the
  // source's own corner as origin, so columns in the left margin get a negative offset and are
  // dropped, and those past the display columns are clipped.
  record.inRect = ToRecord({source_.top, source_.left - margins_.left, source_.bottom, source_.right + margins_.right});
  const PreviewStep step = Advance();
  if (step != PreviewStep::Done) return step;
  PutInput(source_.top, source_.left, magnification_);
  return PreviewStep::Done;
}

// One request for the whole source, which the host samples down by the reduction. The picture needs no output: the
// request names a single pixel of the filter rectangle, so that the host fills no output as large as the selection.
PreviewStep PreviewCycle::ReducedFetch() {
  abi::FilterRecord& record = *Record();
  const abi::Rect16 savedOut = record.outRect;
  const abi::Rect16 savedMask = record.maskRect;
  const abi::Rect16& filter = record.filterRect;
  record.outRect = {filter.top, filter.left, static_cast<std::int16_t>(filter.top + 1),
                    static_cast<std::int16_t>(filter.left + 1)};
  SetPadding();
  SetPlaneRanges();
  const PreviewRect reduced = Reduce(source_, reduction_);
  // At a rate above one the input rectangle is in reduced pixels. A source from 10 to 101 at
  // reduction 4 becomes 2 to 26, with the edges rounded outward so that partly covered pixels are
  // included. The margins are added after the division and so count reduced pixels.
  record.inRect = ToRecord({reduced.top - margins_.top, reduced.left - margins_.left, reduced.bottom + margins_.bottom,
                            reduced.right + margins_.right});
  record.inputRate = reduction_ * Tarvo::os::kFixedOne;
  const PreviewStep step = Advance();
  // The one-pixel output was for this request alone, so the former rectangle returns whether or
  // not the step succeeded.
  record.outRect = savedOut;
  if (step != PreviewStep::Done) {
    record.maskRect = savedMask;
    return step;
  }
  PutInput(reduced.top, reduced.left, 1);
  return PreviewStep::Done;
}

// Runs the engine on unreduced pixels and thins its result only when it is copied. At reduction 4
// with the source's left edge at 10, output columns 10, 14 and 18 go to buffer columns 0, 1 and 2.
// When magnifying, every pixel is taken and repeated instead.
PreviewStep PreviewCycle::FullRun() {
  abi::FilterRecord& record = *Record();
  runOutRect_ = record.outRect;
  runMaskRect_ = record.maskRect;
  const PreviewRect filter = FromRecord(record.filterRect);
  const PreviewRect input{filter.top - margins_.top, filter.left - margins_.left, filter.bottom + margins_.bottom,
                          filter.right + margins_.right};
  record.inRect = ToRecord(input);
  // The mask takes the input rectangle with its margins, before inputEqualsOutput may replace
  // inRect below. Swapping these steps would shrink the mask to the output's area.
  if (record.haveMask) record.maskRect = record.inRect;
  SetPlaneRanges();
  record.inputRate = Tarvo::os::kFixedOne;
  record.maskRate = Tarvo::os::kFixedOne;
  SetPadding();
  record.outRect = ToRecord(selection_);
  if (inputEqualsOutput) record.inRect = record.outRect;
  PreviewStep step = Advance();
  if (step == PreviewStep::Done) {
    engine_.RenderPreview();
    PutOutput(source_.top, source_.left, magnification_, reduction_);
  }
  // Put back only after PutOutput, which reads outRect and maskRect from the record to locate the
  // delivered pixels.
  record.outRect = runOutRect_;
  if (record.haveMask) record.maskRect = runMaskRect_;
  return step;
}

// Runs the engine on a copy that the host samples down, so the rectangles are in reduced pixels
// and the output goes to the buffer one to one. The engine's preview flag is on from before the
// request until after the copy, and is cleared on failure and cancellation too.
PreviewStep PreviewCycle::ReducedRun() {
  abi::FilterRecord& record = *Record();
  engine_.SetEnginePreviewFlag(true);
  runOutRect_ = record.outRect;
  runMaskRect_ = record.maskRect;
  SetPlaneRanges();
  const std::int32_t r = reduction_;
  record.inputRate = r * Tarvo::os::kFixedOne;
  record.maskRate = record.inputRate;
  SetPadding();
  const PreviewRect filter = Reduce(FromRecord(record.filterRect), r);
  record.inRect = ToRecord({filter.top - margins_.top, filter.left - margins_.left, filter.bottom + margins_.bottom,
                            filter.right + margins_.right});
  const PreviewRect output = Reduce(selection_, r);
  record.outRect = ToRecord(output);
  if (inputEqualsOutput) record.inRect = record.outRect;
  // Unlike in FullRun, the mask follows inRect after inputEqualsOutput has been applied.
  if (record.haveMask) record.maskRect = maskRectEqualsOutput ? record.outRect : record.inRect;
  const PreviewStep step = Advance();
  if (step == PreviewStep::Done) {
    engine_.RenderPreview();
    // The origin places the selection by its distance from the source. With the source's top at
    // 10, the selection's at 30 and r = 4, the output starts at row 7 and the distance is 20 / 4 =
    // 5, so the origin is 2 and row 7 lands in buffer row 5.
    PutOutput(output.top - (selection_.top - source_.top) / r, output.left - (selection_.left - source_.left) / r, 1,
              1);
  }
  engine_.SetEnginePreviewFlag(false);
  record.outRect = runOutRect_;
  if (record.haveMask && record.autoMask) record.maskRect = runMaskRect_;
  return step;
}

// The delivered input into the colour buffer and the mask planes, unblended.
void PreviewCycle::PutInput(std::int32_t originRow, std::int32_t originColumn, std::int32_t repeat) {
  const abi::FilterRecord& record = *Record();
  if (!record.inData) return;
  const std::int64_t sample = record.depth / 8;
  const std::int64_t pixel = (record.inHiPlane - record.inLoPlane + 1) * sample;
  const Placement at{originRow, originColumn, repeat, 1};
  const PreviewRect delivered = FromRecord(record.inRect);
  const auto* data = static_cast<const std::uint8_t*>(record.inData);
  auto put = [&](std::uint8_t* buffer, std::int32_t plane, std::int32_t samples, std::int64_t rowBytes) {
    // A plane outside the delivered range is left out: with planes 0 to 2 delivered, plane 3 fails
    // as 3 + 1 > 3. Without this test the copy would read samples of the next pixel.
    if (!buffer || plane + samples > record.inHiPlane - record.inLoPlane + 1) return;
    const Plane from{data + plane * sample, delivered, record.inRowBytes, pixel};
    const Target to{buffer, rowBytes, samples * sample, samples, displayColumns_, displayRows_};
    PutPixels(record.depth, from, at, to, nullptr);
  };
  put(buffers_.colour, 0, displayPlanes_, rowBytes_);
  // The mask buffers hold one sample a pixel, so their rows are the colour row divided by its
  // planes. The lower bound of 1 avoids a division by zero.
  const std::int64_t planeRow = rowBytes_ / std::max<std::int16_t>(displayPlanes_, 1);
  const std::int32_t layerMasksAt = displayPlanes_ + (record.inTransparencyMask ? 1 : 0);
  put(buffers_.transparency, displayPlanes_, 1, planeRow);
  PutMaskPlanes(buffers_.layerMasks, layerMasksAt, record.inLayerMasks, planeRow, put);
  PutMaskPlanes(buffers_.invertedMasks, layerMasksAt + record.inLayerMasks, record.inInvertedLayerMasks, planeRow, put);
}

// The engine's output over the picture, through the selection when the host masks the result.
void PreviewCycle::PutOutput(std::int32_t originRow, std::int32_t originColumn, std::int32_t repeat,
                             std::int32_t step) {
  const abi::FilterRecord& record = *Record();
  if (!record.outData) return;
  const std::int64_t sample = record.depth / 8;
  const std::int64_t pixel = (record.outHiPlane - record.outLoPlane + 1) * sample;
  const Placement at{originRow, originColumn, repeat, step};
  const PreviewRect delivered = FromRecord(record.outRect);
  const auto* data = static_cast<const std::uint8_t*>(record.outData);
  MaskView mask;
  // All three conditions are needed; otherwise the output replaces the picture unblended.
  const bool masked = record.haveMask && record.autoMask && record.maskData;
  if (masked)
    mask = {static_cast<const std::uint8_t*>(record.maskData), FromRecord(record.maskRect), record.maskRowBytes};
  auto put = [&](std::uint8_t* buffer, std::int32_t plane, std::int32_t samples, std::int64_t rowBytes) {
    if (!buffer || plane + samples > record.outHiPlane - record.outLoPlane + 1) return;
    const Plane from{data + plane * sample, delivered, record.outRowBytes, pixel};
    const Target to{buffer, rowBytes, samples * sample, samples, displayColumns_, displayRows_};
    PutPixels(record.depth, from, at, to, masked ? &mask : nullptr);
  };
  put(buffers_.colour, 0, displayPlanes_, rowBytes_);
  // Without layer planes the output holds colour alone, so the transparency and mask buffers keep
  // what the fetch put there.
  if (record.isFloating || record.outLayerPlanes == 0) return;
  const std::int64_t planeRow = rowBytes_ / std::max<std::int16_t>(displayPlanes_, 1);
  const std::int32_t layerMasksAt = displayPlanes_ + (record.outTransparencyMask ? 1 : 0);
  if (record.outTransparencyMask) put(buffers_.transparency, displayPlanes_, 1, planeRow);
  PutMaskPlanes(buffers_.layerMasks, layerMasksAt, record.outLayerMasks, planeRow, put);
  PutMaskPlanes(buffers_.invertedMasks, layerMasksAt + record.outLayerMasks, record.outInvertedLayerMasks, planeRow,
                put);
}

}  // namespace Project

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "cropphotos/folded_taps.h"
#include "cropphotos/stages.h"
#include "cropphotos/tile_grid.h"

namespace Project::CropPhotos {
namespace {

constexpr std::int32_t kLargestSample = 255;

// One row of samples split into its s phases, so that the row pass, which reads every s-th sample from each of its
// 2 s + 1 offsets, reads each offset as one contiguous run.
class PhasedRow {
 public:
  PhasedRow(std::int32_t scale, std::int32_t longestRow)
      : scale_(scale), phaseLength_((longestRow + scale - 1) / scale), samples_(std::size_t(scale) * phaseLength_) {}

  void Split(const std::uint8_t* row, std::int32_t length) {
    const std::int32_t step = scale_;
    for (std::int32_t phase = 0; phase < std::min(step, length); ++phase) {
      const std::int32_t count = (length - phase + step - 1) / step;
      const std::uint8_t* in = row + phase;
      std::uint8_t* out = samples_.data() + std::ptrdiff_t(phase) * phaseLength_;
      for (std::int32_t j = 0; j < count; ++j) out[j] = in[std::ptrdiff_t(j) * step];
    }
  }
  // Sample offset + j s of the row is At(offset)[j].
  const std::uint8_t* At(std::int32_t offset) const {
    return samples_.data() + std::ptrdiff_t(offset % scale_) * phaseLength_ + offset / scale_;
  }

 private:
  std::int32_t scale_, phaseLength_;
  std::vector<std::uint8_t> samples_;
};

// out[j] = sum over l of k_l * row[j s + l], j = 0 .. count - 1: the row pass, evaluated only at the kept columns.
void DecimatedRowTaps(const PhasedRow& row, const FoldedKernel& kernel, std::int32_t* out, std::int32_t count) {
  const std::int32_t r = kernel.radius;
  const std::uint8_t* centre = row.At(r);
  for (std::int32_t j = 0; j < count; ++j) out[j] = kernel.centre * centre[j];
  for (std::int32_t l = 0; l < r; ++l) {
    const std::uint8_t* before = row.At(l);
    const std::uint8_t* after = row.At(2 * r - l);
    // A tap of at most 100 times the sum of two samples fits 16 unsigned bits.
    const auto tap = static_cast<std::uint16_t>(kernel.outer[std::size_t(l)]);
    for (std::int32_t j = 0; j < count; ++j)
      out[j] += static_cast<std::uint16_t>(tap * static_cast<std::uint16_t>(before[j] + after[j]));
  }
}

void RoundedSamples(const std::int32_t* sums, double divisor, std::uint8_t* out, std::int32_t count) {
  // The taps sum to about the multiplier, so a sum over the divisor stays near 255 at most: it can be rounded before
  // it is clamped, which gives the same value without a branch.
  for (std::int32_t j = 0; j < count; ++j)
    out[j] = static_cast<std::uint8_t>(std::min(AddHalfAndTruncate(sums[j] / divisor), kLargestSample));
}

}  // namespace

void SetScaleTransforms(const Area& source, std::int32_t scale, std::int32_t& workWidth, std::int32_t& workHeight,
                        ScaleTransform& reduce, ScaleTransform& restore) {
  workWidth = (source.width - 1) / scale + 1;
  workHeight = (source.height - 1) / scale + 1;
  reduce = {1.0 / scale, 1.0 / scale, -double(source.left) / scale, -double(source.top) / scale};
  restore = {double(scale), double(scale), double(source.left), double(source.top)};
}

ScaleTransform IdentityTransform() { return {1.0, 1.0, 0.0, 0.0}; }

ReductionKernel MakeReductionKernel(std::int32_t scale) {
  const std::int32_t taps = 2 * scale + 1;
  const float spacing = 5.0f / static_cast<float>(2 * scale);
  std::vector<double> weights(taps);
  double sum = 0.0;
  for (std::int32_t l = 0; l < taps; ++l) {
    const double u = static_cast<double>(static_cast<float>(l) * spacing - 2.5f);
    weights[l] = std::exp(-0.5 * u * u);
    sum += weights[l];
  }
  double largest = 0.0;
  for (double& w : weights) largest = std::max(largest, w /= sum);
  ReductionKernel kernel;
  kernel.multiplier = largest > 0 ? 100.0 / largest : 100.0;
  for (double w : weights) kernel.taps.push_back(RoundToInt(w * kernel.multiplier));
  return kernel;
}

Status ReduceImage(An8BitImage& source, std::int32_t planes, const Area& area, const PixelBlock& readBlock,
                   std::int32_t scale, std::int32_t tileWidth, std::int32_t tileHeight, const PixelBlock& rowBlock,
                   const PixelBlock& columnBlock, An8BitImage& destination, const PixelBlock& outputBlock,
                   GenProgress* progress) {
  ReductionKernel kernel;
  FoldedKernel folded;
  std::unique_ptr<PhasedRow> phased;
  try {
    kernel = MakeReductionKernel(scale);
    folded = FoldKernel(kernel.taps);
    phased = std::make_unique<PhasedRow>(scale, std::int32_t(readBlock.width));
  } catch (const std::bad_alloc&) {
    return Status::OutOfMemory;
  }
  const std::int32_t columnsPerTile = (tileWidth + scale - 3) / scale;
  const std::int32_t rowsPerTile = (tileHeight + scale - 3) / scale;
  if (columnsPerTile < 1 || rowsPerTile < 1) return Status::BadRequest;
  const double divisor = kernel.multiplier * kernel.multiplier;
  const TileGrid grid =
      PlainTiles(0, 0, (area.width - 1) / scale + 1, (area.height - 1) / scale + 1, columnsPerTile, rowsPerTile);
  // The output block's memory serves as an 8-bit block of the same width.
  std::uint8_t* output = static_cast<std::uint8_t*>(outputBlock.samples);
  for (const Tile& tile : grid.tiles) {
    const std::int32_t rows = tile.height, columns = tile.width;
    const std::int32_t spanLeft = area.left + tile.left * scale, spanTop = area.top + tile.top * scale;
    const std::int32_t grownWidth = (columns - 1) * scale + 1 + 2 * scale;
    const std::int32_t grownHeight = (rows - 1) * scale + 1 + 2 * scale;
    for (std::int32_t p = 0; p < planes; ++p) {
      const Status read =
          source.ReadChannel(p, IntRect{0, 0, grownHeight, grownWidth}, spanLeft - scale, spanTop - scale,
                             readBlock.Bytes(), std::int32_t(readBlock.width), std::int32_t(readBlock.height), 1, 0);
      if (read != Status::Ok) return read;
      if (progress && progress->TestAbort()) return Status::Stopped;
      for (std::int32_t r = 0; r < grownHeight; ++r) {
        phased->Split(readBlock.Bytes() + std::int64_t(r) * readBlock.width, grownWidth);
        DecimatedRowTaps(*phased, folded, rowBlock.Ints() + std::int64_t(r) * rowBlock.width, columns);
      }
      for (std::int32_t i = 0; i < rows; ++i)
        SymmetricTaps(rowBlock.Ints() + std::int64_t(i) * scale * rowBlock.width, rowBlock.width, folded,
                      columnBlock.Ints() + std::int64_t(i) * columnBlock.width, columns);
      if (progress && progress->TestAbort()) return Status::Stopped;
      for (std::int32_t i = 0; i < rows; ++i)
        RoundedSamples(columnBlock.Ints() + std::int64_t(i) * columnBlock.width, divisor,
                       output + std::int64_t(i) * outputBlock.width, columns);
      const Status written =
          destination.WriteChannel(p, IntRect{0, 0, rows, columns}, tile.left, tile.top, output,
                                   std::int32_t(outputBlock.width), std::int32_t(outputBlock.height));
      if (written != Status::Ok) return written;
      if (progress) progress->AddProgress(double(rows) * columns);
    }
  }
  return Status::Ok;
}

Status ReduceWorkImage(CropContext& context, GenProgress* progress) {
  const std::int32_t scale = context.analysisScale;
  if (scale < 2) return Status::Ok;
  An8BitImage* reduced = nullptr;
  const Status made = context.makeWorkImage(context.planeCount, context.workRect, context.portSuite, &reduced);
  if (made != Status::Ok) {
    context.deleteWorkImage(reduced);
    return made;
  }
  // An image with no plane has no gradient blocks; its tiles are visited and nothing is read or written.
  const PixelBlock noBlock;
  const PixelBlock& columnBlock = context.gradientXBlocks[0] ? *context.gradientXBlocks[0] : noBlock;
  const PixelBlock& outputBlock = context.gradientYBlocks[0] ? *context.gradientYBlocks[0] : noBlock;
  const Status status = ReduceImage(*context.sourceImage, context.planeCount, AreaOf(context.sourceRect),
                                    *context.byteBlocks[0], scale, context.tileWidth, context.tileHeight,
                                    *context.sumBlock, columnBlock, *reduced, outputBlock, progress);
  if (status != Status::Ok) {
    context.deleteWorkImage(reduced);
    return status;
  }
  // The image replaced stays the refinement source at full resolution and is not deleted here.
  context.sourceImage = reduced;
  context.ownsSourceImage = true;
  return Status::Ok;
}

}  // namespace Project::CropPhotos

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "cropphotos/folded_taps.h"
#include "cropphotos/stages.h"
#include "cropphotos/tile_grid.h"

namespace Project::CropPhotos {
namespace {

constexpr double kLargestTap = 100.0;
constexpr std::int32_t kLargestStrength = 255;

// Below 24 pixels per inch the context's window is 0, for which the tap spacing is undefined; the narrowest real
// kernel stands in for it.
std::int32_t UsableWindow(std::int32_t window) { return std::max(window, 1); }

struct TileGeometry {
  std::int32_t fullWidth, fullHeight;    // W, H: the tile with its border
  std::int32_t innerWidth, innerHeight;  // w, h
};

// The smoothing kernel is symmetric and the derivative antisymmetric with a centre tap of 0, for every window the
// context gives.
struct FoldedKernels {
  FoldedKernel smoothing, derivative;
};

// out[x] = sum over k of d_k * at[x + k * step], for x = 0 .. count - 1: the derivative along rows (step 1) or
// columns (step = the row stride).
void DerivativeTaps(const std::uint8_t* at, std::ptrdiff_t step, const FoldedKernel& kernel, std::int32_t* out,
                    std::int32_t count) {
  std::fill(out, out + count, 0);
  const std::int32_t b = kernel.radius;
  for (std::int32_t k = 0; k < b; ++k) {
    const std::uint8_t* before = at + k * step;
    const std::uint8_t* after = at + (2 * b - k) * step;
    // A tap of at most 100 times a difference of two samples fits 16 bits, where a vector multiplies twice as many.
    const auto tap = static_cast<std::int16_t>(kernel.outer[std::size_t(k)]);
    for (std::int32_t x = 0; x < count; ++x)
      out[x] += static_cast<std::int16_t>(tap * static_cast<std::int16_t>(before[x] - after[x]));
  }
}

// One plane's two gradients into the gradient blocks, at block position (y + b, x + b).
void PlaneGradients(const std::uint8_t* pixels, std::int32_t pixelStride, const TileGeometry& tile,
                    const FoldedKernels& kernels, std::int32_t* sums, std::int32_t sumStride, std::int32_t* gradientX,
                    std::int32_t* gradientY, std::int32_t gradientStride, GenProgress* progress, bool& stopped) {
  const std::int32_t b = kernels.smoothing.radius;
  for (std::int32_t y = 0; y < tile.fullHeight; ++y)
    DerivativeTaps(pixels + std::int64_t(y) * pixelStride, 1, kernels.derivative, sums + std::int64_t(y) * sumStride,
                   tile.innerWidth);
  for (std::int32_t y = 0; y < tile.innerHeight; ++y)
    SymmetricTaps(sums + std::int64_t(y) * sumStride, sumStride, kernels.smoothing,
                  gradientX + std::int64_t(y + b) * gradientStride + b, tile.innerWidth);
  if (progress) {
    progress->AddProgress(double(tile.innerHeight) * tile.innerWidth);
    if (progress->TestAbort()) {
      stopped = true;
      return;
    }
  }
  for (std::int32_t y = 0; y < tile.innerHeight; ++y)
    DerivativeTaps(pixels + std::int64_t(y) * pixelStride, pixelStride, kernels.derivative,
                   sums + std::int64_t(y) * sumStride, tile.fullWidth);
  for (std::int32_t y = 0; y < tile.innerHeight; ++y)
    SymmetricTaps(sums + std::int64_t(y) * sumStride, 1, kernels.smoothing,
                  gradientY + std::int64_t(y + b) * gradientStride + b, tile.innerWidth);
  if (progress) progress->AddProgress(double(tile.innerHeight) * tile.innerWidth);
}

// The gradient matrix of one row, summed over the planes in plane order.
struct MatrixRow {
  explicit MatrixRow(std::int32_t width) : xx(std::size_t(width)), xy(std::size_t(width)), yy(std::size_t(width)) {}
  std::vector<double> xx, xy, yy;
};

// sums holds at least a tile's interior width.
void Strengths(std::int32_t planes, const TileGeometry& tile, std::int32_t b, PixelBlock* const* gradientX,
               PixelBlock* const* gradientY, double normalisation, const PixelBlock& strengthBlock, MatrixRow& sums) {
  const std::int64_t stride = gradientX[0]->width;
  const std::int32_t w = tile.innerWidth;
  for (std::int32_t y = 0; y < tile.innerHeight; ++y) {
    const std::int64_t rowStart = (y + b) * stride + b;
    double* sxx = sums.xx.data();
    double* sxy = sums.xy.data();
    double* syy = sums.yy.data();
    std::fill(sxx, sxx + w, 0.0);
    std::fill(sxy, sxy + w, 0.0);
    std::fill(syy, syy + w, 0.0);
    for (std::int32_t p = 0; p < planes; ++p) {
      const std::int32_t* gxRow = gradientX[p]->Ints() + rowStart;
      const std::int32_t* gyRow = gradientY[p]->Ints() + rowStart;
      for (std::int32_t x = 0; x < w; ++x) {
        const double gx = gxRow[x], gy = gyRow[x];
        sxx[x] += gx * gx;
        sxy[x] += gx * gy;
        syy[x] += gy * gy;
      }
    }
    std::uint8_t* out = strengthBlock.Bytes() + std::int64_t(y + b) * strengthBlock.width + b;
    for (std::int32_t x = 0; x < w; ++x) {
      const double twiceLargest =
          sxx[x] + syy[x] + std::sqrt((sxx[x] - syy[x]) * (sxx[x] - syy[x]) + 4.0 * sxy[x] * sxy[x]);
      const double strength = std::sqrt(normalisation * twiceLargest);
      // Whatever the window, the normalisation keeps the strength under 1000, so it can be rounded before it is
      // clamped: the same value, without a branch.
      out[x] = static_cast<std::uint8_t>(std::min(AddHalfAndTruncate(strength), kLargestStrength));
    }
  }
}

}  // namespace

StrengthKernels MakeStrengthKernels(std::int32_t window) {
  const std::int32_t b = UsableWindow(window);
  const std::int32_t taps = 2 * b + 1;
  std::vector<double> position(taps), smoothing(taps), derivative(taps);
  const float spacing = 5.0f / static_cast<float>(2 * b);
  double smoothingSum = 0.0;
  for (std::int32_t i = 0; i < taps; ++i) {
    position[i] = static_cast<double>(static_cast<float>(i) * spacing - 2.5f);
    smoothing[i] = std::exp(-0.5 * position[i] * position[i]);
    smoothingSum += smoothing[i];
  }
  for (double& v : smoothing) v /= smoothingSum;
  double halfSum = 0.0;
  for (std::int32_t i = 0; i < b; ++i) halfSum += -(position[i] * smoothing[i]);
  for (std::int32_t i = 0; i < taps; ++i) derivative[i] = -(position[i] * smoothing[i]) / halfSum;
  double largestSmoothing = 0.0, largestDerivative = 0.0;
  for (std::int32_t i = 0; i < taps; ++i) {
    largestSmoothing = std::max(largestSmoothing, smoothing[i]);
    largestDerivative = std::max(largestDerivative, std::fabs(derivative[i]));
  }
  const double smoothingMultiplier = largestSmoothing > 0 ? kLargestTap / largestSmoothing : kLargestTap;
  const double derivativeMultiplier = largestDerivative > 0 ? kLargestTap / largestDerivative : kLargestTap;
  StrengthKernels kernels;
  for (std::int32_t i = 0; i < taps; ++i) {
    kernels.smoothing.push_back(RoundToInt(smoothing[i] * smoothingMultiplier));
    kernels.derivative.push_back(RoundToInt(derivative[i] * derivativeMultiplier));
  }
  kernels.factor = smoothingMultiplier * derivativeMultiplier;
  return kernels;
}

Status ComputeStrengthMap(An8BitImage& source, std::int32_t planes, const Area& area, const PixelBlock& readBlock,
                          std::int32_t window, std::int32_t tileWidth, std::int32_t tileHeight,
                          const PixelBlock& sumBlock, PixelBlock* const* gradientX, PixelBlock* const* gradientY,
                          An8BitImage& destination, const PixelBlock& strengthBlock, GenProgress* progress) {
  const std::int32_t b = UsableWindow(window);
  StrengthKernels kernels;
  FoldedKernels folded;
  // The interiors are at most a tile wide, and the matrix row is made once with the kernels.
  std::unique_ptr<MatrixRow> matrixRow;
  try {
    kernels = MakeStrengthKernels(b);
    folded = {FoldKernel(kernels.smoothing), FoldKernel(kernels.derivative)};
    matrixRow = std::make_unique<MatrixRow>(std::max(tileWidth, 1));
  } catch (const std::bad_alloc&) {
    return Status::OutOfMemory;
  }
  const double normalisation = planes > 0 ? 0.5 / (planes * kernels.factor * kernels.factor) : 0.0;
  TileGrid grid;
  grid.left = area.left - b;
  grid.top = area.top - b;
  grid.width = area.width + 2 * b;
  grid.height = area.height + 2 * b;
  grid.margin = b;
  grid.tileWidth = tileWidth + 2 * b;
  grid.tileHeight = tileHeight + 2 * b;
  grid.overlap = b;
  BuildTiles(grid);
  for (const Tile& t : grid.tiles) {
    const TileGeometry tile{t.width, t.height, t.width - 2 * b, t.height - 2 * b};
    if (planes <= 0) {
      for (std::int32_t y = 0; y < tile.innerHeight; ++y)
        std::memset(strengthBlock.Bytes() + std::int64_t(y + b) * strengthBlock.width + b, 0,
                    std::size_t(tile.innerWidth));
    }
    for (std::int32_t p = 0; p < planes; ++p) {
      const Status read =
          source.ReadChannel(p, IntRect{0, 0, tile.fullHeight, tile.fullWidth}, t.left, t.top, readBlock.Bytes(),
                             std::int32_t(readBlock.width), std::int32_t(readBlock.height), 0, 0);
      if (read != Status::Ok) return read;
      if (progress && progress->TestAbort()) return Status::Stopped;
      bool stopped = false;
      PlaneGradients(readBlock.Bytes(), std::int32_t(readBlock.width), tile, folded, sumBlock.Ints(),
                     std::int32_t(sumBlock.width), gradientX[p]->Ints(), gradientY[p]->Ints(),
                     std::int32_t(gradientX[0]->width), progress, stopped);
      if (stopped) return Status::Stopped;
    }
    if (progress && progress->TestAbort()) return Status::Stopped;
    if (planes > 0) Strengths(planes, tile, b, gradientX, gradientY, normalisation, strengthBlock, *matrixRow);
    const Status written = destination.WriteChannel(0, IntRect{b, b, tile.fullHeight - b, tile.fullWidth - b}, t.left,
                                                    t.top, strengthBlock.Bytes(), std::int32_t(strengthBlock.width),
                                                    std::int32_t(strengthBlock.height));
    if (written != Status::Ok) return written;
    if (progress) progress->AddProgress(double(tile.innerHeight) * tile.innerWidth);
  }
  return Status::Ok;
}

}  // namespace Project::CropPhotos

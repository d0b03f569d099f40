#include <algorithm>
#include <cmath>
#include <cstring>

#include "cropphotos/stages.h"
#include "cropphotos/tile_grid.h"

namespace Project::CropPhotos {
namespace {

constexpr double kLargestTap = 100.0;
constexpr double kLargestStrength = 255.0;

// Below 24 pixels per inch the context's window is 0, for which the tap spacing is undefined; the narrowest real
// kernel stands in for it.
std::int32_t UsableWindow(std::int32_t window) { return std::max(window, 1); }

struct TileGeometry {
  std::int32_t fullWidth, fullHeight;    // W, H: the tile with its border
  std::int32_t innerWidth, innerHeight;  // w, h
};

// One plane's two gradients into the gradient blocks, at block position (y + b, x + b).
void PlaneGradients(const std::uint8_t* pixels, std::int32_t pixelStride, const TileGeometry& tile,
                    const StrengthKernels& kernels, std::int32_t b, std::int32_t* sums, std::int32_t sumStride,
                    std::int32_t* gradientX, std::int32_t* gradientY, std::int32_t gradientStride,
                    GenProgress* progress, bool& stopped) {
  const std::int32_t taps = 2 * b + 1;
  const std::int32_t* g = kernels.smoothing.data();
  const std::int32_t* d = kernels.derivative.data();
  for (std::int32_t y = 0; y < tile.fullHeight; ++y) {
    const std::uint8_t* row = pixels + std::int64_t(y) * pixelStride;
    std::int32_t* out = sums + std::int64_t(y) * sumStride;
    for (std::int32_t x = 0; x < tile.innerWidth; ++x) {
      std::int32_t sum = 0;
      for (std::int32_t k = 0; k < taps; ++k) sum += d[k] * row[x + k];
      out[x] = sum;
    }
  }
  for (std::int32_t y = 0; y < tile.innerHeight; ++y) {
    std::int32_t* out = gradientX + std::int64_t(y + b) * gradientStride + b;
    for (std::int32_t x = 0; x < tile.innerWidth; ++x) {
      std::int32_t sum = 0;
      for (std::int32_t k = 0; k < taps; ++k) sum += g[k] * sums[std::int64_t(y + k) * sumStride + x];
      out[x] = sum;
    }
  }
  if (progress) {
    progress->AddProgress(double(tile.innerHeight) * tile.innerWidth);
    if (progress->TestAbort()) {
      stopped = true;
      return;
    }
  }
  for (std::int32_t y = 0; y < tile.innerHeight; ++y) {
    std::int32_t* out = sums + std::int64_t(y) * sumStride;
    for (std::int32_t x = 0; x < tile.fullWidth; ++x) {
      std::int32_t sum = 0;
      for (std::int32_t k = 0; k < taps; ++k) sum += d[k] * pixels[std::int64_t(y + k) * pixelStride + x];
      out[x] = sum;
    }
  }
  for (std::int32_t y = 0; y < tile.innerHeight; ++y) {
    const std::int32_t* row = sums + std::int64_t(y) * sumStride;
    std::int32_t* out = gradientY + std::int64_t(y + b) * gradientStride + b;
    for (std::int32_t x = 0; x < tile.innerWidth; ++x) {
      std::int32_t sum = 0;
      for (std::int32_t k = 0; k < taps; ++k) sum += g[k] * row[x + k];
      out[x] = sum;
    }
  }
  if (progress) progress->AddProgress(double(tile.innerHeight) * tile.innerWidth);
}

void Strengths(std::int32_t planes, const TileGeometry& tile, std::int32_t b, PixelBlock* const* gradientX,
               PixelBlock* const* gradientY, double normalisation, const PixelBlock& strengthBlock) {
  const std::int64_t stride = gradientX[0]->width;
  for (std::int32_t y = 0; y < tile.innerHeight; ++y) {
    std::uint8_t* out = strengthBlock.Bytes() + std::int64_t(y + b) * strengthBlock.width + b;
    for (std::int32_t x = 0; x < tile.innerWidth; ++x) {
      const std::int64_t at = (y + b) * stride + x + b;
      double sxx = 0.0, sxy = 0.0, syy = 0.0;
      for (std::int32_t p = 0; p < planes; ++p) {
        const double gx = gradientX[p]->Ints()[at], gy = gradientY[p]->Ints()[at];
        sxx += gx * gx;
        sxy += gx * gy;
        syy += gy * gy;
      }
      const double twiceLargest = sxx + syy + std::sqrt((sxx - syy) * (sxx - syy) + 4.0 * sxy * sxy);
      out[x] = static_cast<std::uint8_t>(std::min(kLargestStrength, std::sqrt(normalisation * twiceLargest)) + 0.5);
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
  try {
    kernels = MakeStrengthKernels(b);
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
      PlaneGradients(readBlock.Bytes(), std::int32_t(readBlock.width), tile, kernels, b, sumBlock.Ints(),
                     std::int32_t(sumBlock.width), gradientX[p]->Ints(), gradientY[p]->Ints(),
                     std::int32_t(gradientX[0]->width), progress, stopped);
      if (stopped) return Status::Stopped;
    }
    if (progress && progress->TestAbort()) return Status::Stopped;
    if (planes > 0) Strengths(planes, tile, b, gradientX, gradientY, normalisation, strengthBlock);
    const Status written = destination.WriteChannel(0, IntRect{b, b, tile.fullHeight - b, tile.fullWidth - b}, t.left,
                                                    t.top, strengthBlock.Bytes(), std::int32_t(strengthBlock.width),
                                                    std::int32_t(strengthBlock.height));
    if (written != Status::Ok) return written;
    if (progress) progress->AddProgress(double(tile.innerHeight) * tile.innerWidth);
  }
  return Status::Ok;
}

}  // namespace Project::CropPhotos

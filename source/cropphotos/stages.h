// The analysis stages that run over whole work images, tile by tile, in the order the stage driver runs them.
#pragma once

#include <cstdint>
#include <vector>

#include "cropphotos/context.h"
#include "cropphotos/crop_types.h"
#include "cropphotos/image.h"
#include "cropphotos/pixel_block.h"
#include "cropphotos/progress.h"

namespace Project::CropPhotos {

// A rectangle given as its origin and size, as the stages take it.
struct Area {
  std::int32_t left = 0, top = 0, width = 0, height = 0;
};
inline Area AreaOf(const IntRect& r) { return {r.left, r.top, IntRectWidth(r), IntRectHeight(r)}; }

// Transparency: premultiplies the colour planes and adds the transparency as one more plane when any pixel of the
// source rectangle is less than fully opaque.
Status ApplyTransparency(CropContext& context, GenProgress* progress);
Status HasPartialTransparency(An8BitImage& image, const Area& area, const PixelBlock& block, std::int32_t tileWidth,
                              std::int32_t tileHeight, bool& found, GenProgress* progress);
Status AddPlaneBuffers(CropContext& context, std::int32_t planeIndex);
// v * a / 255 to the nearest integer, without a division.
inline std::uint8_t Premultiply(std::uint32_t v, std::uint32_t a) {
  const std::uint32_t t = v * a + 128;
  return static_cast<std::uint8_t>((t + (t >> 8)) >> 8);
}

// Reduction to about 200 pixels per inch.
void SetScaleTransforms(const Area& source, std::int32_t scale, std::int32_t& workWidth, std::int32_t& workHeight,
                        ScaleTransform& reduce, ScaleTransform& restore);
ScaleTransform IdentityTransform();
struct ReductionKernel {
  std::vector<std::int32_t> taps;  // 2 s + 1
  double multiplier = 0.0;         // t: the largest weight maps to 100
};
ReductionKernel MakeReductionKernel(std::int32_t scale);
Status ReduceWorkImage(CropContext& context, GenProgress* progress);
Status ReduceImage(An8BitImage& source, std::int32_t planes, const Area& area, const PixelBlock& readBlock,
                   std::int32_t scale, std::int32_t tileWidth, std::int32_t tileHeight, const PixelBlock& rowBlock,
                   const PixelBlock& columnBlock, An8BitImage& destination, const PixelBlock& outputBlock,
                   GenProgress* progress);

// Edge-preserving diffusion; the standard run leaves it off.
struct ConductionTable {
  std::vector<std::int16_t> entries;  // 256 rows of 511 differences -255..255
  std::int16_t At(std::int32_t g, std::int32_t d) const { return entries[std::size_t(g) * 511 + std::size_t(d + 255)]; }
};
ConductionTable MakeConductionTable(double scale);
Status DiffuseImage(An8BitImage& source, const PixelBlock& copyBlock, std::int32_t planes, const Area& area,
                    double scale, std::int32_t iterations, std::int32_t tileWidth, std::int32_t tileHeight,
                    PixelBlock* const* fluxX, PixelBlock* const* fluxY, An8BitImage& destination,
                    PixelBlock* const* planeBlocks, GenProgress* progress);
Status CopyImageChannel(An8BitImage& source, std::int32_t sourceChannel, const PixelBlock& copyBlock, const Area& area,
                        std::int32_t tileWidth, std::int32_t tileHeight, An8BitImage& destination,
                        std::int32_t destinationChannel, const PixelBlock& transferBlock, GenProgress* progress);

// Edge strength: the square root of the larger eigenvalue of the gradient matrix summed over the planes, divided
// by the number of planes, from integer derivative-of-Gaussian kernels.
struct StrengthKernels {
  std::vector<std::int32_t> smoothing;   // 2 b + 1 taps, largest 100
  std::vector<std::int32_t> derivative;  // positive below the centre, 0 at it, negative above
  double factor = 0.0;                   // q, the product of the two multipliers used
};
StrengthKernels MakeStrengthKernels(std::int32_t window);
Status ComputeStrengthMap(An8BitImage& source, std::int32_t planes, const Area& area, const PixelBlock& readBlock,
                          std::int32_t window, std::int32_t tileWidth, std::int32_t tileHeight,
                          const PixelBlock& sumBlock, PixelBlock* const* gradientX, PixelBlock* const* gradientY,
                          An8BitImage& destination, const PixelBlock& strengthBlock, GenProgress* progress);

// Keeps a strength only where it is strictly above the threshold.
Status ThresholdStrengthMap(An8BitImage& strength, const PixelBlock& inputBlock, const Area& area,
                            std::uint8_t threshold, std::int32_t tileWidth, std::int32_t tileHeight,
                            An8BitImage& candidates, const PixelBlock& outputBlock, GenProgress* progress);

// The strength at source resolution with the narrow window, around the sides of every photo found.
Status PrepareRefinementMap(CropContext& context, const QuadList& quads, GenProgress* progress);

// The fitting back-ends.
Status RunSinglePhotoBackEnd(CropContext& context, QuadList& quads, GenProgress* progress);
Status RunMultiPhotoBackEnd(CropContext& context, QuadList& quads, GenProgress* progress);

}  // namespace Project::CropPhotos

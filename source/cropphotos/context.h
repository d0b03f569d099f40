// The analysis context shared by every stage: the geometry at source and work resolution, the tuning values, the
// work images and the per-tile work blocks, and the callbacks through which it gets images and memory.
#pragma once

#include <array>
#include <cstdint>

#include "abi/channel_ports.h"
#include "abi/suites.h"
#include "cropphotos/crop_types.h"
#include "cropphotos/image.h"
#include "cropphotos/pixel_block.h"
#include "cropphotos/progress.h"

namespace Project::CropPhotos {

// Photo size limits at one resolution.
struct ScaleParams {
  std::int32_t width = 0, height = 0;
  double resolution = 0.0;  // pixels per inch
  double maxSideRatio = 0.0;
  double minAreaSquareInches = 0.0;
  double minArea = 0.0;  // square pixels
  double maxAreaShare = 0.0;
  double maxArea = 0.0;
  double minSideInches = 0.0;
  double minSide = 0.0;
};

// x' = x * scaleX + offsetX, y' = y * scaleY + offsetY.
struct ScaleTransform {
  double scaleX = 1.0, scaleY = 1.0, offsetX = 0.0, offsetY = 0.0;
};

using MakeWorkImageProc = Status (*)(std::int32_t channelCount, const IntRect& rect,
                                     const lumenvale_abi::ChannelPortsSuite* suite, An8BitImage** image);
using DeleteWorkImageProc = void (*)(An8BitImage* image);
using AllocateBlockProc = PixelBlock* (*)(std::int32_t width, std::int32_t height, std::int32_t depth,
                                          const lumenvale_abi::BufferSuite* suite);
using ReleaseBlockProc = void (*)(PixelBlock* block, const lumenvale_abi::BufferSuite* suite);

// The context has room for five planes: four colour channels and the transparency plane.
inline constexpr std::int32_t kMaxPlanes = 5;
inline constexpr std::int32_t kMinByteBlocks = 3;

struct CropContext {
  std::int32_t channelCount = 0;
  std::int32_t progressPlanes = 0;
  std::int32_t planeCount = 0;
  std::int32_t analysisScale = 1;
  ScaleTransform reduceTransform, restoreTransform;
  IntRect workRect, sourceRect, refineRect;
  std::int32_t workWidth = 0, sourceWidth = 0, refineWidth = 0;
  std::int32_t workHeight = 0, sourceHeight = 0, refineHeight = 0;
  ScaleParams workParams, sourceParams, refineParams;
  std::int32_t tileWidth = 0, tileHeight = 0;
  std::int32_t tileBorder = 0;
  std::int32_t diffusionIterations = 0;
  double diffusionScale = 0.0;
  std::int32_t edgeWindow = 0;
  std::uint8_t edgeThreshold = 0;
  bool onePhoto = false;
  bool refineEdges = false;
  std::int32_t refineWindow = 0;
  std::int32_t refineOffsetRange = 0;
  std::int32_t refineAngleRange = 0;
  double refineMinScore = 0.0;
  double refineMinimumCover = 0.0;
  double refineMargin = 0.0, borderMargin = 0.0;
  bool ownsSourceImage = false;

  MakeWorkImageProc makeWorkImage = nullptr;
  DeleteWorkImageProc deleteWorkImage = nullptr;
  const lumenvale_abi::ChannelPortsSuite* portSuite = nullptr;
  AllocateBlockProc allocateBlock = nullptr;
  ReleaseBlockProc releaseBlock = nullptr;
  const lumenvale_abi::BufferSuite* bufferSuite = nullptr;

  An8BitImage* sourceImage = nullptr;
  An8BitImage* refineSourceImage = nullptr;
  An8BitImage* transparencyImage = nullptr;
  An8BitImage* transparencyStageImage = nullptr;  // made by the transparency stage, owned here
  An8BitImage* strengthMap = nullptr;
  An8BitImage* refineStrengthMap = nullptr;
  An8BitImage* candidateMap = nullptr;
  An8BitImage* diffusedImage = nullptr;
  std::array<PixelBlock*, kMaxPlanes> gradientXBlocks{};
  std::array<PixelBlock*, kMaxPlanes> gradientYBlocks{};
  PixelBlock* sumBlock = nullptr;
  std::array<PixelBlock*, kMaxPlanes> byteBlocks{};

  std::int32_t BlockWidth() const { return tileWidth + 2 * tileBorder; }
  std::int32_t BlockHeight() const { return tileHeight + 2 * tileBorder; }
};

struct CropCallbacks {
  MakeWorkImageProc makeWorkImage;
  DeleteWorkImageProc deleteWorkImage;
  const lumenvale_abi::ChannelPortsSuite* portSuite;
  AllocateBlockProc allocateBlock;
  ReleaseBlockProc releaseBlock;
  const lumenvale_abi::BufferSuite* bufferSuite;
};

// Sets every field and makes the work buffers; throws std::bad_alloc, having released what it made, when they
// cannot be made.
void InitCropContext(CropContext& context, An8BitImage* source, An8BitImage* transparency, const IntRect& sourceRect,
                     bool onePhoto, double resolution, const CropCallbacks& callbacks);
Status AllocateWorkBuffers(CropContext& context);
// Runs the stages in their fixed order and leaves one quad per photo in `quads` (the whole source rectangle when
// nothing was found).
Status FindPhotos(CropContext& context, QuadList& quads, GenProgress* progress);
double EstimateCropWork(const CropContext& context);
void DestroyCropContext(CropContext& context);

ScaleParams MakeScaleParams(std::int32_t width, std::int32_t height, double resolution);

}  // namespace Project::CropPhotos

/*
 * Builds and tears down the context that the analysis stages share. InitCropContext derives the
 * work size, tile layout, photo limits and tuning values from the source rectangle and resolution;
 * AllocateWorkBuffers then makes the maps and blocks through the callbacks, so sizes and callbacks
 * must be in place before it runs. DestroyCropContext hands everything back through the matching
 * callbacks and accepts a half-built context, which is how a failed setup is unwound.
 */
#include "cropphotos/context.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "cropphotos/stages.h"

namespace Project::CropPhotos {
namespace {

constexpr double kMaxSideRatio = 10.0;
constexpr double kMinAreaSquareInches = 0.25;
constexpr double kMaxAreaShare = 0.99;
// The short side of a photo at both limits at once: 0.158 by 1.58 inches has a side ratio of 10
// and an area of 0.25.
constexpr double kMinSideInches = 0.15811388300841897;  // the square root of 0.25 / 10
constexpr double kWorkResolution = 200.0;
constexpr std::int32_t kLargestTile = 256;
constexpr std::int32_t kLargestWindow = 10;
constexpr std::uint8_t kEdgeThreshold = 10;
constexpr std::int32_t kRefineWindow = 2;
constexpr std::int32_t kRefineAngleRange = 1;
constexpr double kRefineMinScore = 30.0;
constexpr double kRefineMinimumCover = 0.98;
constexpr double kDiffusionScale = 100.0;

// One plane still gets three byte blocks; four planes get four.
std::int32_t ByteBlockCount(std::int32_t planes) { return std::max(planes, kMinByteBlocks); }

}  // namespace

// Converts the limits from inches to pixels. At 200 pixels per inch the smallest area is 0.25 *
// 200 * 200 = 10000 and the shortest side about 31.6.
ScaleParams MakeScaleParams(std::int32_t width, std::int32_t height, double resolution) {
  ScaleParams p;
  p.width = width;
  p.height = height;
  p.resolution = resolution;
  p.maxSideRatio = kMaxSideRatio;
  p.minAreaSquareInches = kMinAreaSquareInches;
  p.minArea = kMinAreaSquareInches * resolution * resolution;
  p.maxAreaShare = kMaxAreaShare;
  p.maxArea = kMaxAreaShare * double(width) * double(height);
  p.minSideInches = kMinSideInches;
  p.minSide = kMinSideInches * resolution;
  return p;
}

void InitCropContext(CropContext& context, An8BitImage* source, An8BitImage* transparency, const IntRect& sourceRect,
                     bool onePhoto, double resolution, const CropCallbacks& callbacks) {
  // The reset drops old pointers without releasing them, so a context in use must go through
  // DestroyCropContext first. The nulls it leaves let a partly finished setup be destroyed.
  context = CropContext{};
  context.makeWorkImage = callbacks.makeWorkImage;
  context.deleteWorkImage = callbacks.deleteWorkImage;
  context.portSuite = callbacks.portSuite;
  context.allocateBlock = callbacks.allocateBlock;
  context.releaseBlock = callbacks.releaseBlock;
  context.bufferSuite = callbacks.bufferSuite;
  const std::int32_t channels = source ? source->ChannelCount() : 0;
  context.channelCount = context.planeCount = channels;
  // Transparency counts towards progress but not towards planeCount, so it adds no gradient
  // blocks.
  context.progressPlanes = channels + (transparency ? 1 : 0);
  // Rounding up keeps the work resolution at 200 or below: a source at 300 is reduced by 2 to 150,
  // one at 600 by 3 to 200.
  const auto scale = static_cast<std::int32_t>(std::ceil(resolution / kWorkResolution));
  context.analysisScale = std::max(1, scale);
  context.sourceRect = sourceRect;
  context.sourceWidth = IntRectWidth(sourceRect);
  context.sourceHeight = IntRectHeight(sourceRect);
  const double workResolution = resolution / context.analysisScale;
  // A reduced work image has its own origin at 0, 0. At scale 1 it keeps the source's coordinates,
  // which is why both transforms are then the identity.
  if (context.analysisScale >= 2) {
    SetScaleTransforms(AreaOf(sourceRect), context.analysisScale, context.workWidth, context.workHeight,
                       context.reduceTransform, context.restoreTransform);
    context.workRect = SetIntRect(0, 0, context.workWidth, context.workHeight);
  } else {
    context.workRect = sourceRect;
    context.workWidth = context.sourceWidth;
    context.workHeight = context.sourceHeight;
    context.reduceTransform = context.restoreTransform = IdentityTransform();
  }
  context.workParams = MakeScaleParams(context.workWidth, context.workHeight, workResolution);
  context.sourceParams = MakeScaleParams(context.sourceWidth, context.sourceHeight, resolution);
  if (context.analysisScale >= 2) {
    context.refineRect = context.sourceRect;
    context.refineParams = context.sourceParams;
    context.refineWidth = context.sourceWidth;
    context.refineHeight = context.sourceHeight;
  } else {
    context.refineRect = context.workRect;
    context.refineParams = context.workParams;
    context.refineWidth = context.workWidth;
    context.refineHeight = context.workHeight;
  }
  context.tileWidth = context.workWidth <= kLargestTile - 1 ? context.workWidth : kLargestTile;
  context.tileHeight = context.workHeight <= kLargestTile - 1 ? context.workHeight : kLargestTile;
  // A work resolution of 150 gives (18.75 - 1) * 0.5 = 8.875, cut to 8; 200 gives 12, which the
  // next line caps at 10.
  const auto window = static_cast<std::int32_t>((workResolution * 0.125 - 1.0) * 0.5);
  context.edgeWindow = std::min(window, kLargestWindow);
  context.diffusionIterations = 0;
  context.diffusionScale = kDiffusionScale;
  context.edgeThreshold = kEdgeThreshold;
  context.onePhoto = onePhoto;
  context.refineEdges = true;
  context.refineWindow = kRefineWindow;
  // The factor turns work pixels into source pixels. A source at 300 has scale 2 and window 8, so
  // the range is 2 * max(2, 8 / 3) = 4.
  context.refineOffsetRange = context.analysisScale * std::max(2, context.edgeWindow / 3);
  context.refineAngleRange = kRefineAngleRange;
  context.refineMinScore = kRefineMinScore;
  context.refineMinimumCover = kRefineMinimumCover;
  context.refineMargin = context.borderMargin = std::max(0.5, std::ceil(context.edgeWindow / 3.0));
  context.tileBorder = std::max({context.analysisScale, context.edgeWindow, 2});
  context.sourceImage = context.refineSourceImage = source;
  context.transparencyImage = transparency;
  if (AllocateWorkBuffers(context) != Status::Ok) {
    DestroyCropContext(context);
    throw std::bad_alloc();
  }
}

// Stops at the first failure and leaves what was already made in the context, for the caller to
// release with DestroyCropContext.
Status AllocateWorkBuffers(CropContext& context) {
  if (const Status s = context.makeWorkImage(1, context.workRect, context.portSuite, &context.strengthMap);
      s != Status::Ok)
    return s;
  if (const Status s = context.makeWorkImage(1, context.workRect, context.portSuite, &context.candidateMap);
      s != Status::Ok)
    return s;
  if (context.diffusionIterations > 0)
    if (const Status s =
            context.makeWorkImage(context.planeCount, context.workRect, context.portSuite, &context.diffusedImage);
        s != Status::Ok)
      return s;
  const std::int32_t width = context.BlockWidth(), height = context.BlockHeight();
  // planeCount must not exceed kMaxPlanes, the length of the block arrays.
  for (std::int32_t p = 0; p < context.planeCount; ++p) {
    context.gradientXBlocks[std::size_t(p)] = context.allocateBlock(width, height, 32, context.bufferSuite);
    if (!context.gradientXBlocks[std::size_t(p)]) return Status::OutOfMemory;
    context.gradientYBlocks[std::size_t(p)] = context.allocateBlock(width, height, 32, context.bufferSuite);
    if (!context.gradientYBlocks[std::size_t(p)]) return Status::OutOfMemory;
  }
  for (std::int32_t i = 0; i < ByteBlockCount(context.planeCount); ++i) {
    context.byteBlocks[std::size_t(i)] = context.allocateBlock(width, height, 8, context.bufferSuite);
    if (!context.byteBlocks[std::size_t(i)]) return Status::OutOfMemory;
  }
  context.sumBlock = context.allocateBlock(width, height, 32, context.bufferSuite);
  return context.sumBlock ? Status::Ok : Status::OutOfMemory;
}

void DestroyCropContext(CropContext& context) {
  auto deleteImage = [&](An8BitImage*& image) {
    if (image && context.deleteWorkImage) context.deleteWorkImage(image);
    image = nullptr;
  };
  // The source image is deleted only if the context owns it. transparencyImage is left alone, and
  // refineSourceImage is merely cleared.
  if (context.ownsSourceImage) deleteImage(context.sourceImage);
  deleteImage(context.transparencyStageImage);
  // Both pointers may name one image. The comparison must come before strengthMap is deleted and
  // nulled; after that they would differ and the image would be deleted twice.
  if (context.refineStrengthMap == context.strengthMap) context.refineStrengthMap = nullptr;
  deleteImage(context.strengthMap);
  deleteImage(context.candidateMap);
  deleteImage(context.diffusedImage);
  deleteImage(context.refineStrengthMap);
  auto release = [&](PixelBlock*& block) {
    if (block && context.releaseBlock) context.releaseBlock(block, context.bufferSuite);
    block = nullptr;
  };
  // Every slot is visited whatever planeCount says, since unused ones are null and skipped.
  for (auto* blocks : {&context.gradientXBlocks, &context.gradientYBlocks, &context.byteBlocks})
    for (PixelBlock*& block : *blocks) release(block);
  release(context.sumBlock);
  context.sourceImage = context.refineSourceImage = nullptr;
}

}  // namespace Project::CropPhotos

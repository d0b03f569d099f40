// The pieces of the fitting back-ends: the scan-line seed fill and region growth across tiles, outline points,
// the skew estimate and rotated box fit, and the extension of sides cut off by the work rectangle's border.
#pragma once

#include <cstdint>
#include <vector>

#include "cropphotos/context.h"
#include "cropphotos/crop_types.h"
#include "cropphotos/image.h"
#include "cropphotos/pixel_block.h"
#include "cropphotos/progress.h"
#include "cropphotos/stages.h"

namespace Project::CropPhotos {

// All four limits inclusive.
struct FillWindow {
  std::int32_t x0, y0, x1, y1;
};
struct SeedFillCallbacks {
  std::int32_t (*get)(std::int32_t x, std::int32_t y, void* data);
  bool (*test)(std::int32_t value, std::int32_t x, std::int32_t y, std::int32_t seedValue, void* data);
  // Must make the test fail for the pixel afterwards.
  void (*set)(std::int32_t x, std::int32_t y, void* data);
};
// Fills the 4-connected pixels that the test accepts; 0, 5 when the stack runs out of memory, 1 for any other
// failure.
Status SeedFill(std::int32_t x, std::int32_t y, const FillWindow& window, const SeedFillCallbacks& callbacks,
                void* data);

// Marks the 4-connected region of non-zero candidates that holds (x, y) in the mark map, with their values.
Status GrowRegion(An8BitImage& candidates, const PixelBlock& candidateBlock, std::int32_t x, std::int32_t y,
                  const IntRect& workRect, An8BitImage& marks, const PixelBlock& markBlock, std::int32_t tileWidth,
                  std::int32_t tileHeight, GenProgress* progress, IntRect& regionBox);

struct BoxFitParams {
  std::int32_t minimumSeparation;
  std::int32_t smoothingWidth;
  std::int32_t startThreshold;
  std::int32_t lowestThreshold;
  std::int32_t thresholdStep;
};
BoxFitParams MakeBoxFitParams(std::int32_t smallerSide, double resolution);

struct TouchFlags {
  bool left = false, top = false, right = false, bottom = false;
};

using PointArray = std::vector<double>;

Status CollectOutlinePoints(An8BitImage& data, const IntRect& box, const PixelBlock& dataBlock, An8BitImage& mask,
                            const PixelBlock& maskBlock, PointArray& xs, PointArray& ys);
bool EstimateSkewAngle(const PointArray& xs, const PointArray& ys, std::int32_t bins, double& degrees);
void RotatePoints(PointArray& xs, PointArray& ys, double degrees, double cx, double cy);
Point2D RotatePoint(const Point2D& point, const Point2D& center, double radians);
Status FitRotatedBox(PointArray& xs, PointArray& ys, std::int32_t bins, const IntRect& workRect, PhotoQuad& quad,
                     const BoxFitParams& params);

// Everything a quad fit needs besides the points.
struct FitInputs {
  IntRect workRect;
  An8BitImage* refineImage;
  const PixelBlock* refineBlock;
  double edgeThreshold;
  double borderMargin;
  std::int32_t tileWidth, tileHeight;
  ScaleParams params;
  GenProgress* progress;
};
// The context's part of the inputs; the back-end names the image and block that refinement reads.
inline FitInputs MakeFitInputs(const CropContext& context, An8BitImage* refineImage, const PixelBlock* refineBlock,
                               GenProgress* progress) {
  return {context.workRect,
          refineImage,
          refineBlock,
          double(context.edgeThreshold),
          context.borderMargin,
          context.tileWidth,
          context.tileHeight,
          context.workParams,
          progress};
}
Status FitPhotoQuad(FoundPhoto& photo, PointArray& xs, PointArray& ys, const FitInputs& inputs, bool& accepted,
                    FoundList& found);

struct Extent {
  double lowEdge = 0, highEdge = 0, lowFallback = 0, highFallback = 0;
  bool lowFound = false, highFound = false;
  double lowCandidate = 0, highCandidate = 0;
};
bool BoxSmooth(std::vector<std::int32_t>& values, std::int32_t window);
bool EstimateExtent(const PointArray& values, const BoxFitParams& params, Extent& extent);
bool FitAxisBox(const PointArray& xs, const PointArray& ys, const TouchFlags& touch, bool& retry, PhotoQuad& quad,
                const BoxFitParams& params);

Status RefineQuadSides(FoundPhoto& photo, const FitInputs& inputs);
Status MeanAlongSegment(An8BitImage& image, const PixelBlock& block, const Area& area, const Point2D& p0,
                        const Point2D& p1, std::int32_t tileWidth, std::int32_t tileHeight, double& mean,
                        GenProgress* progress);

// The multi-photo sweep: every 4-connected group of candidates is fitted and erased, in raster order of its first
// pixel. A host read error, memory or a stop ends it; a group that cannot be fitted is only rejected.
Status SweepCandidateRegions(CropContext& context, FoundList& found, GenProgress* progress);
Status FillChannel(An8BitImage& image, std::int32_t channel, const PixelBlock& block, const Area& area,
                   std::uint8_t value, std::int32_t tileWidth, std::int32_t tileHeight, GenProgress* progress);
bool QuadRowSpan(const PhotoQuad& quad, double y, std::int32_t& xFirst, std::int32_t& xLast);
IntRect QuadEraseBounds(const PhotoQuad& quad, const IntRect& regionBox, const IntRect& workRect);

}  // namespace Project::CropPhotos

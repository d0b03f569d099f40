/*
 * Runs the photo analysis on one CropContext: candidates are prepared first, then a back-end fits
 * quadrilaterals, which are scaled back and refined. The stages pass their data on through the
 * images and blocks of the context and reuse the same blocks as workspace, so their order matters.
 * The first status other than Ok ends the run. Figures supplies the amount of work for both the
 * running progress and the estimate, which keeps the two in step.
 */
#include <new>

#include "cropphotos/context.h"
#include "cropphotos/refinement.h"
#include "cropphotos/stages.h"

namespace Project::CropPhotos {
namespace {

constexpr double kMultiPhotoWeight = 15.0;
constexpr double kDiffusionWeight = 2.0;
constexpr double kLargestClampedTilt = 2.0;

struct WorkFigures {
  double transparency, reduction, diffusion, strength, threshold, backEnd, refinement;
};

// Each figure already includes the weight its stage runs with, so a weight changed in one place
// must be changed in the other. The multi-photo back-end, run at weight 15, counts 2 * a * 15: for
// 5000 work pixels that is 150000.
WorkFigures Figures(const CropContext& c) {
  const double a = double(c.workWidth) * c.workHeight, r = double(c.refineWidth) * c.refineHeight;
  const double p = c.progressPlanes;
  return {c.channelCount * a + a,
          a * p * c.analysisScale,
          2.0 * (c.diffusionIterations * p * a + p * a),
          (2.0 * p * a + a) * c.edgeWindow,
          a,
          c.onePhoto ? a : 2.0 * a * kMultiPhotoWeight,
          (2.0 * p * r + r) * c.refineWindow};
}

// Runs a stage with its share of the progress; after success the counter reaches at least the stage's work.
template <typename Stage>
Status RunStage(GenProgress* progress, double weight, double work, Stage&& stage) {
  double target = 0.0;
  if (progress) {
    progress->SetWeight(weight);
    // Taken before the stage runs, so the target counts from where the previous stage stopped.
    target = progress->GetDone() + work;
  }
  const Status status = stage();
  // Only ever raises the counter. A stage of work 500 that starts at 1000 and reports 300 is
  // lifted from 1300 to 1500; after a failure the counter stays where it was.
  if (status == Status::Ok && progress && progress->GetDone() < target) progress->SetDone(target);
  return status;
}

// Transparency, reduction, diffusion, strength and threshold: the candidate map is ready for a back-end.
Status PrepareCandidates(CropContext& context, const WorkFigures& work, GenProgress* progress) {
  if (context.transparencyImage)
    if (const Status s =
            RunStage(progress, 1.0, work.transparency, [&] { return ApplyTransparency(context, progress); });
        s != Status::Ok)
      return s;
  // A scale below 2 means that the work image is not reduced; FitPhotos uses the same limit to
  // decide whether to scale the corners back.
  if (context.analysisScale >= 2)
    if (const Status s = RunStage(progress, context.analysisScale, work.reduction,
                                  [&] { return ReduceWorkImage(context, progress); });
        s != Status::Ok)
      return s;
  // The diffused image stays the context's own; the strength map reads it in place of the source.
  An8BitImage* strengthSource = context.sourceImage;
  if (context.diffusionIterations >= 1) {
    // An 8-bit view of the sum block's own samples, which saves a separate copy buffer. Whatever
    // the sum block held is overwritten during diffusion.
    const PixelBlock copyView{context.sumBlock->width, context.sumBlock->height, 8, context.sumBlock->samples};
    if (const Status s = RunStage(
            progress, kDiffusionWeight, work.diffusion,
            [&] {
              return DiffuseImage(*context.sourceImage, copyView, context.planeCount, AreaOf(context.workRect),
                                  context.diffusionScale, context.diffusionIterations, context.tileWidth,
                                  context.tileHeight, context.gradientXBlocks.data(), context.gradientYBlocks.data(),
                                  *context.diffusedImage, context.byteBlocks.data(), progress);
            });
        s != Status::Ok)
      return s;
    strengthSource = context.diffusedImage;
  }
  const Area workArea = AreaOf(context.workRect);
  // The byte, gradient and sum blocks that diffusion used are handed over again as workspace, so
  // nothing can be kept in them from one stage to the next.
  if (const Status s = RunStage(progress, context.edgeWindow, work.strength,
                                [&] {
                                  return ComputeStrengthMap(
                                      *strengthSource, context.planeCount, workArea, *context.byteBlocks[0],
                                      context.edgeWindow, context.tileWidth, context.tileHeight, *context.sumBlock,
                                      context.gradientXBlocks.data(), context.gradientYBlocks.data(),
                                      *context.strengthMap, *context.byteBlocks[1], progress);
                                });
      s != Status::Ok)
    return s;
  // Works on the strength map just written; the candidate map is its result.
  if (const Status s = RunStage(progress, 1.0, work.threshold,
                                [&] {
                                  return ThresholdStrengthMap(*context.strengthMap, *context.byteBlocks[1], workArea,
                                                              context.edgeThreshold, context.tileWidth,
                                                              context.tileHeight, *context.candidateMap,
                                                              *context.byteBlocks[0], progress);
                                });
      s != Status::Ok)
    return s;
  return Status::Ok;
}

// A back-end's photos, back in source pixels, refined; the whole rectangle when none was found.
Status FitPhotos(CropContext& context, const WorkFigures& work, QuadList& quads, GenProgress* progress) {
  const Status found = context.onePhoto ? RunStage(progress, 1.0, work.backEnd,
                                                   [&] { return RunSinglePhotoBackEnd(context, quads, progress); })
                                        : RunStage(progress, kMultiPhotoWeight, work.backEnd,
                                                   [&] { return RunMultiPhotoBackEnd(context, quads, progress); });
  // A failure leaves before the fallback at the end, so the whole rectangle stands only for a
  // search that succeeded without finding a photo.
  if (found != Status::Ok) return found;
  if (context.analysisScale >= 2) {
    const ScaleTransform& t = context.restoreTransform;
    // Has to come before refinement, which works on source positions. With a scale of 2 and an
    // offset of 1, a corner at x 10 moves to 21.
    for (PhotoQuad& quad : quads)
      for (Point2D& p : quad.corner) p = {p.x * t.scaleX + t.offsetX, p.y * t.scaleY + t.offsetY};
  }
  if (context.refineEdges) {
    if (const Status s = RunStage(progress, context.refineWindow, work.refinement,
                                  [&] { return PrepareRefinementMap(context, quads, progress); });
        s != Status::Ok)
      return s;
    if (const Status s = RefinePhotoEdges(context, quads); s != Status::Ok) return s;
    // Refinement can move corners, so the quadrilaterals are clamped only after it.
    ClampQuadsToRect(quads, context.refineRect, kLargestClampedTilt);
  }
  // Tested last, so the fallback rectangle is neither refined nor clamped. Its corners are pixel
  // positions while right and bottom are exclusive, hence the minus one: a rectangle from 0 to 100
  // gives corners at 0 and 99.
  if (quads.empty()) {
    const IntRect& r = context.sourceRect;
    quads.push_back({{{double(r.left), double(r.top)},
                      {double(r.right - 1), double(r.top)},
                      {double(r.right - 1), double(r.bottom - 1)},
                      {double(r.left), double(r.bottom - 1)}}});
  }
  return Status::Ok;
}

Status RunStages(CropContext& context, QuadList& quads, GenProgress* progress) {
  const WorkFigures work = Figures(context);
  if (const Status s = PrepareCandidates(context, work, progress); s != Status::Ok) return s;
  return FitPhotos(context, work, quads, progress);
}

}  // namespace

Status FindPhotos(CropContext& context, QuadList& quads, GenProgress* progress) {
  // Seed queues and point arrays grow on the free store; running out there ends the run as out of memory.
  try {
    return RunStages(context, quads, progress);
  } catch (const std::bad_alloc&) {
    // Only a failed allocation is turned into a status; other exceptions pass through to the
    // caller.
    return Status::OutOfMemory;
  }
}

double EstimateCropWork(const CropContext& context) {
  const WorkFigures work = Figures(context);
  // Strength, threshold and back-end always run; the conditions below must match those in
  // PrepareCandidates and FitPhotos, or the total would not fit the progress made. For 100 by 50
  // work pixels, one plane, an edge window of 3 and a single photo, this line gives 45000 + 5000 +
  // 5000 = 55000.
  double total = work.strength + work.threshold + work.backEnd;
  if (context.transparencyImage) total += work.transparency;
  if (context.analysisScale >= 2) total += work.reduction;
  if (context.diffusionIterations >= 1) total += work.diffusion;
  if (context.refineEdges) total += work.refinement;
  return total;
}

}  // namespace Project::CropPhotos

/*
 * Computes edge strength in the bands around the quads' sides that the later search reads. If a
 * progress object is given and the bands add up to at least the whole area, one pass over that
 * area replaces them.
 */
#include "cropphotos/refinement.h"

namespace Project::CropPhotos {

Status PrepareRefinementMap(CropContext& context, const QuadList& quads, GenProgress* progress) {
  const Area area = AreaOf(context.refineRect);
  if (context.analysisScale >= 2) {
    // The old map is released before the new one is requested, so both need not fit in memory
    // together.
    context.deleteWorkImage(context.strengthMap);
    context.strengthMap = nullptr;
    const Status made = context.makeWorkImage(1, context.refineRect, context.portSuite, &context.refineStrengthMap);
    if (made != Status::Ok) return made;
  } else {
    // Both pointers now name one image, which must be deleted once.
    context.refineStrengthMap = context.strengthMap;
  }
  SearchTables tables;
  if (MakeSearchTables(context.refineAngleRange, context.refineOffsetRange, tables) != Status::Ok)
    return Status::OutOfMemory;
  auto compute = [&](const Area& part) {
    return ComputeStrengthMap(*context.refineSourceImage, context.planeCount, part, *context.byteBlocks[0],
                              context.refineWindow, context.tileWidth, context.tileHeight, *context.sumBlock,
                              context.gradientXBlocks.data(), context.gradientYBlocks.data(),
                              *context.refineStrengthMap, *context.byteBlocks[1], progress);
  };
  auto forEachBand = [&](auto&& work) {
    for (const PhotoQuad& quad : quads)
      for (std::int32_t k = 0; k < 4; ++k) {
        IntRect band;
        if (SideSearchBand(tables, context.refineRect, Segment{quad.corner[k], quad.corner[(k + 1) % 4]}, band))
          if (const Status s = work(band); s != Status::Ok) return s;
      }
    return Status::Ok;
  };
  if (progress) {
    const double whole = double(area.width) * double(area.height);
    double bands = 0.0;
    forEachBand([&](const IntRect& band) {
      // Overlapping bands count twice, as they are also computed twice.
      bands += IntRectArea(band);
      return Status::Ok;
    });
    if (bands >= whole) return compute(area);
    // Scales band work up to the whole: 250000 of 1000000 pixels gives four times the window as
    // weight.
    if (bands > 0) progress->SetWeight(whole / bands * context.refineWindow);
  }
  return forEachBand([&](const IntRect& band) { return compute(AreaOf(band)); });
}

}  // namespace Project::CropPhotos

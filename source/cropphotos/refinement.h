// Edge refinement at source resolution, and the geometry it shares with the other stages: the search tables, the
// trial lines and search band of a side, segment clipping, the pixel sum along a segment and the rectangle fit.
#pragma once

#include <cstdint>

#include "cropphotos/context.h"
#include "cropphotos/crop_types.h"
#include "cropphotos/image.h"
#include "cropphotos/offset_array.h"
#include "cropphotos/pixel_block.h"
#include "cropphotos/progress.h"
#include "cropphotos/stages.h"

namespace Project::CropPhotos {

// Trial turns in quarter degrees and trial shifts in whole pixels, both ascending, and their scores.
struct SearchTables {
  OffsetVector<double> angles;   // 0 .. angleCount - 1
  OffsetVector<double> offsets;  // 0 .. offsetCount - 1
  OffsetMatrix<double> scores;
  std::int32_t angleCount = 0;
  std::int32_t offsetCount = 0;
};
Status MakeSearchTables(std::int32_t angleRange, std::int32_t offsetRange, SearchTables& tables);

struct Segment {
  Point2D start, end;
};
// The side turned about its midpoint by `degrees`, then moved by `offset` along (sin t, -cos t), t being the turned
// side's direction.
Segment TrialLine(const Segment& side, double degrees, double offset);
bool SideSearchBand(const SearchTables& tables, const IntRect& clip, const Segment& side, IntRect& band);

// Cohen-Sutherland; the window includes its limits.
bool ClipSegment(Segment& out, const Segment& in, double xmin, double ymin, double xmax, double ymax);
// Walks the segment pixel by pixel from its upper end and adds the samples inside the window.
void SumAlongSegment(const std::uint8_t* samples, std::int32_t windowTop, std::int32_t windowLeft,
                     std::int32_t windowHeight, std::int32_t windowWidth, std::int32_t rowStride,
                     const Segment& segment, double& sum, std::int32_t& count);

Status ScoreSideCandidates(An8BitImage& strength, const PixelBlock& readBlock, const Area& area, const Segment& side,
                           std::int32_t tileWidth, std::int32_t tileHeight, SearchTables& tables,
                           GenProgress* progress);
Status RefineQuadEdges(double minimumScore, double borderMargin, double minimumCover, An8BitImage& strength,
                       const PixelBlock& readBlock, const Area& area, std::int32_t tileWidth, std::int32_t tileHeight,
                       QuadList& quads, SearchTables& tables, const ScaleParams& params, GenProgress* progress);
Status RefinePhotoEdges(CropContext& context, QuadList& quads);

bool IsQuadAcceptable(const PhotoQuad& quad, const ScaleParams& params);
double BottomEdgeAngle(const PhotoQuad& quad);
PhotoQuad AxisAlignedBox(const PhotoQuad& quad);
void ClampQuadToRect(PhotoQuad& quad, const IntRect& rect, double maximumDegrees);
void ClampQuadsToRect(QuadList& quads, const IntRect& rect, double maximumDegrees);

// The largest rectangle standing on a side inside the quadrilateral when it covers `minimumCover` of its area,
// else the smallest enclosing one aligned with a side. Answers the cover ratio.
double RectifyQuad(const PhotoQuad& quad, PhotoQuad& rectangle, double minimumCover);

}  // namespace Project::CropPhotos

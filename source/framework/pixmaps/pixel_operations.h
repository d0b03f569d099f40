// Whole-rectangle pixel operations on any pixmap kind, tile by tile: copy, fill, invert, resample, and the
// conversions of planar 8-bit pixels to the interleaved 32-bit pixels of display pixmaps (alpha or an ignored byte,
// red, green, blue in memory order). Rectangles are in pixmap coordinates, clipped to the pixmaps; a plane count of
// -1 reaches the last plane. Depths other than 8, 16 and 32 bits are left alone.
#pragma once

#include <cstdint>

#include "framework/pixmaps/core_links.h"

namespace Tarvo {

class CPixmap;
class CBasicPixmap;
class CDisplayPixmap;
class CPlaneRows;

// The destination's depth decides the sample size; the source range holds at least as many planes.
void CopyPixels(CPixmap& destination, CPixmap& source, const CRectL& destinationRect, const CRectL& sourceRect,
                std::int32_t destinationFirstPlane, std::int32_t destinationPlaneCount, std::int32_t sourceFirstPlane,
                std::int32_t sourcePlaneCount);
// `values` holds one sample of the pixmap's sample size for each plane of the range.
void FillPlanes(CPixmap& pixmap, const CRectL& rect, const void* values, std::int32_t firstPlane,
                std::int32_t planeCount);
void InvertPixels(CPixmap& pixmap, const CRectL& rect, std::int32_t firstPlane, std::int32_t planeCount);
// The whole source into the whole destination (one 32-bit plane), from the source's first one to four 8-bit planes.
void InterleaveToARGB(CPixmap& destination, CPixmap& source);
// `kind` is the sample kind of the scaler: 0 8-bit, 1 16-bit, 2 32-bit float.
void ScalePixmap(CPixmap& destination, CPixmap& source, const CRectL& destinationRect, const CRectL& sourceRect,
                 std::int32_t kind, std::int32_t destinationFirstPlane, std::int32_t destinationPlaneCount,
                 std::int32_t sourceFirstPlane, std::int32_t sourcePlaneCount);

// Every 8-bit sample s of the rows becomes tables[index * 256 + s]. The caller locks and marks.
void ApplyLUT(const CPlaneRows& rows, const std::uint8_t* tables, std::int32_t index);
// In place: hue, saturation and brightness in, red, green and blue out.
void HSBToRGB(std::uint8_t& h, std::uint8_t& s, std::uint8_t& v);

// Planar 8-bit contiguous source into a one-plane 32-bit display pixmap; the destination's described size decides
// how much is converted.
void ConvertGrayToDisplay(const CBasicPixmap& source, CDisplayPixmap& destination, const CRectL& sourceRect,
                          const CRectL& destinationRect);
void ConvertGrayAlphaToDisplay(const CBasicPixmap& source, CDisplayPixmap& destination, const CRectL& sourceRect,
                               const CRectL& destinationRect);
// Leaves the first byte of each destination pixel as it was.
void ConvertRGBToDisplay(const CBasicPixmap& source, CDisplayPixmap& destination, const CRectL& sourceRect,
                         const CRectL& destinationRect);
void ConvertRGBAToDisplay(const CBasicPixmap& source, CDisplayPixmap& destination, const CRectL& sourceRect,
                          const CRectL& destinationRect);

}  // namespace Tarvo

#pragma once

// The warnings that a damaged Maya tile or a failed tile write show: a modal alert with one OK button.
namespace Project {

namespace IffAlert {
inline constexpr char kColourTileCoordinates[] = "$$$/private/AIFF/ReadErr4=File Read Error in tile data";
inline constexpr char kDepthTileCoordinates[] = "$$$/private/AIFF/Err4=File Read Error in tile data";
inline constexpr char kDepthTileData[] = "$$$/private/AIFF/Err12=File Read Error in ZBUF";
inline constexpr char kTileWrite[] = "$$$/private/AIFF/WriteErr4=File Write Error in tile data";
inline constexpr char kRawTileWrite[] = "$$$/private/AIFF/Err10=File write error in RGBA";
inline constexpr char kPaddingWrite[] = "$$$/private/AIFF/Err11=File write error in padding";
}  // namespace IffAlert

void ShowIffAlert(const char* message);

}  // namespace Project

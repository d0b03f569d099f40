// The keys of the editor's properties that the plug-ins ask for, all under the signature kPropertySignature and
// index 0 unless noted. Simple answers come back in the simple value, texts and paths as new handles.
#pragma once

#include "abi/types.h"

namespace lumenvale_abi {

inline constexpr FourCC kPropertySignature = MakeFourCC("8BIM");

inline constexpr FourCC kPropertyInterpolation = MakeFourCC("intp");   // method + 1 (1 nearest to 3 bicubic)
inline constexpr FourCC kPropertyBrightness = MakeFourCC("UIBR");      // interface brightness 0 to 3
inline constexpr FourCC kPropertyHighlight = MakeFourCC("HLCR");       // 2: the colour-scheme flag
inline constexpr FourCC kPropertyLargeTabs = MakeFourCC("LGTB");       // 1: the light-interface flag
inline constexpr FourCC kPropertyInterfaceScale = MakeFourCC("SUFZ");  // percent; 0 means 100
inline constexpr FourCC kPropertyWheelZooms = MakeFourCC("zScW");
inline constexpr FourCC kPropertyToolTips = MakeFourCC("tltp");     // 0: tool tips off
inline constexpr FourCC kPropertyWatchCursor = MakeFourCC("wtch");  // set only
inline constexpr FourCC kPropertyScratchVolumeCount = MakeFourCC("nusv");
inline constexpr FourCC kPropertyScratchVolumePath = MakeFourCC("svlp");  // index i: a handle of the path text
inline constexpr FourCC kPropertyEmbedDisplaceMap = MakeFourCC("liss");
inline constexpr FourCC kPropertyExrAlpha = MakeFourCC("exra");  // 0 or unanswered: alpha is transparency
inline constexpr FourCC kPropertyPathCount = MakeFourCC("nupa");
inline constexpr FourCC kPropertyTargetPath = MakeFourCC("tgpa");    // negative: none
inline constexpr FourCC kPropertyPathName = MakeFourCC("unmp");      // index i: zero-terminated UTF-16
inline constexpr FourCC kPropertyDocumentName = MakeFourCC("neun");  // zero-terminated UTF-16
inline constexpr FourCC kPropertyPathContents = MakeFourCC("paSK");  // index i: the path's drawing text
inline constexpr FourCC kPropertyVersion = MakeFourCC("vers");
inline constexpr FourCC kPropertyTileSize = MakeFourCC("TSiz");
inline constexpr FourCC kPropertyPlip = MakeFourCC("plip");
inline constexpr FourCC kPropertyUmuu = MakeFourCC("umuu");

}  // namespace lumenvale_abi

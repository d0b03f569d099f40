/*
 * Names the byte positions of fields in the filter record and in the smaller big-document record
 * it goes with, so that code can reach a field in raw memory by adding a constant to the record's
 * start. The constants take no storage and are written out by hand. The static assertions near the
 * end compare them with the ABI structs while compiling, so a drifted number stops the build
 * instead of reading a neighbouring field. A new offset needs both its constant and its assertion.
 */
#pragma once
// Offsets of the filter record's fields (64-bit layout). Rectangles are int16 top, left, bottom, right; 16.16 is a
// signed fixed-point number. The input and output plane bytes sit in the gaps at 396 and 404.

#include <cstddef>

#include "abi/filter_record.h"

namespace standin::filter_record {

// Room to reserve for one record. The last offset below is 536, and eight bytes there, the width
// of a 64-bit pointer, end at 544; the rest up to 1024 is slack.
constexpr size_t kSize = 1024;  // the module reads at most 544 bytes

constexpr size_t kAbort = 8;
constexpr size_t kProgress = 16;
constexpr size_t kParameters = 24;
// Two int16 values fill 32 to 35, so the plane count follows at 36 with no gap.
constexpr size_t kImageSize = 32;  // int16 height, width
constexpr size_t kPlanes = 36;
constexpr size_t kFilterRect = 38;
constexpr size_t kMaxSpace = 60;
constexpr size_t kBufferSpace = 64;
// The input request runs without gaps: the rectangle takes 68 to 75, the first plane 76 and the
// last plane 78. The output request repeats the same shape 12 bytes later, from 80.
constexpr size_t kInRect = 68;
constexpr size_t kInLoPlane = 76;
constexpr size_t kInHiPlane = 78;
constexpr size_t kOutRect = 80;
constexpr size_t kOutLoPlane = 88;
constexpr size_t kOutHiPlane = 90;
// The plane fields end at 92, but a pointer needs an 8-byte boundary in this layout, so the data
// pointer starts at 96.
constexpr size_t kInData = 96;
constexpr size_t kInRowBytes = 104;
constexpr size_t kOutData = 112;
constexpr size_t kOutRowBytes = 120;
// Three one-byte flags in a row at 124, 125 and 126. Writing a wider integer to one of them would
// overwrite the next.
constexpr size_t kIsFloating = 124;
constexpr size_t kHaveMask = 125;
constexpr size_t kAutoMask = 126;
constexpr size_t kMaskRect = 128;
constexpr size_t kMaskData = 136;
constexpr size_t kMaskRowBytes = 144;
constexpr size_t kBackground = 148;
constexpr size_t kForeground = 152;
constexpr size_t kHostSignature = 156;
constexpr size_t kHostProc = 160;
constexpr size_t kImageMode = 168;
constexpr size_t kHorizontalResolution = 172;
constexpr size_t kVerticalResolution = 176;
// 188 + 44 = 232, exactly where the platform data begins.
constexpr size_t kMonitor = 188;  // 44 bytes
constexpr size_t kPlatformData = 232;
constexpr size_t kBufferProcs = 240;
constexpr size_t kResourceProcs = 248;
constexpr size_t kProcessEvent = 256;
constexpr size_t kDisplayPixels = 264;
constexpr size_t kHandleProcs = 272;
constexpr size_t kAdvanceState = 296;
constexpr size_t kInEdgeMode = 322;
constexpr size_t kOutEdgeMode = 324;
constexpr size_t kMaskEdgeMode = 326;
constexpr size_t kSamplingSupport = 328;
constexpr size_t kInputRate = 332;
constexpr size_t kMaskRate = 336;
constexpr size_t kColourServices = 344;
// Ten int16 counts lie back to back from here, five for the input and then five for the output. An
// output count is therefore 10 bytes after its input twin: 352 and 362, 354 and 364.
constexpr size_t kInLayerPlanes = 352;
constexpr size_t kInTransparencyMask = 354;
constexpr size_t kInLayerMasks = 356;
constexpr size_t kInInvertedLayerMasks = 358;
constexpr size_t kInNonLayerPlanes = 360;
constexpr size_t kOutLayerPlanes = 362;
constexpr size_t kOutTransparencyMask = 364;
constexpr size_t kOutLayerMasks = 366;
constexpr size_t kOutInvertedLayerMasks = 368;
constexpr size_t kOutNonLayerPlanes = 370;
constexpr size_t kInColumnBytes = 392;
constexpr size_t kInPlaneBytes = 396;
constexpr size_t kOutColumnBytes = 400;
constexpr size_t kOutPlaneBytes = 404;
constexpr size_t kImageServices = 408;
constexpr size_t kPropertyProcs = 416;
constexpr size_t kDescriptorParameters = 456;
constexpr size_t kChannelPortProcs = 472;
constexpr size_t kDocumentInfo = 480;
constexpr size_t kBasicSuite = 488;
constexpr size_t kPluginReference = 496;
constexpr size_t kDepth = 504;
constexpr size_t kBigDocument = 536;

// The big-document record: flag, image size (height, width), filter rectangle (top, left, bottom, right).
namespace big_document {
// Space for one big-document record, which has offsets of its own, counted from its own start.
constexpr size_t kSize = 128;
constexpr size_t kUses32 = 0;
// Height and width are 4 bytes each here, against 2 in the main record: 4 + 2 * 4 = 12, where the
// rectangle starts.
constexpr size_t kImageSize = 4;
constexpr size_t kFilterRect = 12;
}  // namespace big_document

// The offsets above are the ABI's; a change there must show here.
#define STANDIN_SAME_OFFSET(constant, field) static_assert(constant == offsetof(abi::FilterRecord, field))
// The check costs nothing at run time. The two names of a pair may differ, so match them by
// meaning when adding one.
STANDIN_SAME_OFFSET(kAbort, abortProc);
STANDIN_SAME_OFFSET(kProgress, progressProc);
STANDIN_SAME_OFFSET(kParameters, parameters);
STANDIN_SAME_OFFSET(kImageSize, imageSize);
STANDIN_SAME_OFFSET(kPlanes, planes);
STANDIN_SAME_OFFSET(kFilterRect, filterRect);
STANDIN_SAME_OFFSET(kMaxSpace, maxSpace);
STANDIN_SAME_OFFSET(kBufferSpace, bufferSpace);
STANDIN_SAME_OFFSET(kInRect, inRect);
STANDIN_SAME_OFFSET(kInLoPlane, inLoPlane);
STANDIN_SAME_OFFSET(kInHiPlane, inHiPlane);
STANDIN_SAME_OFFSET(kOutRect, outRect);
STANDIN_SAME_OFFSET(kOutLoPlane, outLoPlane);
STANDIN_SAME_OFFSET(kOutHiPlane, outHiPlane);
STANDIN_SAME_OFFSET(kInData, inData);
STANDIN_SAME_OFFSET(kInRowBytes, inRowBytes);
STANDIN_SAME_OFFSET(kOutData, outData);
STANDIN_SAME_OFFSET(kOutRowBytes, outRowBytes);
STANDIN_SAME_OFFSET(kIsFloating, isFloating);
STANDIN_SAME_OFFSET(kHaveMask, haveMask);
STANDIN_SAME_OFFSET(kAutoMask, autoMask);
STANDIN_SAME_OFFSET(kMaskRect, maskRect);
STANDIN_SAME_OFFSET(kMaskData, maskData);
STANDIN_SAME_OFFSET(kMaskRowBytes, maskRowBytes);
// The constants say background and foreground where the ABI fields say backColor and foreColor.
STANDIN_SAME_OFFSET(kBackground, backColor);
STANDIN_SAME_OFFSET(kForeground, foreColor);
STANDIN_SAME_OFFSET(kHostSignature, hostSignature);
STANDIN_SAME_OFFSET(kHostProc, hostProc);
STANDIN_SAME_OFFSET(kImageMode, imageMode);
STANDIN_SAME_OFFSET(kHorizontalResolution, imageHRes);
STANDIN_SAME_OFFSET(kVerticalResolution, imageVRes);
STANDIN_SAME_OFFSET(kMonitor, monitor);
STANDIN_SAME_OFFSET(kPlatformData, platformData);
STANDIN_SAME_OFFSET(kBufferProcs, bufferProcs);
STANDIN_SAME_OFFSET(kResourceProcs, resourceProcs);
STANDIN_SAME_OFFSET(kProcessEvent, processEvent);
STANDIN_SAME_OFFSET(kDisplayPixels, displayPixels);
STANDIN_SAME_OFFSET(kHandleProcs, handleProcs);
STANDIN_SAME_OFFSET(kAdvanceState, advanceState);
// The edge modes here are the ABI's padding fields.
STANDIN_SAME_OFFSET(kInEdgeMode, inputPadding);
STANDIN_SAME_OFFSET(kOutEdgeMode, outputPadding);
STANDIN_SAME_OFFSET(kMaskEdgeMode, maskPadding);
STANDIN_SAME_OFFSET(kSamplingSupport, samplingSupport);
STANDIN_SAME_OFFSET(kInputRate, inputRate);
STANDIN_SAME_OFFSET(kMaskRate, maskRate);
STANDIN_SAME_OFFSET(kColourServices, colorServices);
STANDIN_SAME_OFFSET(kInLayerPlanes, inLayerPlanes);
STANDIN_SAME_OFFSET(kInTransparencyMask, inTransparencyMask);
STANDIN_SAME_OFFSET(kInLayerMasks, inLayerMasks);
STANDIN_SAME_OFFSET(kInInvertedLayerMasks, inInvertedLayerMasks);
STANDIN_SAME_OFFSET(kInNonLayerPlanes, inNonLayerPlanes);
STANDIN_SAME_OFFSET(kOutLayerPlanes, outLayerPlanes);
STANDIN_SAME_OFFSET(kOutTransparencyMask, outTransparencyMask);
STANDIN_SAME_OFFSET(kOutLayerMasks, outLayerMasks);
STANDIN_SAME_OFFSET(kOutInvertedLayerMasks, outInvertedLayerMasks);
STANDIN_SAME_OFFSET(kOutNonLayerPlanes, outNonLayerPlanes);
STANDIN_SAME_OFFSET(kInColumnBytes, inColumnBytes);
STANDIN_SAME_OFFSET(kInPlaneBytes, inPlaneBytes);
STANDIN_SAME_OFFSET(kOutColumnBytes, outColumnBytes);
STANDIN_SAME_OFFSET(kOutPlaneBytes, outPlaneBytes);
STANDIN_SAME_OFFSET(kImageServices, imageServicesProcs);
STANDIN_SAME_OFFSET(kPropertyProcs, propertyProcs);
STANDIN_SAME_OFFSET(kDescriptorParameters, descriptorParameters);
STANDIN_SAME_OFFSET(kChannelPortProcs, channelPortProcs);
STANDIN_SAME_OFFSET(kDocumentInfo, documentInfo);
STANDIN_SAME_OFFSET(kBasicSuite, basicSuite);
STANDIN_SAME_OFFSET(kPluginReference, pluginRef);
STANDIN_SAME_OFFSET(kDepth, depth);
STANDIN_SAME_OFFSET(kBigDocument, bigDocument);
// At least, not equal: the struct may grow within the slack, and the build stops once it no longer
// fits.
static_assert(kSize >= sizeof(abi::FilterRecord));
static_assert(big_document::kImageSize == offsetof(abi::BigDocument, imageSize));
static_assert(big_document::kFilterRect == offsetof(abi::BigDocument, filterRect));
static_assert(big_document::kSize >= sizeof(abi::BigDocument));
#undef STANDIN_SAME_OFFSET

}  // namespace standin::filter_record

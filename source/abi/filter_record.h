// The filter record: the parameter block that the editor passes with every filter selector, and the big-document
// record that it points to.
//
// The offsets are the editor's and may not move. Gaps hold fields of the editor that no plug-in touches. Two fields
// are this interface's own, in gaps the editor leaves: the input and output plane bytes at 396 and 404, beside the
// column bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "abi/callbacks.h"
#include "abi/channel_ports.h"
#include "abi/descriptors.h"
#include "abi/suites.h"
#include "abi/types.h"

namespace lumenvale_abi {

// 32-bit copies of the record's rectangles and sizes, for plug-ins that ask for 32-bit coordinates. The filters
// clear `wantsBigCoordinates` at start and work with the 16-bit fields.
struct BigDocument {
  std::int32_t wantsBigCoordinates;
  Point32 imageSize;  // height, width
  Rect32 filterRect;
  Rect32 inRect;
  Rect32 outRect;
  Rect32 maskRect;
};
static_assert(offsetof(BigDocument, wantsBigCoordinates) == 0 && offsetof(BigDocument, imageSize) == 4);
static_assert(offsetof(BigDocument, filterRect) == 12 && offsetof(BigDocument, inRect) == 28);
static_assert(offsetof(BigDocument, outRect) == 44 && offsetof(BigDocument, maskRect) == 60);
static_assert(sizeof(BigDocument) == 76);

struct FilterRecord {
  std::uint8_t reserved0[8];
  AbortProc abortProc;
  ProgressProc progressProc;
  Handle parameters;  // the filter's parameter record, kept by the editor between runs; null at first
  Point16 imageSize;  // height, width of the whole image
  std::int16_t planes;
  Rect16 filterRect;
  std::uint8_t reserved46[14];
  std::int32_t maxSpace;     // memory the editor can give; the module cuts it down at prepare
  std::int32_t bufferSpace;  // memory the plug-in asks for besides the editor's buffers
  Rect16 inRect;             // requested for the next advance
  std::int16_t inLoPlane;
  std::int16_t inHiPlane;
  Rect16 outRect;
  std::int16_t outLoPlane;
  std::int16_t outHiPlane;
  void* inData;  // delivered; null for an empty rectangle or after a failed advance
  std::int32_t inRowBytes;
  void* outData;
  std::int32_t outRowBytes;
  Boolean isFloating;
  Boolean haveMask;
  Boolean autoMask;  // the editor applies the mask itself
  Rect16 maskRect;
  void* maskData;  // one byte a pixel at every depth, 255 selected
  std::int32_t maskRowBytes;
  std::uint8_t backColor[4];  // one byte a plane, in the document's mode
  std::uint8_t foreColor[4];
  FourCC hostSignature;
  HostProc hostProc;
  std::int16_t imageMode;  // ImageMode
  Fixed imageHRes;         // pixels per inch
  Fixed imageVRes;
  std::uint8_t reserved180[8];
  MonitorInfo monitor;
  void* platformData;
  BufferProcs* bufferProcs;
  ResourceProcs* resourceProcs;
  ProcessEventProc processEvent;
  DisplayPixelsProc displayPixels;
  HandleProcs* handleProcs;
  std::uint8_t reserved280[16];
  AdvanceStateProc advanceState;
  std::uint8_t reserved304[18];
  std::int16_t inputPadding;  // EdgeMode
  std::int16_t outputPadding;
  std::int16_t maskPadding;
  std::int8_t samplingSupport;  // non-zero: the editor can deliver scaled input
  Fixed inputRate;              // scale of delivered input, 16.16
  Fixed maskRate;
  void* colorServices;
  std::int16_t inLayerPlanes;
  std::int16_t inTransparencyMask;
  std::int16_t inLayerMasks;
  std::int16_t inInvertedLayerMasks;
  std::int16_t inNonLayerPlanes;
  std::int16_t outLayerPlanes;
  std::int16_t outTransparencyMask;
  std::int16_t outLayerMasks;
  std::int16_t outInvertedLayerMasks;
  std::int16_t outNonLayerPlanes;
  std::uint8_t reserved372[20];
  std::int32_t inColumnBytes;  // byte distance between neighbouring input pixels
  std::int32_t inPlaneBytes;   // byte distance between neighbouring input planes
  std::int32_t outColumnBytes;
  std::int32_t outPlaneBytes;
  ImageServicesProcs* imageServicesProcs;
  PropertyProcs* propertyProcs;
  std::uint8_t reserved424[32];
  DescriptorParameters* descriptorParameters;
  std::uint8_t reserved464[8];
  ChannelPortProcs* channelPortProcs;
  DocumentInfo* documentInfo;
  BasicSuite* basicSuite;
  PluginRef pluginRef;
  std::int32_t depth;  // bits per channel: 8, 16 or 32
  std::uint8_t reserved508[28];
  BigDocument* bigDocument;
};

static_assert(offsetof(FilterRecord, abortProc) == 8);
static_assert(offsetof(FilterRecord, progressProc) == 16);
static_assert(offsetof(FilterRecord, parameters) == 24);
static_assert(offsetof(FilterRecord, imageSize) == 32);
static_assert(offsetof(FilterRecord, planes) == 36);
static_assert(offsetof(FilterRecord, filterRect) == 38);
static_assert(offsetof(FilterRecord, maxSpace) == 60);
static_assert(offsetof(FilterRecord, bufferSpace) == 64);
static_assert(offsetof(FilterRecord, inRect) == 68);
static_assert(offsetof(FilterRecord, inLoPlane) == 76);
static_assert(offsetof(FilterRecord, inHiPlane) == 78);
static_assert(offsetof(FilterRecord, outRect) == 80);
static_assert(offsetof(FilterRecord, outLoPlane) == 88);
static_assert(offsetof(FilterRecord, outHiPlane) == 90);
static_assert(offsetof(FilterRecord, inData) == 96);
static_assert(offsetof(FilterRecord, inRowBytes) == 104);
static_assert(offsetof(FilterRecord, outData) == 112);
static_assert(offsetof(FilterRecord, outRowBytes) == 120);
static_assert(offsetof(FilterRecord, isFloating) == 124);
static_assert(offsetof(FilterRecord, haveMask) == 125);
static_assert(offsetof(FilterRecord, autoMask) == 126);
static_assert(offsetof(FilterRecord, maskRect) == 128);
static_assert(offsetof(FilterRecord, maskData) == 136);
static_assert(offsetof(FilterRecord, maskRowBytes) == 144);
static_assert(offsetof(FilterRecord, backColor) == 148);
static_assert(offsetof(FilterRecord, foreColor) == 152);
static_assert(offsetof(FilterRecord, hostSignature) == 156);
static_assert(offsetof(FilterRecord, hostProc) == 160);
static_assert(offsetof(FilterRecord, imageMode) == 168);
static_assert(offsetof(FilterRecord, imageHRes) == 172);
static_assert(offsetof(FilterRecord, imageVRes) == 176);
static_assert(offsetof(FilterRecord, monitor) == 188);
static_assert(offsetof(FilterRecord, platformData) == 232);
static_assert(offsetof(FilterRecord, bufferProcs) == 240);
static_assert(offsetof(FilterRecord, resourceProcs) == 248);
static_assert(offsetof(FilterRecord, processEvent) == 256);
static_assert(offsetof(FilterRecord, displayPixels) == 264);
static_assert(offsetof(FilterRecord, handleProcs) == 272);
static_assert(offsetof(FilterRecord, advanceState) == 296);
static_assert(offsetof(FilterRecord, inputPadding) == 322);
static_assert(offsetof(FilterRecord, outputPadding) == 324);
static_assert(offsetof(FilterRecord, maskPadding) == 326);
static_assert(offsetof(FilterRecord, samplingSupport) == 328);
static_assert(offsetof(FilterRecord, inputRate) == 332);
static_assert(offsetof(FilterRecord, maskRate) == 336);
static_assert(offsetof(FilterRecord, colorServices) == 344);
static_assert(offsetof(FilterRecord, inLayerPlanes) == 352);
static_assert(offsetof(FilterRecord, inTransparencyMask) == 354);
static_assert(offsetof(FilterRecord, inLayerMasks) == 356);
static_assert(offsetof(FilterRecord, inInvertedLayerMasks) == 358);
static_assert(offsetof(FilterRecord, inNonLayerPlanes) == 360);
static_assert(offsetof(FilterRecord, outLayerPlanes) == 362);
static_assert(offsetof(FilterRecord, outTransparencyMask) == 364);
static_assert(offsetof(FilterRecord, outLayerMasks) == 366);
static_assert(offsetof(FilterRecord, outInvertedLayerMasks) == 368);
static_assert(offsetof(FilterRecord, outNonLayerPlanes) == 370);
static_assert(offsetof(FilterRecord, inColumnBytes) == 392);
static_assert(offsetof(FilterRecord, inPlaneBytes) == 396);
static_assert(offsetof(FilterRecord, outColumnBytes) == 400);
static_assert(offsetof(FilterRecord, outPlaneBytes) == 404);
static_assert(offsetof(FilterRecord, imageServicesProcs) == 408);
static_assert(offsetof(FilterRecord, propertyProcs) == 416);
static_assert(offsetof(FilterRecord, descriptorParameters) == 456);
static_assert(offsetof(FilterRecord, channelPortProcs) == 472);
static_assert(offsetof(FilterRecord, documentInfo) == 480);
static_assert(offsetof(FilterRecord, basicSuite) == 488);
static_assert(offsetof(FilterRecord, pluginRef) == 496);
static_assert(offsetof(FilterRecord, depth) == 504);
static_assert(offsetof(FilterRecord, bigDocument) == 536);
static_assert(sizeof(FilterRecord) == 544);

}  // namespace lumenvale_abi

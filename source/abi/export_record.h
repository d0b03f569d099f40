// The export record: the parameter block that the editor passes with every export selector.
//
// The editor fixes the offsets up to 1380. The document fields that the export reads follow from 1380 in an order
// of this interface's own. The export asks for no pixels: it empties the requested rectangle and planes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "abi/callbacks.h"
#include "abi/channel_ports.h"
#include "abi/descriptors.h"
#include "abi/suites.h"
#include "abi/types.h"

namespace lumenvale_abi {

struct ExportRecord {
  std::uint8_t reserved0[8];
  AbortProc abortProc;
  ProgressProc progressProc;
  std::int32_t maxData;  // the data budget; the export sets it to 0 at prepare
  std::uint8_t reserved28[1084];
  FourCC hostSignature;
  HostProc hostProc;
  std::uint8_t reserved1128[12];
  MonitorInfo monitor;
  void* platformData;
  BufferProcs* bufferProcs;
  ResourceProcs* resourceProcs;
  ProcessEventProc processEvent;
  DisplayPixelsProc displayPixels;
  HandleProcs* handleProcs;
  void* colorServices;
  std::uint8_t reserved1240[8];
  AdvanceStateProc advanceState;
  std::uint8_t reserved1256[16];
  ImageServicesProcs* imageServicesProcs;
  std::uint8_t reserved1280[8];
  PropertyProcs* propertyProcs;
  DescriptorParameters* descriptorParameters;
  std::uint8_t reserved1304[8];
  ChannelPortProcs* channelPortProcs;
  DocumentInfo* documentInfo;
  BasicSuite* basicSuite;
  PluginRef pluginRef;
  std::uint8_t reserved1344[28];
  std::int32_t hostSupports32BitCoordinates;
  std::int32_t pluginUsing32BitCoordinates;

  // From here on the layout is this interface's own.
  Rect16 theRect;  // requested rectangle
  std::int16_t loPlane;
  std::int16_t hiPlane;
  Point16 imageSize;  // height, width in pixels
  Fixed imageHRes;    // pixels per inch
  Fixed imageVRes;
};

static_assert(offsetof(ExportRecord, abortProc) == 8);
static_assert(offsetof(ExportRecord, progressProc) == 16);
static_assert(offsetof(ExportRecord, maxData) == 24);
static_assert(offsetof(ExportRecord, hostSignature) == 1112);
static_assert(offsetof(ExportRecord, hostProc) == 1120);
static_assert(offsetof(ExportRecord, monitor) == 1140);
static_assert(offsetof(ExportRecord, platformData) == 1184);
static_assert(offsetof(ExportRecord, bufferProcs) == 1192);
static_assert(offsetof(ExportRecord, resourceProcs) == 1200);
static_assert(offsetof(ExportRecord, processEvent) == 1208);
static_assert(offsetof(ExportRecord, displayPixels) == 1216);
static_assert(offsetof(ExportRecord, handleProcs) == 1224);
static_assert(offsetof(ExportRecord, colorServices) == 1232);
static_assert(offsetof(ExportRecord, advanceState) == 1248);
static_assert(offsetof(ExportRecord, imageServicesProcs) == 1272);
static_assert(offsetof(ExportRecord, propertyProcs) == 1288);
static_assert(offsetof(ExportRecord, descriptorParameters) == 1296);
static_assert(offsetof(ExportRecord, channelPortProcs) == 1312);
static_assert(offsetof(ExportRecord, documentInfo) == 1320);
static_assert(offsetof(ExportRecord, basicSuite) == 1328);
static_assert(offsetof(ExportRecord, pluginRef) == 1336);
static_assert(offsetof(ExportRecord, hostSupports32BitCoordinates) == 1372);
static_assert(offsetof(ExportRecord, pluginUsing32BitCoordinates) == 1376);

static_assert(offsetof(ExportRecord, theRect) == 1380);
static_assert(offsetof(ExportRecord, loPlane) == 1388);
static_assert(offsetof(ExportRecord, hiPlane) == 1390);
static_assert(offsetof(ExportRecord, imageSize) == 1392);
static_assert(offsetof(ExportRecord, imageHRes) == 1396);
static_assert(offsetof(ExportRecord, imageVRes) == 1400);
static_assert(sizeof(ExportRecord) == 1408);

}  // namespace lumenvale_abi

// The format record: the parameter block that the editor passes with every format selector.
//
// The editor fixes the offsets up to 1256. The image and file fields that the formats read and write follow from
// 1256 in an order of this interface's own, each naturally aligned; the new-handle procedure comes right after the
// per-document handle, as the formats expect.
#pragma once

#include <cstddef>
#include <cstdint>

#include "abi/callbacks.h"
#include "abi/channel_ports.h"
#include "abi/descriptors.h"
#include "abi/suites.h"
#include "abi/types.h"

namespace lumenvale_abi {

inline constexpr int kLookUpTableSize = 256;
inline constexpr int kPlaneMapSize = 16;

struct FormatRecord {
  std::uint8_t reserved0[8];
  AbortProc abortProc;
  ProgressProc progressProc;
  std::int32_t maxSpace;  // the memory request; the formats set it to 0 at prepare
  std::uint8_t reserved28[904];
  FourCC hostSignature;
  HostProc hostProc;
  std::uint8_t reserved944[44];
  MonitorInfo monitor;
  void* platformData;
  BufferProcs* bufferProcs;
  ResourceProcs* resourceProcs;
  ProcessEventProc processEvent;
  DisplayPixelsProc displayPixels;
  HandleProcs* handleProcs;
  std::uint8_t reserved1080[8];
  void* colorServices;
  AdvanceStateProc advanceState;  // moves the planes of the transfer rectangle between `data` and the document
  PropertyProcs* propertyProcs;
  ImageServicesProcs* imageServicesProcs;
  std::uint8_t reserved1120[8];
  DescriptorParameters* descriptorParameters;
  std::uint8_t reserved1136[16];
  BasicSuite* basicSuite;
  PluginRef pluginRef;
  std::uint8_t reserved1168[56];
  ChannelPortProcs* channelPortProcs;
  DocumentInfo* documentInfo;
  std::uint8_t reserved1240[8];
  std::int32_t hostSupports32BitCoordinates;  // non-zero: the editor offers the 32-bit forms
  std::int32_t pluginUsing32BitCoordinates;   // set by the format that uses them

  // From here on the layout is this interface's own.
  std::int32_t minDataBytes;  // the estimate
  std::int32_t maxDataBytes;
  std::int16_t imageMode;  // ImageMode
  std::int16_t depth;      // bits per sample
  std::int16_t planes;
  std::int16_t rows;
  std::int16_t columns;
  std::int16_t loPlane;   // first plane of the transfer
  std::int16_t hiPlane;   // last plane of the transfer
  std::int16_t colBytes;  // column step of the transfer
  std::int32_t rows32;
  std::int32_t columns32;
  Fixed imageHRes;  // pixels per inch
  Fixed imageVRes;
  std::uint8_t redLUT[kLookUpTableSize];
  std::uint8_t greenLUT[kLookUpTableSize];
  std::uint8_t blueLUT[kLookUpTableSize];
  void* data;
  Rect16 theRect;                        // the transfer rectangle
  Rect32 theRect32;                      // its 32-bit form, used when pluginUsing32BitCoordinates is set
  std::int32_t rowBytes;                 // row step of the transfer
  std::int32_t planeBytes;               // plane step of the transfer
  std::int16_t planeMap[kPlaneMapSize];  // entry i: the document plane moved as plane i
  std::int16_t supportedModes;           // bit n: image mode n
  std::int32_t maxValue;                 // largest sample a reader delivers (65535 for 16-bit files)
  std::int32_t transparencyPlane;        // -1: none
  std::int32_t transparencyMatting;
  Handle perDocumentHandle;  // kept by the editor with the document; null before a read
  HandleNewProc newHandle;
  Handle imageResources;
  std::int32_t imageResourcesSize;
  std::int16_t fileDescriptorOffered;  // non-zero: the editor offers the POSIX descriptor
  std::int16_t fileDescriptorUsed;     // the format sets 1 to take it
  std::int32_t posixFileDescriptor;    // never 0
};

static_assert(offsetof(FormatRecord, abortProc) == 8);
static_assert(offsetof(FormatRecord, progressProc) == 16);
static_assert(offsetof(FormatRecord, maxSpace) == 24);
static_assert(offsetof(FormatRecord, hostSignature) == 932);
static_assert(offsetof(FormatRecord, hostProc) == 936);
static_assert(offsetof(FormatRecord, monitor) == 988);
static_assert(offsetof(FormatRecord, platformData) == 1032);
static_assert(offsetof(FormatRecord, bufferProcs) == 1040);
static_assert(offsetof(FormatRecord, resourceProcs) == 1048);
static_assert(offsetof(FormatRecord, processEvent) == 1056);
static_assert(offsetof(FormatRecord, displayPixels) == 1064);
static_assert(offsetof(FormatRecord, handleProcs) == 1072);
static_assert(offsetof(FormatRecord, colorServices) == 1088);
static_assert(offsetof(FormatRecord, advanceState) == 1096);
static_assert(offsetof(FormatRecord, propertyProcs) == 1104);
static_assert(offsetof(FormatRecord, imageServicesProcs) == 1112);
static_assert(offsetof(FormatRecord, descriptorParameters) == 1128);
static_assert(offsetof(FormatRecord, basicSuite) == 1152);
static_assert(offsetof(FormatRecord, pluginRef) == 1160);
static_assert(offsetof(FormatRecord, channelPortProcs) == 1224);
static_assert(offsetof(FormatRecord, documentInfo) == 1232);
static_assert(offsetof(FormatRecord, hostSupports32BitCoordinates) == 1248);
static_assert(offsetof(FormatRecord, pluginUsing32BitCoordinates) == 1252);

static_assert(offsetof(FormatRecord, minDataBytes) == 1256);
static_assert(offsetof(FormatRecord, maxDataBytes) == 1260);
static_assert(offsetof(FormatRecord, imageMode) == 1264);
static_assert(offsetof(FormatRecord, depth) == 1266);
static_assert(offsetof(FormatRecord, planes) == 1268);
static_assert(offsetof(FormatRecord, rows) == 1270);
static_assert(offsetof(FormatRecord, columns) == 1272);
static_assert(offsetof(FormatRecord, loPlane) == 1274);
static_assert(offsetof(FormatRecord, hiPlane) == 1276);
static_assert(offsetof(FormatRecord, colBytes) == 1278);
static_assert(offsetof(FormatRecord, rows32) == 1280);
static_assert(offsetof(FormatRecord, columns32) == 1284);
static_assert(offsetof(FormatRecord, imageHRes) == 1288);
static_assert(offsetof(FormatRecord, imageVRes) == 1292);
static_assert(offsetof(FormatRecord, redLUT) == 1296);
static_assert(offsetof(FormatRecord, greenLUT) == 1552);
static_assert(offsetof(FormatRecord, blueLUT) == 1808);
static_assert(offsetof(FormatRecord, data) == 2064);
static_assert(offsetof(FormatRecord, theRect) == 2072);
static_assert(offsetof(FormatRecord, theRect32) == 2080);
static_assert(offsetof(FormatRecord, rowBytes) == 2096);
static_assert(offsetof(FormatRecord, planeBytes) == 2100);
static_assert(offsetof(FormatRecord, planeMap) == 2104);
static_assert(offsetof(FormatRecord, supportedModes) == 2136);
static_assert(offsetof(FormatRecord, maxValue) == 2140);
static_assert(offsetof(FormatRecord, transparencyPlane) == 2144);
static_assert(offsetof(FormatRecord, transparencyMatting) == 2148);
static_assert(offsetof(FormatRecord, perDocumentHandle) == 2152);
static_assert(offsetof(FormatRecord, newHandle) == 2160);
static_assert(offsetof(FormatRecord, imageResources) == 2168);
static_assert(offsetof(FormatRecord, imageResourcesSize) == 2176);
static_assert(offsetof(FormatRecord, fileDescriptorOffered) == 2180);
static_assert(offsetof(FormatRecord, fileDescriptorUsed) == 2182);
static_assert(offsetof(FormatRecord, posixFileDescriptor) == 2184);
static_assert(sizeof(FormatRecord) == 2192);

}  // namespace lumenvale_abi

// Channel ports: the editor's per-channel access to the document's pixels, through the channel-ports suite or the
// record's channel-port table, and the document information that lists the channels with their ports.
//
// Statuses are 32 bits; 'stop' or 'STOP' (kPortStopped, kPortStoppedUpper) means the user stopped the work. Ports
// keep the origin of the rectangle they were made over. The stand-in editor zero-fills new ports.
#pragma once

#include <cstddef>
#include <cstdint>

#include "abi/types.h"

namespace lumenvale_abi {

// Memory that a port reads into or writes from, described in bits.
struct PortMemory {
  void* data;
  std::int32_t rowBits;     // width x depth for packed rows
  std::int32_t columnBits;  // depth
  std::int32_t bitOffset;   // of the first sample
  std::int32_t depth;
};
static_assert(offsetof(PortMemory, rowBits) == 8 && offsetof(PortMemory, columnBits) == 12);
static_assert(offsetof(PortMemory, bitOffset) == 16 && offsetof(PortMemory, depth) == 20);
static_assert(sizeof(PortMemory) == 24);

extern "C" {

// Level 0 is the full-resolution image. Read and write take the rectangle in and answer the part they moved.
using PortNewProc = SuiteResult (*)(ChannelPort* port, const Rect32* bounds, std::int32_t depth);
using PortDisposeProc = SuiteResult (*)(ChannelPort port);
using PortGetDepthProc = SuiteResult (*)(ChannelPort port, std::int32_t level, std::int32_t* depth);
using PortGetDataBoundsProc = SuiteResult (*)(ChannelPort port, std::int32_t level, Rect32* bounds);
using PortGetWriteLimitProc = SuiteResult (*)(ChannelPort port, std::int32_t level, Rect32* limit);
using PortReadPixelsProc = SuiteResult (*)(ChannelPort port, std::int32_t level, Rect32* rect,
                                           const PortMemory* destination);
using PortWritePixelsProc = SuiteResult (*)(ChannelPort port, Rect32* rect, const PortMemory* source);

}  // extern "C"

// "Lumenvale ChannelPorts Suite for Plug-ins", acquired as version 2 by some callers and 3 by others; the editor
// answers both with this layout.
inline constexpr char kChannelPortsSuiteName[] = "Lumenvale ChannelPorts Suite for Plug-ins";
inline constexpr std::int32_t kChannelPortsSuiteVersion2 = 2;
inline constexpr std::int32_t kChannelPortsSuiteVersion3 = 3;
struct ChannelPortsSuite {
  PortNewProc newPort;
  PortDisposeProc disposePort;
  PortGetDepthProc getDepth;
  PortGetDataBoundsProc getDataBounds;
  PortGetWriteLimitProc getWriteLimit;
  PortReadPixelsProc readPixels;
  PortWritePixelsProc writePixels;
};
static_assert(offsetof(ChannelPortsSuite, newPort) == 0 && offsetof(ChannelPortsSuite, disposePort) == 8);
static_assert(offsetof(ChannelPortsSuite, getDepth) == 16 && offsetof(ChannelPortsSuite, getDataBounds) == 24);
static_assert(offsetof(ChannelPortsSuite, getWriteLimit) == 32 && offsetof(ChannelPortsSuite, readPixels) == 40);
static_assert(offsetof(ChannelPortsSuite, writePixels) == 48 && sizeof(ChannelPortsSuite) == 56);

// The record's channel-port table: the suite's procedures behind the usual version and count. The stand-in editor
// leaves the record's pointer null and serves the suite only.
inline constexpr std::int16_t kChannelPortProcsVersion = 1;
inline constexpr std::int16_t kChannelPortProcsCount = 7;
struct ChannelPortProcs {
  std::int16_t version;
  std::int16_t count;
  ChannelPortsSuite procs;
};
static_assert(offsetof(ChannelPortProcs, procs) == 8 && sizeof(ChannelPortProcs) == 64);

// One channel of the document.
struct ChannelInfo {
  Rect32 bounds;
  ChannelPort port;
};
static_assert(offsetof(ChannelInfo, bounds) == 0 && offsetof(ChannelInfo, port) == 16 && sizeof(ChannelInfo) == 24);

// The document's channels: the target composite channels (the colour channels being worked on), the alpha
// channels, and the target transparency channel when the layer has one.
inline constexpr std::int32_t kDocumentInfoVersion = 1;
struct DocumentInfo {
  std::int32_t version;
  std::int32_t imageMode;  // ImageMode
  const ChannelInfo* targetCompositeChannels;
  std::int32_t targetCompositeCount;
  const ChannelInfo* alphaChannels;
  std::int32_t alphaCount;
  const ChannelInfo* targetTransparency;  // null when there is none
};
static_assert(offsetof(DocumentInfo, imageMode) == 4 && offsetof(DocumentInfo, targetCompositeChannels) == 8);
static_assert(offsetof(DocumentInfo, targetCompositeCount) == 16 && offsetof(DocumentInfo, alphaChannels) == 24);
static_assert(offsetof(DocumentInfo, alphaCount) == 32 && offsetof(DocumentInfo, targetTransparency) == 40);
static_assert(sizeof(DocumentInfo) == 48);

}  // namespace lumenvale_abi

// The callbacks that the editor places in the filter, format and export records, and its callback tables for
// buffers, handles, resources and properties. The image services, the descriptor procedures and display pixels have
// headers of their own, included here so that one include gives every table.
//
// Every table begins with an int16 version and an int16 count of the procedures that follow from byte 8, in the
// order given; a plug-in checks both before it calls a procedure and treats a null entry as absent.
#pragma once

#include <cstddef>
#include <cstdint>

#include "abi/descriptors.h"
#include "abi/display_pixels.h"
#include "abi/image_services.h"
#include "abi/types.h"

namespace lumenvale_abi {

extern "C" {

// True when the user asked to stop.
using AbortProc = Boolean (*)();
// Progress of the work so far. The editor copes with 0 of 0 and with done above total.
using ProgressProc = void (*)(std::int32_t done, std::int32_t total);
// Commits the output delivered at the previous call and delivers the rectangles now requested in the record.
using AdvanceStateProc = HostResult (*)();
// Hands an event that the plug-in does not handle to the editor.
using ProcessEventProc = void (*)(void* event);
// The editor's own entry point; no plug-in calls it.
using HostProc = void (*)(std::int16_t selector, std::intptr_t* data);
// A placeholder for procedures of a table that no plug-in calls.
using UnusedProc = void (*)();

// Buffers: memory from the editor's budget. `allocate` answers a status and stores the buffer; `lock` answers its
// address. The editor zero-fills new buffers.
using BufferAllocateProc = HostResult (*)(std::int32_t size, BufferID* buffer);
using BufferLockProc = char* (*)(BufferID buffer, Boolean moveHigh);
using BufferUnlockProc = void (*)(BufferID buffer);
using BufferFreeProc = void (*)(BufferID buffer);
using BufferSpaceProc = std::int32_t (*)();

// Handles. `dispose` also takes the descriptor, alias and property handles that the editor hands out.
using HandleNewProc = Handle (*)(std::int32_t size);
using HandleDisposeProc = void (*)(Handle handle);
using HandleGetSizeProc = std::int32_t (*)(Handle handle);
using HandleSetSizeProc = HostResult (*)(Handle handle, std::int32_t size);
using HandleLockProc = char* (*)(Handle handle, Boolean moveHigh);
using HandleUnlockProc = void (*)(Handle handle);
using HandleRecoverSpaceProc = void (*)(std::int32_t size);
using HandleDisposeRegularProc = void (*)(Handle handle);

// Resources of the document, by type and one-based index.
using ResourceCountProc = std::int16_t (*)(FourCC type);
using ResourceGetProc = Handle (*)(FourCC type, std::int16_t index);
using ResourceDeleteProc = void (*)(FourCC type, std::int16_t index);
using ResourceAddProc = HostResult (*)(FourCC type, Handle data);

// Properties of the editor, by signature ('8BIM'), key and index. Either out pointer may be null. A complex answer
// is a new handle that the plug-in disposes of; an unknown key answers a non-zero status.
using PropertyGetProc = HostResult (*)(FourCC signature, FourCC key, std::int32_t index, std::intptr_t* simpleValue,
                                       Handle* complexValue);
using PropertySetProc = HostResult (*)(FourCC signature, FourCC key, std::int32_t index, std::intptr_t simpleValue,
                                       Handle complexValue);

}  // extern "C"

// Version exactly 2 and at least 8 procedures; the last three are not called.
inline constexpr std::int16_t kBufferProcsVersion = 2;
inline constexpr std::int16_t kBufferProcsCount = 8;
struct BufferProcs {
  std::int16_t version;
  std::int16_t count;
  BufferAllocateProc allocate;
  BufferLockProc lock;
  BufferUnlockProc unlock;
  BufferFreeProc free;
  BufferSpaceProc space;
  UnusedProc unused5;
  UnusedProc unused6;
  UnusedProc unused7;
};
static_assert(offsetof(BufferProcs, count) == 2 && offsetof(BufferProcs, allocate) == 8);
static_assert(offsetof(BufferProcs, lock) == 16 && offsetof(BufferProcs, unlock) == 24);
static_assert(offsetof(BufferProcs, free) == 32 && offsetof(BufferProcs, space) == 40);
static_assert(sizeof(BufferProcs) == 8 + 8 * 8);

// Version exactly 1 and 8 procedures.
inline constexpr std::int16_t kHandleProcsVersion = 1;
inline constexpr std::int16_t kHandleProcsCount = 8;
struct HandleProcs {
  std::int16_t version;
  std::int16_t count;
  HandleNewProc newHandle;
  HandleDisposeProc dispose;
  HandleGetSizeProc getSize;
  HandleSetSizeProc setSize;
  HandleLockProc lock;
  HandleUnlockProc unlock;
  HandleRecoverSpaceProc recoverSpace;
  HandleDisposeRegularProc disposeRegular;
};
static_assert(offsetof(HandleProcs, newHandle) == 8 && offsetof(HandleProcs, dispose) == 16);
static_assert(offsetof(HandleProcs, getSize) == 24 && offsetof(HandleProcs, setSize) == 32);
static_assert(offsetof(HandleProcs, lock) == 40 && offsetof(HandleProcs, unlock) == 48);
static_assert(offsetof(HandleProcs, recoverSpace) == 56 && offsetof(HandleProcs, disposeRegular) == 64);
static_assert(sizeof(HandleProcs) == 8 + 8 * 8);

// The stand-in editor offers version 1 with 4 procedures.
inline constexpr std::int16_t kResourceProcsVersion = 1;
inline constexpr std::int16_t kResourceProcsCount = 4;
struct ResourceProcs {
  std::int16_t version;
  std::int16_t count;
  ResourceCountProc countResources;
  ResourceGetProc getResource;
  ResourceDeleteProc deleteResource;
  ResourceAddProc addResource;
};
static_assert(offsetof(ResourceProcs, countResources) == 8 && offsetof(ResourceProcs, getResource) == 16);
static_assert(offsetof(ResourceProcs, deleteResource) == 24 && offsetof(ResourceProcs, addResource) == 32);
static_assert(sizeof(ResourceProcs) == 40);

// The stand-in editor offers version 1 with 2 procedures.
inline constexpr std::int16_t kPropertyProcsVersion = 1;
inline constexpr std::int16_t kPropertyProcsCount = 2;
struct PropertyProcs {
  std::int16_t version;
  std::int16_t count;
  PropertyGetProc getProperty;
  PropertySetProc setProperty;
};
static_assert(offsetof(PropertyProcs, getProperty) == 8 && offsetof(PropertyProcs, setProperty) == 16);
static_assert(sizeof(PropertyProcs) == 24);

}  // namespace lumenvale_abi

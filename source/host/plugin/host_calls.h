// Calls into the host's callback tables and suites, each guarded by the table's procedure count.
//
// A missing table or procedure makes a call answer its default (null, 0, false or nothing); nothing here throws.
// The plug-in objects turn the answers that must produce something into host errors.
#pragma once

#include <cstdint>

#include "abi/about_record.h"
#include "abi/callbacks.h"
#include "abi/suites.h"
#include "abi/types.h"
#include "framework/core/text/string.h"

namespace Tarvo {

// The about record of selector 0.
void* AboutPlatformData(const abi::AboutRecord& record);
const abi::BasicSuite* AboutBasicSuite(const abi::AboutRecord& record);
abi::PluginRef AboutPluginRef(const abi::AboutRecord& record);

// Table checks: the count covers the first procedures, which are present; the answer is whether the next one is.
bool BufferTableUsable(const abi::BufferProcs* procs);
bool HandleTableUsable(const abi::HandleProcs* procs);
bool ResourceTableUsable(const abi::ResourceProcs* procs);
bool PropertyTableUsable(const abi::PropertyProcs* procs);

abi::Handle HostNewHandle(const abi::HandleProcs* procs, std::int32_t size);
void HostDisposeHandle(const abi::HandleProcs* procs, abi::Handle handle);
void HostDisposeRegularHandle(const abi::HandleProcs* procs, abi::Handle handle);
std::int32_t HostGetHandleSize(const abi::HandleProcs* procs, abi::Handle handle);
std::int32_t HostSetHandleSize(const abi::HandleProcs* procs, abi::Handle handle, std::int32_t size);
void* HostLockHandle(const abi::HandleProcs* procs, abi::Handle handle, bool moveHigh);
void HostUnlockHandle(const abi::HandleProcs* procs, abi::Handle handle);
void HostRecoverSpace(const abi::HandleProcs* procs, std::int32_t size);

// A status of -108 without the table.
std::int32_t HostAllocateBuffer(const abi::BufferProcs* procs, std::int32_t size, abi::BufferID& buffer);
void* HostLockBuffer(const abi::BufferProcs* procs, abi::BufferID buffer, bool moveHigh);
void HostUnlockBuffer(const abi::BufferProcs* procs, abi::BufferID buffer);
void HostFreeBuffer(const abi::BufferProcs* procs, abi::BufferID buffer);
std::int32_t HostBufferSpace(const abi::BufferProcs* procs);

std::int16_t HostCountResources(const abi::ResourceProcs* procs, std::uint32_t type);
abi::Handle HostGetResource(const abi::ResourceProcs* procs, std::uint32_t type, std::int16_t index);
void HostDeleteResource(const abi::ResourceProcs* procs, std::uint32_t type, std::int16_t index);
// A status of -108 without the table.
std::int32_t HostAddResource(const abi::ResourceProcs* procs, std::uint32_t type, abi::Handle data);

// True when the host answered; value and complex are written only then.
bool HostGetProperty(const abi::PropertyProcs* procs, std::uint32_t signature, std::uint32_t key, std::int32_t index,
                     std::intptr_t& value, abi::Handle& complex);
bool HostSetProperty(const abi::PropertyProcs* procs, std::uint32_t signature, std::uint32_t key, std::int32_t index,
                     std::intptr_t value, abi::Handle complex);

std::int16_t DescriptorPlayMode(const abi::DescriptorParameters& parameters);
bool DescriptorCanRead(const abi::DescriptorParameters& parameters);
bool DescriptorCanWrite(const abi::DescriptorParameters& parameters);

// Named suites, given as what the basic suite answered (null when refused).
void HostShowPalettes(const void* paletteSuite, bool show);
void HostRegisterPluginState(const void* stateSuite, abi::PluginRef plugin, std::int32_t kind, std::int32_t detail,
                             std::intptr_t value, abi::ViewInfoProc callback);
void HostRemovePluginState(const void* stateSuite, abi::PluginRef plugin);
void HostReportUsage(const void* usageSuite, int which, const char* category, const char* name, const char* detail);

// Localisation: through the text dictionary first, then a suite with a localise procedure.
bool HostCanLookUpText(const void* textSuite, const void* dictionarySuite);
bool HostLookUpText(const void* textSuite, const void* dictionarySuite, abi::PluginRef plugin, CString& text);
abi::LocalizeProc UtilitiesLocalizer(const void* utilitiesSuite);
abi::LocalizeProc GlancepathLocalizer(const void* glancepathSuite);
// A length below 2 empties the text; answers false only without a procedure.
bool HostLocalizeWith(abi::LocalizeProc localize, CString& text);

}  // namespace Tarvo

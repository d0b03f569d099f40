#include "host/plugin/host_calls.h"
#include "abi/results.h"

#include <algorithm>
#include <vector>

namespace Tarvo {

namespace {

// At least `count` procedures are listed, so the one at `count` - 1 may be called when present.
template <class Table>
bool Lists(const Table* procs, int count) {
  return procs != nullptr && procs->count >= count;
}

// Descriptor writers need 14 of their 16 procedures; readers need all of theirs.
constexpr int kWriteProcsNeeded = 14;

}  // namespace

void* AboutPlatformData(const abi::AboutRecord& record) { return record.platformData; }

const abi::BasicSuite* AboutBasicSuite(const abi::AboutRecord& record) { return record.basicSuite; }

abi::PluginRef AboutPluginRef(const abi::AboutRecord& record) { return record.pluginRef; }

bool BufferTableUsable(const abi::BufferProcs* procs) {
  if (!Lists(procs, 5) || procs->allocate == nullptr || procs->lock == nullptr || procs->unlock == nullptr ||
      procs->free == nullptr) {
    return false;
  }
  return procs->space != nullptr;
}

bool HandleTableUsable(const abi::HandleProcs* procs) {
  if (!Lists(procs, 7) || procs->newHandle == nullptr || procs->dispose == nullptr || procs->getSize == nullptr ||
      procs->setSize == nullptr || procs->lock == nullptr || procs->unlock == nullptr) {
    return false;
  }
  return procs->recoverSpace != nullptr;
}

bool ResourceTableUsable(const abi::ResourceProcs* procs) {
  if (!Lists(procs, 4) || procs->countResources == nullptr || procs->getResource == nullptr ||
      procs->deleteResource == nullptr) {
    return false;
  }
  return procs->addResource != nullptr;
}

bool PropertyTableUsable(const abi::PropertyProcs* procs) {
  if (!Lists(procs, 2) || procs->getProperty == nullptr) return false;
  return procs->setProperty != nullptr;
}

abi::Handle HostNewHandle(const abi::HandleProcs* procs, std::int32_t size) {
  if (!Lists(procs, 1) || procs->newHandle == nullptr) return nullptr;
  return procs->newHandle(size);
}

void HostDisposeHandle(const abi::HandleProcs* procs, abi::Handle handle) {
  if (handle == nullptr || !Lists(procs, 2) || procs->dispose == nullptr) return;
  procs->dispose(handle);
}

void HostDisposeRegularHandle(const abi::HandleProcs* procs, abi::Handle handle) {
  if (handle == nullptr) return;
  if (Lists(procs, 8) && procs->disposeRegular != nullptr) {
    procs->disposeRegular(handle);
    return;
  }
  HostDisposeHandle(procs, handle);
}

std::int32_t HostGetHandleSize(const abi::HandleProcs* procs, abi::Handle handle) {
  if (handle == nullptr || !Lists(procs, 3) || procs->getSize == nullptr) return 0;
  return procs->getSize(handle);
}

std::int32_t HostSetHandleSize(const abi::HandleProcs* procs, abi::Handle handle, std::int32_t size) {
  if (!Lists(procs, 4) || procs->setSize == nullptr) return abi::kOutOfMemory;
  return procs->setSize(handle, size);
}

void* HostLockHandle(const abi::HandleProcs* procs, abi::Handle handle, bool moveHigh) {
  if (handle == nullptr || !Lists(procs, 5) || procs->lock == nullptr) return nullptr;
  return procs->lock(handle, moveHigh ? 1 : 0);
}

void HostUnlockHandle(const abi::HandleProcs* procs, abi::Handle handle) {
  if (handle == nullptr || !Lists(procs, 6) || procs->unlock == nullptr) return;
  procs->unlock(handle);
}

void HostRecoverSpace(const abi::HandleProcs* procs, std::int32_t size) {
  if (!Lists(procs, 7) || procs->recoverSpace == nullptr) return;
  procs->recoverSpace(size);
}

std::int32_t HostAllocateBuffer(const abi::BufferProcs* procs, std::int32_t size, abi::BufferID& buffer) {
  buffer = nullptr;
  if (!Lists(procs, 1) || procs->allocate == nullptr) return abi::kOutOfMemory;
  return procs->allocate(size, &buffer);
}

void* HostLockBuffer(const abi::BufferProcs* procs, abi::BufferID buffer, bool moveHigh) {
  if (buffer == nullptr || !Lists(procs, 2) || procs->lock == nullptr) return nullptr;
  return procs->lock(buffer, moveHigh ? 1 : 0);
}

void HostUnlockBuffer(const abi::BufferProcs* procs, abi::BufferID buffer) {
  if (buffer == nullptr || !Lists(procs, 3) || procs->unlock == nullptr) return;
  procs->unlock(buffer);
}

void HostFreeBuffer(const abi::BufferProcs* procs, abi::BufferID buffer) {
  if (buffer == nullptr || !Lists(procs, 4) || procs->free == nullptr) return;
  procs->free(buffer);
}

std::int32_t HostBufferSpace(const abi::BufferProcs* procs) {
  if (!Lists(procs, 5) || procs->space == nullptr) return 0;
  return procs->space();
}

std::int16_t HostCountResources(const abi::ResourceProcs* procs, std::uint32_t type) {
  if (!Lists(procs, 1) || procs->countResources == nullptr) return 0;
  return procs->countResources(type);
}

abi::Handle HostGetResource(const abi::ResourceProcs* procs, std::uint32_t type, std::int16_t index) {
  if (!Lists(procs, 2) || procs->getResource == nullptr) return nullptr;
  return procs->getResource(type, index);
}

void HostDeleteResource(const abi::ResourceProcs* procs, std::uint32_t type, std::int16_t index) {
  if (!Lists(procs, 3) || procs->deleteResource == nullptr) return;
  procs->deleteResource(type, index);
}

std::int32_t HostAddResource(const abi::ResourceProcs* procs, std::uint32_t type, abi::Handle data) {
  if (!Lists(procs, 4) || procs->addResource == nullptr) return abi::kOutOfMemory;
  return procs->addResource(type, data);
}

bool HostGetProperty(const abi::PropertyProcs* procs, std::uint32_t signature, std::uint32_t key, std::int32_t index,
                     std::intptr_t& value, abi::Handle& complex) {
  if (!Lists(procs, 1) || procs->getProperty == nullptr) return false;
  std::intptr_t simple = 0;
  abi::Handle handle = nullptr;
  if (procs->getProperty(signature, key, index, &simple, &handle) != 0) {
    complex = nullptr;
    return false;
  }
  value = simple;
  complex = handle;
  return true;
}

bool HostSetProperty(const abi::PropertyProcs* procs, std::uint32_t signature, std::uint32_t key, std::int32_t index,
                     std::intptr_t value, abi::Handle complex) {
  if (!Lists(procs, 2) || procs->setProperty == nullptr) return false;
  return procs->setProperty(signature, key, index, value, complex) == 0;
}

std::int16_t DescriptorPlayMode(const abi::DescriptorParameters& parameters) { return parameters.playMode; }

bool DescriptorCanRead(const abi::DescriptorParameters& parameters) {
  return parameters.descriptor != nullptr && parameters.readProcs != nullptr &&
         parameters.readProcs->count >= abi::kReadDescriptorProcsCount;
}

bool DescriptorCanWrite(const abi::DescriptorParameters& parameters) {
  return parameters.writeProcs != nullptr && parameters.writeProcs->count >= kWriteProcsNeeded;
}

void HostShowPalettes(const void* paletteSuite, bool show) {
  const auto* suite = static_cast<const abi::PaletteSuite*>(paletteSuite);
  if (suite != nullptr && suite->showPalettes != nullptr) suite->showPalettes(show ? 1 : 0);
}

void HostRegisterPluginState(const void* stateSuite, abi::PluginRef plugin, std::int32_t kind, std::int32_t detail,
                             std::intptr_t value, abi::ViewInfoProc callback) {
  const auto* suite = static_cast<const abi::PluginStateSuite*>(stateSuite);
  if (suite != nullptr && suite->beginState != nullptr) suite->beginState(plugin, kind, detail, value, callback);
}

void HostRemovePluginState(const void* stateSuite, abi::PluginRef plugin) {
  const auto* suite = static_cast<const abi::PluginStateSuite*>(stateSuite);
  if (suite != nullptr && suite->endState != nullptr) suite->endState(plugin);
}

void HostReportUsage(const void* usageSuite, int which, const char* category, const char* name, const char* detail) {
  const auto* suite = static_cast<const abi::GlimmersetSuite*>(usageSuite);
  if (suite == nullptr) return;
  const abi::UsageReportProc procs[] = {suite->report1, suite->report2, suite->report3};
  if (which < 1 || which > 3 || procs[which - 1] == nullptr) return;
  procs[which - 1](category, name, detail);
}

bool HostCanLookUpText(const void* textSuite, const void* dictionarySuite) {
  const auto* text = static_cast<const abi::TextSuite*>(textSuite);
  const auto* dictionary = static_cast<const abi::TextDictionarySuite*>(dictionarySuite);
  return text != nullptr && dictionary != nullptr && dictionary->lookUp != nullptr && text->length != nullptr &&
         text->copyOut != nullptr && text->release != nullptr;
}

bool HostLookUpText(const void* textSuite, const void* dictionarySuite, abi::PluginRef plugin, CString& text) {
  const auto* strings = static_cast<const abi::TextSuite*>(textSuite);
  const auto* dictionary = static_cast<const abi::TextDictionarySuite*>(dictionarySuite);
  abi::HostString found = nullptr;
  const CString key(text);
  if (dictionary->lookUp(plugin, key.GetCString(), &found) != 0 || found == nullptr) {
    return false;
  }
  bool copied = true;
  std::uint32_t units = 0;
  if (strings->length(found, &units) != 0 || units < 2) {
    text.Clear();
  } else {
    std::vector<char16_t> buffer(units, u'\0');
    if (strings->copyOut(found, buffer.data(), units) != 0) {
      copied = false;
    } else {
      text.SetUtf16(buffer.data(), 0, units - 1);
    }
  }
  strings->release(found);
  return copied;
}

abi::LocalizeProc UtilitiesLocalizer(const void* utilitiesSuite) {
  return utilitiesSuite != nullptr ? static_cast<const abi::UtilitiesSuite*>(utilitiesSuite)->localize : nullptr;
}

abi::LocalizeProc GlancepathLocalizer(const void* glancepathSuite) {
  return glancepathSuite != nullptr ? static_cast<const abi::GlancepathSuite*>(glancepathSuite)->localize : nullptr;
}

bool HostLocalizeWith(abi::LocalizeProc localize, CString& text) {
  if (localize == nullptr) return false;
  std::vector<char16_t> key;
  for (const UniChar* unit = text.GetUtf16(); unit != nullptr && *unit != 0; ++unit) key.push_back(*unit);
  key.push_back(u'\0');
  std::vector<char16_t> buffer(abi::kLocalizeCapacity, u'\0');
  const std::uint32_t length = localize(key.data(), buffer.data(), abi::kLocalizeCapacity);
  if (length < 2) {
    text.Clear();
  } else {
    text.SetUtf16(buffer.data(), 0, std::min(length, abi::kLocalizeCapacity) - 1);
  }
  return true;
}

}  // namespace Tarvo

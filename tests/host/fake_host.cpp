/*
 * Plays the host in memory for tests: handles, buffers, properties, strings and suites, each
 * served by a plain function. The FakeHost constructor puts these functions into the procedure
 * tables and suites and points the filter, format, export and about records at them. The functions
 * take no context and find the host through one global pointer, where they count what is taken and
 * given back, so a test can look for leftovers afterwards.
 */
#include "fake_host.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace Tarvo::testing {

namespace {

// Set by the constructor and cleared by the destructor. The callbacks use it unchecked, so they
// may be called only while a FakeHost lives.
FakeHost* gHost = nullptr;

constexpr std::uint32_t k8BIM = abi::MakeFourCC("8BIM");
constexpr abi::HostResult kUnknownKey = -1;

// The data pointer must stay the first member, because BlockOf turns a handle back into its block
// by a plain cast.
struct HandleBlock {
  char* data;
  std::int32_t size;
};

abi::Handle NewHandle(std::int32_t size) {
  // The extra byte gives even a handle of size 0 some memory, and since calloc clears it, text
  // copied in ends with a zero that the size does not count.
  auto* block = new HandleBlock{static_cast<char*>(std::calloc(static_cast<std::size_t>(size) + 1, 1)), size};
  ++gHost->liveHandles;
  return &block->data;  // data is the first member, so the handle is the block
}

HandleBlock* BlockOf(abi::Handle handle) { return reinterpret_cast<HandleBlock*>(handle); }

void DisposeHandle(abi::Handle handle) {
  HandleBlock* block = BlockOf(handle);
  std::free(block->data);
  delete block;
  --gHost->liveHandles;
}

std::int32_t GetHandleSize(abi::Handle handle) { return BlockOf(handle)->size; }

abi::HostResult SetHandleSize(abi::Handle handle, std::int32_t size) {
  HandleBlock* block = BlockOf(handle);
  // The handle itself stays the same, but its data may move, so a pointer read from it earlier is
  // no longer valid. Added bytes are not cleared, unlike those of a new handle.
  block->data = static_cast<char*>(std::realloc(block->data, static_cast<std::size_t>(size) + 1));
  block->size = size;
  return 0;
}

// Blocks move only when resized, so locking just reads the pointer and unlocking has nothing to
// do.
char* LockHandle(abi::Handle handle, abi::Boolean) { return *handle; }
void UnlockHandle(abi::Handle) {}
void RecoverSpace(std::int32_t) {}

abi::HostResult AllocateBuffer(std::int32_t size, abi::BufferID* buffer) {
  *buffer = reinterpret_cast<abi::BufferID>(std::calloc(static_cast<std::size_t>(size) + 1, 1));
  ++gHost->liveBuffers;
  return 0;
}
// The buffer's id is the address of its memory, so a cast is all that locking takes.
char* LockBuffer(abi::BufferID buffer, abi::Boolean) { return reinterpret_cast<char*>(buffer); }
void UnlockBuffer(abi::BufferID) {}
void FreeBuffer(abi::BufferID buffer) {
  std::free(buffer);
  --gHost->liveBuffers;
}
std::int32_t BufferSpace() { return 1 << 30; }

abi::HostResult PropertyGet(abi::FourCC signature, abi::FourCC key, std::int32_t index, std::intptr_t* simple,
                            abi::Handle* complex) {
  const auto id = std::make_tuple(signature, key, index);
  // Complex values are looked up first and win over a simple value under the same signature, key
  // and index.
  if (const auto found = gHost->complexProperties.find(id); found != gHost->complexProperties.end()) {
    // A caller that passes no place for the handle still gets success. Otherwise the handle is a
    // new one that counts as live until the caller disposes of it.
    if (complex != nullptr) {
      *complex = NewHandle(static_cast<std::int32_t>(found->second.size()));
      std::memcpy(**complex, found->second.data(), found->second.size());
    }
    return 0;
  }
  const auto found = gHost->properties.find(id);
  if (found == gHost->properties.end()) return kUnknownKey;
  if (simple != nullptr) *simple = found->second;
  return 0;
}

abi::HostResult PropertySet(abi::FourCC signature, abi::FourCC key, std::int32_t, std::intptr_t simple, abi::Handle) {
  if (signature != k8BIM) return kUnknownKey;
  // Kept apart from the values that PropertyGet reads, so a set does not change later answers. The
  // index is ignored and the last value for a key stays.
  gHost->setProperties[key] = simple;
  return 0;
}

void* AllocateSuiteBuffer(std::uint64_t requested, std::uint64_t) {
  // Shares its counter with AllocateBuffer, so liveBuffers covers both ways of getting a buffer.
  ++gHost->liveBuffers;
  return std::calloc(requested, 1);
}

void DisposeSuiteBuffer(void** buffer) {
  // Takes the address of the caller's pointer so that it can be set to null after the release.
  std::free(*buffer);
  *buffer = nullptr;
  --gHost->liveBuffers;
}

abi::SuiteResult BeginState(abi::PluginRef, std::int32_t kind, std::int32_t detail, std::intptr_t value,
                            abi::ViewInfoProc) {
  // Kept in order of arrival, so a test can check the sequence as well as the values.
  gHost->registrations.emplace_back(kind, detail, value);
  return 0;
}

abi::SuiteResult EndState(abi::PluginRef) {
  ++gHost->registrationRemovals;
  return 0;
}

// The id depends on the length of the name alone: a name of five characters gives 0x10005 on every
// call.
abi::SuiteResult StringToID(const char* name, std::uint32_t* id) {
  *id = 0x10000u + static_cast<std::uint32_t>(std::strlen(name));
  return 0;
}

// What a HostString really points to. Each one counts as live until TextRelease deletes it.
struct FakeString {
  std::u16string text;
};

abi::SuiteResult TextFromUTF16(const char16_t* text, abi::HostString* string) {
  *string = reinterpret_cast<abi::HostString>(new FakeString{text});
  ++gHost->liveStrings;
  return 0;
}

// The terminating zero is counted, so a text of three units reports 4, the smallest capacity that
// TextCopyOut accepts.
abi::SuiteResult TextLength(abi::HostString string, std::uint32_t* units) {
  *units = static_cast<std::uint32_t>(reinterpret_cast<FakeString*>(string)->text.size() + 1);
  return 0;
}

abi::SuiteResult TextCopyOut(abi::HostString string, char16_t* buffer, std::uint32_t capacity) {
  const std::u16string& text = reinterpret_cast<FakeString*>(string)->text;
  // Refused before anything is written; the text is not cut to fit.
  if (capacity < text.size() + 1) return -1;
  std::copy(text.begin(), text.end(), buffer);
  buffer[text.size()] = u'\0';
  return 0;
}

abi::SuiteResult TextRelease(abi::HostString string) {
  delete reinterpret_cast<FakeString*>(string);
  --gHost->liveStrings;
  return 0;
}

abi::SuiteResult LookUp(abi::PluginRef, const char* key, abi::HostString* text) {
  const auto found = gHost->translations.find(key);
  if (found == gHost->translations.end()) return -1;
  // Each hit makes a new string, which the caller has to release.
  return TextFromUTF16(found->second.c_str(), text);
}

abi::SuiteResult Acquire(const char* name, std::int32_t, const void** suite) {
  const std::string wanted(name);
  // Refusals come first, so a test can withdraw a suite that the host otherwise offers. The
  // requested version is not looked at.
  for (const std::string& refused : gHost->refused) {
    if (refused == wanted) return -1;
  }
  const void* answer = nullptr;
  if (wanted == abi::kBufferSuiteName) answer = &gHost->bufferSuite;
  if (wanted == abi::kPropertySuiteName) answer = &gHost->propertySuite;
  if (wanted == abi::kPluginStateSuiteName) answer = &gHost->pluginStateSuite;
  if (wanted == "3eb7c480-8797-11d1-8da7-00c04fd5f7ee") answer = &gHost->identifierSuite;
  if (wanted == abi::kTextSuiteName) answer = &gHost->textSuite;
  if (wanted == abi::kTextDictionarySuiteName) answer = &gHost->dictionarySuite;
  if (answer == nullptr) return -1;
  *suite = answer;
  // Counted only on success, so a refused request needs no release to balance it.
  ++gHost->acquisitions[wanted];
  return 0;
}

abi::SuiteResult Release(const char* name, std::int32_t) {
  ++gHost->releases[name];
  return 0;
}

template <class Record>
void PointAt(Record& record, FakeHost& host) {
  // The three records share these member names but not a type, hence the template. They point into
  // the FakeHost and are usable only as long as it lives.
  record.handleProcs = &host.handleProcs;
  record.bufferProcs = &host.bufferProcs;
  record.propertyProcs = &host.propertyProcs;
  record.basicSuite = &host.basicSuite;
  record.hostSignature = k8BIM;
  record.descriptorParameters = &host.descriptor;
}

}  // namespace

FakeHost::FakeHost() {
  gHost = this;
  // The entries are positional and must follow the order of the table; DisposeHandle fills two of
  // the places.
  handleProcs = {abi::kHandleProcsVersion,
                 abi::kHandleProcsCount,
                 &NewHandle,
                 &DisposeHandle,
                 &GetHandleSize,
                 &SetHandleSize,
                 &LockHandle,
                 &UnlockHandle,
                 &RecoverSpace,
                 &DisposeHandle};
  bufferProcs = {abi::kBufferProcsVersion,
                 abi::kBufferProcsCount,
                 &AllocateBuffer,
                 &LockBuffer,
                 &UnlockBuffer,
                 &FreeBuffer,
                 &BufferSpace,
                 nullptr,
                 nullptr,
                 nullptr};
  propertyProcs = {abi::kPropertyProcsVersion, abi::kPropertyProcsCount, &PropertyGet, &PropertySet};
  basicSuite = {&Acquire, &Release};
  bufferSuite = {&AllocateSuiteBuffer, &DisposeSuiteBuffer};
  // The same functions as in the property procedures, so both routes see the same values.
  propertySuite = {&PropertyGet, &PropertySet};
  pluginStateSuite = {&BeginState, &EndState};
  identifierSuite = {&StringToID};
  textSuite = {&TextFromUTF16, &TextLength, &TextCopyOut, &TextRelease};
  dictionarySuite = {&LookUp};
  descriptor.playMode = 2;

  PointAt(filter, *this);
  filter.bigDocument = &bigDocument;
  filter.maxSpace = 2147483647;
  PointAt(format, *this);
  format.maxSpace = 1 << 20;
  PointAt(exporter, *this);
  exporter.maxData = 1 << 20;
  // The about record gets just the basic suite and has to reach everything else through it.
  about.basicSuite = &basicSuite;
}

FakeHost::~FakeHost() {
  // If another host was made in the meantime, it stays the current one.
  if (gHost == this) gHost = nullptr;
}

FakeHost& FakeHost::Current() { return *gHost; }

// The array type admits exactly four characters and the terminator, so a key literal of another
// length does not compile.
void FakeHost::SetProperty(const char (&key)[5], std::intptr_t value, std::int32_t index) {
  properties[{k8BIM, abi::MakeFourCC(key), index}] = value;
}

void FakeHost::SetPathProperty(const char (&key)[5], std::int32_t index, const std::string& text) {
  complexProperties[{k8BIM, abi::MakeFourCC(key), index}] = text;
}

std::intptr_t FakeHost::PropertySetTo(const char (&key)[5]) const {
  const auto found = setProperties.find(abi::MakeFourCC(key));
  // Also the answer for a key that was never set, so -1 does not prove that a set took place.
  return found == setProperties.end() ? -1 : found->second;
}

int FakeHost::Acquired(const std::string& suiteName) const {
  const auto found = acquisitions.find(suiteName);
  return found == acquisitions.end() ? 0 : found->second;
}

int FakeHost::Outstanding() const {
  int outstanding = 0;
  // Summed over the suites that were acquired: one taken three times and released twice adds 1,
  // and 0 in total is what a balanced run leaves.
  for (const auto& [name, count] : acquisitions) {
    const auto released = releases.find(name);
    outstanding += count - (released == releases.end() ? 0 : released->second);
  }
  return outstanding;
}

}  // namespace Tarvo::testing

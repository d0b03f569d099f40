/*
 * Implements the function tables that a plug-in acquires by name and version, and the objects that
 * those functions hand out. AcquireSuite looks the pair up in ServedSuites and returns a static
 * table, whose functions the plug-in then calls directly. Descriptors, lists, references and
 * strings live in four registries shared by the whole process; a reference given to a plug-in is
 * the object's address, looked up again on use. Handles, buffers, counts and the failure switch
 * belong to the host of the current call, so a call context must be in place first.
 */
#include "editor/suites.h"
#include "abi/results.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "editor/advance_state.h"
#include "editor/call_context.h"
#include "editor/channel_ports.h"
#include "editor/colour_space.h"
#include "editor/descriptor.h"
#include "editor/host.h"
#include "editor/host_tables.h"

namespace standin {
namespace {

constexpr abi::SuiteResult kSuiteOk = 0;
constexpr abi::SuiteResult kSuiteFailed = -1;
constexpr abi::SuiteResult kSuiteNoMemory = abi::kOutOfMemory;
// StringToID counts up from here. The top byte is 0x01 for the first 16 million names, while a
// printable character is at least 0x20.
constexpr uint32_t kFirstIdentifier = 0x0100'0000;  // below any four-character code of printable characters

// The host pointer is dereferenced unchecked, so a suite function that uses H() needs a current
// call with a host.
Host& H() { return *CurrentCall().host; }

// Objects handed out by the suites.
struct DescriptorObject {
  // Shared, so that AskViewInfo can keep the descriptor after the object around it is freed.
  std::shared_ptr<Descriptor> descriptor = std::make_shared<Descriptor>();
};
struct ListObject {
  ListValue list;
};
struct ReferenceObject {
  ReferenceValue reference;
};
struct StringObject {
  std::u16string text;
};

// Owns the objects handed out, keyed by their own address. Find compares the pointer without
// dereferencing it, so null or a pointer that the registry does not hold gives nullptr. The map
// has no lock; two threads must not use it at once.
template <class T>
class Registry {
 public:
  T* Make() {
    auto object = std::make_unique<T>();
    // Read before the move below empties the unique_ptr. The object stays at this address when the
    // map rehashes, so the address can serve as the plug-in's reference.
    T* raw = object.get();
    objects_.emplace(raw, std::move(object));
    return raw;
  }
  T* Find(const void* raw) {
    auto it = objects_.find(raw);
    return it == objects_.end() ? nullptr : it->second.get();
  }
  // False means that nothing was registered under the pointer; the free functions of the suites
  // answer that with kSuiteFailed.
  bool Free(const void* raw) { return objects_.erase(raw) != 0; }
  size_t Size() const { return objects_.size(); }

 private:
  std::unordered_map<const void*, std::unique_ptr<T>> objects_;
};

// One registry for each kind: a list reference passed where a descriptor is expected is not found
// and fails, although both are plain addresses.
Registry<DescriptorObject> gDescriptors;
Registry<ListObject> gLists;
Registry<ReferenceObject> gReferences;
Registry<StringObject> gStrings;

DescriptorObject* D(abi::DescriptorRef ref) { return gDescriptors.Find(ref); }
abi::DescriptorRef Ref(DescriptorObject* object) { return reinterpret_cast<abi::DescriptorRef>(object); }
// The registry owns the new string until the receiver gives it back through TextRelease.
abi::HostString MakeString(std::u16string text) {
  StringObject* s = gStrings.Make();
  s->text = std::move(text);
  return reinterpret_cast<abi::HostString>(s);
}

// Buffer suite.

void* BufferAllocate(uint64_t requested, uint64_t minimum) {
  if (H().ServiceFails()) return nullptr;
  // The cap of 2^40 bytes also keeps the cast positive: a request of UINT64_MAX would otherwise
  // become -1.
  void* memory =
      H().Buffers().NewRaw(int64_t(std::min<uint64_t>(requested, uint64_t(1) << 40)), H().switches.poisonBuffers);
  // The second try is made only when it asks for less than the first. The caller gets just a
  // pointer, so it can count on no more than minimum bytes.
  if (!memory && minimum < requested) memory = H().Buffers().NewRaw(int64_t(minimum), H().switches.poisonBuffers);
  return memory;
}
// Takes the address of the caller's pointer and clears it, so disposing of the same variable twice
// does nothing the second time.
void BufferDispose(void** buffer) {
  if (!buffer || !*buffer) return;
  H().Buffers().FreeRaw(*buffer);
  *buffer = nullptr;
}
const abi::BufferSuite kBufferSuite = {BufferAllocate, BufferDispose};

// Progress suite.

abi::SuiteResult DoSegmentTask(int32_t segment, int32_t* counter, int32_t total, abi::SuiteResult (*task)(void*),
                               void* data) {
  // A missing task counts as done. The counter below moves on whatever the task answers, and that
  // answer is still returned.
  const abi::SuiteResult result = task ? task(data) : kSuiteOk;
  if (counter) {
    *counter += segment;
    // Reported after the addition: a counter of 30 with a segment of 10 and a total of 100 reports
    // 40 of 100. Without a counter nothing is reported.
    if (CurrentCall().progress) CurrentCall().progress(*counter, total);
  }
  return result;
}
const abi::ProgressSuite kProgressSuite = {DoSegmentTask};

// Colour space suite.

abi::SuiteResult Convert8(int32_t from, int32_t to, uint8_t* colours, int32_t count) {
  if (H().ServiceFails()) return kSuiteFailed;
  return ConvertColours(from, to, colours, count) ? kSuiteOk : kSuiteFailed;
}
abi::SuiteResult Convert16(int32_t from, int32_t to, uint16_t* colours, int32_t count) {
  if (H().ServiceFails()) return kSuiteFailed;
  return ConvertColours(from, to, colours, count) ? kSuiteOk : kSuiteFailed;
}
const abi::ColorSpaceSuite kColorSpaceSuite = {Convert8, Convert16};

// Descriptor suite.

abi::SuiteResult DMake(abi::DescriptorRef* out) {
  if (!out) return kSuiteFailed;
  *out = nullptr;
  // The output is already null here, so a provoked failure leaves the caller no stale reference.
  // The makers and converters of the other suites keep the same order: check the output, clear it,
  // then consult the switch.
  if (H().ServiceFails()) return kSuiteNoMemory;
  *out = Ref(gDescriptors.Make());
  return kSuiteOk;
}
abi::SuiteResult DFree(abi::DescriptorRef ref) { return gDescriptors.Free(ref) ? kSuiteOk : kSuiteFailed; }
// The new object gets a clone, so puts through the reference do not change the descriptor that the
// handle holds. The caller frees the reference with DFree and still has the handle.
abi::SuiteResult DFromHandle(abi::Handle handle, abi::DescriptorRef* out) {
  if (!out) return kSuiteFailed;
  *out = nullptr;
  HandleBlock* block = handle ? H().Handles().Find(handle) : nullptr;
  // A handle that holds plain bytes has a block but no descriptor, and fails like an unknown one.
  if (!block || !block->descriptor) return kSuiteFailed;
  if (H().ServiceFails()) return kSuiteNoMemory;
  DescriptorObject* object = gDescriptors.Make();
  object->descriptor = CloneDescriptor(*block->descriptor);
  *out = Ref(object);
  return kSuiteOk;
}
// The object stays registered after its contents are cloned into the handle, so the caller has two
// things to release: ref and the handle.
abi::SuiteResult DToHandle(abi::DescriptorRef ref, abi::Handle* out) {
  if (!out) return kSuiteFailed;
  *out = nullptr;
  DescriptorObject* object = D(ref);
  if (!object) return kSuiteFailed;
  if (H().ServiceFails()) return kSuiteNoMemory;
  *out = H().Handles().NewDescriptor(CloneDescriptor(*object->descriptor));
  return kSuiteOk;
}
// Does not consult the failure switch, so a provoked failure never shows up as a missing key here.
abi::SuiteResult DHasKey(abi::DescriptorRef ref, abi::DescriptorKey key, abi::Boolean* has) {
  DescriptorObject* object = D(ref);
  if (!object || !has) return kSuiteFailed;
  *has = object->descriptor->Has(key) ? 1 : 0;
  return kSuiteOk;
}
// The typed puts end here, which keeps the lookup, the failure switch and the store in one place.
// An unknown reference answers kSuiteFailed before the switch is consulted; a provoked failure
// answers kSuiteNoMemory and leaves the descriptor as it was.
abi::SuiteResult DPut(abi::DescriptorRef ref, abi::DescriptorKey key, Value value) {
  DescriptorObject* object = D(ref);
  if (!object) return kSuiteFailed;
  if (H().ServiceFails()) return kSuiteNoMemory;
  object->descriptor->Put(key, std::move(value));
  return kSuiteOk;
}
abi::SuiteResult DPutInteger(abi::DescriptorRef r, abi::DescriptorKey k, int32_t v) { return DPut(r, k, Value{v}); }
abi::SuiteResult DPutFloat(abi::DescriptorRef r, abi::DescriptorKey k, double v) { return DPut(r, k, Value{v}); }
abi::SuiteResult DPutBoolean(abi::DescriptorRef r, abi::DescriptorKey k, abi::Boolean v) {
  // The comparison makes a real bool, the type that DGetBoolean looks for. A 2 put here therefore
  // reads back as 1.
  return DPut(r, k, Value{v != 0});
}
abi::SuiteResult DPutEnumerated(abi::DescriptorRef r, abi::DescriptorKey k, abi::DescriptorType t,
                                abi::DescriptorEnum v) {
  return DPut(r, k, Value{Enumerated{t, v}});
}
abi::SuiteResult DPutString(abi::DescriptorRef r, abi::DescriptorKey k, const char* utf8) {
  // Checked before the conversion, which needs a text to read. The descriptor keeps the text as
  // UTF-16.
  if (!utf8) return kSuiteFailed;
  return DPut(r, k, Value{StringValue{Utf16FromUtf8(utf8)}});
}

// The qualifier picks the two-argument function outside this unnamed namespace; this one supplies
// the current host's handle table.
std::string AliasPath(abi::Handle alias) { return standin::AliasPath(H().Handles(), alias); }

// Stores the path text and not the handle, so the handle remains the caller's to dispose of.
abi::SuiteResult DPutAlias(abi::DescriptorRef r, abi::DescriptorKey k, abi::Handle alias) {
  if (!alias) return kSuiteFailed;
  return DPut(r, k, Value{AliasValue{AliasPath(alias)}});
}
// The object is cloned before DPut runs, so putting a descriptor into itself nests a copy and
// makes no cycle. The caller still frees the object.
abi::SuiteResult DPutObject(abi::DescriptorRef r, abi::DescriptorKey k, abi::DescriptorClass c,
                            abi::DescriptorRef object) {
  DescriptorObject* o = D(object);
  if (!o) return kSuiteFailed;
  return DPut(r, k, Value{ObjectValue{c, CloneDescriptor(*o->descriptor)}});
}
// The list goes in by value: items added through the list reference afterwards do not reach the
// descriptor, and the reference still has to be freed.
abi::SuiteResult DPutList(abi::DescriptorRef r, abi::DescriptorKey k, abi::DescriptorListRef list) {
  ListObject* l = gLists.Find(list);
  if (!l) return kSuiteFailed;
  return DPut(r, k, Value{l->list});
}
abi::SuiteResult DPutReference(abi::DescriptorRef r, abi::DescriptorKey k, abi::DescriptorReferenceRef reference) {
  ReferenceObject* o = gReferences.Find(reference);
  if (!o) return kSuiteFailed;
  return DPut(r, k, Value{o->reference});
}
abi::SuiteResult DPutData(abi::DescriptorRef r, abi::DescriptorKey k, int32_t length, const void* data) {
  // Null data is allowed with length 0; the range is then empty and an empty value is stored.
  if (length < 0 || (length > 0 && !data)) return kSuiteFailed;
  DataValue value;
  value.bytes.assign(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + length);
  return DPut(r, k, Value{std::move(value)});
}

// The getters start here. Null stands alike for an unknown reference, a provoked failure and an
// absent key, and they turn it into kSuiteFailed. The pointer refers to the stored value, so it is
// to be used before the descriptor changes or is freed.
const Value* DGet(abi::DescriptorRef ref, abi::DescriptorKey key) {
  DescriptorObject* object = D(ref);
  if (!object || H().ServiceFails()) return nullptr;
  return object->descriptor->Find(key);
}
abi::SuiteResult DGetInteger(abi::DescriptorRef r, abi::DescriptorKey k, int32_t* out) {
  const Value* v = DGet(r, k);
  auto i = v ? AsInteger(*v) : std::nullopt;
  if (!i || !out) return kSuiteFailed;
  *out = *i;
  return kSuiteOk;
}
abi::SuiteResult DGetBoolean(abi::DescriptorRef r, abi::DescriptorKey k, abi::Boolean* out) {
  const Value* v = DGet(r, k);
  // get_if on a value of another type gives null instead of throwing, so a type mismatch ends as
  // kSuiteFailed, just like an absent key. The other getters that use get_if rely on this too.
  const bool* b = v ? std::get_if<bool>(&v->v) : nullptr;
  if (!b || !out) return kSuiteFailed;
  *out = *b ? 1 : 0;
  return kSuiteOk;
}
abi::SuiteResult DGetEnumerated(abi::DescriptorRef r, abi::DescriptorKey k, abi::DescriptorType* type,
                                abi::DescriptorEnum* out) {
  const Value* v = DGet(r, k);
  const Enumerated* e = v ? std::get_if<Enumerated>(&v->v) : nullptr;
  if (!e) return kSuiteFailed;
  // Both outputs are optional here, unlike in the other getters: a caller may ask for the type or
  // the value alone, or just test that the key holds an enumeration.
  if (type) *type = e->type;
  if (out) *out = e->value;
  return kSuiteOk;
}

// Makes a new handle in the current host's table for each call; whoever receives it has to dispose
// of it.
abi::Handle AliasHandle(const std::string& path) { return NewAlias(H().Handles(), path); }

// Builds a fresh handle from the stored path, so two gets of one key give two handles, neither of
// them the one that was put.
abi::SuiteResult DGetAlias(abi::DescriptorRef r, abi::DescriptorKey k, abi::Handle* out) {
  if (out) *out = nullptr;
  const Value* v = DGet(r, k);
  const AliasValue* a = v ? std::get_if<AliasValue>(&v->v) : nullptr;
  if (!a || !out) return kSuiteFailed;
  *out = AliasHandle(a->path);
  return kSuiteOk;
}
// Hands out a copy under a new reference, which the caller frees with RFree. Names added to the
// copy do not reach the descriptor.
abi::SuiteResult DGetReference(abi::DescriptorRef r, abi::DescriptorKey k, abi::DescriptorReferenceRef* out) {
  if (out) *out = nullptr;
  const Value* v = DGet(r, k);
  const ReferenceValue* ref = v ? std::get_if<ReferenceValue>(&v->v) : nullptr;
  if (!ref || !out) return kSuiteFailed;
  ReferenceObject* o = gReferences.Make();
  o->reference = *ref;
  *out = reinterpret_cast<abi::DescriptorReferenceRef>(o);
  return kSuiteOk;
}
abi::SuiteResult DGetDataLength(abi::DescriptorRef r, abi::DescriptorKey k, int32_t* length) {
  const Value* v = DGet(r, k);
  const DataValue* d = v ? std::get_if<DataValue>(&v->v) : nullptr;
  if (!d || !length) return kSuiteFailed;
  *length = int32_t(d->bytes.size());
  return kSuiteOk;
}
// There is no capacity argument: the caller has to size the buffer with DGetDataLength first and
// leave the key unchanged between the two calls.
abi::SuiteResult DGetData(abi::DescriptorRef r, abi::DescriptorKey k, void* data) {
  const Value* v = DGet(r, k);
  const DataValue* d = v ? std::get_if<DataValue>(&v->v) : nullptr;
  if (!d || (!data && !d->bytes.empty())) return kSuiteFailed;
  // An empty value may come with a null buffer, and memcpy must not be given null even for zero
  // bytes.
  if (!d->bytes.empty()) std::memcpy(data, d->bytes.data(), d->bytes.size());
  return kSuiteOk;
}

// Filled by position, so the order has to match the fields of abi::DescriptorSuite; two swapped
// entries of the same signature would still compile.
const abi::DescriptorSuite kDescriptorSuite = {
    DMake,          DFree,          DFromHandle, DToHandle,     DHasKey,        DPutInteger,   DPutFloat, DPutBoolean,
    DPutEnumerated, DPutString,     DPutAlias,   DPutObject,    DPutList,       DPutReference, DPutData,  DGetInteger,
    DGetBoolean,    DGetEnumerated, DGetAlias,   DGetReference, DGetDataLength, DGetData};

// List suite.

abi::SuiteResult LMake(abi::DescriptorListRef* out) {
  if (!out) return kSuiteFailed;
  *out = nullptr;
  if (H().ServiceFails()) return kSuiteNoMemory;
  *out = reinterpret_cast<abi::DescriptorListRef>(gLists.Make());
  return kSuiteOk;
}
abi::SuiteResult LFree(abi::DescriptorListRef list) { return gLists.Free(list) ? kSuiteOk : kSuiteFailed; }
abi::SuiteResult LPutFloat(abi::DescriptorListRef list, double value) {
  ListObject* l = gLists.Find(list);
  if (!l) return kSuiteFailed;
  if (H().ServiceFails()) return kSuiteNoMemory;
  l->list.items.push_back(Value{value});
  return kSuiteOk;
}
// Both references are resolved before the list is touched, so a failure leaves it unchanged. The
// item is a clone, and the caller may free the object straight away.
abi::SuiteResult LPutObject(abi::DescriptorListRef list, abi::DescriptorClass c, abi::DescriptorRef object) {
  ListObject* l = gLists.Find(list);
  DescriptorObject* o = D(object);
  if (!l || !o) return kSuiteFailed;
  if (H().ServiceFails()) return kSuiteNoMemory;
  l->list.items.push_back(Value{ObjectValue{c, CloneDescriptor(*o->descriptor)}});
  return kSuiteOk;
}
const abi::DescriptorListSuite kListSuite = {LMake, LFree, LPutFloat, LPutObject};

// Reference suite.

abi::SuiteResult RMake(abi::DescriptorReferenceRef* out) {
  if (!out) return kSuiteFailed;
  *out = nullptr;
  if (H().ServiceFails()) return kSuiteNoMemory;
  *out = reinterpret_cast<abi::DescriptorReferenceRef>(gReferences.Make());
  return kSuiteOk;
}
abi::SuiteResult RFree(abi::DescriptorReferenceRef r) { return gReferences.Free(r) ? kSuiteOk : kSuiteFailed; }
// The name is converted and copied, so the caller keeps its string and still has to release it.
abi::SuiteResult RPutName(abi::DescriptorReferenceRef r, abi::DescriptorClass c, abi::HostString name) {
  ReferenceObject* o = gReferences.Find(r);
  StringObject* s = gStrings.Find(name);
  if (!o || !s) return kSuiteFailed;
  o->reference.names.push_back({c, Utf8FromUtf16(s->text)});
  return kSuiteOk;
}
abi::SuiteResult RGetName(abi::DescriptorReferenceRef r, abi::HostString* out) {
  if (out) *out = nullptr;
  ReferenceObject* o = gReferences.Find(r);
  // The name put last is the one answered: after A and then B this gives B, and neither is
  // removed. The answer is a new string for the caller to release.
  if (!o || !out || o->reference.names.empty()) return kSuiteFailed;
  if (H().ServiceFails()) return kSuiteNoMemory;
  *out = MakeString(Utf16FromUtf8(o->reference.names.back().name));
  return kSuiteOk;
}
const abi::DescriptorReferenceSuite kReferenceSuite = {RMake, RFree, RPutName, RGetName};

// Identifiers of string keys.

abi::SuiteResult StringToID(const char* name, uint32_t* id) {
  // Lives as long as the process, so a name keeps its identifier from one call or host to the
  // next.
  static std::map<std::string, uint32_t> identifiers;
  if (!name || !id) return kSuiteFailed;
  // The size is read before the insertion, and emplace leaves an existing entry alone. The first
  // name gets 0x01000000, the second 0x01000001, and the first one asked again still 0x01000000.
  auto [it, added] = identifiers.emplace(name, kFirstIdentifier + uint32_t(identifiers.size()));
  *id = it->second;
  return kSuiteOk;
}
const abi::IdentifierSuite kIdentifierSuite = {StringToID};

// Utilities: aliases are handles holding the UTF-16 path with its zero unit. No localise procedure: a host that
// does not know a key must not answer an empty text.

size_t UnitsOf(const char16_t* text, size_t capacity) {
  // The bound is tested before the unit is read, so a text without a zero unit stops at capacity
  // and nothing past it is touched.
  size_t n = 0;
  while (n < capacity && text[n]) ++n;
  return n;
}

// The path may lack a zero unit within kPathToAliasCapacity units; it is then cut at that length.
abi::SuiteResult PathToAlias(const char16_t* path, abi::Handle* alias) {
  if (!alias) return kSuiteFailed;
  *alias = nullptr;
  if (!path) return kSuiteFailed;
  if (H().ServiceFails()) return kSuiteNoMemory;
  *alias = AliasHandle(Utf8FromUtf16(std::u16string(path, UnitsOf(path, abi::kPathToAliasCapacity))));
  return kSuiteOk;
}
abi::SuiteResult AliasToPath(abi::Handle alias, char16_t* path, uint32_t capacity) {
  // Ownership is checked before the path is read, so a handle from elsewhere fails here.
  if (!alias || !path || capacity == 0 || !H().Handles().Owns(alias)) return kSuiteFailed;
  if (H().ServiceFails()) return kSuiteFailed;
  const std::u16string units = Utf16FromUtf8(AliasPath(alias));
  // The zero unit needs room too: a path of 10 units takes a capacity of 11. A path that does not
  // fit is refused whole, since a shortened one would name another file.
  if (units.size() + 1 > capacity) return kSuiteFailed;
  std::memcpy(path, units.data(), units.size() * 2);
  path[units.size()] = 0;
  return kSuiteOk;
}
const abi::UtilitiesSuite kUtilitiesSuite = {PathToAlias, AliasToPath, nullptr};

// Text and text dictionary.

abi::SuiteResult TextFromUTF16(const char16_t* text, abi::HostString* out) {
  if (!out) return kSuiteFailed;
  *out = nullptr;
  if (!text) return kSuiteFailed;
  if (H().ServiceFails()) return kSuiteNoMemory;
  // No length comes with the text, so it has to end in a zero unit.
  size_t n = 0;
  while (text[n]) ++n;
  *out = MakeString(std::u16string(text, n));
  return kSuiteOk;
}
abi::SuiteResult TextLength(abi::HostString s, uint32_t* units) {
  StringObject* o = gStrings.Find(s);
  // The length includes the zero unit: 5 units of text answer 6, the capacity with which
  // TextCopyOut gives the whole text.
  if (!o || !units) return kSuiteFailed;
  *units = uint32_t(o->text.size() + 1);
  return kSuiteOk;
}
abi::SuiteResult TextCopyOut(abi::HostString s, char16_t* buffer, uint32_t capacity) {
  StringObject* o = gStrings.Find(s);
  if (!o || !buffer || capacity == 0) return kSuiteFailed;
  // Unlike AliasToPath, this shortens the text to fit: 5 units into a capacity of 4 copy 3 units
  // and the zero. A capacity of 0 was refused above, so the subtraction cannot wrap.
  const size_t n = std::min<size_t>(o->text.size(), capacity - 1);
  std::memcpy(buffer, o->text.data(), n * 2);
  buffer[n] = 0;
  return kSuiteOk;
}
abi::SuiteResult TextRelease(abi::HostString s) { return gStrings.Free(s) ? kSuiteOk : kSuiteFailed; }
const abi::TextSuite kTextSuite = {TextFromUTF16, TextLength, TextCopyOut, TextRelease};

abi::SuiteResult LookUp(abi::PluginRef, const char*, abi::HostString* out) {
  if (out) *out = nullptr;
  return kSuiteFailed;  // the editor has no texts of its own for the module's keys
}
const abi::TextDictionarySuite kTextDictionarySuite = {LookUp};

// Properties, plug-in state, interface hooks.

// A plug-in's state is begun while its window is up: the filter's previews then go to buffers of their own.
abi::SuiteResult BeginState(abi::PluginRef plugin, int32_t, int32_t, intptr_t, abi::ViewInfoProc viewInfo) {
  CallContext& call = CurrentCall();
  // The advance state and the host are tested separately, so the call also succeeds where either
  // is absent.
  if (call.advance) call.advance->BeginDialog();
  // There is room for one window: a second BeginState replaces the first, and EndState clears it
  // whichever plug-in ends.
  if (call.host) call.host->openWindow = {plugin, viewInfo};
  return kSuiteOk;
}
abi::SuiteResult EndState(abi::PluginRef) {
  CallContext& call = CurrentCall();
  if (call.advance) call.advance->EndDialog();
  if (call.host) call.host->openWindow = {};
  return kSuiteOk;
}
const abi::PluginStateSuite kPluginStateSuite = {BeginState, EndState};

abi::SuiteResult PluginName(abi::PluginRef plugin, abi::HostString* name) {
  if (!name) return kSuiteFailed;
  *name = nullptr;
  const std::string title = H().PluginName(plugin);
  // A plug-in without a title gets a failure rather than an empty string, and no string object is
  // made for it.
  if (title.empty()) return kSuiteFailed;
  *name = MakeString(Utf16FromUtf8(title));
  return kSuiteOk;
}
abi::UIHooksSuite MakeUIHooks() noexcept {
  // The braces null the hooks that are not set below, so a plug-in has to test a hook before
  // calling it.
  abi::UIHooksSuite hooks{};
  hooks.getPluginName = PluginName;
  return hooks;
}
const abi::UIHooksSuite kUIHooksSuite = MakeUIHooks();

// One table under one name; several versions may share it, in which case they get the same
// pointer.
struct Served {
  const char* name;
  std::set<int32_t> versions;
  const void* suite;
};

// Declared ahead because ServedSuites takes its address, while the definition comes later.
const abi::PropertySuite& PropertySuiteTable();

const std::vector<Served>& ServedSuites() {
  // Built at the first acquisition and not at program start, so the tables fetched from other
  // units are asked for only then.
  static const std::vector<Served> served = {
      {abi::kBufferSuiteName, {abi::kBufferSuiteVersion}, &kBufferSuite},
      {abi::kChannelPortsSuiteName,
       {abi::kChannelPortsSuiteVersion2, abi::kChannelPortsSuiteVersion3},
       ChannelPortsSuiteTable()},
      {abi::kProgressSuiteName, {abi::kProgressSuiteVersion}, &kProgressSuite},
      {abi::kColorSpaceSuiteName, {abi::kColorSpaceSuiteVersion}, &kColorSpaceSuite},
      {abi::kDescriptorSuiteName, {abi::kDescriptorSuiteVersion}, &kDescriptorSuite},
      {abi::kDescriptorListSuiteName, {abi::kDescriptorListSuiteVersion}, &kListSuite},
      {abi::kDescriptorReferenceSuiteName, {abi::kDescriptorReferenceSuiteVersion}, &kReferenceSuite},
      {abi::kIdentifierSuiteName, {abi::kIdentifierSuiteVersion}, &kIdentifierSuite},
      {abi::kUtilitiesSuiteName, {abi::kUtilitiesSuiteVersion}, &kUtilitiesSuite},
      {abi::kTextSuiteName, {abi::kTextSuiteVersion1, abi::kTextSuiteVersion2}, &kTextSuite},
      {abi::kTextDictionarySuiteName, {abi::kTextDictionarySuiteVersion}, &kTextDictionarySuite},
      {abi::kPropertySuiteName, {abi::kPropertySuiteVersion}, &PropertySuiteTable()},
      {abi::kPluginStateSuiteName, {abi::kPluginStateSuiteVersion}, &kPluginStateSuite},
      {abi::kUIHooksSuiteName, {abi::kUIHooksSuiteVersion}, &kUIHooksSuite},
  };
  return served;
}

const abi::PropertySuite& PropertySuiteTable() {
  static const abi::PropertySuite suite = [] {
    // The suite carries the same two procedures as the property table, so a plug-in reaches the
    // same code by either route.
    const abi::PropertyProcs* procs = PropertyTable();
    return abi::PropertySuite{procs->getProperty, procs->setProperty};
  }();
  return suite;
}

extern "C" abi::SuiteResult AcquireSuite(const char* name, int32_t version, const void** suite) {
  if (suite) *suite = nullptr;
  if (!name || !suite) return kSuiteFailed;
  if (H().ServiceFails()) return kSuiteFailed;
  for (const auto& served : ServedSuites()) {
    // Name and version both have to match; a known name with an unknown version ends in the
    // failure below.
    if (std::strcmp(served.name, name) == 0 && served.versions.count(version)) {
      *suite = served.suite;
      // Counted by name alone, so the versions of one suite share a count and ReleaseSuite can
      // ignore the version it is given.
      ++H().Count().suites[name];
      return kSuiteOk;
    }
  }
  return kSuiteFailed;
}

extern "C" abi::SuiteResult ReleaseSuite(const char* name, int32_t) {
  if (!name) return kSuiteFailed;
  auto& suites = H().Count().suites;
  auto it = suites.find(name);
  if (it == suites.end()) return kSuiteFailed;
  // The entry stays in the map at zero, so one release too many makes it -1 and shows in the
  // balance instead of failing here.
  --it->second;
  return kSuiteOk;
}

abi::BasicSuite gBasicSuite = {AcquireSuite, ReleaseSuite};

}  // namespace

abi::BasicSuite* BasicSuiteTable() { return &gBasicSuite; }

int64_t LiveSuiteObjects() {
  return int64_t(gDescriptors.Size() + gLists.Size() + gReferences.Size() + gStrings.Size());
}

// Uses the same table as the plug-in's StringToID, so both sides get the same number for the same
// text, whoever asks first. A null name gives 0, which is below the first identifier.
uint32_t StringKey(const char* name) {
  uint32_t id = 0;
  StringToID(name, &id);
  return id;
}

std::shared_ptr<Descriptor> AskViewInfo(abi::ViewInfoProc viewInfo) {
  if (viewInfo == nullptr) return nullptr;
  abi::DescriptorRef described = nullptr;
  // The hook has to answer exactly 1 and also fill in a descriptor; anything else counts as no
  // description.
  if (viewInfo(nullptr, 0, &described, StringKey("getViewInfo")) != 1 || described == nullptr) return nullptr;
  std::shared_ptr<Descriptor> answer;
  // The descriptor is shared out before the object is freed, since Free destroys the object and
  // would take the descriptor with it. A reference that is not registered leaves the answer null.
  if (DescriptorObject* object = D(described)) answer = object->descriptor;
  gDescriptors.Free(described);
  return answer;
}

}  // namespace standin

/*
 * Provides the C procedure tables through which a plug-in reads and writes descriptors, and the
 * helpers that set up and collect a run's descriptor parameters. A reader is opened on a handle,
 * stepped with ReadGetKey, and each getter then answers for the key last stepped to. A writer
 * starts empty, gathers values by key, and WriteClose turns the result into a new handle. Open
 * tokens live in two global maps, and an address not found there is refused. The procedures also
 * ask the host's ServiceFails, and return an error when it says so.
 */
#include "editor/descriptor_procs.h"
#include "abi/results.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "editor/call_context.h"
#include "editor/descriptor.h"
#include "editor/host.h"

namespace standin {
namespace {

// The same code as a bad token or missing key, so a caller can't tell a type mismatch from those
// by the result.
constexpr abi::HostResult kWrongType = abi::kParameterError;
// The longest text that a one-byte count can announce.
constexpr int kMaxString = 255;

// The procedures have no host argument, so the host is looked up through the current call at each
// use.
Host& H() { return *CurrentCall().host; }

// State of one pass over a descriptor. The shared pointer keeps the tree alive while the token is
// open, even if the plug-in disposes of the handle it came from; current and list point into that
// tree.
struct ReadToken {
  std::shared_ptr<Descriptor> descriptor;
  size_t next = 0;                  // the item that get key answers next
  const Value* current = nullptr;   // the value of the last key
  const ListValue* list = nullptr;  // set by get count: get object then reads the items in turn
  size_t listNext = 0;
};

// State of one descriptor being built. listKey has a meaning only while listRemaining is above
// zero.
struct WriteToken {
  std::shared_ptr<Descriptor> descriptor = std::make_shared<Descriptor>();
  FourCC listKey = 0;  // the key of a counted list being written
  uint32_t listRemaining = 0;
};

// Keyed by the token's own address, which is also what the plug-in holds. A pointer passed in is
// only compared as a key, and the token is reached through the map's entry, so a closed or foreign
// pointer isn't dereferenced.
std::unordered_map<void*, std::unique_ptr<ReadToken>> gReaders;
std::unordered_map<void*, std::unique_ptr<WriteToken>> gWriters;

ReadToken* Reader(abi::ReadDescriptor token) {
  auto it = gReaders.find(token);
  return it == gReaders.end() ? nullptr : it->second.get();
}
WriteToken* Writer(abi::WriteDescriptor token) {
  auto it = gWriters.find(token);
  return it == gWriters.end() ? nullptr : it->second.get();
}

// The case numbers are the positions of the alternatives in Value's variant, so reordering or
// inserting an alternative there means changing this switch too. The default stands for the last
// one, ClassValue.
FourCC TypeOf(const Value& value) {
  switch (value.v.index()) {
    case 0:
      return MakeFourCC("long");
    case 1:
      return MakeFourCC("doub");
    case 2:
      return MakeFourCC("bool");
    case 3:
      return MakeFourCC("UntF");
    case 4:
      return MakeFourCC("enum");
    case 5:
      return MakeFourCC("Objc");
    case 6:
      return MakeFourCC("VlLs");
    case 7:
      return MakeFourCC("alis");
    case 8:
      return MakeFourCC("tdta");
    case 9:
      return MakeFourCC("obj ");
    case 10:
      return MakeFourCC("TEXT");
    default:
      return MakeFourCC("type");
  }
}

// The value a getter reads: the current key's, or the next item of a counted list.
const Value* Current(ReadToken* token, bool objectInList = false) {
  if (!token) return nullptr;
  // In list mode each call hands out one item and moves on; past the last item the answer is null,
  // which ReadObject reports as a parameter error. The other getters leave objectInList false and
  // still see the list as a whole.
  if (objectInList && token->list) {
    if (token->listNext >= token->list->items.size()) return nullptr;
    return &token->list->items[token->listNext++];
  }
  return token->current;
}

// Common path of the single-value getters: find the token, take its current value, ask
// ServiceFails, then let store convert and write the result. A false from store means that the
// value has the wrong type. Since store runs last, a bad token or a service failure leaves what it
// would write untouched.
template <class T, class Store>
abi::HostResult Get(abi::ReadDescriptor handle, Store store) {
  ReadToken* token = Reader(handle);
  const Value* value = Current(token);
  if (!value) return abi::kParameterError;
  if (H().ServiceFails()) return abi::kOutOfMemory;
  return store(*value) ? abi::kNoError : kWrongType;
}

abi::Handle BytesHandle(const std::string& bytes) { return H().Handles().NewText({bytes.begin(), bytes.end()}); }

std::string HandleBytes(abi::Handle handle) {
  // Ownership is tested before the size is asked, so a null or foreign handle reads as empty text.
  if (!handle || !H().Handles().Owns(handle)) return {};
  const int64_t size = H().Handles().Size(handle);
  // The explicit size keeps zero bytes inside the text; an empty block isn't dereferenced at all.
  return size ? std::string(*handle, size_t(size)) : std::string();
}

// Read procedures.

extern "C" abi::ReadDescriptor ReadOpen(abi::Handle descriptor, const abi::DescriptorKey*) {
  if (H().ServiceFails()) return nullptr;
  HandleBlock* block = descriptor ? H().Handles().Find(descriptor) : nullptr;
  if (!block || !block->descriptor) return nullptr;
  auto token = std::make_unique<ReadToken>();
  // Shared with the handle's block, not cloned, so opening costs the same for a large tree as for
  // a small one.
  token->descriptor = block->descriptor;
  // The address is taken before the move, which leaves token null.
  void* key = token.get();
  gReaders.emplace(key, std::move(token));
  return static_cast<abi::ReadDescriptor>(key);
}

extern "C" abi::HostResult ReadClose(abi::ReadDescriptor token) {
  // The token goes before ServiceFails is asked, so a close that reports failure has still
  // released it, and closing it again is a parameter error.
  if (!gReaders.erase(token)) return abi::kParameterError;
  return H().ServiceFails() ? abi::kParameterError : abi::kNoError;
}

extern "C" abi::Boolean ReadGetKey(abi::ReadDescriptor handle, abi::DescriptorKey* key, abi::DescriptorType* type,
                                   int32_t* flags) {
  ReadToken* token = Reader(handle);
  // Zero means the end of the items, but also an unknown token or, below, a service failure; the
  // result doesn't tell them apart.
  if (!token || token->next >= token->descriptor->items.size()) return 0;
  // Asked before next moves, so a failed call doesn't skip an item.
  if (H().ServiceFails()) return 0;
  const auto& [itemKey, value] = token->descriptor->items[token->next++];
  token->current = &value;
  // Leaves list mode. Without this, an object stored under the key after a counted list would be
  // read from the old list instead of from its own value.
  token->list = nullptr;
  token->listNext = 0;
  if (key) *key = itemKey;
  if (type) *type = TypeOf(value);
  if (flags) *flags = 0;
  return 1;
}

// Floats and unit floats are accepted and rounded: a stored 12.5 reads as 13. A null out still
// reports whether the value would convert.
extern "C" abi::HostResult ReadInteger(abi::ReadDescriptor token, int32_t* out) {
  return Get<int32_t>(token, [&](const Value& v) {
    auto i = AsInteger(v);
    if (i && out) *out = *i;
    return i.has_value();
  });
}

extern "C" abi::HostResult ReadFloat(abi::ReadDescriptor token, double* out) {
  return Get<double>(token, [&](const Value& v) {
    auto d = AsFloat(v);
    if (d && out) *out = *d;
    return d.has_value();
  });
}

extern "C" abi::HostResult ReadUnitFloat(abi::ReadDescriptor token, abi::DescriptorUnit* unit, double* out) {
  return Get<double>(token, [&](const Value& v) {
    auto d = AsFloat(v);
    if (d && out) *out = *d;
    // A plain number has no unit and is reported with '#Nne'. The unit is written even when the
    // value isn't a number and the call ends in a type error.
    if (unit) {
      const auto* u = std::get_if<UnitFloat>(&v.v);
      *unit = u ? u->unit : MakeFourCC("#Nne");
    }
    return d.has_value();
  });
}

extern "C" abi::HostResult ReadBoolean(abi::ReadDescriptor token, abi::Boolean* out) {
  return Get<bool>(token, [&](const Value& v) {
    // Strict, unlike the number getters: a stored integer 1 isn't taken as true.
    const auto* b = std::get_if<bool>(&v.v);
    if (b && out) *out = *b ? 1 : 0;
    return b != nullptr;
  });
}

extern "C" abi::HostResult ReadText(abi::ReadDescriptor token, abi::Handle* out) {
  // Cleared first, so the caller finds null after any failure, including those that Get reports
  // before the lambda runs.
  if (out) *out = nullptr;
  return Get<abi::Handle>(token, [&](const Value& v) {
    const auto* s = std::get_if<StringValue>(&v.v);
    // A null out is refused here, since nobody would receive the new handle to dispose of it.
    if (!s || !out) return false;
    *out = BytesHandle(Utf8FromUtf16(s->text));
    return true;
  });
}

extern "C" abi::HostResult ReadAlias(abi::ReadDescriptor token, abi::Handle* out) {
  if (out) *out = nullptr;
  return Get<abi::Handle>(token, [&](const Value& v) {
    const auto* a = std::get_if<AliasValue>(&v.v);
    if (!a || !out) return false;
    *out = NewAlias(H().Handles(), a->path);
    return true;
  });
}

extern "C" abi::HostResult ReadEnumerated(abi::ReadDescriptor token, abi::DescriptorEnum* out) {
  return Get<FourCC>(token, [&](const Value& v) {
    const auto* e = std::get_if<Enumerated>(&v.v);
    // Only the value is handed back; the enumeration's own type stays behind, and ReadGetKey
    // reports just 'enum' for it.
    if (e && out) *out = e->value;
    return e != nullptr;
  });
}

extern "C" abi::HostResult ReadClass(abi::ReadDescriptor token, abi::DescriptorClass* out) {
  return Get<FourCC>(token, [&](const Value& v) {
    const auto* c = std::get_if<ClassValue>(&v.v);
    if (c && out) *out = c->cls;
    return c != nullptr;
  });
}

extern "C" abi::HostResult ReadSimpleReference(abi::ReadDescriptor token, abi::SimpleReference* out) {
  return Get<int>(token, [&](const Value& v) {
    const auto* r = std::get_if<ReferenceValue>(&v.v);
    if (!r || r->names.empty() || !out) return false;
    // Clears the fields that aren't set below and the rest of the name after its last byte.
    std::memset(out, 0, sizeof *out);
    // Only the first name is returned; a reference holding several loses the others here.
    out->desiredClass = r->names.front().cls;
    out->keyForm = MakeFourCC("name");
    const std::string& name = r->names.front().name;
    const size_t length = std::min<size_t>(name.size(), kMaxString);
    // The name is counted, not terminated: Red is stored as 3, R, e, d. Longer names are cut to
    // 255 bytes so that the count fits.
    out->name[0] = char(length);
    std::memcpy(out->name + 1, name.data(), length);
    return true;
  });
}

extern "C" abi::HostResult ReadObject(abi::ReadDescriptor handle, abi::DescriptorClass* cls, abi::Handle* out) {
  if (out) *out = nullptr;
  ReadToken* token = Reader(handle);
  // The true lets a preceding ReadCount redirect this call to the next list item; without one, the
  // current key's own value is read.
  const Value* value = Current(token, true);
  if (!value) return abi::kParameterError;
  if (H().ServiceFails()) return abi::kOutOfMemory;
  const auto* object = std::get_if<ObjectValue>(&value->v);
  if (!object || !out) return kWrongType;
  // From here the call succeeds. The plug-in gets a clone under a new handle, so changes made
  // through it don't reach the tree being read, and an object without a descriptor arrives as an
  // empty one.
  if (cls) *cls = object->cls;
  *out = H().Handles().NewDescriptor(object->descriptor ? CloneDescriptor(*object->descriptor)
                                                        : std::make_shared<Descriptor>());
  return abi::kNoError;
}

extern "C" abi::HostResult ReadCount(abi::ReadDescriptor handle, uint32_t* out) {
  ReadToken* token = Reader(handle);
  if (!token || !token->current) return abi::kParameterError;
  if (H().ServiceFails()) return abi::kOutOfMemory;
  const auto* list = std::get_if<ListValue>(&token->current->v);
  if (!list) return kWrongType;
  // Switches ReadObject to the list's items, starting at the first; a second call on the same key
  // starts over. The mode lasts until ReadGetKey moves to another key.
  token->list = list;
  token->listNext = 0;
  if (out) *out = uint32_t(list->items.size());
  return abi::kNoError;
}

extern "C" abi::HostResult ReadString(abi::ReadDescriptor token, uint8_t* out) {
  return Get<int>(token, [&](const Value& v) {
    const auto* s = std::get_if<StringValue>(&v.v);
    if (!s || !out) return false;
    const std::string text = Utf8FromUtf16(s->text);
    // The caller's buffer needs up to 256 bytes: the count and at most 255 bytes of text.
    const size_t length = std::min<size_t>(text.size(), kMaxString);
    out[0] = uint8_t(length);
    std::copy_n(text.data(), length, out + 1);  // counted, not terminated
    return true;
  });
}

extern "C" abi::HostResult ReadPinnedInteger(abi::ReadDescriptor token, int32_t minimum, int32_t maximum,
                                             int32_t* out) {
  return Get<int32_t>(token, [&](const Value& v) {
    auto i = AsInteger(v);
    // std::clamp requires ordered bounds, so a maximum below the minimum is raised to it: with 10
    // and 5, every value reads as 10.
    if (i && out) *out = std::clamp(*i, minimum, std::max(minimum, maximum));
    return i.has_value();
  });
}

// A null bound leaves that side open. The maximum is applied last and wins if the bounds are
// reversed: 7 with bounds 10 and 5 goes to 10, then to 5.
double Pin(double value, const double* minimum, const double* maximum) {
  if (minimum && value < *minimum) value = *minimum;
  if (maximum && value > *maximum) value = *maximum;
  return value;
}

extern "C" abi::HostResult ReadPinnedFloat(abi::ReadDescriptor token, const double* minimum, const double* maximum,
                                           double* out) {
  return Get<double>(token, [&](const Value& v) {
    auto d = AsFloat(v);
    if (d && out) *out = Pin(*d, minimum, maximum);
    return d.has_value();
  });
}

extern "C" abi::HostResult ReadPinnedUnitFloat(abi::ReadDescriptor token, const double* minimum, const double* maximum,
                                               abi::DescriptorUnit* unit, double* out) {
  const abi::HostResult status = ReadUnitFloat(token, unit, out);
  // Pinned in place after the plain read, and only on success, because after an error out may hold
  // nothing that was read.
  if (status == abi::kNoError && out) *out = Pin(*out, minimum, maximum);
  return status;
}

// Write procedures.

extern "C" abi::WriteDescriptor WriteOpen() {
  if (H().ServiceFails()) return nullptr;
  auto token = std::make_unique<WriteToken>();
  // As in ReadOpen, the address must be taken before the move.
  void* key = token.get();
  gWriters.emplace(key, std::move(token));
  return static_cast<abi::WriteDescriptor>(key);
}

extern "C" abi::HostResult WriteClose(abi::WriteDescriptor handle, abi::Handle* out) {
  if (out) *out = nullptr;
  auto it = gWriters.find(handle);
  if (it == gWriters.end()) return abi::kParameterError;
  // Taken out of the map first, so the token is closed whatever the result; on failure the
  // unfinished descriptor is freed with it.
  std::unique_ptr<WriteToken> token = std::move(it->second);
  gWriters.erase(it);
  if (H().ServiceFails() || !out) return abi::kOutOfMemory;
  *out = H().Handles().NewDescriptor(token->descriptor);
  return abi::kNoError;
}

// Common path of the single-value writers. The value is stored only after the token and
// ServiceFails have been checked, so a failed write leaves the descriptor as it was.
abi::HostResult Put(abi::WriteDescriptor handle, FourCC key, Value value) {
  WriteToken* token = Writer(handle);
  if (!token) return abi::kParameterError;
  if (H().ServiceFails()) return abi::kOutOfMemory;
  // Any write through here ends an open counted list, so a later object under the list's key
  // replaces the list instead of joining it.
  token->listRemaining = 0;
  token->descriptor->Put(key, std::move(value));
  return abi::kNoError;
}

extern "C" abi::HostResult WriteInteger(abi::WriteDescriptor t, abi::DescriptorKey key, int32_t value) {
  return Put(t, key, Value{value});
}
extern "C" abi::HostResult WriteFloat(abi::WriteDescriptor t, abi::DescriptorKey key, const double* value) {
  if (!value) return abi::kParameterError;
  return Put(t, key, Value{*value});
}
extern "C" abi::HostResult WriteUnitFloat(abi::WriteDescriptor t, abi::DescriptorKey key, abi::DescriptorUnit unit,
                                          const double* value) {
  if (!value) return abi::kParameterError;
  return Put(t, key, Value{UnitFloat{unit, *value}});
}
extern "C" abi::HostResult WriteBoolean(abi::WriteDescriptor t, abi::DescriptorKey key, abi::Boolean value) {
  return Put(t, key, Value{value != 0});
}
extern "C" abi::HostResult WriteText(abi::WriteDescriptor t, abi::DescriptorKey key, abi::Handle text) {
  // The handle's bytes are taken as UTF-8 and kept as UTF-16; ReadText converts them back. A null
  // or foreign handle stores an empty string.
  return Put(t, key, Value{StringValue{Utf16FromUtf8(HandleBytes(text))}});
}
extern "C" abi::HostResult WriteAlias(abi::WriteDescriptor t, abi::DescriptorKey key, abi::Handle alias) {
  return Put(t, key, Value{AliasValue{AliasPath(H().Handles(), alias)}});
}
extern "C" abi::HostResult WriteEnumerated(abi::WriteDescriptor t, abi::DescriptorKey key, abi::DescriptorType type,
                                           abi::DescriptorEnum value) {
  return Put(t, key, Value{Enumerated{type, value}});
}
extern "C" abi::HostResult WriteClass(abi::WriteDescriptor t, abi::DescriptorKey key, abi::DescriptorClass value) {
  return Put(t, key, Value{ClassValue{value}});
}
extern "C" abi::HostResult WriteSimpleReference(abi::WriteDescriptor t, abi::DescriptorKey key,
                                                const abi::SimpleReference* value) {
  if (!value) return abi::kParameterError;
  // The count is read as unsigned: where char is signed, a length of 200 would otherwise be -56,
  // turn into a huge size_t and be cut to 255 instead.
  const size_t length = std::min<size_t>(uint8_t(value->name[0]), kMaxString);
  return Put(t, key, Value{ReferenceValue{{{value->desiredClass, std::string(value->name + 1, length)}}}});
}

extern "C" abi::HostResult WriteObject(abi::WriteDescriptor handle, abi::DescriptorKey key, abi::DescriptorClass cls,
                                       abi::Handle object) {
  WriteToken* token = Writer(handle);
  if (!token) return abi::kParameterError;
  HandleBlock* block = object ? H().Handles().Find(object) : nullptr;
  // Both a handle the store doesn't find and one holding something other than a descriptor are
  // refused, before the list state is touched.
  if (!block || !block->descriptor) return abi::kParameterError;
  if (H().ServiceFails()) return abi::kOutOfMemory;
  // Cloned, so the plug-in may go on changing or dispose of its own handle without affecting what
  // was written.
  Value value{ObjectValue{cls, CloneDescriptor(*block->descriptor)}};
  // While a counted list is open under this key, objects are appended to it. After WriteCount with
  // 2, two calls fill the list; a third finds listRemaining at 0 and replaces the whole list with
  // its single object.
  if (token->listRemaining > 0 && token->listKey == key) {
    if (Value* list = token->descriptor->Find(key); list && std::holds_alternative<ListValue>(list->v)) {
      std::get<ListValue>(list->v).items.push_back(std::move(value));
      --token->listRemaining;
      return abi::kNoError;
    }
  }
  // An object under another key ends the list early, leaving it with the items it has.
  token->listRemaining = 0;
  token->descriptor->Put(key, std::move(value));
  return abi::kNoError;
}

extern "C" abi::HostResult WriteCount(abi::WriteDescriptor handle, abi::DescriptorKey key, uint32_t count) {
  WriteToken* token = Writer(handle);
  if (!token) return abi::kParameterError;
  if (H().ServiceFails()) return abi::kOutOfMemory;
  // The empty list is stored at once, which fixes its place among the keys and gives WriteObject
  // something to append to. A count of 0 leaves it empty, and the count itself isn't stored: the
  // list's length is the number of objects that follow.
  token->descriptor->Put(key, Value{ListValue{}});
  token->listKey = key;
  token->listRemaining = count;
  return abi::kNoError;
}

extern "C" abi::HostResult WriteString(abi::WriteDescriptor t, abi::DescriptorKey key, const uint8_t* string256) {
  if (!string256) return abi::kParameterError;
  // The first byte is the length, so zero bytes within the text are kept and no terminator is
  // needed.
  const std::string text(reinterpret_cast<const char*>(string256 + 1), string256[0]);
  return Put(t, key, Value{StringValue{Utf16FromUtf8(text)}});
}

extern "C" abi::HostResult WriteScopedClass(abi::WriteDescriptor t, abi::DescriptorKey key,
                                            abi::DescriptorClass value) {
  // Stored as an ordinary class value; nothing in the descriptor records that it was written as
  // scoped.
  return WriteClass(t, key, value);
}
extern "C" abi::HostResult WriteScopedObject(abi::WriteDescriptor t, abi::DescriptorKey key, abi::DescriptorClass cls,
                                             abi::Handle object) {
  return WriteObject(t, key, cls, object);
}

// Filled by position, so the order must follow the fields of the struct. The compiler won't catch
// every swap: ReadText and ReadAlias, for one pair, have the same signature.
abi::ReadDescriptorProcs gReadProcs = {1,
                                       abi::kReadDescriptorProcsCount,
                                       ReadOpen,
                                       ReadClose,
                                       ReadGetKey,
                                       ReadInteger,
                                       ReadFloat,
                                       ReadUnitFloat,
                                       ReadBoolean,
                                       ReadText,
                                       ReadAlias,
                                       ReadEnumerated,
                                       ReadClass,
                                       ReadSimpleReference,
                                       ReadObject,
                                       ReadCount,
                                       ReadString,
                                       ReadPinnedInteger,
                                       ReadPinnedFloat,
                                       ReadPinnedUnitFloat};

// The same rule of order holds here; WriteText and WriteAlias could be swapped without an error,
// as could WriteClass and WriteScopedClass.
abi::WriteDescriptorProcs gWriteProcs = {1,
                                         abi::kWriteDescriptorProcsCount,
                                         WriteOpen,
                                         WriteClose,
                                         WriteInteger,
                                         WriteFloat,
                                         WriteUnitFloat,
                                         WriteBoolean,
                                         WriteText,
                                         WriteAlias,
                                         WriteEnumerated,
                                         WriteClass,
                                         WriteSimpleReference,
                                         WriteObject,
                                         WriteCount,
                                         WriteString,
                                         WriteScopedClass,
                                         WriteScopedObject};

}  // namespace

abi::ReadDescriptorProcs* ReadDescriptorTable() { return &gReadProcs; }
abi::WriteDescriptorProcs* WriteDescriptorTable() { return &gWriteProcs; }
// Counts tokens opened and not yet closed, readers and writers together.
int64_t OpenDescriptorTokens() { return int64_t(gReaders.size() + gWriters.size()); }

// Builds the parameters for one run. The keys are cloned, so the run can't change the caller's
// descriptor. With withDescriptor set, null keys give an empty descriptor; without it the handle
// stays null, as zeroed by the initialiser.
abi::DescriptorParameters NewRunParameters(HandleStore& handles, int16_t playMode,
                                           const std::shared_ptr<Descriptor>& keys, bool withDescriptor) {
  abi::DescriptorParameters params{};
  params.playMode = playMode;
  params.writeProcs = WriteDescriptorTable();
  params.readProcs = ReadDescriptorTable();
  if (withDescriptor)
    params.descriptor = handles.NewDescriptor(keys ? CloneDescriptor(*keys) : std::make_shared<Descriptor>());
  return params;
}

// Ends the use of the run's descriptor: its handle is disposed of whether or not the content is
// kept. The result is null when keep is false or there was no descriptor to take.
std::shared_ptr<Descriptor> TakeDescriptor(HandleStore& handles, abi::DescriptorParameters& params, bool keep) {
  std::shared_ptr<Descriptor> out;
  // The plug-in can have put another handle here during the run, so only one that this store owns
  // is read and disposed of.
  if (params.descriptor && handles.Owns(params.descriptor)) {
    HandleBlock* block = handles.Find(params.descriptor);
    // The copy has to be made before Dispose, after which the block can't be relied on.
    if (keep && block->descriptor) out = CloneDescriptor(*block->descriptor);
    handles.Dispose(params.descriptor);
  }
  // Cleared so that the disposed handle isn't used again; a second call then returns null and does
  // nothing more.
  params.descriptor = nullptr;
  return out;
}

}  // namespace standin

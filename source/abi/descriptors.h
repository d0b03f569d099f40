// The scripting descriptor of a call: the parameters record that the filter, format and export records point to,
// and the editor's read and write procedures over it.
//
// Reading: open the handle, then get key until it answers false, reading the value of each known key (a key whose
// value is not read is stepped over), then close. Writing: open, put each value under its key, close into a new
// handle. A list is written as put count (key, n) followed by n put object under the same key, and read as get key,
// get count, then n get object with no get key between.
#pragma once

#include <cstddef>
#include <cstdint>

#include "abi/types.h"

namespace lumenvale_abi {

using DescriptorKey = FourCC;
using DescriptorType = FourCC;
using DescriptorClass = FourCC;
using DescriptorEnum = FourCC;
using DescriptorUnit = FourCC;

// The class under which a point is written ('Hrzn' and 'Vrtc' floats inside).
inline constexpr DescriptorClass kPointClass = MakeFourCC("Pnt ");

// A reference to one element of the document; no plug-in writes or reads one through these procedures.
struct SimpleReference {
  DescriptorClass desiredClass;
  DescriptorKey keyForm;
  std::int32_t index;
  DescriptorType enumeratedType;
  DescriptorEnum enumeratedValue;
  char name[256];  // length byte first
};

extern "C" {

// Read procedures. Every getter answers a status; the pinned getters clamp the value into [minimum, maximum].
using ReadOpenProc = ReadDescriptor (*)(Handle descriptor, const DescriptorKey* keyList);
using ReadCloseProc = HostResult (*)(ReadDescriptor token);
using ReadGetKeyProc = Boolean (*)(ReadDescriptor token, DescriptorKey* key, DescriptorType* type, std::int32_t* flags);
using ReadIntegerProc = HostResult (*)(ReadDescriptor token, std::int32_t* value);
using ReadFloatProc = HostResult (*)(ReadDescriptor token, double* value);
using ReadUnitFloatProc = HostResult (*)(ReadDescriptor token, DescriptorUnit* unit, double* value);
using ReadBooleanProc = HostResult (*)(ReadDescriptor token, Boolean* value);
using ReadTextProc = HostResult (*)(ReadDescriptor token, Handle* text);
using ReadAliasProc = HostResult (*)(ReadDescriptor token, Handle* alias);
using ReadEnumeratedProc = HostResult (*)(ReadDescriptor token, DescriptorEnum* value);
using ReadClassProc = HostResult (*)(ReadDescriptor token, DescriptorClass* value);
using ReadSimpleReferenceProc = HostResult (*)(ReadDescriptor token, SimpleReference* value);
using ReadObjectProc = HostResult (*)(ReadDescriptor token, DescriptorClass* objectClass, Handle* object);
using ReadCountProc = HostResult (*)(ReadDescriptor token, std::uint32_t* count);
using ReadStringProc = HostResult (*)(ReadDescriptor token, std::uint8_t* string256);  // length byte first
using ReadPinnedIntegerProc = HostResult (*)(ReadDescriptor token, std::int32_t minimum, std::int32_t maximum,
                                             std::int32_t* value);
using ReadPinnedFloatProc = HostResult (*)(ReadDescriptor token, const double* minimum, const double* maximum,
                                           double* value);
using ReadPinnedUnitFloatProc = HostResult (*)(ReadDescriptor token, const double* minimum, const double* maximum,
                                               DescriptorUnit* unit, double* value);

// Write procedures. Close stores the new descriptor's handle; a repeated put replaces the earlier value.
using WriteOpenProc = WriteDescriptor (*)();
using WriteCloseProc = HostResult (*)(WriteDescriptor token, Handle* descriptor);
using WriteIntegerProc = HostResult (*)(WriteDescriptor token, DescriptorKey key, std::int32_t value);
using WriteFloatProc = HostResult (*)(WriteDescriptor token, DescriptorKey key, const double* value);
using WriteUnitFloatProc = HostResult (*)(WriteDescriptor token, DescriptorKey key, DescriptorUnit unit,
                                          const double* value);
using WriteBooleanProc = HostResult (*)(WriteDescriptor token, DescriptorKey key, Boolean value);
using WriteTextProc = HostResult (*)(WriteDescriptor token, DescriptorKey key, Handle text);
using WriteAliasProc = HostResult (*)(WriteDescriptor token, DescriptorKey key, Handle alias);
using WriteEnumeratedProc = HostResult (*)(WriteDescriptor token, DescriptorKey key, DescriptorType type,
                                           DescriptorEnum value);
using WriteClassProc = HostResult (*)(WriteDescriptor token, DescriptorKey key, DescriptorClass value);
using WriteSimpleReferenceProc = HostResult (*)(WriteDescriptor token, DescriptorKey key, const SimpleReference* value);
using WriteObjectProc = HostResult (*)(WriteDescriptor token, DescriptorKey key, DescriptorClass objectClass,
                                       Handle object);
using WriteCountProc = HostResult (*)(WriteDescriptor token, DescriptorKey key, std::uint32_t count);
using WriteStringProc = HostResult (*)(WriteDescriptor token, DescriptorKey key, const std::uint8_t* string256);
using WriteScopedClassProc = HostResult (*)(WriteDescriptor token, DescriptorKey key, DescriptorClass value);
using WriteScopedObjectProc = HostResult (*)(WriteDescriptor token, DescriptorKey key, DescriptorClass objectClass,
                                             Handle object);

}  // extern "C"

// Readers need a count above 17 (all 18 procedures).
inline constexpr std::int16_t kReadDescriptorProcsCount = 18;
struct ReadDescriptorProcs {
  std::int16_t version;
  std::int16_t count;
  ReadOpenProc open;
  ReadCloseProc close;
  ReadGetKeyProc getKey;
  ReadIntegerProc getInteger;
  ReadFloatProc getFloat;
  ReadUnitFloatProc getUnitFloat;
  ReadBooleanProc getBoolean;
  ReadTextProc getText;
  ReadAliasProc getAlias;
  ReadEnumeratedProc getEnumerated;
  ReadClassProc getClass;
  ReadSimpleReferenceProc getSimpleReference;
  ReadObjectProc getObject;
  ReadCountProc getCount;
  ReadStringProc getString;
  ReadPinnedIntegerProc getPinnedInteger;
  ReadPinnedFloatProc getPinnedFloat;
  ReadPinnedUnitFloatProc getPinnedUnitFloat;
};
static_assert(offsetof(ReadDescriptorProcs, open) == 8 && offsetof(ReadDescriptorProcs, close) == 16);
static_assert(offsetof(ReadDescriptorProcs, getKey) == 24 && offsetof(ReadDescriptorProcs, getInteger) == 32);
static_assert(offsetof(ReadDescriptorProcs, getFloat) == 40 && offsetof(ReadDescriptorProcs, getUnitFloat) == 48);
static_assert(offsetof(ReadDescriptorProcs, getBoolean) == 56 && offsetof(ReadDescriptorProcs, getText) == 64);
static_assert(offsetof(ReadDescriptorProcs, getAlias) == 72 && offsetof(ReadDescriptorProcs, getEnumerated) == 80);
static_assert(offsetof(ReadDescriptorProcs, getClass) == 88);
static_assert(offsetof(ReadDescriptorProcs, getSimpleReference) == 96);
static_assert(offsetof(ReadDescriptorProcs, getObject) == 104 && offsetof(ReadDescriptorProcs, getCount) == 112);
static_assert(offsetof(ReadDescriptorProcs, getString) == 120);
static_assert(offsetof(ReadDescriptorProcs, getPinnedInteger) == 128);
static_assert(offsetof(ReadDescriptorProcs, getPinnedFloat) == 136);
static_assert(offsetof(ReadDescriptorProcs, getPinnedUnitFloat) == 144);
static_assert(sizeof(ReadDescriptorProcs) == 8 + 18 * 8);

// Writers need a count above 13; the editor offers all 16.
inline constexpr std::int16_t kWriteDescriptorProcsCount = 16;
struct WriteDescriptorProcs {
  std::int16_t version;
  std::int16_t count;
  WriteOpenProc open;
  WriteCloseProc close;
  WriteIntegerProc putInteger;
  WriteFloatProc putFloat;
  WriteUnitFloatProc putUnitFloat;
  WriteBooleanProc putBoolean;
  WriteTextProc putText;
  WriteAliasProc putAlias;
  WriteEnumeratedProc putEnumerated;
  WriteClassProc putClass;
  WriteSimpleReferenceProc putSimpleReference;
  WriteObjectProc putObject;
  WriteCountProc putCount;
  WriteStringProc putString;
  WriteScopedClassProc putScopedClass;
  WriteScopedObjectProc putScopedObject;
};
static_assert(offsetof(WriteDescriptorProcs, open) == 8 && offsetof(WriteDescriptorProcs, close) == 16);
static_assert(offsetof(WriteDescriptorProcs, putInteger) == 24 && offsetof(WriteDescriptorProcs, putFloat) == 32);
static_assert(offsetof(WriteDescriptorProcs, putUnitFloat) == 40);
static_assert(offsetof(WriteDescriptorProcs, putBoolean) == 48 && offsetof(WriteDescriptorProcs, putText) == 56);
static_assert(offsetof(WriteDescriptorProcs, putAlias) == 64);
static_assert(offsetof(WriteDescriptorProcs, putEnumerated) == 72 && offsetof(WriteDescriptorProcs, putClass) == 80);
static_assert(offsetof(WriteDescriptorProcs, putSimpleReference) == 88);
static_assert(offsetof(WriteDescriptorProcs, putObject) == 96 && offsetof(WriteDescriptorProcs, putCount) == 104);
static_assert(offsetof(WriteDescriptorProcs, putString) == 112);
static_assert(offsetof(WriteDescriptorProcs, putScopedClass) == 120);
static_assert(offsetof(WriteDescriptorProcs, putScopedObject) == 128);
static_assert(sizeof(WriteDescriptorProcs) == 8 + 16 * 8);

// The parameters record of a call. The module disposes of `descriptor` after reading it and stores a new one at
// the end of the run: the editor reads the field again after every call.
struct DescriptorParameters {
  std::int16_t version;     // 0
  std::int16_t playMode;    // PlayMode: 1 show the dialog, 2 silent, others run without the dialog
  std::int16_t recordMode;  // the plug-ins write 0
  Handle descriptor;        // to read; after writing, the new one
  WriteDescriptorProcs* writeProcs;
  ReadDescriptorProcs* readProcs;
};
static_assert(offsetof(DescriptorParameters, version) == 0 && offsetof(DescriptorParameters, playMode) == 2);
static_assert(offsetof(DescriptorParameters, recordMode) == 4 && offsetof(DescriptorParameters, descriptor) == 8);
static_assert(offsetof(DescriptorParameters, writeProcs) == 16 && offsetof(DescriptorParameters, readProcs) == 24);
static_assert(sizeof(DescriptorParameters) == 32);

}  // namespace lumenvale_abi

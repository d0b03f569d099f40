// The basic suite, through which a plug-in acquires the editor's named suites, and every named suite with its name,
// version and procedure table.
//
// A suite is a table of procedures with no version or count in front: the name and version of the acquisition fix
// its layout. Only a few positions are fixed by what the plug-ins call ("the first procedure", "the eighth"); the
// other orders are this interface's own and are written down here once. Every suite status is a SuiteResult, 0 for
// success.
#pragma once

#include <cstddef>
#include <cstdint>

#include "abi/callbacks.h"
#include "abi/channel_ports.h"
#include "abi/types.h"

namespace lumenvale_abi {

extern "C" {

using AcquireSuiteProc = SuiteResult (*)(const char* name, std::int32_t version, const void** suite);
using ReleaseSuiteProc = SuiteResult (*)(const char* name, std::int32_t version);

}  // extern "C"

// Every acquisition that answers 0 is matched by one release of the same name and version.
struct BasicSuite {
  AcquireSuiteProc acquireSuite;
  ReleaseSuiteProc releaseSuite;
};
static_assert(offsetof(BasicSuite, acquireSuite) == 0 && offsetof(BasicSuite, releaseSuite) == 8);
static_assert(sizeof(BasicSuite) == 16);

// Memory outside the editor's budget: the tile heap, the previews and the crop analysis.
inline constexpr char kBufferSuiteName[] = "Lumenvale Buffer Suite for Plug-ins";
inline constexpr std::int32_t kBufferSuiteVersion = 1;
struct BufferSuite {
  void* (*allocate)(std::uint64_t requestedSize, std::uint64_t minimumSize);  // null when there is no memory
  void (*dispose)(void** buffer);  // takes the address of the pointer and clears it
};
static_assert(offsetof(BufferSuite, dispose) == 8 && sizeof(BufferSuite) == 16);

// Runs `task` once at once for one segment of the work, adding the segment to the counter, and answers its code.
inline constexpr char kProgressSuiteName[] = "Lumenvale Progress Suite for Plug-ins";
inline constexpr std::int32_t kProgressSuiteVersion = 1;
struct ProgressSuite {
  SuiteResult (*doSegmentTask)(std::int32_t segment, std::int32_t* counter, std::int32_t total,
                               SuiteResult (*task)(void* data), void* data);
};
static_assert(sizeof(ProgressSuite) == 8);

// Converts colours in place. A colour is four components (0, c1, c2, c3), each over the full sample range.
inline constexpr char kColorSpaceSuiteName[] = "Lumenvale ColorSpace Suite for Plug-ins";
inline constexpr std::int32_t kColorSpaceSuiteVersion = 1;
enum class ColorSpaceID : std::int32_t {
  RGB = 0,
  HSB = 1,
  HSL = 5,
};
struct ColorSpaceSuite {
  SuiteResult (*convert8)(std::int32_t fromSpace, std::int32_t toSpace, std::uint8_t* colours, std::int32_t count);
  SuiteResult (*convert16)(std::int32_t fromSpace, std::int32_t toSpace, std::uint16_t* colours, std::int32_t count);
};
static_assert(offsetof(ColorSpaceSuite, convert16) == 8 && sizeof(ColorSpaceSuite) == 16);

// Descriptors as values: made, filled, turned into handles and back. Keys are four-character codes or identifiers
// of the identifier suite. Making one from a null handle answers a non-zero status.
inline constexpr char kDescriptorSuiteName[] = "df135115-c769-11d0-8079-00c04fd7ec47";
inline constexpr std::int32_t kDescriptorSuiteVersion = 5;
struct DescriptorSuite {
  SuiteResult (*make)(DescriptorRef* descriptor);
  SuiteResult (*free)(DescriptorRef descriptor);
  SuiteResult (*handleToDescriptor)(Handle handle, DescriptorRef* descriptor);
  SuiteResult (*asHandle)(DescriptorRef descriptor, Handle* handle);  // a new handle for the caller
  SuiteResult (*hasKey)(DescriptorRef descriptor, DescriptorKey key, Boolean* hasKey);
  SuiteResult (*putInteger)(DescriptorRef descriptor, DescriptorKey key, std::int32_t value);
  SuiteResult (*putFloat)(DescriptorRef descriptor, DescriptorKey key, double value);
  SuiteResult (*putBoolean)(DescriptorRef descriptor, DescriptorKey key, Boolean value);
  SuiteResult (*putEnumerated)(DescriptorRef descriptor, DescriptorKey key, DescriptorType type, DescriptorEnum value);
  SuiteResult (*putString)(DescriptorRef descriptor, DescriptorKey key, const char* utf8);
  SuiteResult (*putAlias)(DescriptorRef descriptor, DescriptorKey key, Handle alias);
  SuiteResult (*putObject)(DescriptorRef descriptor, DescriptorKey key, DescriptorClass objectClass,
                           DescriptorRef object);
  SuiteResult (*putList)(DescriptorRef descriptor, DescriptorKey key, DescriptorListRef list);
  SuiteResult (*putReference)(DescriptorRef descriptor, DescriptorKey key, DescriptorReferenceRef reference);
  SuiteResult (*putData)(DescriptorRef descriptor, DescriptorKey key, std::int32_t length, const void* data);
  SuiteResult (*getInteger)(DescriptorRef descriptor, DescriptorKey key, std::int32_t* value);
  SuiteResult (*getBoolean)(DescriptorRef descriptor, DescriptorKey key, Boolean* value);
  SuiteResult (*getEnumerated)(DescriptorRef descriptor, DescriptorKey key, DescriptorType* type,
                               DescriptorEnum* value);
  SuiteResult (*getAlias)(DescriptorRef descriptor, DescriptorKey key, Handle* alias);  // a new handle
  SuiteResult (*getReference)(DescriptorRef descriptor, DescriptorKey key, DescriptorReferenceRef* reference);
  SuiteResult (*getDataLength)(DescriptorRef descriptor, DescriptorKey key, std::int32_t* length);
  SuiteResult (*getData)(DescriptorRef descriptor, DescriptorKey key, void* data);  // getDataLength bytes
};
static_assert(offsetof(DescriptorSuite, make) == 0 && offsetof(DescriptorSuite, free) == 8);
static_assert(offsetof(DescriptorSuite, handleToDescriptor) == 16 && offsetof(DescriptorSuite, asHandle) == 24);
static_assert(offsetof(DescriptorSuite, hasKey) == 32 && offsetof(DescriptorSuite, putInteger) == 40);
static_assert(offsetof(DescriptorSuite, putFloat) == 48 && offsetof(DescriptorSuite, putBoolean) == 56);
static_assert(offsetof(DescriptorSuite, putEnumerated) == 64 && offsetof(DescriptorSuite, putString) == 72);
static_assert(offsetof(DescriptorSuite, putAlias) == 80 && offsetof(DescriptorSuite, putObject) == 88);
static_assert(offsetof(DescriptorSuite, putList) == 96 && offsetof(DescriptorSuite, putReference) == 104);
static_assert(offsetof(DescriptorSuite, putData) == 112 && offsetof(DescriptorSuite, getInteger) == 120);
static_assert(offsetof(DescriptorSuite, getBoolean) == 128 && offsetof(DescriptorSuite, getEnumerated) == 136);
static_assert(offsetof(DescriptorSuite, getAlias) == 144 && offsetof(DescriptorSuite, getReference) == 152);
static_assert(offsetof(DescriptorSuite, getDataLength) == 160 && offsetof(DescriptorSuite, getData) == 168);
static_assert(sizeof(DescriptorSuite) == 176);

// Lists of values for descriptors. A list put into a descriptor is copied; the caller still frees its own.
inline constexpr char kDescriptorListSuiteName[] = "df135116-c769-11d0-8079-00c04fd7ec47";
inline constexpr std::int32_t kDescriptorListSuiteVersion = 3;
struct DescriptorListSuite {
  SuiteResult (*make)(DescriptorListRef* list);
  SuiteResult (*free)(DescriptorListRef list);
  SuiteResult (*putFloat)(DescriptorListRef list, double value);
  SuiteResult (*putObject)(DescriptorListRef list, DescriptorClass objectClass, DescriptorRef object);
};
static_assert(offsetof(DescriptorListSuite, free) == 8 && offsetof(DescriptorListSuite, putFloat) == 16);
static_assert(offsetof(DescriptorListSuite, putObject) == 24 && sizeof(DescriptorListSuite) == 32);

// References to document elements by class and name (the export names a path with class 'Path').
inline constexpr char kDescriptorReferenceSuiteName[] = "df135117-c769-11d0-8079-00c04fd7ec47";
inline constexpr std::int32_t kDescriptorReferenceSuiteVersion = 3;
struct DescriptorReferenceSuite {
  SuiteResult (*make)(DescriptorReferenceRef* reference);
  SuiteResult (*free)(DescriptorReferenceRef reference);
  SuiteResult (*putName)(DescriptorReferenceRef reference, DescriptorClass elementClass, HostString name);
  SuiteResult (*getName)(DescriptorReferenceRef reference, HostString* name);  // a new string for the caller
};
static_assert(offsetof(DescriptorReferenceSuite, free) == 8 && offsetof(DescriptorReferenceSuite, putName) == 16);
static_assert(offsetof(DescriptorReferenceSuite, getName) == 24 && sizeof(DescriptorReferenceSuite) == 32);

// Identifiers for string keys: stable for the session and distinct from every four-character code.
inline constexpr char kIdentifierSuiteName[] = "3eb7c480-8797-11d1-8da7-00c04fd5f7ee";
inline constexpr std::int32_t kIdentifierSuiteVersion = 3;
struct IdentifierSuite {
  SuiteResult (*stringToID)(const char* name, std::uint32_t* id);
};
static_assert(sizeof(IdentifierSuite) == 8);

// A localise procedure answers the length of the text it wrote, terminator included; a length below 2 means an
// empty text. An editor that does not know a key should leave the procedure null rather than answer 0, or every
// text of the module comes out empty.
using LocalizeProc = std::uint32_t (*)(const char16_t* key, char16_t* text, std::uint32_t capacity);
inline constexpr std::uint32_t kLocalizeCapacity = 4096;

// Aliases (handles that stand for a file; in the stand-in editor a handle holding the UTF-16 path) and the
// localisation of "$$$/" keys.
inline constexpr char kUtilitiesSuiteName[] = "Lumenvale Utilities Suite for Plug-ins";
inline constexpr std::int32_t kUtilitiesSuiteVersion = 1;
inline constexpr std::uint32_t kAliasPathCapacity = 300;
inline constexpr std::uint32_t kPathToAliasCapacity = 600;
struct UtilitiesSuite {
  SuiteResult (*pathToAlias)(const char16_t* path, Handle* alias);  // the path ends at a zero unit
  SuiteResult (*aliasToPath)(Handle alias, char16_t* path, std::uint32_t capacity);
  LocalizeProc localize;
};
static_assert(offsetof(UtilitiesSuite, aliasToPath) == 8 && offsetof(UtilitiesSuite, localize) == 16);
static_assert(sizeof(UtilitiesSuite) == 24);

// A third source of localised texts, optional.
inline constexpr char kGlancepathSuiteName[] = "OS Direct Glancepath Suite";
inline constexpr std::int32_t kGlancepathSuiteVersion = 3;
struct GlancepathSuite {
  LocalizeProc localize;
};
static_assert(sizeof(GlancepathSuite) == 8);

// The editor's strings, held as UTF-16. The length counts the terminator.
inline constexpr char kTextSuiteName[] = "ZQ Text Suite";
inline constexpr std::int32_t kTextSuiteVersion1 = 1;
inline constexpr std::int32_t kTextSuiteVersion2 = 2;
struct TextSuite {
  SuiteResult (*fromUTF16)(const char16_t* text, HostString* string);  // up to the first zero unit
  SuiteResult (*length)(HostString string, std::uint32_t* units);
  SuiteResult (*copyOut)(HostString string, char16_t* buffer, std::uint32_t capacity);
  SuiteResult (*release)(HostString string);
};
static_assert(offsetof(TextSuite, length) == 8 && offsetof(TextSuite, copyOut) == 16);
static_assert(offsetof(TextSuite, release) == 24 && sizeof(TextSuite) == 32);

// Looks a whole "$$$/" key (UTF-8, with its default) up for the plug-in; a key it does not know fails.
inline constexpr char kTextDictionarySuiteName[] = "ZQ Text Dictionary Suite";
inline constexpr std::int32_t kTextDictionarySuiteVersion = 1;
struct TextDictionarySuite {
  SuiteResult (*lookUp)(PluginRef plugin, const char* key, HostString* text);
};
static_assert(sizeof(TextDictionarySuite) == 8);

// The editor's properties, laid out as the record's property table without its version and count.
inline constexpr char kPropertySuiteName[] = "Lumenvale Property Suite for Plug-ins";
inline constexpr std::int32_t kPropertySuiteVersion = 1;
struct PropertySuite {
  PropertyGetProc getProperty;
  PropertySetProc setProperty;
};
static_assert(offsetof(PropertySuite, setProperty) == 8 && sizeof(PropertySuite) == 16);

extern "C" {

// Asked by the editor for a description of the plug-in's open window. With the identifier of "getViewInfo" as
// `event` it makes a descriptor into `*descriptor` and answers 1; otherwise it answers 0 and leaves it alone.
// `value` is the one given at registration; the first argument is not used.
using ViewInfoProc = std::int32_t (*)(void* unused, std::intptr_t value, DescriptorRef* descriptor,
                                      std::uint32_t event);

}  // extern "C"

// Registration of the view-description callback while a plug-in's window is open. The two numbers and the value
// are: filters 1, 2, 0; formats 1, 4 and the plug-in number; the export 0, 0, 0 with no callback.
inline constexpr char kPluginStateSuiteName[] = "Lumenvale Plugin State Suite for Plug-ins";
inline constexpr std::int32_t kPluginStateSuiteVersion = 1;
struct PluginStateSuite {
  SuiteResult (*beginState)(PluginRef plugin, std::int32_t kind, std::int32_t detail, std::intptr_t value,
                            ViewInfoProc callback);
  SuiteResult (*endState)(PluginRef plugin);
};
static_assert(offsetof(PluginStateSuite, endState) == 8 && sizeof(PluginStateSuite) == 16);

// Of the interface hooks only the eighth procedure is called: the plug-in's name as a new editor string.
inline constexpr char kUIHooksSuiteName[] = "Lumenvale UIHooks Suite for Plug-ins";
inline constexpr std::int32_t kUIHooksSuiteVersion = 4;
struct UIHooksSuite {
  UnusedProc unused[7];
  SuiteResult (*getPluginName)(PluginRef plugin, HostString* name);
};
static_assert(offsetof(UIHooksSuite, getPluginName) == 56 && sizeof(UIHooksSuite) == 64);

// Hides (0) and shows (1) the editor's palettes around a plug-in's window. Optional; the editor may refuse it.
inline constexpr char kPaletteSuiteName[] = "Lumenvale Palette Suite";
inline constexpr std::int32_t kPaletteSuiteVersion = 1;
struct PaletteSuite {
  SuiteResult (*showPalettes)(std::int32_t visible);
};
static_assert(sizeof(PaletteSuite) == 8);

// Usage reports: three procedures to which the module passes its callers' arguments unchanged. Optional.
inline constexpr char kGlimmersetSuiteName[] = "Orsel Glimmerset Suite";
inline constexpr std::int32_t kGlimmersetSuiteVersion = 1;
using UsageReportProc = SuiteResult (*)(const char* category, const char* name, const char* detail);
struct GlimmersetSuite {
  UsageReportProc report1;
  UsageReportProc report2;
  UsageReportProc report3;
};
static_assert(offsetof(GlimmersetSuite, report2) == 8 && offsetof(GlimmersetSuite, report3) == 16);
static_assert(sizeof(GlimmersetSuite) == 24);

}  // namespace lumenvale_abi

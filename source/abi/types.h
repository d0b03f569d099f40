// The plain types that every record between the editor and the module is built from: fixed-size integers for the
// editor's rectangles and points, 16.16 numbers, four-character codes, handles and the opaque references that the
// editor hands out and takes back.
//
// Rectangles run top, left, bottom, right, with right and bottom exclusive; points run vertical, horizontal; y grows
// downwards. The module is built for the 64-bit layout only: pointers are 8 bytes, and every field is naturally
// aligned.
//
// The headers live in `lumenvale_abi` and are reached as `abi::` from the project's namespaces through the aliases
// at the end of this file. A namespace named `abi` at global scope is taken: the C++ runtime's <cxxabi.h>, which
// the test framework includes, declares `abi` as an alias of its own, so never write `namespace abi {` (not even
// to forward-declare a record); include the header instead.
#pragma once

#include <cstddef>
#include <cstdint>

namespace lumenvale_abi {

static_assert(sizeof(void*) == 8, "the editor's records are laid out for 64-bit pointers");

// A signed 16.16 fixed-point number: 1.0 is 0x10000.
using Fixed = std::int32_t;
inline constexpr Fixed kFixedOne = 0x10000;

// A byte that the editor reads as false (0) or true (any other value).
using Boolean = std::uint8_t;

// A status of the records' callbacks and of the entries: 0 for success (see results.h).
using HostResult = std::int16_t;
// A status of the named suites: 32 bits wide, so that it can also hold a four-character code such as 'stop'.
using SuiteResult = std::int32_t;

// Four characters packed with the first one in the highest byte, as a multi-character literal packs them.
using FourCC = std::uint32_t;

constexpr FourCC MakeFourCC(char a, char b, char c, char d) {
  return (FourCC{static_cast<std::uint8_t>(a)} << 24) | (FourCC{static_cast<std::uint8_t>(b)} << 16) |
         (FourCC{static_cast<std::uint8_t>(c)} << 8) | FourCC{static_cast<std::uint8_t>(d)};
}

// MakeFourCC("8BIM"): exactly four characters and the terminator.
constexpr FourCC MakeFourCC(const char (&code)[5]) { return MakeFourCC(code[0], code[1], code[2], code[3]); }

struct Rect16 {
  std::int16_t top;
  std::int16_t left;
  std::int16_t bottom;
  std::int16_t right;
};

struct Rect32 {
  std::int32_t top;
  std::int32_t left;
  std::int32_t bottom;
  std::int32_t right;
};

struct Point16 {
  std::int16_t v;
  std::int16_t h;
};

struct Point32 {
  std::int32_t v;
  std::int32_t h;
};

static_assert(sizeof(Rect16) == 8 && offsetof(Rect16, left) == 2 && offsetof(Rect16, right) == 6);
static_assert(sizeof(Rect32) == 16 && offsetof(Rect32, left) == 4 && offsetof(Rect32, right) == 12);
static_assert(sizeof(Point16) == 4 && offsetof(Point16, h) == 2);
static_assert(sizeof(Point32) == 8 && offsetof(Point32, h) == 4);

// A relocatable block: a pointer to the pointer to its bytes. Whoever made it (the module's own handle allocator or
// the editor's handle procedures) is the one to dispose of it.
using Handle = char**;

// References that only the editor can make sense of. The module stores them and hands them back, never looks inside.
struct BufferOpaque;
using BufferID = BufferOpaque*;  // a buffer of the buffer procedures
struct PluginRefOpaque;
using PluginRef = PluginRefOpaque*;  // the editor's token for this plug-in
struct ChannelPortOpaque;
using ChannelPort = ChannelPortOpaque*;  // one channel of the document, read and written through the channel ports
struct ReadDescriptorOpaque;
using ReadDescriptor = ReadDescriptorOpaque*;  // a token of the descriptor read procedures
struct WriteDescriptorOpaque;
using WriteDescriptor = WriteDescriptorOpaque*;  // a token of the descriptor write procedures
struct DescriptorOpaque;
using DescriptorRef = DescriptorOpaque*;  // a descriptor of the descriptor suite
struct DescriptorListOpaque;
using DescriptorListRef = DescriptorListOpaque*;  // a list of the list suite
struct DescriptorReferenceOpaque;
using DescriptorReferenceRef = DescriptorReferenceOpaque*;  // a reference of the reference suite
struct HostStringOpaque;
using HostString = HostStringOpaque*;  // a string of the text suites

// The colour description of the monitor: gamma, the chromaticities of the three primaries and of white, and the
// ambient level, each 16.16. The editor's records keep 44 bytes for it; no plug-in reads its contents.
struct MonitorInfo {
  Fixed gamma;
  Fixed redX, redY;
  Fixed greenX, greenY;
  Fixed blueX, blueY;
  Fixed whiteX, whiteY;
  Fixed ambient;
  std::int32_t reserved;
};
static_assert(sizeof(MonitorInfo) == 44 && alignof(MonitorInfo) == 4);

}  // namespace lumenvale_abi

namespace Tarvo {
namespace abi = ::lumenvale_abi;
}
namespace Project {
namespace abi = ::lumenvale_abi;
}
namespace standin {
namespace abi = ::lumenvale_abi;
}

/*
 * Pins down the binary contract between the editor and the module: record sizes, field offsets,
 * character codes and the table of entry points. What the compiler can decide is a static_assert
 * and stops the build; the rest runs as GoogleTest cases. Expected values are written as literals,
 * so that a changed declaration cannot silently change the expectation with it.
 */
#include "abi/about_record.h"
#include "abi/callbacks.h"
#include "abi/channel_ports.h"
#include "abi/descriptors.h"
#include "abi/display_pixels.h"
#include "abi/entry.h"
#include "abi/export_record.h"
#include "abi/filter_record.h"
#include "abi/format_record.h"
#include "abi/image_mode.h"
#include "abi/image_services.h"
#include "abi/properties.h"
#include "abi/results.h"
#include "abi/suites.h"
#include "abi/types.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <type_traits>

namespace lumenvale_abi {
namespace {

template <typename... Records>
constexpr bool AllPlain() {
  // Standard layout makes offsetof and a C-compatible field order dependable; triviality allows a
  // record to be zeroed and copied as raw bytes. The fold joins the answers with &&, so one
  // unsuitable record makes the whole assertion fail.
  return ((std::is_standard_layout_v<Records> && std::is_trivial_v<Records>)&&...);
}
static_assert(AllPlain<FilterRecord, BigDocument, FormatRecord, ExportRecord, AboutRecord, DescriptorParameters,
                       ReadDescriptorProcs, WriteDescriptorProcs, BufferProcs, HandleProcs, ResourceProcs,
                       PropertyProcs, ImageServicesProcs, ImagePlaneDesc, ImagePlanesDesc, PixelMap, PixelMask,
                       PortMemory, ChannelPortsSuite, ChannelPortProcs, ChannelInfo, DocumentInfo, BasicSuite,
                       BufferSuite, DescriptorSuite, TextSuite, UIHooksSuite, PluginStateSuite>());

// A field added, removed or widened shifts everything after it for a partner built against the old
// layout. For the procedure tables the sum shows the count: 18 procedures give 8 + 18 * 8 = 152
// bytes.
TEST(AbiRecords, SizesThatTheEditorAndTheModuleShare) {
  struct Case {
    const char* record;
    std::size_t size, expected;
  };
  const Case cases[] = {
      {"FilterRecord", sizeof(FilterRecord), 544},
      {"BigDocument", sizeof(BigDocument), 76},
      {"FormatRecord", sizeof(FormatRecord), 2192},
      {"ExportRecord", sizeof(ExportRecord), 1408},
      {"AboutRecord", sizeof(AboutRecord), 24},
      {"DescriptorParameters", sizeof(DescriptorParameters), 32},
      {"MonitorInfo", sizeof(MonitorInfo), 44},
      {"PixelMap", sizeof(PixelMap), 96},
      {"PixelMask", sizeof(PixelMask), 32},
      {"Rect16", sizeof(Rect16), 8},
      {"Rect32", sizeof(Rect32), 16},
      // A table is its version and count, padded to 8, and one pointer for each procedure.
      {"BufferProcs", sizeof(BufferProcs), 8 + 8 * 8},
      {"HandleProcs", sizeof(HandleProcs), 8 + 8 * 8},
      {"ResourceProcs", sizeof(ResourceProcs), 8 + 4 * 8},
      {"PropertyProcs", sizeof(PropertyProcs), 8 + 2 * 8},
      {"ImageServicesProcs", sizeof(ImageServicesProcs), 8 + 6 * 8},
      {"ReadDescriptorProcs", sizeof(ReadDescriptorProcs), 8 + 18 * 8},
      {"WriteDescriptorProcs", sizeof(WriteDescriptorProcs), 8 + 16 * 8},
  };
  for (const Case& c : cases) EXPECT_EQ(c.size, c.expected) << c.record;
}

// The end of monitor must equal the start of platformData, which rules out padding or a forgotten
// field between them. With the 44 bytes checked above, this also fixes where monitor begins
// relative to platformData.
TEST(AbiRecords, MonitorFillsTheGapUpToThePlatformDataInAllThreeRecords) {
  EXPECT_EQ(offsetof(FilterRecord, monitor) + sizeof(MonitorInfo), offsetof(FilterRecord, platformData));
  EXPECT_EQ(offsetof(FormatRecord, monitor) + sizeof(MonitorInfo), offsetof(FormatRecord, platformData));
  EXPECT_EQ(offsetof(ExportRecord, monitor) + sizeof(MonitorInfo), offsetof(ExportRecord, platformData));
}

TEST(AbiRecords, FieldsWrittenThroughTheStructLandAtTheEditorsByteOffsets) {
  // Bytes are read back at the offsets the editor documents, independently of the struct's declaration.
  FilterRecord record{};
  // Four different values show the order of the sides as well as their place: 16-bit fields from
  // byte 38 lie at 38, 40, 42 and 44.
  record.filterRect = Rect16{10, 20, 30, 40};
  // Four different bytes, so a read that is off by even one byte gives another number.
  record.maxSpace = 0x01020304;
  record.depth = 16;
  record.inputRate = kFixedOne;
  const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
  auto int16At = [&](std::size_t offset) {
    std::int16_t value;
    // memcpy reads from any offset without breaking alignment or aliasing rules.
    std::memcpy(&value, bytes + offset, sizeof value);
    return value;
  };
  auto int32At = [&](std::size_t offset) {
    std::int32_t value;
    std::memcpy(&value, bytes + offset, sizeof value);
    return value;
  };
  EXPECT_EQ(int16At(38), 10);
  EXPECT_EQ(int16At(40), 20);
  EXPECT_EQ(int16At(42), 30);
  EXPECT_EQ(int16At(44), 40);
  EXPECT_EQ(int32At(60), 0x01020304);
  EXPECT_EQ(int32At(504), 16);
  // One in 16.16 fixed point is 1 << 16, or 0x10000.
  EXPECT_EQ(int32At(332), 0x10000);
}

// Models a host that knows only the shorter first version of the map and copies just that many
// leading bytes. Fields of the first version must therefore all lie before the cut, and later ones
// behind it.
TEST(AbiDisplayPixels, TheVersionOneCopyKeepsEveryVersionOneField) {
  PixelMap map{};
  map.version = kPixelMapVersion;
  map.bounds = Rect32{0, 0, 256, 512};
  map.imageMode = static_cast<std::int32_t>(ImageMode::RGB);
  map.rowBytes = 512 * 3;
  map.columnBytes = 3;
  map.planeBytes = 1;
  map.bitsPerSample = 16;
  int pixels = 0;
  map.baseAddress = &pixels;

  PixelMap copy{};
  std::memcpy(&copy, &map, kPixelMapVersion1Bytes);
  // The copied prefix includes the version number of the longer map, so it has to be set to match
  // what the copy holds.
  copy.version = 1;
  EXPECT_EQ(copy.bounds.right, 512);
  EXPECT_EQ(copy.imageMode, 3);
  EXPECT_EQ(copy.rowBytes, 1536);
  EXPECT_EQ(copy.columnBytes, 3);
  EXPECT_EQ(copy.planeBytes, 1);
  EXPECT_EQ(copy.baseAddress, &pixels);
  // Still zero from the initialisation although the source holds 16, which proves that this field
  // lies beyond the copied bytes.
  EXPECT_EQ(copy.bitsPerSample, 0);
}

TEST(AbiTypes, FourCharacterCodesPackTheFirstCharacterHighest) {
  // '8' is 0x38 and ends up in the top byte, followed by 0x42, 0x49 and 0x4D, whatever the byte
  // order of the machine.
  EXPECT_EQ(MakeFourCC("8BIM"), 0x3842494Du);
  EXPECT_EQ(MakeFourCC("Pnt "), 0x506E7420u);
  EXPECT_EQ(MakeFourCC('s', 't', 'o', 'p'), 0x73746F70u);
  EXPECT_EQ(static_cast<std::uint32_t>(kPortStopped), 0x73746F70u);
  EXPECT_EQ(static_cast<std::uint32_t>(kPortStoppedUpper), 0x53544F50u);
  // Where char is signed, 0x80 widens to 0xFFFFFF80 and would overwrite the higher bytes unless
  // each character is first made unsigned. The zero at the end shows that all four places count,
  // not the length of a C string.
  EXPECT_EQ(MakeFourCC("\xFF\x80\x01\x00"), 0xFF800100u);
}

TEST(AbiEntries, ThirtyOneEntriesNumberedByKind) {
  std::set<std::string> names;
  for (int i = 0; i < kPluginCount; ++i) {
    const PluginEntry& entry = kPluginEntries[i];
    // The number must equal the index, since the kind below is derived from the index alone.
    EXPECT_EQ(entry.number, i) << entry.symbol;
    EXPECT_TRUE(entry.symbol.starts_with("Entry")) << entry.symbol;
    names.insert(std::string(entry.symbol));
    // Kinds occupy consecutive ranges: formats up to kLastFormatNumber, then filters up to
    // kLastFilterNumber, and exports after that.
    const PluginKind expected = i <= kLastFormatNumber   ? PluginKind::Format
                                : i <= kLastFilterNumber ? PluginKind::Filter
                                                         : PluginKind::Export;
    EXPECT_EQ(entry.kind, expected) << entry.symbol;
  }
  // The set drops duplicates, so 31 names also means that no two entries share a symbol.
  EXPECT_EQ(names.size(), 31u);
  for (const char* spelling : {"EntryHsbhsl", "EntryZigZag", "EntryAIFF", "EntryPolar", "EntryDeinterlace"})
    EXPECT_TRUE(names.contains(spelling)) << spelling;
  EXPECT_EQ(kPluginEntries[kExportNumber].symbol, "EntryStrokecraftExport");
  EXPECT_EQ(kPluginEntries[26].symbol, "EntryTwirl");
  EXPECT_EQ(kPluginEntries[8].symbol, "EntryCropPhotos");
}

TEST(AbiEntries, DeclaredEntriesHaveTheEntryType) {
  // decltype does not evaluate the address, so only the declared signature is compared.
  static_assert(std::is_same_v<decltype(&EntryTwirl), EntryProc>);
  static_assert(std::is_same_v<decltype(&EntryBMP), EntryProc>);
  static_assert(std::is_same_v<decltype(&EntryStrokecraftExport), EntryProc>);
  SUCCEED();
}

}  // namespace
}  // namespace lumenvale_abi

// The project's namespaces reach the headers as abi::, beside the runtime's own global `abi` that the test
// framework brings in with <cxxabi.h>.
namespace Tarvo {
// Lookup stops at the innermost namespace that declares abi, so inside this one the alias hides
// the global name. Identity of the types, not mere similarity, is what lets records pass between
// the namespaces.
static_assert(std::is_same_v<abi::FilterRecord, ::lumenvale_abi::FilterRecord>);
}
namespace Project {
static_assert(std::is_same_v<abi::FormatRecord, ::lumenvale_abi::FormatRecord>);
}
namespace standin {
static_assert(std::is_same_v<abi::ExportRecord, ::lumenvale_abi::ExportRecord>);
}

/*
 * Checks the Displace filter by comparing its output with shifts worked out from the map: a
 * channel value v moves the source position by (v - 128) * scale / 100 pixels. A Map is turned
 * into bytes by MapFile, which TempFiles puts on disk, or by Embedded, which goes straight into
 * the script. Scripts reach DisplaceMain through FilterHost, whose result codes and written
 * descriptor can be inspected, while RunDisplace goes through the editor on a Document.
 * Interpolation, worker count and the installed dialog and panel handlers live outside a single
 * run, so the code that changes them sets them again afterwards.
 */
#include "filters/displace/displace.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "filters/common/processor_count.h"
#include "filters/displace/displace_map_file.h"
#include "filters/displace/p_filter_displace.h"
#include "filters/fixture/filter_host.h"
#include "filters/fixture/half_selection.h"
#include "filters/fixture/host_suites.h"
#include "filters/fixture/images.h"
#include "framework/core/services/user_interface.h"
#include "host/dialogs/dialog_provider.h"
#include "support/harness.h"

namespace Project {
namespace {

namespace fs = std::filesystem;
using fixture::FilterHost;
using fixture::Image;
using fixture::Integer;
using fixture::Script;
using Bytes = std::vector<std::uint8_t>;
using standin::Document;
using standin::ImageMode;
using standin::InterpolationMethod;
using standin::RunOptions;
using standin::test::Noise;

// Third argument of FilterHost::Run for runs that take their settings from the script alone; the
// open panel test passes 1 there instead.
constexpr std::int16_t kSilent = 2;

// The key serves both as the entry's key and as its enumeration type, just as RunDisplace does for
// the editor. `code` must have at least four readable characters; the fifth byte of `name` stays
// zero and ends the string.
fixture::ScriptValue EnumOf(const char (&key)[5], const char* code) {
  char name[5] = {};
  std::memcpy(name, code, 4);
  return fixture::ScriptValue{abi::MakeFourCC(key), abi::MakeFourCC("enum"), abi::MakeFourCC(name),
                              abi::MakeFourCC(key)};
}

// A map as planar channels.
struct Map {
  std::int32_t rows;
  std::int32_t columns;
  // Each channel holds rows * columns bytes, row after row. The first shifts columns and the
  // second shifts rows; a lone channel does both. MapFile and Embedded rely on these sizes without
  // checking them.
  std::vector<Bytes> channels;
};

// Makes one channel per entry of `values`, so {137, 115} gives two constant channels that shift by
// +9 columns and -13 rows at scale 100.
Map Uniform(std::int32_t rows, std::int32_t columns, const std::vector<std::uint8_t>& values) {
  Map map{rows, columns, {}};
  for (const std::uint8_t v : values) map.channels.emplace_back(static_cast<std::size_t>(rows) * columns, v);
  return map;
}

// Appends the low `bytes` bytes of the value, highest first: Big(out, 0x0102, 2) adds 01 then 02.
// `bytes` may be at most 4, as a 32-bit value cannot be shifted further.
void Big(Bytes& out, std::uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The map file: header, empty colour-mode, resources and layer sections, then raw or run-length data.
Bytes MapFile(const Map& map, bool runLength, std::uint16_t depth = 8, const char* signature = "8BLV") {
  // Offsets that the tests patch or cut by: signature 0-3, version 4-5, zeros 6-11, channel count
  // 12-13, rows 14-17, columns 18-21, depth 22-23, mode 24-25, three empty section lengths 26-37,
  // compression 38-39, data from 40.
  Bytes out(signature, signature + 4);
  Big(out, 1, 2);
  out.insert(out.end(), 6, 0);
  Big(out, static_cast<std::uint32_t>(map.channels.size()), 2);
  Big(out, static_cast<std::uint32_t>(map.rows), 4);
  Big(out, static_cast<std::uint32_t>(map.columns), 4);
  Big(out, depth, 2);
  Big(out, 1, 2);  // grey
  Big(out, 0, 4);
  Big(out, 0, 4);
  Big(out, 0, 4);
  Big(out, runLength ? 1 : 0, 2);
  if (!runLength) {
    // Raw data has no row table: whole channels follow each other, so a 3 x 4 map with two
    // channels makes a file of 40 + 24 = 64 bytes.
    for (const Bytes& channel : map.channels) out.insert(out.end(), channel.begin(), channel.end());
    return out;
  }
  // Each row: repeats of equal bytes as runs, the rest as literals.
  std::vector<Bytes> rows;
  for (const Bytes& channel : map.channels) {
    for (std::int32_t r = 0; r < map.rows; ++r) {
      const std::uint8_t* row = channel.data() + static_cast<std::int64_t>(r) * map.columns;
      Bytes coded;
      for (std::int32_t x = 0; x < map.columns;) {
        // Starts at 1 for the byte at x itself. The cap of 128 is the longest run that one count
        // byte can express, so a longer stretch becomes several runs.
        std::int32_t same = 1;
        while (x + same < map.columns && same < 128 && row[x + same] == row[x]) ++same;
        if (same >= 2) {
          // A run of n is stored as 1 - n in two's complement: three equal bytes give -2, or 0xFE,
          // and 128 give 0x81. The value 0x80, which codes no data, therefore never comes out.
          coded.push_back(static_cast<std::uint8_t>(1 - same));
          coded.push_back(row[x]);
          x += same;
        } else {
          // Count 0 means that one literal byte follows. Neighbouring literals are not joined, so
          // a row without repeats takes twice its columns.
          coded.push_back(0);
          coded.push_back(row[x]);
          ++x;
        }
      }
      rows.push_back(coded);
    }
  }
  // The lengths of all rows in all channels come before any row data, in the same order as the
  // rows. Each is 16 bits wide, so a coded row must stay below 65536 bytes.
  for (const Bytes& row : rows) Big(out, static_cast<std::uint32_t>(row.size()), 2);
  for (const Bytes& row : rows) out.insert(out.end(), row.begin(), row.end());
  return out;
}

// The embedded form: rows, columns and channels little-endian, then the used channels and a spare row.
Bytes Embedded(const Map& map) {
  // The header takes 10 bytes: rows in 0-3, columns in 4-7, the channel count in 8 and a zero in
  // 9. The tests of damaged maps overwrite or cut at these offsets.
  Bytes out;
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(map.rows >> (8 * i)));
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(map.columns >> (8 * i)));
  out.push_back(static_cast<std::uint8_t>(map.channels.size()));
  out.push_back(0);
  // The header gives the full channel count, yet at most two channels are written, since no more
  // than two directions need one.
  for (std::size_t c = 0; c < std::min<std::size_t>(map.channels.size(), 2); ++c) {
    out.insert(out.end(), map.channels[c].begin(), map.channels[c].end());
  }
  out.insert(out.end(), static_cast<std::size_t>(map.columns), 0);
  return out;
}

// Owns a folder named after the process id and deletes it with its contents on destruction, so
// paths from Write are good only while the object lives. Two objects alive in one process would
// share the folder, and the first to go would take the other's files with it.
class TempFiles {
 public:
  TempFiles() : folder_(fs::temp_directory_path() / ("displace-" + std::to_string(getpid()))) {
    fs::create_directories(folder_);
  }
  ~TempFiles() { fs::remove_all(folder_); }
  std::string Write(const std::string& name, const Bytes& bytes) {
    const fs::path path = folder_ / name;
    // The stream is a temporary that closes at the end of this statement, so the bytes are on disk
    // before the path is handed out. Opening truncates, so a name can be used again for shorter
    // content.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path.string();
  }

 private:
  fs::path folder_;
};

// Names no map; WithFile and WithData add one. Both take the script by value and return the longer
// copy, so they can be nested to offer a file and an embedded map at once.
Script DisplaceScript(int horizontal, int vertical, const char* mode, const char* areas) {
  return {Integer("HrzS", horizontal), Integer("VrtS", vertical), EnumOf("DspM", mode), EnumOf("UndA", areas)};
}

Script WithFile(Script script, const std::string& path) {
  script.push_back(fixture::Alias("DspF", path));
  return script;
}

Script WithData(Script script, const Bytes& data) {
  script.push_back(fixture::Data("DspD", data));
  return script;
}

// Where the editor's run takes its map from: a file, or the bytes of an embedded map.
struct MapSource {
  // An empty member means that RunDisplace leaves out the matching key, so a source normally fills
  // just one of the two.
  std::string file;
  Bytes data;
};

// Runs Displace through the editor with the editor's interpolation set to `method`; the host's choice is put back
// after. The descriptor is made by hand, so that it may hold an embedded map.
bool RunDisplace(Document& doc, int horizontal, int vertical, const char* mode, const char* areas, const MapSource& map,
                 InterpolationMethod method, RunOptions options = {}) {
  auto keys = std::make_shared<standin::Descriptor>();
  keys->Put(standin::FourCCFromText("HrzS"), standin::Value{static_cast<std::int32_t>(horizontal)});
  keys->Put(standin::FourCCFromText("VrtS"), standin::Value{static_cast<std::int32_t>(vertical)});
  for (const auto& [key, code] : {std::pair{"DspM", mode}, std::pair{"UndA", areas}}) {
    const standin::FourCC k = standin::FourCCFromText(key);
    keys->Put(k, standin::Value{standin::Enumerated{k, standin::FourCCFromText(code)}});
  }
  if (!map.file.empty()) keys->Put(standin::FourCCFromText("DspF"), standin::Value{standin::AliasValue{map.file}});
  if (!map.data.empty()) keys->Put(standin::FourCCFromText("DspD"), standin::Value{standin::DataValue{map.data}});
  // A reference into the editor itself, so the change below is seen by the replay and would carry
  // over into later tests if it were not undone.
  auto& properties = standin::test::Module().Editor().properties;
  const InterpolationMethod kept = properties.interpolation;
  properties.interpolation = method;
  const bool ok = standin::test::Module().Replay("Displace", doc, keys, options).Ok();
  properties.interpolation = kept;
  return ok;
}

// Scale 100 and the uniform map (128 + a, 128 + b): out(y, x) = in(y + b, x + a), wrapped or with the edges
// repeated. The raw file, the run-length file and the embedded map agree.
TEST(Displace, UniformMapIsAnExactShiftFromEveryKindOfMap) {
  TempFiles files;
  // 137 is +9 columns and 115 is -13 rows. With constant channels, stretching the 7 x 5 map over
  // the rectangle cannot alter the values, so every pixel has the same whole shift and
  // interpolation has nothing to blend.
  const Map map = Uniform(7, 5, {128 + 9, 128 - 13});
  const std::string raw = files.Write("raw.lvd", MapFile(map, false));
  const std::string packed = files.Write("packed.lvd", MapFile(map, true));
  for (const int depth : {8, 16, 32}) {
    for (const char* areas : {"WrpA", "RptE"}) {
      const Document image = Noise(ImageMode::RGB, depth, 300, 280);
      std::vector<Document> results;
      for (const MapSource& source : {MapSource{raw, {}}, MapSource{packed, {}}, MapSource{"", Embedded(map)}}) {
        Document doc = image;
        RunOptions options;
        options.rect = standin::Rect{6, 4, 6 + 290, 4 + 270};  // two by two tiles of 256
        ASSERT_TRUE(RunDisplace(doc, 100, 100, "StrF", areas, source, InterpolationMethod::Bicubic, options));
        results.push_back(doc);
      }
      // The three results are compared with each other first, so checking only results[0] against
      // the formula below covers all the map sources.
      EXPECT_TRUE(results[0].planes == results[1].planes) << depth << areas;
      EXPECT_TRUE(results[0].planes == results[2].planes) << depth << areas;
      const bool wrap = std::strcmp(areas, "WrpA") == 0;
      for (int y = 0; y < 270; ++y) {
        for (int x = 0; x < 290; ++x) {
          // Adding 270 keeps the left side of % from going negative, as C++ would then give a
          // negative remainder: row 0 reads row 257 when wrapped and row 0 when clamped. Column
          // 285 reads 294 % 290 = 4 when wrapped and 289 when clamped.
          const int sy = wrap ? (y - 13 + 270) % 270 : std::clamp(y - 13, 0, 269);
          const int sx = wrap ? (x + 9) % 290 : std::clamp(x + 9, 0, 289);
          for (int p = 0; p < 3; ++p) {
            ASSERT_EQ(results[0].Get(p, 6 + x, 4 + y), image.Get(p, 6 + sx, 4 + sy)) << depth << " " << x << ", " << y;
          }
        }
      }
    }
  }
}

// The shift is a product, so either factor can make it zero: the value 128 at scale 250, or
// arbitrary values at scale 0. Every interpolation method must then return the source pixel
// unchanged.
TEST(Displace, NeutralMapsAndZeroScalesReturnTheImage) {
  const Map neutral = Uniform(3, 3, {128, 128});
  const Map busy{2, 2, {{0, 255, 40, 200}, {255, 0, 7, 99}}};
  for (const auto method :
       {InterpolationMethod::Nearest, InterpolationMethod::Bilinear, InterpolationMethod::Bicubic}) {
    for (const auto& [map, scale] : {std::pair{neutral, 250}, std::pair{busy, 0}}) {
      const Document original = Noise(ImageMode::RGB, 8, 120, 90);
      Document doc = original;
      ASSERT_TRUE(RunDisplace(doc, scale, scale, "Tile", "WrpA", {"", Embedded(map)}, method));
      EXPECT_TRUE(doc.planes == original.planes) << static_cast<int>(method) << " " << scale;
    }
  }
}

// Tiles repeat the map from the filter rectangle's corner; one channel drives both directions.
TEST(Displace, TiledMapRepeatsFromTheCornerAndOneChannelDrivesBoth) {
  // The shifts are 0, +2, -3 in the first map row and +20, 0, -28 in the second. Pixel (1, 0)
  // reads (3, 2), while pixel (2, 1) would read (-26, -27) and is held at (0, 0).
  const Map map{2, 3, {{128, 130, 125, 128 + 20, 128, 100}}};
  const Document original = Noise(ImageMode::Grey, 8, 70, 50);
  Document doc = original;
  ASSERT_TRUE(RunDisplace(doc, 100, 100, "Tile", "RptE", {"", Embedded(map)}, InterpolationMethod::Nearest));
  for (int y = 0; y < 50; ++y) {
    for (int x = 0; x < 70; ++x) {
      const int shift = map.channels[0][static_cast<std::size_t>((y % 2) * 3 + x % 3)] - 128;
      const int sy = std::clamp(y + shift, 0, 49), sx = std::clamp(x + shift, 0, 69);
      ASSERT_EQ(doc.Get(0, x, y), original.Get(0, sx, sy)) << x << ", " << y;
    }
  }
}

TEST(DisplaceThreads, SameBytesForAnyWorkerCount) {
  Map map{16, 16, {Bytes(256), Bytes(256)}};
  // The casts wrap modulo 256, which spreads the values over the byte range: i = 7 gives 259,
  // stored as 3, and i = 24 gives -9 in the second channel, stored as 247.
  for (int i = 0; i < 256; ++i) {
    map.channels[0][static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * 37);
    map.channels[1][static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(255 - i * 11);
  }
  const Image image = fixture::NoisyImage(300, 270, 3, 8);
  auto run = [&](int workers) {
    OverrideProcessorCount(workers);
    FilterHost host(image);
    host.interpolationMethod = 1;
    EXPECT_EQ(host.Run(DisplaceMain, WithData(DisplaceScript(30, -45, "StrF", "WrpA"), Embedded(map)), kSilent), 0);
    // The count is set outside the host, so it goes back to 0 here; otherwise the last count would
    // stay in force for the tests that follow.
    OverrideProcessorCount(0);
    return host.result;
  };
  const Image one = run(1);
  // Without this check a filter that did nothing would pass the two comparisons below.
  EXPECT_FALSE(one == image);
  EXPECT_TRUE(run(3) == one);
  // 400 workers are more than the image has rows (270) or columns (300), so some cannot get a row
  // or column of their own.
  EXPECT_TRUE(run(400) == one);
}

// Every cut of a map file fails cleanly: nothing is filtered and the run ends with an error.
TEST(Displace, EveryTruncationOfTheMapFileFails) {
  TempFiles files;
  // The first channel has no repeats and packs as literals; the second holds runs as well. Cuts of
  // the run-length file therefore fall inside both kinds of code, as well as in the header and the
  // table of row lengths.
  const Map map{3, 4, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {128, 128, 128, 7, 7, 7, 7, 200, 1, 2, 3, 4}}};
  for (const bool runLength : {false, true}) {
    const Bytes whole = MapFile(map, runLength);
    // Stops one byte short of the complete file, so each length tried is a real cut: 0 to 63 for
    // the raw file and 0 to 91 for the packed one.
    for (std::size_t length = 0; length < whole.size(); ++length) {
      const std::string path = files.Write("cut.lvd", Bytes(whole.begin(), whole.begin() + length));
      FilterHost host(fixture::NoisyImage(20, 20, 1, 8));
      const std::int16_t result =
          host.Run(DisplaceMain, WithFile(DisplaceScript(100, 100, "StrF", "RptE"), path), kSilent);
      // The result depends on where the cut falls: within the four signature bytes, within the two
      // version bytes, or anywhere later. A cut at length 5 still lacks the low byte of the
      // version and gives -25050.
      const std::int16_t expected = length < 4 ? -25040 : length < 6 ? -25050 : 1;
      EXPECT_EQ(result, expected) << runLength << " " << length;
      EXPECT_TRUE(host.result == host.original) << runLength << " " << length;
    }
  }
}

TEST(Displace, MapHeadersThatCannotBeUsedAreRefused) {
  TempFiles files;
  const Map map = Uniform(2, 2, {128});
  struct Case {
    const char* what;
    Bytes file;
    std::int16_t result;
  };
  Bytes noRows = MapFile(Uniform(1, 2, {128}), false);
  // Clears the big-endian row count at offsets 14-17 and leaves the rest of the file as it was.
  std::fill(noRows.begin() + 14, noRows.begin() + 18, 0);
  Bytes version = MapFile(map, false);
  // Offset 5 is the low byte of the big-endian version, so this turns 1 into 2.
  version[5] = 2;
  // A wrong version gives the same code as a file cut within the version field, and zero rows the
  // same as a foreign signature. The two cases with result 1 end like a file cut after its
  // version.
  const Case cases[] = {
      {"other signature", MapFile(map, false, 8, "8BPS"), -25090},
      {"split over disks", MapFile(map, false, 8, "8BM1"), 1},
      {"16 bits", MapFile(map, false, 16), 1},
      {"no rows", noRows, -25090},
      {"version 2", version, -25050},
  };
  for (const Case& c : cases) {
    FilterHost host(fixture::NoisyImage(20, 20, 1, 8));
    const std::string path = files.Write("bad.lvd", c.file);
    EXPECT_EQ(host.Run(DisplaceMain, WithFile(DisplaceScript(100, 100, "StrF", "RptE"), path), kSilent), c.result)
        << c.what;
  }
}

TEST(Displace, EmbeddedMapsAreCheckedAndAMissingMapIsMinus43) {
  TempFiles files;
  const Map map = Uniform(4, 4, {140, 120});
  Bytes zeroRows = Embedded(map);
  std::fill(zeroRows.begin(), zeroRows.begin() + 4, 0);
  Bytes negative = Embedded(map);
  // Four 0xFF bytes in the column field read as -1 in a signed 32-bit number.
  std::fill(negative.begin() + 4, negative.begin() + 8, 0xFF);
  Bytes shortData = Embedded(map);
  // Two 4 x 4 channels after the 10-byte header end at byte 42; keeping 41 loses the last map
  // value along with the spare row.
  shortData.resize(10 + 4 * 4 * 2 - 1);
  const Bytes whole = Embedded(map);
  const Bytes header(whole.begin(), whole.begin() + 10);
  int index = 0;
  // The last two entries hold no map data at all: a complete header with nothing after it, and six
  // bytes that are too few even for a header.
  for (const Bytes& data : {zeroRows, negative, shortData, header, Bytes(6, 1)}) {
    FilterHost host(fixture::NoisyImage(20, 20, 1, 8));
    EXPECT_EQ(host.Run(DisplaceMain, WithData(DisplaceScript(100, 100, "StrF", "RptE"), data), kSilent), -43)
        << index++;
  }
  FilterHost neither(fixture::NoisyImage(20, 20, 1, 8));
  EXPECT_EQ(neither.Run(DisplaceMain, DisplaceScript(100, 100, "StrF", "RptE"), kSilent), -43);
  FilterHost missing(fixture::NoisyImage(20, 20, 1, 8));
  EXPECT_EQ(
      missing.Run(DisplaceMain, WithFile(DisplaceScript(100, 100, "StrF", "RptE"), "/nonexistent/map.lvd"), kSilent),
      -43);
  // A missing file falls back on the embedded map.
  FilterHost fallback(fixture::NoisyImage(20, 20, 1, 8));
  EXPECT_EQ(
      fallback.Run(DisplaceMain,
                   WithData(WithFile(DisplaceScript(100, 100, "StrF", "RptE"), "/nonexistent/map.lvd"), Embedded(map)),
                   kSilent),
      0);
  EXPECT_FALSE(fallback.result == fallback.original);
  // Refused runs come before this as well as a successful one, so an early exit has to release its
  // suites too.
  EXPECT_EQ(fixture::SuitesHeld(), 0);
}

// A host that keeps maps gets the map in the descriptor; the descriptor replays the run, and a later script that
// names a file reads the file afresh.
TEST(Displace, DescriptorKeepsTheMapAndReplaysTheRun) {
  TempFiles files;
  const Map map{2, 2, {{100, 150, 128, 140}, {128, 90, 160, 128}}};
  const std::string path = files.Write("map.lvd", MapFile(map, true));
  FilterHost host(fixture::NoisyImage(90, 60, 3, 8));
  host.keepsEmbeddedMaps = true;
  // 5000 is beyond the range of the scale: the descriptor has to report 999, as checked below.
  ASSERT_EQ(host.Run(DisplaceMain, WithFile(DisplaceScript(5000, -40, "Tile", "WrpA"), path), kSilent), 0);
  const Image first = host.result;
  bool hasData = false, hasFile = false;
  for (const auto& entry : host.written) {
    if (entry.key == abi::MakeFourCC("HrzS")) {
      EXPECT_EQ(entry.value, 999);
    }
    if (entry.key == abi::MakeFourCC("EmbF")) {
      EXPECT_EQ(entry.value, 1);
    }
    if (entry.key == abi::MakeFourCC("DspD")) {
      hasData = true;
      // The whole byte string is compared, so the spare row of zeros at the end is part of the
      // stored form.
      EXPECT_EQ(fixture::DataOf(entry), Embedded(map));
    }
    if (entry.key == abi::MakeFourCC("DspF")) {
      hasFile = true;
      EXPECT_EQ(fixture::AliasOf(entry), path);
    }
  }
  // The checks inside the loop run only for keys that are present; these flags make a missing map
  // or file entry fail the test.
  EXPECT_TRUE(hasData);
  EXPECT_TRUE(hasFile);

  // Dropping the file entry forces the replay to use the embedded bytes. The file is still on
  // disk, so with the entry left in, the replay could match without them.
  Script embeddedOnly;
  for (const auto& entry : host.written) {
    if (entry.key != abi::MakeFourCC("DspF")) embeddedOnly.push_back(entry);
  }
  FilterHost replay(fixture::NoisyImage(90, 60, 3, 8));
  replay.keepsEmbeddedMaps = true;
  ASSERT_EQ(replay.Run(DisplaceMain, embeddedOnly, kSilent), 0);
  EXPECT_TRUE(replay.result == first);

  // A neutral map in the new file must leave the image as it is. Had the map of the earlier runs
  // been kept, its values away from 128 would have moved pixels.
  const std::string other = files.Write("other.lvd", MapFile(Uniform(1, 1, {128, 128}), false));
  FilterHost next(fixture::NoisyImage(90, 60, 3, 8));
  ASSERT_EQ(next.Run(DisplaceMain, WithFile(DisplaceScript(100, 100, "Tile", "WrpA"), other), kSilent), 0);
  EXPECT_TRUE(next.result == next.original);
  EXPECT_EQ(fixture::SuitesHeld(), 0);
}

TEST(Displace, RunLengthRowsAreDecodedWithinTheirBytes) {
  std::uint8_t row[4] = {};
  const std::uint8_t good[] = {0xFE, 7, 0, 9};  // three 7s, then one 9
  EXPECT_EQ(DecodeMapRow(good, 4, row, 4), 4);
  EXPECT_EQ(row[0], 7);
  EXPECT_EQ(row[3], 9);
  const std::uint8_t overshoot[] = {0xFC, 7};  // five 7s in a row of 4
  EXPECT_EQ(DecodeMapRow(overshoot, 2, row, 4), -1);
  // 0x80 codes no data. If it is skipped, the remaining five bytes give two literals and a count
  // without its byte, so only two of the four places are filled.
  const std::uint8_t noOperation[] = {0x80, 0, 0, 0, 0, 0};
  EXPECT_EQ(DecodeMapRow(noOperation, 6, row, 4), -1);
  // Count 3 announces four literal bytes, but only two follow, so decoding must stop rather than
  // read past the end.
  const std::uint8_t cut[] = {3, 1, 2};
  EXPECT_EQ(DecodeMapRow(cut, 3, row, 4), -1);
}

}  // namespace
}  // namespace Project

namespace Project {
namespace {

TEST(Displace, UnselectedPixelsStayAndAutoMaskIsLeftOn) {
  fixture::FilterHost host(fixture::NoisyImage(120, 90, 3, 8));
  fixture::SelectRightHalf(host);
  ASSERT_EQ(host.Run(DisplaceMain,
                     WithData(DisplaceScript(100, 100, "Tile", "WrpA"), Embedded(Uniform(2, 2, {140, 110}))), kSilent),
            0);
  EXPECT_TRUE(host.record.autoMask);
  // The values 140 and 110 shift by +12 columns and -18 rows. The bound lies well under the 60 x
  // 90 = 5400 pixels in half the image, as shifted noise can match the old value by chance.
  EXPECT_GT(fixture::ChangesInTheSelectedHalf(host), 1000);
}

}  // namespace
}  // namespace Project

namespace Project {
namespace {

TEST(Displace, UnknownSelectorsAndMissingServicesAreRefused) {
  fixture::FilterHost host(fixture::NoisyImage(30, 30, 1, 8));
  EXPECT_EQ(host.Call(DisplaceMain, 6), -30100);
  // Withdrawn only after the selector check, so that check ran with the host's services complete.
  // The script that follows carries a well-formed map, which leaves the missing service as the
  // reason for -30900.
  host.offerAdvanceState = false;
  EXPECT_EQ(
      host.Run(DisplaceMain, WithData(DisplaceScript(10, 10, "Tile", "WrpA"), Embedded(Uniform(1, 1, {0}))), kSilent),
      -30900);
  // The engine is reached through a free function and outlives the call, so a refused run must
  // leave no workers or map bytes behind in it.
  EXPECT_EQ(CurrentDisplaceEngine()->workers, nullptr);
  EXPECT_TRUE(CurrentDisplaceEngine()->mapData.empty());
}

}  // namespace
}  // namespace Project

namespace Project {
namespace {

// A map of twice the columns and three times the rows is stretched by whole steps, so the tile reads the map at
// (3y, 2x) exactly with every method: there the first channel shifts columns and the second rows, pixel by pixel.
TEST(Displace, StretchedMapIsReadAtItsStepPerPixel) {
  constexpr int kWidth = 70, kHeight = 50;
  // Yields 118 to 138, so column shifts run from -10 to +10; `down` yields 121 to 135, for row
  // shifts of -7 to +7. Near the edges these reach outside the image and exercise the repeated
  // edge.
  auto across = [](int x, int y) { return 128 + (x * 7 + y * 3) % 21 - 10; };
  auto down = [](int x, int y) { return 128 + (x + 2 * y) % 15 - 7; };
  // Samples that should not be read hold the extremes 0 and 255, so blending in even part of a
  // neighbour would pull the shift away from its expected value.
  Map map{3 * kHeight, 2 * kWidth, {Bytes(6 * kWidth * kHeight, 0), Bytes(6 * kWidth * kHeight, 255)}};
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // Pixel (2, 1) uses sample 3 * 140 + 4 = 424. There `across` gives 135 and `down` gives 125,
      // so the source is column 9 and row -2, held at 0.
      const int sample = 3 * y * map.columns + 2 * x;
      const auto at = static_cast<std::size_t>(sample);
      map.channels[0][at] = static_cast<std::uint8_t>(across(x, y));
      map.channels[1][at] = static_cast<std::uint8_t>(down(x, y));
    }
  }
  for (const std::int16_t method : {0, 1, 2}) {
    FilterHost host(fixture::NoisyImage(kWidth, kHeight, 1, 8));
    host.interpolationMethod = method;
    ASSERT_EQ(host.Run(DisplaceMain, WithData(DisplaceScript(100, 100, "StrF", "RptE"), Embedded(map)), kSilent), 0);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const int sx = std::clamp(x + across(x, y) - 128, 0, kWidth - 1);
        const int sy = std::clamp(y + down(x, y) - 128, 0, kHeight - 1);
        ASSERT_EQ(host.result.Get(x, y, 0), host.original.Get(sx, sy, 0)) << method << ": " << x << ", " << y;
      }
    }
  }
}

// A confirmed dialog is followed by the open panel, which proposes the map that the script names; cancelling the
// panel ends the run with 1 and the image as it was.
TEST(Displace, TheOpenPanelAfterTheDialogProposesTheNamedMap) {
  // Installs itself on construction and keeps the pointer it gets back, which the destructor
  // installs again, so the replacement lasts only for this test.
  struct Confirming : Tarvo::DialogProvider {
    Confirming() : previous(Tarvo::InstallDialogProvider(this)) {}
    ~Confirming() override { Tarvo::InstallDialogProvider(previous); }
    bool RunDialog(Tarvo::DialogSession&) override { return true; }
    Tarvo::DialogProvider* previous;
  } confirming;
  struct Panels : Tarvo::UserInterface {
    Panels() { Tarvo::SetUserInterface(this); }
    ~Panels() override { Tarvo::SetUserInterface(nullptr); }
    Tarvo::AlertAnswer ShowAlert(const Tarvo::AlertRequest&) override { return Tarvo::AlertAnswer::Ok; }
    void Beep() override {}
    void SetWaitCursor(bool) override {}
    bool RunFilePanel(Tarvo::FilePanelKind kind, const Tarvo::CString&, Tarvo::CString& path) override {
      // `path` is read on entry, when it holds the proposal, and is left unchanged. Returning
      // false stands for the user cancelling the panel.
      if (kind == Tarvo::FilePanelKind::Open) proposed.push_back(path.ToNative());
      return false;
    }
    void UpdateMenuBar() override {}
    void SetTipsEnabled(bool) override {}
    void DoIdle() override {}
    std::vector<std::string> proposed;
  } panels;
  TempFiles files;
  const std::string map = files.Write("named.lvd", MapFile(Uniform(4, 4, {128, 128}), false));
  const PFilterDisplace filter;
  FilterHost host(fixture::NoisyImage(20, 10, 1, 8));
  constexpr std::int16_t kShowDialog = 1;
  EXPECT_EQ(host.Run(DisplaceMain, WithFile(DisplaceScript(10, 10, "StrF", "RptE"), map), kShowDialog), 1);
  // Comparing the whole list also requires that the open panel came up exactly once.
  EXPECT_EQ(panels.proposed, (std::vector<std::string>{map}));
  EXPECT_TRUE(host.result == host.original);
}

}  // namespace
}  // namespace Project

#include "formats/iff/iff_format.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <cstring>

#include "formats/common/documents.h"
#include "framework/core/files/byte_reader.h"

namespace Project {
namespace {

using namespace Project::testing;
using Bytes = std::vector<std::uint8_t>;

void IffMain(std::int16_t selector, abi::FormatRecord* record, std::intptr_t* data, std::int16_t* result) {
  IffFormatMain(selector, record, data, result, {});
}

std::vector<ScriptKey> Platform(const char* value) {
  return {{abi::MakeFourCC("Pltf"), abi::MakeFourCC("enum"), abi::MakeFourCC("Pltf"),
           static_cast<std::int32_t>(abi::MakeFourCC(reinterpret_cast<const char(&)[5]>(*value)))}};
}

Bytes Save(const Document& document, const char* platform, std::int16_t& result) {
  const auto keys = Platform(platform);
  return SaveWith(&IffMain, document, &keys, result);
}

void Put32(Bytes& bytes, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}
void Append32(Bytes& bytes, std::uint32_t v) {
  bytes.resize(bytes.size() + 4);
  Put32(bytes, bytes.size() - 4, v);
}
void AppendTag(Bytes& bytes, const char (&tag)[5]) { Append32(bytes, abi::MakeFourCC(tag)); }
void Append16(Bytes& bytes, std::uint16_t v) {
  bytes.push_back(static_cast<std::uint8_t>(v >> 8));
  bytes.push_back(static_cast<std::uint8_t>(v));
}

// An ILBM file of the given planes, colour map and plain (unpacked) body rows.
Bytes Ilbm(int width, int height, int planes, const Bytes& colourMap, const Bytes& body, int xAspect = 1,
           int yAspect = 1, int compression = 0, int masking = 0) {
  Bytes file;
  AppendTag(file, "FORM");
  Append32(file, 0);
  AppendTag(file, "ILBM");
  AppendTag(file, "BMHD");
  Append32(file, 20);
  Append16(file, static_cast<std::uint16_t>(width));
  Append16(file, static_cast<std::uint16_t>(height));
  Append32(file, 0);
  file.insert(file.end(), {static_cast<std::uint8_t>(planes), static_cast<std::uint8_t>(masking),
                           static_cast<std::uint8_t>(compression), 0, 0, 0, static_cast<std::uint8_t>(xAspect),
                           static_cast<std::uint8_t>(yAspect)});
  Append16(file, static_cast<std::uint16_t>(width));
  Append16(file, static_cast<std::uint16_t>(height));
  if (!colourMap.empty()) {
    AppendTag(file, "CMAP");
    Append32(file, static_cast<std::uint32_t>(colourMap.size()));
    file.insert(file.end(), colourMap.begin(), colourMap.end());
    if (colourMap.size() % 2) file.push_back(0);
  }
  AppendTag(file, "BODY");
  Append32(file, static_cast<std::uint32_t>(body.size()));
  file.insert(file.end(), body.begin(), body.end());
  if (body.size() % 2) file.push_back(0);
  Put32(file, 4, static_cast<std::uint32_t>(file.size() - 8));
  return file;
}

TEST(IffFormat, IlbmRoundTripsEveryModeAndWidth) {
  for (int width : {1, 17, 64, 65, 1200}) {
    for (Mode mode : {Mode::Bitmap, Mode::Grey, Mode::Indexed, Mode::Rgb}) {
      const Document original = MakeDocument(mode, width, 9, 3, mode == Mode::Indexed ? 5 : 256);
      std::int16_t result = 1;
      const Bytes file = Save(original, "Amga", result);
      ASSERT_EQ(result, 0) << width << " " << static_cast<int>(mode);
      ASSERT_EQ(file.size() % 2, 0u);
      Document back = OpenWith(&IffMain, file, result);
      ASSERT_EQ(result, 0) << width << " " << static_cast<int>(mode);
      EXPECT_EQ(ToRgb(back), ToRgb(original)) << width << " " << static_cast<int>(mode);
      // Sizes in the file: FORM covers the rest of the file.
      EXPECT_EQ(ByteReader(std::span(file).subspan(4, 4)).U32BE(), file.size() - 8);
    }
  }
}

TEST(IffFormat, IlbmAgainstNetpbm) {
  for (Mode mode : {Mode::Bitmap, Mode::Grey, Mode::Indexed, Mode::Rgb}) {
    const Document original = MakeDocument(mode, 1200, 5, 3, mode == Mode::Indexed ? 200 : 256);
    std::int16_t result = 1;
    const Bytes file = Save(original, "Amga", result);
    ASSERT_EQ(result, 0);
    RgbImage decoded;
    ASSERT_TRUE(DecodeWithTool("ilbmtoppm \"$F\"", file, decoded)) << static_cast<int>(mode);
    EXPECT_EQ(decoded, ToRgb(original)) << static_cast<int>(mode);
  }
  // And files that Netpbm wrote: 24 planes, and a colour-mapped one.
  const RgbImage image = ToRgb(MakeDocument(Mode::Rgb, 37, 6));
  for (const char* command : {"ppmtoilbm -24force \"$F\"", "ppmtoilbm -compress \"$F\""}) {
    const Bytes file = EncodeWithTool(command, image);
    ASSERT_FALSE(file.empty()) << command;
    std::int16_t result = 1;
    const Document back = OpenWith(&IffMain, file, result);
    ASSERT_EQ(result, 0) << command;
    EXPECT_EQ(ToRgb(back), image) << command;
  }
  // Hold-and-modify as Netpbm writes it, compared with Netpbm's own decoding of the same file.
  const Bytes ham = EncodeWithTool("ppmtoilbm -ham6 -hamforce \"$F\"", ToRgb(MakeDocument(Mode::Rgb, 40, 6)));
  ASSERT_FALSE(ham.empty());
  RgbImage netpbm;
  ASSERT_TRUE(DecodeWithTool("ilbmtoppm \"$F\"", ham, netpbm));
  std::int16_t hamResult = 1;
  const Document hamBack = OpenWith(&IffMain, ham, hamResult);
  ASSERT_EQ(hamResult, 0);
  // Netpbm replaces only the top four bits of the channel that a value modifies and keeps the low four of the
  // colour before; the format widens the level d to d * 17, as it widens 4-bit maps. The top four bits agree.
  const RgbImage ours = ToRgb(hamBack);
  ASSERT_EQ(ours.rgb.size(), netpbm.rgb.size());
  for (std::size_t i = 0; i < ours.rgb.size(); ++i) EXPECT_EQ(ours.rgb[i] >> 4, netpbm.rgb[i] >> 4) << i;
}

TEST(IffFormat, IlbmWithNetpbmColourMaps) {
  RgbImage grey{3, 2, {0, 0, 0, 85, 85, 85, 170, 170, 170, 255, 255, 255, 0, 0, 0, 85, 85, 85}};
  const Bytes mapped = EncodeWithTool("ppmtoilbm -cmaponly \"$F\" >/dev/null; ppmtoilbm \"$F\"", grey);
  std::int16_t result = 1;
  const Document back = OpenWith(&IffMain, mapped, result);
  ASSERT_EQ(result, 0);
  EXPECT_EQ(ToRgb(back), grey);
}

TEST(IffFormat, IlbmColourMapsAndModes) {
  // One plane, black then white: a bitmap with inverted bits; white then black: without; others: indexed.
  const Bytes row = {0xA0, 0x00};  // pixels 0 and 2 set in a 4-wide row
  struct Case {
    Bytes map;
    std::int16_t mode;
    std::uint8_t pixel0;
  };
  for (const Case& c : {Case{{0, 0, 0, 255, 255, 255}, 0, 0}, Case{{255, 255, 255, 0, 0, 0}, 0, 1},
                        Case{{10, 20, 30, 40, 50, 60}, 2, 1}}) {
    std::int16_t result = 1;
    const Document document = OpenWith(&IffMain, Ilbm(4, 1, 1, c.map, row), result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(document.mode, c.mode);
    EXPECT_EQ(document.planes[0][0], c.pixel0);
    EXPECT_EQ(ToRgb(document).rgb[0], c.map[3]);  // pixel 0 has value 1 in the file
  }
  // A mask plane follows the colour planes of each row and is passed over; the image is then indexed.
  std::int16_t masked = 1;
  const Document withMask = OpenWith(
      &IffMain, Ilbm(4, 2, 1, {0, 0, 0, 255, 255, 255}, {0xA0, 0, 0xF0, 0, 0x50, 0, 0xF0, 0}, 1, 1, 0, 1), masked);
  ASSERT_EQ(masked, 0);
  EXPECT_EQ(withMask.mode, 2);
  EXPECT_EQ(withMask.planes[0], (Bytes{1, 0, 1, 0, 0, 1, 0, 1}));
  // The same rows packed: ByteRun1 per plane row.
  const Document packedMask = OpenWith(
      &IffMain,
      Ilbm(4, 2, 1, {0, 0, 0, 255, 255, 255}, {0x01, 0xA0, 0, 0xFF, 0xF0, 0x01, 0x50, 0, 0x01, 0xF0, 0}, 1, 1, 1, 1),
      masked);
  ASSERT_EQ(masked, 0);
  EXPECT_EQ(packedMask.planes[0], withMask.planes[0]);

  // A 4-bit map is widened: 0xF0 becomes 0xFF; entries beyond the planes follow the last entry's black or white.
  std::int16_t result = 1;
  Document widened = OpenWith(&IffMain, Ilbm(4, 1, 1, {0x10, 0x20, 0x30, 0xF0, 0xF0, 0xF0}, row), result);
  ASSERT_EQ(result, 0);
  EXPECT_EQ(widened.red[0], 0x11);
  EXPECT_EQ(widened.red[1], 0xFF);
  EXPECT_EQ(widened.red[2], 255);
}

TEST(IffFormat, IlbmDestinationRemapsTheColourMap) {
  // Two planes land in planes 0 and 2 of three; plane 1 is always on: values 0-3 show entries 2, 3, 6 and 7.
  Bytes map(24);
  for (int i = 0; i < 24; ++i) map[i] = static_cast<std::uint8_t>(10 * i);
  Bytes file = Ilbm(4, 1, 2, map, {0x50, 0, 0x30, 0});
  const Bytes dest = {'D', 'E', 'S', 'T', 0, 0, 0, 8, 3, 0, 0x00, 0x05, 0x00, 0x02, 0x00, 0xFF};
  const std::size_t body = file.size() - 12;  // "BODY", its size and 2 x 2 bytes of rows
  ASSERT_EQ(file[body], 'B');
  file.insert(file.begin() + static_cast<std::ptrdiff_t>(body), dest.begin(), dest.end());
  std::int16_t result = 1;
  const Document document = OpenWith(&IffMain, file, result);
  ASSERT_EQ(result, 0);
  for (int i = 0; i < 4; ++i) {
    const int mapped[] = {2, 3, 6, 7};
    EXPECT_EQ(document.red[i], 10 * (3 * mapped[i])) << i;
  }
  EXPECT_EQ(document.planes[0], (Bytes{0, 1, 2, 3}));
}

TEST(IffFormat, IlbmHoldAndModify) {
  // Six planes and 16 colours: hold-and-modify. Pixel values 0x01 (entry 1), 0x2F (red 255), 0x13 (blue 51).
  Bytes map(48, 0);
  map[3] = 10, map[4] = 20, map[5] = 30;
  const std::uint8_t values[] = {0x01, 0x2F, 0x13};
  Bytes body(6 * 2, 0);
  for (int k = 0; k < 6; ++k) {
    for (int x = 0; x < 3; ++x) {
      if (values[x] >> k & 1) body[k * 2] |= static_cast<std::uint8_t>(0x80 >> x);
    }
  }
  std::int16_t result = 1;
  const Document ham = OpenWith(&IffMain, Ilbm(3, 1, 6, map, body), result);
  ASSERT_EQ(result, 0);
  ASSERT_EQ(ham.mode, 3);
  EXPECT_EQ(ToRgb(ham).rgb, (Bytes{10, 20, 30, 255, 20, 30, 255, 20, 51}));
  // 32 colours (extra half-brite) read as indexed, entries 32 to 63 black.
  Bytes brite(96, 200);
  const Document indexed = OpenWith(&IffMain, Ilbm(3, 1, 6, brite, body), result);
  ASSERT_EQ(result, 0);
  EXPECT_EQ(indexed.mode, 2);
  EXPECT_EQ(indexed.red[40], 0);
  EXPECT_EQ(indexed.red[31], 200);
}

TEST(IffFormat, IlbmAspectGivesResolution) {
  std::int16_t result = 1;
  const Bytes body(40 * 400, 0);
  const Document document = OpenWith(&IffMain, Ilbm(320, 400, 1, {0, 0, 0, 255, 255, 255}, body, 10, 11), result);
  ASSERT_EQ(result, 0);
  EXPECT_EQ(document.hRes, 11 * 72 * 65536 / 20);
  EXPECT_EQ(document.vRes, 72 * 65536);
}

TEST(IffFormat, IlbmPaletteTrimAndPadding) {
  // Entry 255 is white and repeats from entry 3 on: colours 0-2 and the first white are kept (4 entries, 2 planes);
  // a pixel of entry 200 is written as entry 3, the first white.
  Document document = MakeDocument(Mode::Indexed, 5, 2, 3, 3);
  for (int i = 3; i < 256; ++i) document.red[i] = document.green[i] = document.blue[i] = 255;
  document.At(0, 0, 0) = 200;
  std::int16_t result = 1;
  Bytes file = Save(document, "Amga", result);
  ASSERT_EQ(result, 0);
  EXPECT_EQ(file[28], 2);  // planes
  Document back = OpenWith(&IffMain, file, result);
  ASSERT_EQ(result, 0);
  EXPECT_EQ(ToRgb(back), ToRgb(document));
  // Two poisons of the host's buffers give identical files.
  Document bitmap = MakeDocument(Mode::Bitmap, 7, 3);
  TempFile a, b;
  const auto keys = Platform("Amga");
  FakeHost first(&IffMain);
  first.bufferPoison = 0x00;
  ASSERT_EQ(first.Write(a.descriptor(), bitmap, &keys), 0);
  FakeHost second(&IffMain);
  second.bufferPoison = 0xFF;
  ASSERT_EQ(second.Write(b.descriptor(), bitmap, &keys), 0);
  EXPECT_EQ(a.Contents(), b.Contents());
}

TEST(IffFormat, ContainerSearch) {
  const Bytes plain = Ilbm(4, 1, 1, {0, 0, 0, 255, 255, 255}, {0xA0, 0});
  // Inside a "CAT " list, and inside a FORM of another type behind a chunk to skip.
  Bytes listed;
  AppendTag(listed, "CAT ");
  Append32(listed, static_cast<std::uint32_t>(plain.size() + 4));
  AppendTag(listed, "ILBM");
  listed.insert(listed.end(), plain.begin(), plain.end());
  Bytes nested;
  AppendTag(nested, "FORM");
  Append32(nested, 0);
  AppendTag(nested, "ANIM");
  AppendTag(nested, "ANHD");
  Append32(nested, 3);
  nested.insert(nested.end(), {1, 2, 3, 0});
  nested.insert(nested.end(), plain.begin(), plain.end());
  for (const Bytes& file : {listed, nested}) {
    std::int16_t result = 1;
    const Document document = OpenWith(&IffMain, file, result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(document.columns, 4);
  }
  struct Refused {
    Bytes file;
    std::int16_t result;
  };
  Bytes huge = nested;
  Put32(huge, 16, 0xFFFFFFF8u);  // a skip beyond the file
  Bytes pbm = plain;
  Put32(pbm, 8, abi::MakeFourCC("PBM "));
  Bytes list = plain;
  Put32(list, 0, abi::MakeFourCC("LIST"));
  Bytes noMap = Ilbm(4, 1, 1, {}, {0xA0, 0});
  Bytes badMap = Ilbm(4, 1, 1, {1, 2, 3, 4}, {0xA0, 0});
  Bytes planes32 = Ilbm(4, 1, 32, {}, {0xA0, 0});
  Bytes zeroWidth = Ilbm(0, 1, 1, {0, 0, 0, 255, 255, 255}, {0xA0, 0});
  for (const Refused& c :
       {Refused{huge, kEndOfFile}, Refused{pbm, kEndOfFile}, Refused{list, kCannotReadFile},
        Refused{noMap, kCannotReadFile}, Refused{badMap, kCannotReadFile}, Refused{planes32, kCannotReadFile},
        Refused{zeroWidth, kCannotReadFile}, Refused{Bytes(7, 'F'), kCannotReadFile}}) {
    std::int16_t result = 0;
    OpenWith(&IffMain, c.file, result);
    EXPECT_EQ(result, c.result);
  }
}

TEST(IffFormat, MayaRoundTripsAgainstOpenImageIo) {
  for (int planes : {3, 4}) {
    for (int width : {1, 64, 65, 130}) {
      Document original = MakeDocument(Mode::Rgb, width, 70, planes);
      std::int16_t result = 1;
      const Bytes file = Save(original, "Maya", result);
      ASSERT_EQ(result, 0);
      EXPECT_EQ(file.size() % 4, 0u);
      EXPECT_EQ(ByteReader(std::span(file).subspan(4, 4)).U32BE(), file.size() - 8);
      Document back = OpenWith(&IffMain, file, result);
      ASSERT_EQ(result, 0) << width;
      ASSERT_EQ(back.planes.size(), static_cast<std::size_t>(planes));
      EXPECT_EQ(back.planes, original.planes) << width << " " << planes;
    }
  }
  const Document original = MakeDocument(Mode::Rgb, 70, 66);
  std::int16_t result = 1;
  const Bytes file = Save(original, "Maya", result);
  ASSERT_EQ(result, 0);
  TempFile in(file);
  const std::string path = in.path() + ".iff";
  ASSERT_EQ(std::rename(in.path().c_str(), path.c_str()), 0);
  RgbImage decoded;
  bool ok = false;
  const Bytes ppm = RunTool("oiiotool '" + path + "' -d uint8 -o /dev/stdout:format=pnm 2>/dev/null || oiiotool '" +
                                path + "' -d uint8 -o " + path + ".ppm && cat " + path + ".ppm; rm -f " + path + ".ppm",
                            ok);
  std::rename(path.c_str(), in.path().c_str());
  ASSERT_TRUE(ParseNetpbm(ppm, decoded));
  EXPECT_EQ(decoded, ToRgb(original));
}

TEST(IffFormat, MayaDepthBufferAndDamage) {
  Document original = MakeDocument(Mode::Rgb, 2, 1);
  std::int16_t result = 1;
  Bytes file = Save(original, "Maya", result);
  ASSERT_EQ(result, 0);
  Bytes withDepth = file;
  withDepth[35] |= 4;  // the Z flag
  AppendTag(withDepth, "ZBUF");
  Append32(withDepth, 16);
  for (std::uint16_t v : {0, 0, 1, 0}) Append16(withDepth, v);
  for (float z : {1.0f, 3.0f}) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &z, 4);
    Append32(withDepth, bits);
  }
  Document deep = OpenWith(&IffMain, withDepth, result);
  ASSERT_EQ(result, 0);
  ASSERT_EQ(deep.planes.size(), 4u);
  EXPECT_EQ(deep.planes[3], (Bytes{0, 255}));
  EXPECT_EQ(deep.planes[0], original.planes[0]);
  // Without the Z flag the same tile is skipped and the colours stay.
  Bytes stray = withDepth;
  stray[35] &= ~4;
  Document plain = OpenWith(&IffMain, stray, result);
  ASSERT_EQ(result, 0);
  EXPECT_EQ(plain.planes, original.planes);
  // A tile outside the image is refused.
  Bytes bad = file;
  const std::size_t tile = 20 + 32 + 12;  // FOR4, size, CIMG, TBHD, 32, fields, FOR4, size, TBMP
  ASSERT_EQ(ByteReader(std::span(bad).subspan(tile, 4)).U32BE(), abi::MakeFourCC("RGBA"));
  bad[tile + 8 + 5] = 9;  // x2 = 9 beyond the width of 2
  OpenWith(&IffMain, bad, result);
  EXPECT_EQ(result, kCannotReadFile);
}

TEST(IffFormat, WritingRefusesWhatThePlatformCannotHold) {
  std::int16_t result = 0;
  Save(MakeDocument(Mode::Grey, 4, 4), "Maya", result);
  EXPECT_EQ(result, kNotSupported);
  Document lab = MakeDocument(Mode::Rgb, 4, 4);
  lab.mode = 9;
  Save(lab, "Amga", result);
  EXPECT_EQ(result, kNotSupported);
  // Any other value of the key selects Amiga; options finish records the choice.
  TempFile out;
  FakeHost host(&IffMain);
  Document grey = MakeDocument(Mode::Grey, 4, 4);
  const auto other = Platform("Xyzw");
  ASSERT_EQ(host.Write(out.descriptor(), grey, &other), 0);
  ASSERT_EQ(host.recorded().size(), 1u);
  EXPECT_EQ(host.recorded()[0].value, static_cast<std::int32_t>(abi::MakeFourCC("Amga")));
  const Bytes written = out.Contents();
  EXPECT_EQ(ByteReader(std::span(written).subspan(8, 4)).U32BE(), abi::MakeFourCC("ILBM"));
}

TEST(IffFormat, AFullDiskIsAFailedSave) {
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  for (const char* platform : {"Amga", "Maya"}) {
    const Document big = MakeDocument(Mode::Rgb, 600, 300);
    std::int16_t result = 1;
    const Bytes whole = Save(big, platform, result);
    ASSERT_EQ(result, 0);
    for (rlim_t limit : {rlim_t{10}, rlim_t{5000}, rlim_t{131'072}, rlim_t{whole.size() - 1}}) {
      TempFile out;
      rlimit small = old;
      small.rlim_cur = limit;
      setrlimit(RLIMIT_FSIZE, &small);
      FakeHost host(&IffMain);
      Document document = big;
      const auto keys = Platform(platform);
      const std::int16_t saved = host.Write(out.descriptor(), document, &keys);
      setrlimit(RLIMIT_FSIZE, &old);
      EXPECT_NE(saved, 0) << platform << " " << limit;
    }
  }
  std::signal(SIGXFSZ, SIG_DFL);
}

TEST(IffFormat, TruncatedFilesFailCleanly) {
  for (const char* platform : {"Amga", "Maya"}) {
    for (Mode mode : {Mode::Indexed, Mode::Rgb}) {
      if (std::string(platform) == "Maya" && mode != Mode::Rgb) continue;
      std::int16_t result = 1;
      const Bytes file = Save(MakeDocument(mode, 70, 3, 3, 7), platform, result);
      ASSERT_EQ(result, 0);
      for (std::size_t length = 0; length < file.size(); ++length) {
        const Bytes cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length));
        OpenWith(&IffMain, cut, result);
        // Maya files may end between tiles: the missing tiles are no error.
        if (std::string(platform) == "Amga" && length + 1 < file.size()) {
          EXPECT_NE(result, 0) << length;
        }
      }
    }
  }
}

// Damaged files: random bytes changed in valid files of both layouts give a result, never a crash or a hang.
TEST(IffFormat, DamagedFilesGiveAResult) {
  std::uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
  };
  for (const char* platform : {"Amga", "Maya"}) {
    std::int16_t result = 1;
    const Bytes file = Save(MakeDocument(Mode::Rgb, 70, 9, 4), platform, result);
    ASSERT_EQ(result, 0);
    for (int round = 0; round < 400; ++round) {
      Bytes damaged = file;
      const int changes = 1 + static_cast<int>(next() % 4);
      for (int i = 0; i < changes; ++i) {
        const std::size_t at = next() % damaged.size();
        damaged[at] = static_cast<std::uint8_t>(round % 3 == 0 ? 0xFF : next());
      }
      const Document document = OpenWith(&IffMain, damaged, result);
      if (result == 0) {
        EXPECT_GT(document.rows, 0);
        EXPECT_GT(document.columns, 0);
      }
    }
  }
}

}  // namespace
}  // namespace Project

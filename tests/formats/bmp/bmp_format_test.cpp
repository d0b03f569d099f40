/*
 * Runs the BMP format through its entry point: a made document is saved to bytes, the bytes are
 * opened again, and the two are compared as RGB. Keys turns a depth name and three flags into the
 * scripted options of a save. The kVariants table feeds the round trip, poisoned buffer and
 * truncation tests, the last by position in the table. Tests that look at what lasts from one call
 * to the next, such as recorded options or a second open document, keep one FakeHost across the
 * calls.
 */
#include "formats/bmp/bmp_format.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "formats/common/documents.h"

namespace Project {
namespace {

using namespace Project::testing;
using Bytes = std::vector<std::uint8_t>;

void BmpMain(std::int16_t selector, abi::FormatRecord* record, std::intptr_t* data, std::int16_t* result) {
  BmpFormatMain(selector, record, data, result, {});
}

constexpr std::uint32_t kEnum = abi::MakeFourCC("enum");
constexpr std::uint32_t kBool = abi::MakeFourCC("bool");

// Reads four characters of depth, so shorter names carry their trailing space, as in "BD8 ". A
// false flag adds no key at all instead of a key holding 0, so Keys("BD24") yields a single entry.
std::vector<ScriptKey> Keys(const char* depth, bool compress = false, bool flip = false, bool os2 = false) {
  std::vector<ScriptKey> keys = {{abi::MakeFourCC("BtDp"), kEnum, abi::MakeFourCC("BtDp"),
                                  static_cast<std::int32_t>(abi::MakeFourCC(depth[0], depth[1], depth[2], depth[3]))}};
  if (compress) keys.push_back({abi::MakeFourCC("Cmpr"), kBool, 0, 1});
  if (flip) keys.push_back({abi::MakeFourCC("FlpV"), kBool, 0, 1});
  if (os2)
    keys.push_back(
        {abi::MakeFourCC("Pltf"), kEnum, abi::MakeFourCC("Pltf"), static_cast<std::int32_t>(abi::MakeFourCC("OS2 "))});
  return keys;
}

// Little-endian: bytes 50 00 00 00 (hex) give 80. The top byte is widened to unsigned before its
// shift, since an int would run into the sign bit from 0x80 up. The caller makes sure that at + 3
// lies in the file.
std::uint32_t Field32(const Bytes& file, std::size_t at) {
  return file[at] | file[at + 1] << 8 | file[at + 2] << 16 | static_cast<std::uint32_t>(file[at + 3]) << 24;
}

TEST(BmpFormat, WorkedNumbersOfASmallSave) {
  Document image = MakeDocument(Mode::Rgb, 3, 2);
  std::int16_t result = 1;
  const auto keys = Keys("BD24");
  const Bytes file = SaveWith(&BmpMain, image, &keys, result);
  ASSERT_EQ(result, 0);
  // A row of 3 pixels takes 9 bytes and is padded to 12, so 54 bytes of header, 24 of rows and 2
  // zero bytes at the end make 80. The image size at offset 34 counts those two as well: 26.
  ASSERT_EQ(file.size(), 80u);
  EXPECT_EQ(Field32(file, 2), 80u);
  EXPECT_EQ(Field32(file, 10), 54u);
  EXPECT_EQ(Field32(file, 34), 26u);
  // 72 dots per inch are 2834.6 per metre, cut to 2834.
  EXPECT_EQ(Field32(file, 38), 2834u);
  EXPECT_EQ(file[54], image.At(2, 1, 0)) << "bottom row first, blue first";
  EXPECT_EQ(file[78], 0);
  EXPECT_EQ(file[79], 0);

  const auto flipped = Keys("BD24", false, true);
  const Bytes top = SaveWith(&BmpMain, image, &flipped, result);
  ASSERT_EQ(result, 0);
  // The height at offset 22 turns negative for rows stored top down, so the first pixel now comes
  // from row 0.
  EXPECT_EQ(static_cast<std::int32_t>(Field32(top, 22)), -2);
  EXPECT_EQ(top[54], image.At(2, 0, 0));

  TempFile out;
  FakeHost host(&BmpMain);
  Document big = MakeDocument(Mode::Rgb, 100, 100);
  ASSERT_EQ(host.Write(out.descriptor(), big, &keys), 0);
  EXPECT_EQ(host.estimate(), 54 + 30000 + 56);

  // Pixels per metre read back as the nearest eighth of a dot per inch.
  Document back = OpenWith(&BmpMain, file, result);
  // 2834 per metre is 71.98 dots per inch, and the nearest eighth is 72 again, in 16.16 fixed
  // point.
  EXPECT_EQ(back.hRes, 72 << 16);
}

constexpr const char* kImageMagickToPpm = "/usr/bin/convert-im6.q16 bmp:$F -depth 8 ppm:-";

struct Variant {  // NOLINT(clang-analyzer-optin.performance.Padding): fields in the order of the table
  const char* name;
  Mode mode;
  const char* depth;
  bool compress, flip, os2;
  int colours;
  int quantum;  // largest difference from the original per channel
};

// The truncation test picks rows by index, so new ones belong at the end. The bounds come from the
// step between levels: 5-bit channels lie about 8.2 apart, so rounding errs by at most 4, and
// 4-bit channels 17 apart, by at most 8. Grey at 4 bits is allowed 15, the error when the low four
// bits are dropped and 15 reads back as 0.
const Variant kVariants[] = {
    {"bitmap", Mode::Bitmap, "BD1 ", false, false, false, 2, 0},
    {"grey 4", Mode::Grey, "BD4 ", false, false, false, 256, 15},
    {"grey rle4", Mode::Grey, "BD4 ", true, false, false, 256, 15},
    {"grey 8", Mode::Grey, "BD8 ", false, false, false, 256, 0},
    {"grey rle8", Mode::Grey, "BD8 ", true, false, false, 256, 0},
    {"indexed 4", Mode::Indexed, "BD4 ", false, false, false, 16, 0},
    {"indexed rle4", Mode::Indexed, "BD4 ", true, false, false, 16, 0},
    {"indexed 8", Mode::Indexed, "BD8 ", false, false, false, 200, 0},
    {"indexed rle8", Mode::Indexed, "BD8 ", true, false, false, 256, 0},
    {"rgb 555", Mode::Rgb, "BD16", false, false, false, 256, 4},
    {"rgb 1555", Mode::Rgb, "1565", false, false, false, 256, 4},
    {"rgb 565", Mode::Rgb, "x565", false, false, false, 256, 4},
    {"rgb 444", Mode::Rgb, "x444", false, false, false, 256, 8},
    {"rgb 4444", Mode::Rgb, "4444", false, false, false, 256, 8},
    {"rgb 24", Mode::Rgb, "BD24", false, false, false, 256, 0},
    {"rgb 24 flipped", Mode::Rgb, "BD24", false, true, false, 256, 0},
    {"rgb 32", Mode::Rgb, "BD32", false, false, false, 256, 0},
    {"rgb 888 fields", Mode::Rgb, "x888", false, false, false, 256, 0},
    {"indexed 8 flipped", Mode::Indexed, "BD8 ", false, true, false, 256, 0},
    {"os2 bitmap", Mode::Bitmap, "BD1 ", false, false, true, 2, 0},
    {"os2 grey 4", Mode::Grey, "BD4 ", false, false, true, 256, 15},
    {"os2 indexed 8", Mode::Indexed, "BD8 ", false, false, true, 256, 0},
    {"os2 rgb 24", Mode::Rgb, "BD24", false, false, true, 256, 0},
};

void ExpectClose(const RgbImage& got, const RgbImage& want, int quantum, const std::string& what) {
  // A failed ASSERT leaves only this helper, not the test that called it. Stopping here keeps the
  // loop below from indexing two images of different sizes.
  ASSERT_EQ(got.width, want.width) << what;
  ASSERT_EQ(got.height, want.height) << what;
  int worst = 0;
  for (std::size_t i = 0; i < got.rgb.size(); ++i) worst = std::max(worst, std::abs(got.rgb[i] - want.rgb[i]));
  EXPECT_LE(worst, quantum) << what;
}

// Every variant, at awkward widths, written and read back, and checked against Netpbm's reading of the file.
TEST(BmpFormat, EveryVariantRoundTripsAndNetpbmAgrees) {
  for (const auto& v : kVariants) {
    // At 24 bits these widths need 1, 3, 0, 1 and 0 bytes of row padding, and 1200 pixels exceed
    // the 255 that one run-length code can count.
    for (const int width : {1, 7, 64, 65, 1200}) {
      const std::string what = std::string(v.name) + " width " + std::to_string(width);
      const Document image = MakeDocument(v.mode, width, width == 1200 ? 3 : 6, 3, v.colours);
      const auto keys = Keys(v.depth, v.compress, v.flip, v.os2);
      std::int16_t result = 1;
      const Bytes file = SaveWith(&BmpMain, image, &keys, result);
      ASSERT_EQ(result, 0) << what;
      const Document back = OpenWith(&BmpMain, file, result);
      ASSERT_EQ(result, 0) << what;
      const RgbImage mine = ToRgb(back);
      ExpectClose(mine, ToRgb(image), v.quantum, what);
      RgbImage theirs;
      // Netpbm refuses an end of line before a row is full, which the run-length codes allow, and takes no masks
      // from a 56-byte header; ImageMagick reads both, widening channels by shifting where we scale.
      const bool fields = v.depth[0] != 'B' || v.depth[3] == '6';
      // Names that do not start with B, and BD16 by its last digit, go to ImageMagick along with
      // the compressed variants; BD24 and BD32 are left to Netpbm.
      const char* tool = v.compress || fields ? kImageMagickToPpm : "bmptopnm $F";
      ASSERT_TRUE(DecodeWithTool(tool, file, theirs)) << what;
      // Both readers may miss the original by the quantum in opposite directions, so their
      // readings may lie twice that apart: 8 for a quantum of 4. Where nothing is lost, 1 is still
      // allowed.
      ExpectClose(mine, theirs, v.quantum == 0 ? 1 : 2 * v.quantum, what + " against " + tool);
    }
  }
}

// Over 1 MiB: several chunks of rows and several buffers of the stream.
TEST(BmpFormat, ALargeImageRoundTrips) {
  const Document image = MakeDocument(Mode::Rgb, 700, 600, 4);
  const auto keys = Keys("BD24");
  std::int16_t result = 1;
  const Bytes file = SaveWith(&BmpMain, image, &keys, result);
  ASSERT_EQ(result, 0);
  EXPECT_GT(file.size(), 1u << 20);
  const Document back = OpenWith(&BmpMain, file, result);
  ASSERT_EQ(result, 0);
  EXPECT_EQ(ToRgb(back), ToRgb(image));
}

TEST(BmpFormat, ReadsFilesOfOtherTools) {
  const Document image = MakeDocument(Mode::Rgb, 37, 9);
  const RgbImage rgb = ToRgb(image);
  struct Made {
    const char* command;
    // Chooses the checks as well as a bound: 0 demands the source colours exactly, 4 widens the
    // comparison with the other reader to 8, and 255 marks commands that reduce the colours. With
    // 4 or 255 the source itself is not compared.
    int quantum;
    bool readByImageMagick = false;
  };
  const Made made[] = {
      {"ppmtobmp -windows -bpp 24 $F", 0},
      {"ppmtobmp -os2 -bpp 24 $F", 0},
      {"pnmquant 200 $F | ppmtobmp -windows -bpp 8", 255},
      {"pnmquant 16 $F | ppmtobmp -os2 -bpp 4", 255},
      {"ppmtopgm $F | pgmtopbm | ppmtobmp -bpp 1", 255},
      {"/usr/bin/convert-im6.q16 ppm:$F -compress RLE -type Palette bmp3:-", 255, true},
      {"/usr/bin/convert-im6.q16 ppm:$F -define bmp:subtype=RGB565 bmp:-", 4, true},
      {"/usr/bin/convert-im6.q16 ppm:$F -alpha on bmp:-", 0},
  };
  for (const auto& m : made) {
    const Bytes file = EncodeWithTool(m.command, rgb);
    ASSERT_FALSE(file.empty()) << m.command;
    std::int16_t result = 1;
    const Document back = OpenWith(&BmpMain, file, result);
    ASSERT_EQ(result, 0) << m.command;
    RgbImage theirs;
    ASSERT_TRUE(DecodeWithTool(m.readByImageMagick ? kImageMagickToPpm : "bmptopnm $F", file, theirs)) << m.command;
    ExpectClose(ToRgb(back), theirs, m.quantum == 4 ? 8 : 1, m.command);
    if (m.quantum == 0) {
      ExpectClose(ToRgb(back), rgb, 0, m.command);
    }
  }
}

// A compression that the reader does not decode at the bit count is refused, not read as stored: alpha bit fields
// would swap red and alpha, 24-bit run lengths would be taken for raw rows.
TEST(BmpFormat, CompressionsItDoesNotDecodeAreRefused) {
  const Document image = MakeDocument(Mode::Rgb, 9, 4);
  const struct {
    const char* depth;
    std::uint8_t compression;
  } cases[] = {{"BD32", 6}, {"BD24", 4}, {"BD24", 3}};
  for (const auto& c : cases) {
    const auto keys = Keys(c.depth);
    std::int16_t result = 1;
    Bytes file = SaveWith(&BmpMain, image, &keys, result);
    ASSERT_EQ(result, 0);
    ASSERT_EQ(Field32(file, 30), 0u) << "a plain file is saved";
    // Only the low byte of the field at offset 30 is changed; the check above shows the other
    // three are 0, so this byte is the whole value.
    file[30] = c.compression;
    result = 0;
    OpenWith(&BmpMain, file, result);
    EXPECT_EQ(result, kNotSupported) << c.depth << " compression " << int{c.compression};
  }
}

TEST(BmpFormat, AlphaAndExtraPlanes) {
  Document image = MakeDocument(Mode::Rgb, 9, 4, 5);
  const auto keys = Keys("BD32");
  std::int16_t result = 1;
  const Bytes file = SaveWith(&BmpMain, image, &keys, result);
  ASSERT_EQ(result, 0);
  const Document back = OpenWith(&BmpMain, file, result);
  ASSERT_EQ(result, 0);
  ASSERT_EQ(back.planes.size(), 4u);
  EXPECT_EQ(back.planes[3], image.planes[3]) << "plane 3 travels in the fourth byte";
}

TEST(BmpFormat, DroppedPaletteEntriesKeepTheirColour) {
  Document image = MakeDocument(Mode::Indexed, 8, 2, 3, 10);
  for (int i = 10; i < 256; ++i) image.red[i] = image.green[i] = image.blue[i] = 0;
  // Entry 3 is the black that stays among the ten kept entries; a dropped index such as 200 is
  // moved to it.
  image.red[3] = image.green[3] = image.blue[3] = 0;
  image.At(0, 0, 0) = 200;  // black, beyond the kept entries
  const auto keys = Keys("BD8 ");
  std::int16_t result = 1;
  const Bytes file = SaveWith(&BmpMain, image, &keys, result);
  ASSERT_EQ(result, 0);
  EXPECT_EQ(Field32(file, 46), 10u);
  const Document back = OpenWith(&BmpMain, file, result);
  EXPECT_EQ(ToRgb(back), ToRgb(image));
}

TEST(BmpFormat, OptionsThatDoNotFitFailWhenSilent) {
  struct Case {
    const char* name;
    Mode mode;
    std::vector<ScriptKey> keys;
  };
  const Case cases[] = {
      {"8 bits for rgb", Mode::Rgb, Keys("BD8 ")},
      {"os2 with rle", Mode::Grey, Keys("BD8 ", true, false, true)},
      {"os2 flipped", Mode::Rgb, Keys("BD24", false, true, true)},
      {"os2 at 32", Mode::Rgb, Keys("BD32", false, false, true)},
      {"default for grey", Mode::Grey, {}},
      {"256 colours at 4 bits", Mode::Indexed, Keys("BD4 ")},
  };
  for (const auto& c : cases) {
    std::int16_t result = 0;
    SaveWith(&BmpMain, MakeDocument(c.mode, 4, 4), &c.keys, result);
    EXPECT_EQ(result, kNotSupported) << c.name;
  }
  // Without a dialog to settle them, a save that needs one counts as cancelled.
  TempFile out;
  FakeHost host(&BmpMain);
  Document grey = MakeDocument(Mode::Grey, 4, 4);
  EXPECT_EQ(host.Write(out.descriptor(), grey, nullptr, false), kUserCancelled);
}

TEST(BmpFormat, RecordedOptionsReplayToTheSameBytes) {
  const Document image = MakeDocument(Mode::Grey, 33, 7);
  const auto keys = Keys("BD4 ", true, false, false);
  TempFile first;
  FakeHost host(&BmpMain);
  Document one = image;
  ASSERT_EQ(host.Write(first.descriptor(), one, &keys), 0);
  const auto recorded = host.recorded();
  ASSERT_FALSE(recorded.empty());
  std::int16_t result = 1;
  EXPECT_EQ(SaveWith(&BmpMain, image, &recorded, result), first.Contents());
  EXPECT_EQ(result, 0);

  // OS/2 records no compression; a replay of it without the key must not pick one up from an earlier save.
  const auto os2 = Keys("BD8 ", false, false, true);
  Document two = image;
  TempFile second;
  // Goes through the host that just saved with run lengths, as a fresh one would have no earlier
  // option to leak.
  ASSERT_EQ(host.Write(second.descriptor(), two, &os2), 0);
  for (const auto& key : host.recorded()) EXPECT_NE(key.key, abi::MakeFourCC("Cmpr"));
}

TEST(BmpFormat, AnotherDocumentInBetweenChangesNothing) {
  // Open A (16-bit 565, flipped), open B (plain 24-bit), save A: the same bytes as saving A alone.
  const auto keysA = Keys("x565", false, true);
  std::int16_t result = 1;
  const Bytes fileA = SaveWith(&BmpMain, MakeDocument(Mode::Rgb, 13, 5), &keysA, result);
  const auto keysB = Keys("BD24");
  const Bytes fileB = SaveWith(&BmpMain, MakeDocument(Mode::Rgb, 6, 3), &keysB, result);

  auto openAndSave = [&](bool withB) {
    FakeHost host(&BmpMain);
    TempFile a(fileA), b(fileB), out;
    Document docA, docB;
    EXPECT_EQ(host.Read(a.descriptor(), docA), 0);
    if (withB) {
      EXPECT_EQ(host.Read(b.descriptor(), docB), 0);
    }
    // Saves without keys, so the 565 layout and the flip can only come from what opening A left
    // behind.
    EXPECT_EQ(host.Write(out.descriptor(), docA, nullptr), 0);
    return out.Contents();
  };
  const Bytes alone = openAndSave(false);
  EXPECT_EQ(openAndSave(true), alone);
  // Without this line both saves could lose A's options in the same way and still agree.
  EXPECT_EQ(alone, fileA);
}

TEST(BmpFormat, PoisonedBuffersGiveTheSameFile) {
  for (const auto& v : kVariants) {
    const Document image = MakeDocument(v.mode, 13, 5, 3, v.colours);
    const auto keys = Keys(v.depth, v.compress, v.flip, v.os2);
    Bytes files[2];
    for (int i = 0; i < 2; ++i) {
      TempFile out;
      FakeHost host(&BmpMain);
      // A byte that reached the file without being set would carry the fill of its buffer, 0x00 in
      // one save and 0xFF in the other, and so differ between the files.
      host.bufferPoison = i == 0 ? 0x00 : 0xFF;
      Document copy = image;
      ASSERT_EQ(host.Write(out.descriptor(), copy, &keys), 0) << v.name;
      files[i] = out.Contents();
    }
    EXPECT_EQ(files[0], files[1]) << v.name;
  }
}

// A file cut anywhere gives an error, or, where the format allows it, the rows that were there and zeros.
TEST(BmpFormat, TruncationAtEveryLengthIsAnErrorOrZeros) {
  // Bitmap, grey rle4, grey rle8, indexed 8, rgb 555, rgb 24 and os2 indexed 8, all with depth
  // names from which atoi can read the bit count below.
  for (const auto& v :
       {kVariants[0], kVariants[2], kVariants[4], kVariants[7], kVariants[9], kVariants[14], kVariants[21]}) {
    const Document image = MakeDocument(v.mode, 9, 4, 3, v.colours);
    const auto keys = Keys(v.depth, v.compress, v.flip, v.os2);
    std::int16_t result = 1;
    const Bytes file = SaveWith(&BmpMain, image, &keys, result);
    ASSERT_EQ(result, 0);
    const Document whole = OpenWith(&BmpMain, file, result);
    for (std::size_t length = 0; length < file.size(); ++length) {
      const Bytes cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length));
      const Document back = OpenWith(&BmpMain, cut, result);
      const bool runLength = v.compress;
      const std::size_t lastRowPixels = (9 * static_cast<std::size_t>(std::atoi(v.depth + 2)) + 7) / 8;
      // Padding of the last row and the two bytes after it may be missing without loss. For 9
      // pixels at 24 bits a row has 27 bytes padded to 28, so the last 3 bytes of the 168 may go,
      // and lengths from 165 up may succeed.
      const bool onlyPadding = length >= file.size() - 2 - (BmpRowBytes(9, std::atoi(v.depth + 2)) - lastRowPixels);
      if (result == 0) {
        EXPECT_TRUE(runLength || onlyPadding) << v.name << " cut at " << length;
        if (!runLength) {
          EXPECT_EQ(ToRgb(back), ToRgb(whole)) << v.name << " cut at " << length;
        }
      } else {
        EXPECT_TRUE(result == kEndOfFile || result == kCannotReadFile) << v.name << " " << length << ": " << result;
      }
    }
  }
}

TEST(BmpFormat, ASaveThatDoesNotFitTheDiskFails) {
  // By default this signal ends the process when a write passes the limit; ignored, it lets the
  // write return an error that the save has to report.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const Document image = MakeDocument(Mode::Rgb, 700, 200);  // 420,054 bytes
  const auto keys = Keys("BD24");
  for (const rlim_t cut : {rlim_t{0}, rlim_t{10}, rlim_t{54}, rlim_t{131'072}, rlim_t{300'000}, rlim_t{420'053}}) {
    TempFile out;
    FakeHost host(&BmpMain);
    Document copy = image;
    rlimit limit = saved;
    // Only the soft limit drops; the hard one stays, so the process may raise it again afterwards.
    limit.rlim_cur = cut;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    // The result is kept until the limit is back up, since a failure message written to a log file
    // would be cut by it too.
    const std::int16_t result = host.Write(out.descriptor(), copy, &keys);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_NE(result, 0) << cut;
  }
  std::signal(SIGXFSZ, previous);
}

}  // namespace
}  // namespace Project

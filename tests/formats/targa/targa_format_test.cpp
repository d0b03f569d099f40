/*
 * Drives the whole Targa format through its entry point, with a fake host in the editor's place.
 * Documents are saved to real files and opened again, and the outcome is held against worked byte
 * counts, the original pixels and the Netpbm tools. Most cases go through SaveWith and OpenWith;
 * those that look at the order of callbacks, recorded options or state kept between calls use a
 * FakeHost directly. Damaged, truncated and size-limited files check that failures come back as
 * result codes. The last test changes limits of the whole process and restores them.
 */
#include "formats/targa/targa_format.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

#include "formats/common/documents.h"

namespace Project {
namespace {

using namespace Project::testing;
using Bytes = std::vector<std::uint8_t>;

// Fits the entry point to the four arguments the fake host calls with, leaving the fifth at its
// empty value.
void TargaMain(std::int16_t selector, abi::FormatRecord* record, std::intptr_t* data, std::int16_t* result) {
  TargaFormatMain(selector, record, data, result, {});
}

// These two options are also what a save records, as the replay test relies on.
std::vector<ScriptKey> Keys(int depth, bool compress) {
  return {{abi::MakeFourCC("BtDp"), abi::MakeFourCC("long"), 0, depth},
          {abi::MakeFourCC("Cmpr"), abi::MakeFourCC("bool"), 0, compress ? 1 : 0}};
}

// Builds the 18 bytes of a header, with two-byte numbers low byte first. The map type follows from
// mapLength, so a length of 0 means a file without a colour map.
Bytes Header(std::uint8_t type, int width, int height, int depth, std::uint8_t descriptor, int mapLength = 0,
             int mapFirst = 0, int entrySize = 0) {
  return {0,
          static_cast<std::uint8_t>(mapLength ? 1 : 0),
          type,
          static_cast<std::uint8_t>(mapFirst),
          static_cast<std::uint8_t>(mapFirst >> 8),
          static_cast<std::uint8_t>(mapLength),
          static_cast<std::uint8_t>(mapLength >> 8),
          static_cast<std::uint8_t>(entrySize),
          0,
          0,
          0,
          0,
          static_cast<std::uint8_t>(width),
          static_cast<std::uint8_t>(width >> 8),
          static_cast<std::uint8_t>(height),
          static_cast<std::uint8_t>(height >> 8),
          static_cast<std::uint8_t>(depth),
          descriptor};
}

Bytes Cat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(TargaFormat, WorkedNumbers) {
  TempFile out;
  FakeHost host(&TargaMain);
  Document image = MakeDocument(Mode::Rgb, 100, 50);
  const auto keys = Keys(24, false);
  ASSERT_EQ(host.Write(out.descriptor(), image, &keys), 0);
  // 18 bytes of header, 100 * 50 * 3 = 15000 of pixels and 26 of footer.
  EXPECT_EQ(host.estimate(), 15044);
  EXPECT_EQ(out.Contents().size(), 15044u);
  Document withResources = MakeDocument(Mode::Rgb, 100, 50);
  withResources.resources.assign(1000, 0x3C);
  TempFile second;
  ASSERT_EQ(host.Write(second.descriptor(), withResources, &keys), 0);
  // The resources add their 1000 bytes and 14 more for the developer area around them. The
  // estimate has to match the file exactly, not just bound it.
  EXPECT_EQ(host.estimate(), 16058);
  EXPECT_EQ(second.Contents().size(), 16058u);

  // (255, 128, 7) at 16 bits.
  Document one = MakeDocument(Mode::Rgb, 1, 1);
  one.At(0, 0, 0) = 255, one.At(1, 0, 0) = 128, one.At(2, 0, 0) = 7;
  const auto sixteen = Keys(16, false);
  // Starting at 1 keeps an entry point that never sets the result from passing as a success.
  std::int16_t result = 1;
  const Bytes file = SaveWith(&TargaMain, one, &sixteen, result);
  ASSERT_EQ(result, 0);
  EXPECT_EQ(file[16], 16);
  // The low four bits of the descriptor count the attribute bits, and a 16-bit pixel has one.
  EXPECT_EQ(file[17], 1);
  // 255, 128 and 7 shrink to 31, 16 and 0, giving 0x7E00 with the low byte first.
  EXPECT_EQ(file[18], 0x00);
  EXPECT_EQ(file[19], 0x7E);
}

TEST(TargaFormat, RowOrderAndDirection) {
  struct Case {
    std::uint8_t descriptor;
    Bytes top, bottom;
  };
  // The stored rows are 10 20 and 30 40. Bit 0x20 means the top row comes first; without it the
  // first stored row is the bottom one. Bit 0x10 reverses each row, so 0x10 alone puts 40 30 at
  // the top.
  const Case cases[] = {{0x00, {30, 40}, {10, 20}}, {0x20, {10, 20}, {30, 40}}, {0x10, {40, 30}, {20, 10}}};
  for (const auto& c : cases) {
    std::int16_t result = 1;
    const Document back = OpenWith(&TargaMain, Cat(Header(3, 2, 2, 8, c.descriptor), {10, 20, 30, 40}), result);
    ASSERT_EQ(result, 0) << int{c.descriptor};
    EXPECT_EQ(Bytes(back.planes[0].begin(), back.planes[0].begin() + 2), c.top) << int{c.descriptor};
    EXPECT_EQ(Bytes(back.planes[0].begin() + 2, back.planes[0].end()), c.bottom) << int{c.descriptor};
  }
}

TEST(TargaFormat, ProgressAndAbortFollowTheKindOfRows) {
  // Uncompressed rows as stored are read a chunk at a time: progress once and then the abort test, per chunk of
  // 1 MiB of host rows. Every other row asks the abort test first and reports its own progress.
  struct Case {
    const char* name;
    Bytes file;
    std::vector<std::string> calls;
  };
  // A host row is 1024 bytes, so 1 MiB holds 1024 rows and the second chunk gets the remaining
  // 476.
  const int wide = 1024, tall = 1500;  // two chunks: 1024 rows and 476
  Bytes big = Header(3, wide, tall, 8, 0x20);
  big.resize(big.size() + std::size_t{wide} * tall, 77);
  Bytes rle = Header(11, 2, 3, 8, 0x20);
  // Each row is one raw packet: 0x01 announces two pixels, and both have the row's number as their
  // value.
  for (std::uint8_t row = 0; row < 3; ++row) rle.insert(rle.end(), {0x01, row, row});
  // The exact sequence is compared, so moving a progress report or an abort test in the reader
  // shows up here. Small images that are read row by row still reach the document in a single
  // advance at the end.
  const Case cases[] = {
      {"grey", Cat(Header(3, 2, 3, 8, 0), {1, 2, 3, 4, 5, 6}), {"progress 3 3", "abort", "advance"}},
      {"large grey", big, {"progress 1024 1500", "abort", "advance", "progress 1500 1500", "abort", "advance"}},
      {"run-length grey", rle, {"abort", "progress 1 3", "abort", "progress 2 3", "abort", "progress 3 3", "advance"}},
      {"right to left",
       Cat(Header(3, 2, 2, 8, 0x10), {1, 2, 3, 4}),
       {"abort", "progress 1 2", "abort", "progress 2 2", "advance"}},
  };
  for (const Case& c : cases) {
    TempFile file(c.file);
    FakeHost host(&TargaMain);
    host.logCalls = true;
    Document document;
    ASSERT_EQ(host.Read(file.descriptor(), document), 0) << c.name;
    EXPECT_EQ(host.calls, c.calls) << c.name;
  }
  // An abort answered at the first test ends the read with -128, before any row reaches the document.
  for (const Case& c : cases) {
    TempFile file(c.file);
    FakeHost host(&TargaMain);
    // The very first abort question is answered with yes. For rows read in chunks one progress
    // report comes before it, so the test looks for advances and not for an empty log.
    host.abortAfter = 0;
    host.logCalls = true;
    Document document;
    EXPECT_EQ(host.Read(file.descriptor(), document), kUserCancelled) << c.name;
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "advance"), 0) << c.name;
  }
}

TEST(TargaFormat, ColourMapsAreReversedAndIndexesComplemented) {
  // Entries 2 to 4 of a map: red, green, blue; pixel 2 is red.
  const Bytes file = Cat(Cat(Header(1, 1, 1, 8, 0, 3, 2, 24), {0, 0, 255, 0, 255, 0, 255, 0, 0}), {2});
  std::int16_t result = 1;
  const Document back = OpenWith(&TargaMain, file, result);
  ASSERT_EQ(result, 0);
  // The index and the map are turned round together: pixel 2 becomes 255 - 2 = 253, where the red
  // entry now lies, so the visible colour does not change.
  EXPECT_EQ(back.planes[0][0], 253);
  EXPECT_EQ(back.red[253], 255);
  EXPECT_EQ(back.green[252], 255);
  EXPECT_EQ(back.blue[251], 255);
  EXPECT_EQ(ToRgb(back).rgb, (Bytes{255, 0, 0}));
}

// quantum is the largest error allowed per colour value after saving and opening again. planes can
// be lower than depth suggests: the 32-bit case with 3 planes has no alpha to save.
struct Variant {  // NOLINT(clang-analyzer-optin.performance.Padding): fields in the order of the table
  const char* name;
  Mode mode;
  int planes;
  int depth;
  bool compress;
  int quantum;
};

// At 16 bits a value loses its low three bits, so 7 comes back as 0, an error of 7. The other
// depths have to return exactly what went in.
const Variant kVariants[] = {
    {"grey", Mode::Grey, 1, 8, false, 0},      {"indexed", Mode::Indexed, 1, 8, false, 0},
    {"rgb 16", Mode::Rgb, 3, 16, false, 7},    {"rgb 24", Mode::Rgb, 3, 24, false, 0},
    {"rgb 32", Mode::Rgb, 4, 32, false, 0},    {"rgb 32 from 3", Mode::Rgb, 3, 32, false, 0},
    {"rgb 16 rle", Mode::Rgb, 3, 16, true, 7}, {"rgb 24 rle", Mode::Rgb, 3, 24, true, 0},
    {"rgb 32 rle", Mode::Rgb, 4, 32, true, 0},
};

// The sizes are compared first because the loop indexes both images by the length of one. A failed
// ASSERT here leaves this function alone, and the calling test goes on.
void ExpectClose(const RgbImage& got, const RgbImage& want, int quantum, const std::string& what) {
  ASSERT_EQ(got.width, want.width) << what;
  ASSERT_EQ(got.height, want.height) << what;
  int worst = 0;
  // Keeping the worst difference gives one message per image instead of one per byte.
  for (std::size_t i = 0; i < got.rgb.size(); ++i) worst = std::max(worst, std::abs(got.rgb[i] - want.rgb[i]));
  EXPECT_LE(worst, quantum) << what;
}

TEST(TargaFormat, EveryVariantRoundTripsAndNetpbmAgrees) {
  for (const auto& v : kVariants) {
    for (const int width : {1, 7, 64, 65, 1200}) {
      const std::string what = std::string(v.name) + " width " + std::to_string(width);
      // The widths include one pixel, both sides of 64, and 1200, which is more than the 128
      // pixels a run-length packet can hold.
      const Document image = MakeDocument(v.mode, width, width == 1200 ? 3 : 6, v.planes);
      const auto keys = Keys(v.depth, v.compress);
      std::int16_t result = 1;
      const Bytes file = SaveWith(&TargaMain, image, &keys, result);
      ASSERT_EQ(result, 0) << what;
      // The type byte is 1 for indexed, 2 for colour and 3 for grey, plus 8 when run-length coded:
      // compressed colour gives 10.
      EXPECT_EQ(file[2], (v.mode == Mode::Grey ? 3 : v.mode == Mode::Indexed ? 1 : 2) + (v.compress ? 8 : 0)) << what;
      const Document back = OpenWith(&TargaMain, file, result);
      ASSERT_EQ(result, 0) << what;
      ExpectClose(ToRgb(back), ToRgb(image), v.quantum, what);
      if (v.planes == 4 && v.depth == 32) {
        // The comparison above covers red, green and blue, so the alpha plane needs its own.
        EXPECT_EQ(back.planes[3], image.planes[3]) << what;
      }
      // A second decoder catches mistakes that the writer and the reader make alike and that
      // therefore cancel out in a round trip.
      RgbImage theirs;
      ASSERT_TRUE(DecodeWithTool("tgatoppm $F", file, theirs)) << what;
      // Widening five bits to eight can be done in more than one way, so 16-bit files are allowed
      // a difference of 8 from the tool.
      ExpectClose(ToRgb(back), theirs, v.quantum == 0 ? 0 : 8, what + " against tgatoppm");
    }
  }
}

// Over 1 MiB: several chunks of rows and several buffers of the stream.
TEST(TargaFormat, ALargeImageRoundTrips) {
  // 700 * 600 * 3 is 1260000 bytes, above the 1048576 of 1 MiB. The document has a fourth plane
  // that a 24-bit file cannot keep, so the comparison below is of colours alone.
  const Document image = MakeDocument(Mode::Rgb, 700, 600, 4);
  const auto keys = Keys(24, false);
  std::int16_t result = 1;
  const Bytes file = SaveWith(&TargaMain, image, &keys, result);
  ASSERT_EQ(result, 0);
  EXPECT_GT(file.size(), 1u << 20);
  const Document back = OpenWith(&TargaMain, file, result);
  ASSERT_EQ(result, 0);
  EXPECT_EQ(ToRgb(back), ToRgb(image));
}

TEST(TargaFormat, ReadsFilesOfOtherTools) {
  const RgbImage rgb = ToRgb(MakeDocument(Mode::Rgb, 37, 9));
  for (const char* command :
       {"pamtotga -rgb $F", "pamtotga -rgb -norle $F", "ppmtopgm $F | pamtotga -norle", "ppmtopgm $F | pamtotga",
        "pnmquant 100 $F | pamtotga -cmap", "pnmquant 100 $F | pamtotga -cmap -norle",
        "/usr/bin/convert-im6.q16 ppm:$F -flip -define tga:image-origin=TopLeft tga:-"}) {
    const Bytes file = EncodeWithTool(command, rgb);
    // An empty file means the tool is missing or failed, which must not be taken for a fault in
    // the reader.
    ASSERT_FALSE(file.empty()) << command;
    std::int16_t result = 1;
    const Document back = OpenWith(&TargaMain, file, result);
    ASSERT_EQ(result, 0) << command;
    RgbImage theirs;
    ASSERT_TRUE(DecodeWithTool("tgatoppm $F", file, theirs)) << command;
    // The measure is what tgatoppm makes of the same file, not the image at the start, since some
    // of the commands turn it grey or reduce its colours before they encode it.
    ExpectClose(ToRgb(back), theirs, 0, command);
  }
}

TEST(TargaFormat, ResourcesTravelInTheDeveloperArea) {
  Document image = MakeDocument(Mode::Rgb, 5, 3);
  image.resources = {1, 2, 3, 4, 5, 6, 7};
  const auto keys = Keys(24, true);
  std::int16_t result = 1;
  const Bytes file = SaveWith(&TargaMain, image, &keys, result);
  ASSERT_EQ(result, 0);
  const std::size_t footer = file.size() - 26;
  // The footer starts with two four-byte offsets, the extension area's and then the developer
  // area's. Three bytes of the second are enough for a file this small.
  const std::uint32_t developer = file[footer + 4] | file[footer + 5] << 8 | file[footer + 6] << 16;
  EXPECT_EQ(developer + 14 + 7, footer) << "the footer follows the resources";
  // The area opens with a two-byte count of tags, so the first tag's number is at +2; resources
  // travel under tag 20.
  EXPECT_EQ(file[developer + 2], 20);
  const Document back = OpenWith(&TargaMain, file, result);
  ASSERT_EQ(result, 0);
  EXPECT_EQ(back.resources, image.resources);
  EXPECT_EQ(ToRgb(back), ToRgb(image));
}

TEST(TargaFormat, DamagedFilesAreRefused) {
  const Bytes grey = Cat(Header(3, 2, 2, 8, 0), {10, 20, 30, 40});
  Bytes tagBeyond = Cat(grey, {1, 0, 20, 0, 0, 0, 0, 0x10, 0xFF, 0xFF, 0xFF, 0x0F});  // 4 GiB at 4096
  // The pixels end at 18 + 4 = 22, so the footer points its developer offset there. The tag's data
  // would lie far outside this file of 60 bytes, so its offset and size have to be checked against
  // the file's length before use.
  tagBeyond = Cat(tagBeyond, Cat({0, 0, 0, 0, 22, 0, 0, 0}, Bytes(kTargaSignature, kTargaSignature + 16)));
  tagBeyond = Cat(tagBeyond, {'.', 0});
  // A developer area of one tag that is not 20, between the pixels (22) and the footer (34).
  auto footer = [](std::uint8_t extension, std::uint8_t developer) {
    return Cat(Cat({extension, 0, 0, 0, developer, 0, 0, 0}, Bytes(kTargaSignature, kTargaSignature + 16)), {'.', 0});
  };
  const Bytes otherTag = Cat(Cat(grey, {1, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0}), footer(0, 22));
  // The extension area is said to start at 22 and the developer area at 28, after it. That order
  // is refused, although both offsets lie inside the file.
  const Bytes developerBehind = Cat(Cat(grey, Bytes(12, 0)), footer(22, 28));
  struct Case {
    const char* name;
    Bytes file;
    FormatResult result;
  };
  // The codes tell two kinds of refusal apart: kNotSupported for a sound header whose depth the
  // format does not handle, such as grey at 16 bits, and kCannotReadFile for contradictory or
  // missing data. A foreign tag is no fault; the image opens without it.
  const Case cases[] = {
      {"17 bytes", Bytes(17, 0), kCannotReadFile},
      {"another tag", otherTag, kNoError},
      {"developer area behind the extension area", developerBehind, kCannotReadFile},
      {"22 bytes, no footer", grey, kNoError},
      {"type 4", Cat(Header(4, 2, 2, 8, 0), {1, 2, 3, 4}), kCannotReadFile},
      {"width 0", Cat(Header(3, 0, 2, 8, 0), {1, 2, 3, 4}), kCannotReadFile},
      {"grey at 16", Cat(Header(3, 2, 1, 16, 0), {1, 2, 3, 4}), kNotSupported},
      {"rgb at 15", Cat(Header(2, 2, 1, 15, 0), {1, 2, 3, 4}), kNotSupported},
      {"map first 256", Cat(Header(1, 1, 1, 8, 0, 1, 256, 24), {0, 0, 255, 0}), kCannotReadFile},
      {"map entry 8 bits", Cat(Header(1, 1, 1, 8, 0, 1, 0, 8), {0, 0}), kCannotReadFile},
      {"short direct rows", Cat(Header(3, 2, 2, 8, 0), {10, 20, 30}), kCannotReadFile},
      {"resources beyond the file", tagBeyond, kCannotReadFile},
  };
  for (const auto& c : cases) {
    std::int16_t result = 1;
    OpenWith(&TargaMain, c.file, result);
    EXPECT_EQ(result, c.result) << c.name;
  }
}

TEST(TargaFormat, TruncationAtEveryLengthIsRefused) {
  for (const auto& v : kVariants) {
    Document image = MakeDocument(v.mode, 9, 4, v.planes);
    image.resources = {9, 8, 7};
    const auto keys = Keys(v.depth, v.compress);
    std::int16_t result = 1;
    const Bytes file = SaveWith(&TargaMain, image, &keys, result);
    ASSERT_EQ(result, 0);
    const std::size_t footer = file.size() - 26;
    // The developer area starts right after the rows, so its offset from the footer is also the
    // length of a complete image.
    const std::size_t imageEnd = file[footer + 4] | file[footer + 5] << 8 | file[footer + 6] << 16;
    const RgbImage whole = ToRgb(OpenWith(&TargaMain, file, result));
    // Every shorter length is tried, from the empty file to one byte less than the whole.
    for (std::size_t length = 0; length < file.size(); ++length) {
      const Document back =
          OpenWith(&TargaMain, Bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length)), result);
      // Once the footer is cut, what follows the rows is no longer known as such: a complete image still reads.
      if (result == 0) {
        // Below imageEnd rows are missing, so a success there would be an image with invented
        // pixels. From imageEnd on the test accepts success or refusal, but a success must show
        // the whole image.
        EXPECT_GE(length, imageEnd) << v.name << " " << length;
        EXPECT_EQ(ToRgb(back), whole) << v.name << " " << length;
      } else {
        EXPECT_EQ(result, kCannotReadFile) << v.name << " " << length;
      }
    }
  }
}

TEST(TargaFormat, AnotherDocumentInBetweenChangesNothing) {
  // The two files differ in mode, depth and resources, so anything of B that found its way into
  // the saved A would change its bytes.
  const auto keysA = Keys(16, true);
  std::int16_t result = 1;
  const Bytes fileA = SaveWith(&TargaMain, MakeDocument(Mode::Rgb, 13, 5), &keysA, result);
  Document grey = MakeDocument(Mode::Grey, 6, 3);
  grey.resources = {5, 5, 5};
  const Bytes fileB = SaveWith(&TargaMain, grey, nullptr, result);
  // One host reads A, perhaps B, and then saves A without keys. The save has to fall back on what
  // was kept for A when it was opened; state shared between documents would bring in B's.
  auto openAndSave = [&](bool withB) {
    FakeHost host(&TargaMain);
    TempFile a(fileA), b(fileB), out;
    Document docA, docB;
    EXPECT_EQ(host.Read(a.descriptor(), docA), 0);
    if (withB) {
      EXPECT_EQ(host.Read(b.descriptor(), docB), 0);
    }
    EXPECT_EQ(host.Write(out.descriptor(), docA, nullptr), 0);
    return out.Contents();
  };
  const Bytes alone = openAndSave(false);
  EXPECT_EQ(openAndSave(true), alone);
}

TEST(TargaFormat, RecordedOptionsReplayToTheSameBytes) {
  const Document image = MakeDocument(Mode::Rgb, 21, 4);
  for (const auto& keys : {Keys(16, true), Keys(32, false), Keys(24, true)}) {
    TempFile first;
    FakeHost host(&TargaMain);
    // Write takes a document it may change, so it gets a copy and the image stays fit for the
    // second save.
    Document one = image;
    ASSERT_EQ(host.Write(first.descriptor(), one, &keys), 0);
    const auto recorded = host.recorded();
    // Depth and compression are both recorded, even though the keys had already supplied them.
    ASSERT_EQ(recorded.size(), 2u);
    std::int16_t result = 1;
    EXPECT_EQ(SaveWith(&TargaMain, image, &recorded, result), first.Contents());
    EXPECT_EQ(result, 0);
  }
}

TEST(TargaFormat, PoisonedBuffersGiveTheSameFile) {
  for (const auto& v : kVariants) {
    const Document image = MakeDocument(v.mode, 13, 5, v.planes);
    const auto keys = Keys(v.depth, v.compress);
    Bytes files[2];
    for (int i = 0; i < 2; ++i) {
      TempFile out;
      FakeHost host(&TargaMain);
      // The host's buffers are filled with 0x00 for the first save and 0xFF for the second. A byte
      // that the export never set but still wrote would differ between the two files.
      host.bufferPoison = i == 0 ? 0x00 : 0xFF;
      Document copy = image;
      ASSERT_EQ(host.Write(out.descriptor(), copy, &keys), 0) << v.name;
      files[i] = out.Contents();
    }
    EXPECT_EQ(files[0], files[1]) << v.name;
  }
}

TEST(TargaFormat, ASaveThatDoesNotFitTheDiskFails) {
  // Going past the limit raises SIGXFSZ, which would end the test program; ignored, it leaves the
  // write to fail with an error.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const Document image = MakeDocument(Mode::Rgb, 700, 200);
  const auto keys = Keys(24, false);
  // The file needs 18 + 700 * 200 * 3 + 26 = 420044 bytes. The limits allow nothing, just the
  // header, part of the rows, all but the last byte of the rows (which end at 420018), and all but
  // the last byte of the footer. The last one shows that even the final write has to be checked.
  for (const rlim_t cut : {rlim_t{0}, rlim_t{18}, rlim_t{131'072}, rlim_t{420'017}, rlim_t{420'043}}) {
    TempFile out;
    FakeHost host(&TargaMain);
    Document copy = image;
    rlimit limit = saved;
    // The hard limit stays as it was, so the soft one can be raised again after the save.
    limit.rlim_cur = cut;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    const std::int16_t result = host.Write(out.descriptor(), copy, &keys);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // The limit is back in place by now, so a message written to a log file is not cut off by it.
    EXPECT_NE(result, 0) << cut;
  }
  std::signal(SIGXFSZ, previous);
}

}  // namespace
}  // namespace Project

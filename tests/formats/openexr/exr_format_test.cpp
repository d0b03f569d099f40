/*
 * Runs OpenExrFormatMain inside FloatHost, which plays the editor, and checks the files and
 * documents that come out. The usual path is Pattern, then Save, which returns the bytes written
 * to a temporary file, then Open, which reads such bytes into a new document for comparison.
 * oiiotool and exrheader give a second opinion, so both must be installed. Peak memory, thread
 * count, signal handling and the file size limit belong to the whole process, so tests that use
 * them are affected by what else runs in it.
 */
#include "formats/openexr/exr_format.h"

#include <ImfThreading.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "float_host.h"
#include "formats/common/host_file_stream.h"
#include "formats/common/netpbm.h"
#include "formats/common/temp_file.h"

namespace Project {
namespace {

using namespace Project::testing;
using Bytes = std::vector<std::uint8_t>;

void ExrMain(std::int16_t selector, abi::FormatRecord* record, std::intptr_t* data, std::int16_t* result) {
  OpenExrFormatMain(selector, record, data, result, {});
}

ScriptKey Key(const char* key, std::int32_t value) {
  // The cast views the text as an array of five characters, so key must point at four characters
  // and a terminator; a shorter string would be read past its end.
  return {abi::MakeFourCC(reinterpret_cast<const char(&)[5]>(*key)), abi::MakeFourCC("long"), 0, value};
}

// Values that halves hold exactly, with a flat stretch and a blank row.
FloatDocument Pattern(int width, int height, int planes) {
  FloatDocument document;
  document.rows = height;
  document.columns = width;
  document.planes.assign(static_cast<std::size_t>(planes),
                         std::vector<float>(static_cast<std::size_t>(width) * height));
  for (int p = 0; p < planes; ++p) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // The last branch yields eighths from -2 to 5.875: x = 5, y = 0, p = 1 gives 36 % 64 / 8 -
        // 2 = 2.5. The first four columns hold 0.5 * p, so a plane can be told by its value there,
        // except in row 1, which is zero in every plane.
        document.At(p, y, x) = y == 1 ? 0.0f : x < 4 ? 0.5f * p : static_cast<float>((x * 7 + y * 3 + p) % 64) / 8 - 2;
      }
    }
  }
  return document;
}

// Takes the document by value because FloatHost::Write changes it. The bytes come back whether or
// not the save succeeded, so check result first.
Bytes Save(FloatDocument document, std::int16_t& result, const std::vector<ScriptKey>* keys = nullptr) {
  TempFile file;
  FloatHost host(&ExrMain);
  result = host.Write(file.descriptor(), document, keys);
  return file.Contents();
}

// A failed read can leave the document without planes, so callers must look at result before they
// use At.
FloatDocument Open(const Bytes& bytes, std::int16_t& result) {
  TempFile file(bytes);
  FloatHost host(&ExrMain);
  FloatDocument document;
  result = host.Read(file.descriptor(), document);
  return document;
}

std::string Tool(const std::string& command) {
  bool ok = false;
  const Bytes out = RunTool(command, ok);
  return ok ? std::string(out.begin(), out.end()) : std::string();
}

// A file made by the independent tool.
Bytes MadeByTool(const std::string& arguments) {
  TempFile scratch;
  const std::string path = scratch.path() + ".exr";
  // The .exr suffix tells oiiotool which format to write. The command ends with rm, whose status
  // stands for the whole line, so a failed oiiotool shows only as empty bytes.
  const std::string text = Tool("oiiotool " + arguments + " -o " + path + " && cat " + path + "; rm -f " + path);
  return Bytes(text.begin(), text.end());
}

TEST(OpenExrFormat, RoundTripsEveryCompressionAndPlaneCount) {
  // 3 is not in the list: it is stored as no compression, like 0. Planes are compared for
  // equality, since Pattern holds exact halves and these settings are expected to keep them
  // unchanged.
  for (int compression : {0, 1, 2, 4, 5}) {
    for (int planes : {3, 4}) {
      const FloatDocument original = Pattern(67, 5, planes);
      const std::vector<ScriptKey> keys = {Key("Cmpr", compression)};
      std::int16_t result = 1;
      const Bytes file = Save(original, result, &keys);
      ASSERT_EQ(result, 0) << compression;
      const FloatDocument back = Open(file, result);
      ASSERT_EQ(result, 0) << compression;
      EXPECT_EQ(back.planes, original.planes) << compression << " " << planes;
      EXPECT_EQ(back.depth, 32);
      if (planes == 4) {
        EXPECT_EQ(back.transparencyPlane, 3);
      }
    }
  }
}

TEST(OpenExrFormat, AgainstTheIndependentTools) {
  // Ours, read by the tools.
  FloatDocument original = Pattern(5, 3, 3);
  original.hRes = 36 << 16;  // pixel aspect 72 / 36 = 2
  std::int16_t result = 1;
  const std::vector<ScriptKey> keys = {Key("Cmpr", 3)};  // 3 means none
  const Bytes file = Save(original, result, &keys);
  ASSERT_EQ(result, 0);
  TempFile ours(file);
  const std::string header = Tool("exrheader " + ours.path());
  EXPECT_NE(header.find("pixelAspectRatio (type float): 2"), std::string::npos) << header;
  EXPECT_NE(header.find("compression (type compression): none"), std::string::npos) << header;
  EXPECT_NE(header.find("lineOrder (type lineOrder): increasing y"), std::string::npos) << header;
  const std::string dump = Tool("cp " + ours.path() + " " + ours.path() + ".exr; oiiotool --dumpdata " + ours.path() +
                                ".exr; rm " + ours.path() + ".exr");
  std::istringstream lines(dump);
  std::string line;
  int pixels = 0;
  while (std::getline(lines, line)) {
    int x = 0, y = 0;
    float r = 0, g = 0, b = 0;
    if (std::sscanf(line.c_str(), " Pixel (%d, %d): %f %f %f", &x, &y, &r, &g, &b) != 5) continue;
    EXPECT_EQ(r, original.At(0, y, x));
    EXPECT_EQ(g, original.At(1, y, x));
    EXPECT_EQ(b, original.At(2, y, x));
    ++pixels;
  }
  // 5 x 3 pixels. Without this count, a dump in another layout would match no line and the loop
  // would pass without comparing anything.
  EXPECT_EQ(pixels, 15);

  // The tools' files, read by us: a shifted data window with aspect 2, and luminance alone.
  const Bytes shifted =
      MadeByTool("--pattern constant:color=1,2,3 100x50 3 --origin +10+20 --attrib PixelAspectRatio 2.0 -d half");
  ASSERT_FALSE(shifted.empty());
  FloatDocument document = Open(shifted, result);
  ASSERT_EQ(result, 0);
  EXPECT_EQ(document.columns, 100);
  EXPECT_EQ(document.rows, 50);
  EXPECT_EQ(document.planes.size(), 3u);
  EXPECT_EQ(document.hRes, 36 << 16);  // 72 / aspect, so that a save keeps the aspect
  EXPECT_EQ(document.vRes, 72 << 16);
  EXPECT_EQ(document.At(2, 49, 99), 3.0f);
  const Bytes luminance = MadeByTool("--pattern constant:color=0.25 3x2 1 --chnames Y -d half");
  document = Open(luminance, result);
  ASSERT_EQ(result, 0);
  ASSERT_EQ(document.planes.size(), 4u);
  EXPECT_EQ(document.At(3, 1, 2), 1.0f);
}

// Every row and column different, in our file and in one whose window the independent tool moved away from the
// origin: each line lands in its own row, and pixel x of the window in column x.
TEST(OpenExrFormat, EveryLineComesBackInItsRowAlsoFromAShiftedWindow) {
  FloatDocument picture;
  picture.rows = 13;
  picture.columns = 9;
  picture.planes.assign(4, std::vector<float>(static_cast<std::size_t>(picture.rows) * picture.columns));
  // Plane 0 holds the row number and plane 1 the column number, so a misplaced line or a sideways
  // shift shows up as a wrong value that also tells where the pixel came from.
  for (int y = 0; y < picture.rows; ++y) {
    for (int x = 0; x < picture.columns; ++x) {
      picture.At(0, y, x) = static_cast<float>(y);  // small integers are exact halves
      picture.At(1, y, x) = static_cast<float>(x);
      picture.At(2, y, x) = static_cast<float>((x + y) % 9) / 4;
      picture.At(3, y, x) = 0.5f;
    }
  }
  std::int16_t result = 1;
  const Bytes file = Save(picture, result);
  ASSERT_EQ(result, 0);
  TempFile ours(file);
  const std::string shiftedPath = ours.path() + "-shifted.exr";
  Tool("cp " + ours.path() + " " + ours.path() + ".exr && oiiotool " + ours.path() + ".exr --origin +3+5 -o " +
       shiftedPath + "; rm -f " + ours.path() + ".exr");
  std::ifstream shiftedFile(shiftedPath, std::ios::binary);
  const Bytes shifted((std::istreambuf_iterator<char>(shiftedFile)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(shifted.empty());
  // Confirms that the window really moved, or the second pass would only repeat the first. Bounds
  // are inclusive: 9 columns from 3 end at 11, and 13 rows from 5 end at 17.
  EXPECT_NE(Tool("exrheader " + shiftedPath).find("(3 5) - (11 17)"), std::string::npos);
  std::remove(shiftedPath.c_str());

  for (const Bytes* bytes : {&file, &shifted}) {
    const FloatDocument back = Open(*bytes, result);
    ASSERT_EQ(result, 0);
    ASSERT_EQ(back.rows, picture.rows);
    ASSERT_EQ(back.columns, picture.columns);
    ASSERT_EQ(back.planes.size(), 4u);
    for (int p = 0; p < 4; ++p) {
      EXPECT_EQ(back.planes[p], picture.planes[p]) << "plane " << p << (bytes == &file ? "" : ", shifted");
    }
  }
}

std::size_t ThreadsOfTheProcess() {
  const std::filesystem::directory_iterator tasks("/proc/self/task");
  return static_cast<std::size_t>(std::distance(begin(tasks), end(tasks)));
}

// Uncompressed, every line is a block of its own. As each row is exchanged, the file has come about one line further
// (give or take the host stream's two buffers) in both directions, and no thread has been started.
TEST(OpenExrFormat, OneLineAtATimeOnTheCallingThread) {
  constexpr std::int64_t kSide = 600;
  constexpr std::int64_t kLineBytes = 8 + kSide * 4 * 2;  // line number and size, then four halves a pixel
  constexpr auto kSlack = static_cast<std::int64_t>(2 * HostFileStream::kBufferSize);
  const FloatDocument original = Pattern(kSide, kSide, 4);
  // The baseline: threads that earlier tests left behind are counted here and do not fail this
  // check.
  const std::size_t threads = ThreadsOfTheProcess();
  int late = 0, early = 0, threaded = 0;
  auto checkThreads = [&] {
    if (ThreadsOfTheProcess() != threads || Imf::globalThreadCount() != 0) ++threaded;
  };

  TempFile output;
  FloatHost writer(&ExrMain);
  // The host calls this before it copies the row, so rows 0 to row - 1 have been handed over. At
  // row 300 at least 300 * 4808 = 1,442,400 bytes, less the slack, must be in the file. The header
  // and line table are left out of the sum and only make the real size larger.
  writer.onAdvance = [&](std::int32_t row) {
    struct stat written {};
    ASSERT_EQ(::fstat(output.descriptor(), &written), 0);
    if (written.st_size < row * kLineBytes - kSlack) ++late;
    checkThreads();
  };
  FloatDocument document = original;
  const std::vector<ScriptKey> keys = {Key("Cmpr", 3)};  // none
  ASSERT_EQ(writer.Write(output.descriptor(), document, &keys), 0);

  const Bytes file = output.Contents();
  const auto headerAndTable = static_cast<std::int64_t>(file.size()) - kSide * kLineBytes;
  ASSERT_GT(headerAndTable, 0);
  TempFile input(file);
  FloatHost reader(&ExrMain);
  reader.onAdvance = [&](std::int32_t row) {
    // When reading, the row is already decoded when the callback runs, hence row + 1. The offset
    // belongs to the open file, so lseek sees how far the format code has read through the same
    // descriptor.
    if (::lseek(input.descriptor(), 0, SEEK_CUR) > headerAndTable + (row + 1) * kLineBytes + kSlack) ++early;
    checkThreads();
  };
  FloatDocument back;
  ASSERT_EQ(reader.Read(input.descriptor(), back), 0);
  EXPECT_EQ(back.planes, original.planes);
  EXPECT_EQ(late, 0) << "rows written behind the rows handed over";
  EXPECT_EQ(early, 0) << "lines read ahead of the rows handed over";
  EXPECT_EQ(threaded, 0) << "rows exchanged while the library had threads";
}

TEST(OpenExrFormat, ReadsTilesAndOtherCompressionsOfTheTool) {
  // 37 x 21 is no multiple of either tile size, so the tiles at the right and bottom edges are
  // partial: 37 = 2 * 16 + 5 and 21 = 16 + 5.
  for (const char* layout : {"--tile 16 16 --compression zip", "--compression dwaa", "--compression b44",
                             "--compression pxr24", "--compression piz --tile 32 8"}) {
    const Bytes file = MadeByTool(std::string("--pattern constant:color=0.5,0.25,2,0.75 37x21 4 -d half ") + layout);
    ASSERT_FALSE(file.empty()) << layout;
    std::int16_t result = 1;
    const FloatDocument document = Open(file, result);
    ASSERT_EQ(result, 0) << layout;
    ASSERT_EQ(document.planes.size(), 4u);
    EXPECT_EQ(document.columns, 37);
    for (int p = 0; p < 4; ++p) {
      const float expected[] = {0.5f, 0.25f, 2.0f, 0.75f};
      // This is the last pixel, inside the partial corner tile of the tiled layouts. The tolerance
      // is needed because DWAA and B44 are lossy.
      EXPECT_NEAR(document.At(p, 20, 36), expected[p], 0.01f) << layout << " " << p;
    }
  }
}

TEST(OpenExrFormat, AlphaOfFiveAndMorePlanes) {
  // Five planes: 'AChn' 3 and 4 pick the fourth or fifth plane, anything else an opaque alpha; six or more planes
  // always write an opaque alpha.
  struct Case {
    int planes, mode;
    float alpha;
  };
  // Pattern gives plane p the value 0.5 * p at the first pixel, so plane 3 shows as 1.5 and plane
  // 4 as 2, both different from an opaque 1.
  for (const Case c : {Case{5, 3, 0.5f * 3}, Case{5, 4, 0.5f * 4}, Case{5, 1, 1.0f}, Case{6, 4, 1.0f}}) {
    const std::vector<ScriptKey> keys = {Key("AChn", c.mode)};
    std::int16_t result = 1;
    const Bytes file = Save(Pattern(6, 2, c.planes), result, &keys);
    ASSERT_EQ(result, 0) << c.planes << " " << c.mode;
    const FloatDocument back = Open(file, result);
    ASSERT_EQ(result, 0);
    ASSERT_EQ(back.planes.size(), 4u);
    EXPECT_EQ(back.At(3, 0, 0), c.alpha) << c.planes << " " << c.mode;
  }
}

TEST(OpenExrFormat, HalfLimitsBothWays) {
  FloatDocument extremes = Pattern(4, 1, 3);
  const float inf = std::numeric_limits<float>::infinity();
  // 65504 is the largest finite half, so 70000 cannot be stored as it is. The checks below see
  // only the value read back, not whether the save or the read limited it.
  extremes.At(0, 0, 0) = 70000.0f;
  extremes.At(0, 0, 1) = -70000.0f;
  extremes.At(0, 0, 2) = inf;
  extremes.At(0, 0, 3) = std::numeric_limits<float>::quiet_NaN();
  std::int16_t result = 1;
  const Bytes file = Save(extremes, result);
  ASSERT_EQ(result, 0);
  const FloatDocument back = Open(file, result);
  ASSERT_EQ(result, 0);
  EXPECT_EQ(back.At(0, 0, 0), 65504.0f);
  EXPECT_EQ(back.At(0, 0, 1), -65504.0f);
  EXPECT_EQ(back.At(0, 0, 2), 65504.0f);
  EXPECT_EQ(back.At(0, 0, 3), 65504.0f);  // NaN stays NaN in the file and reads as the largest half
  // Infinities in a file read as the limits.
  const Bytes infinite = MadeByTool("--pattern constant:color=1e9,-1e9,0 1x1 3 -d half");
  const FloatDocument limited = Open(infinite, result);
  ASSERT_EQ(result, 0);
  EXPECT_EQ(limited.At(0, 0, 0), 65504.0f);
  EXPECT_EQ(limited.At(1, 0, 0), -65504.0f);
}

TEST(OpenExrFormat, OptionsKeysAndEstimate) {
  TempFile out;
  FloatHost host(&ExrMain);
  FloatDocument document = Pattern(1000, 500, 3);
  const std::vector<ScriptKey> keys = {Key("Cmpr", 3), Key("BtDp", 17), Key("AChn", 4)};
  ASSERT_EQ(host.Write(out.descriptor(), document, &keys), 0);
  EXPECT_EQ(host.estimate(), 4000100);
  // Three planes record 'AChn' 0; depth 17 becomes 24; ZIP (3) is recorded as none.
  const std::vector<ScriptKey> expected = {Key("BtDp", 24), Key("Cmpr", 0), Key("AChn", 0)};
  ASSERT_EQ(host.recorded().size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(host.recorded()[i].key, expected[i].key);
    EXPECT_EQ(host.recorded()[i].value, expected[i].value);
  }
  // Reading: 'exra' non-zero makes a fourth channel an alpha channel; the read records 'AChn'.
  std::int16_t result = 1;
  const Bytes rgba = Save(Pattern(3, 2, 4), result);
  ASSERT_EQ(result, 0);
  // A negative answer makes the host's property call fail, which has to count the same as an
  // answer of 0.
  for (std::intptr_t answer : {-1, 0, 1}) {
    TempFile in(rgba);
    FloatHost reader(&ExrMain);
    reader.exrAlpha = answer;
    FloatDocument back;
    ASSERT_EQ(reader.Read(in.descriptor(), back), 0);
    ASSERT_EQ(reader.recorded().size(), 1u);
    EXPECT_EQ(reader.recorded()[0].value, answer > 0 ? 0 : 1);
    EXPECT_EQ(back.transparencyPlane, answer > 0 ? -1 : 3);
  }
}

TEST(OpenExrFormat, RefusalsAndDamage) {
  std::int16_t result = 0;
  FloatDocument eight = Pattern(2, 2, 3);
  eight.depth = 8;
  Save(eight, result);
  EXPECT_EQ(result, kNotSupported);
  {
    TempFile in(Bytes(64, 'x'));
    FloatHost host(&ExrMain);
    FloatDocument document;
    EXPECT_EQ(host.Read(in.descriptor(), document), kCannotReadFile);  // not an OpenEXR file
    // Same bytes, same host: Read rebuilds the record, so the new setting takes effect, and the
    // host error outranks the bad contents.
    host.thirtyTwoBit = false;
    EXPECT_EQ(host.Read(in.descriptor(), document), kNoHostService);
  }
  const Bytes file = Save(Pattern(9, 7, 4), result);
  ASSERT_EQ(result, 0);
  // Every proper prefix must fail, from the empty file to one that lacks just its last byte. Open
  // sets result on each pass, so no earlier error carries over.
  for (std::size_t length = 0; length < file.size(); ++length) {
    const Bytes cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length));
    Open(cut, result);
    EXPECT_NE(result, 0) << length;
  }
}

// A header, written field by field, whose data window claims 824 million by 580 million pixels.
Bytes HeaderClaimingAHugeWindow() {
  Bytes out = {0x76, 0x2f, 0x31, 0x01, 2, 0, 0, 0};
  auto text = [&](const char* s) { out.insert(out.end(), s, s + std::strlen(s) + 1); };
  auto int32 = [&](std::int32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  // An attribute is its name, its type, the length of the value in bytes, then the value itself.
  auto attribute = [&](const char* name, const char* type, const Bytes& value) {
    text(name);
    text(type);
    int32(static_cast<std::int32_t>(value.size()));
    out.insert(out.end(), value.begin(), value.end());
  };
  auto ints = [](std::initializer_list<std::int32_t> values) {
    Bytes bytes;
    for (std::int32_t v : values) {
      for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    return bytes;
  };
  Bytes channels;
  for (const char* name : {"B", "G", "R"}) {
    channels.insert(channels.end(), name, name + 2);
    const Bytes half = ints({1, 0, 1, 1});  // half, not linear, sampling 1 x 1
    channels.insert(channels.end(), half.begin(), half.end());
  }
  channels.push_back(0);
  const Bytes window = ints({0, 0, 823999999, 579999999});
  const Bytes one = {0x00, 0x00, 0x80, 0x3f};
  attribute("channels", "chlist", channels);
  attribute("compression", "compression", {0});
  attribute("dataWindow", "box2i", window);
  attribute("displayWindow", "box2i", window);
  attribute("lineOrder", "lineOrder", {0});
  attribute("pixelAspectRatio", "float", one);
  attribute("screenWindowCenter", "v2f", Bytes(8, 0));
  attribute("screenWindowWidth", "float", one);
  out.push_back(0);
  out.resize(out.size() + 64);
  return out;
}

// The highest value so far for the whole process, in KiB on Linux. It never falls, so memory taken
// by earlier tests counts too.
std::int64_t PeakResidentKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

TEST(OpenExrFormat, AHugeClaimedWindowIsRefusedWithoutTakingTheMemory) {
  std::int16_t result = 0;
  Open(HeaderClaimingAHugeWindow(), result);
  EXPECT_NE(result, 0);
  // 1024 * 1024 KiB is 1 GiB. One line of this window, at three halves a pixel, would take
  // 824,000,000 * 6 = 4,944,000,000 bytes, so filling even a single line buffer would break the
  // limit.
  EXPECT_LT(PeakResidentKiB(), 1024 * 1024) << "a 400-byte file must not cost a gigabyte";
}

TEST(OpenExrFormat, AFullDiskIsAFailedSave) {
  const FloatDocument big = Pattern(300, 200, 4);
  std::int16_t result = 1;
  const std::vector<ScriptKey> none = {Key("Cmpr", 0)};
  const Bytes whole = Save(big, result, &none);
  ASSERT_EQ(result, 0);
  // 200 lines of 300 pixels at 8 bytes come to 480,000 bytes before any overhead, so each limit
  // below cuts the file short.
  ASSERT_GT(whole.size(), 400'000u);
  // Writing past the limit raises SIGXFSZ, which ends the process by default. When it is ignored,
  // the write fails with an error instead, much as on a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  // The limits stop the save at different depths. The last falls 10 bytes short, so the failure
  // may come only when buffered data is flushed at the end, and that error has to reach the
  // result.
  for (rlim_t limit : {rlim_t{100}, rlim_t{131'072}, rlim_t{300'000}, rlim_t{whole.size() - 10}}) {
    TempFile out;
    rlimit small = old;
    // Only the soft limit changes, so it can be raised again without privileges.
    small.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &small);
    FloatHost host(&ExrMain);
    FloatDocument document = big;
    const std::int16_t saved = host.Write(out.descriptor(), document, &none);
    // Restored before the check, because the limit holds for any file the process writes, a
    // redirected test log included.
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_NE(saved, 0) << limit;
  }
  std::signal(SIGXFSZ, SIG_DFL);
}

}  // namespace
}  // namespace Project

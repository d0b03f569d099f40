/*
 * Checks the mezzotint filter from its parts up to whole runs: the threshold table, the pattern
 * routines and the seeded noise by themselves, then the filter inside a FilterHost, then the
 * plug-in through the harness's module. Expected noise is rebuilt from the same random generator,
 * so the order of the draws is part of what is tested. Whole runs are judged by their pixels, by
 * their result codes and by replaying the descriptor they record. The table and the noise both go
 * through Init and Allocate before they are filled and read, and Free comes last.
 */
#include "filters/mezzotint/mezzotint.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <unistd.h>

#include "filters/fixture/filter_host.h"
#include "filters/mezzotint/p_filter_mezzotint.h"
#include "host/dialogs/dialog_provider.h"
#include "os/random.h"
#include "support/harness.h"

namespace Project {
namespace {

using fixture::Enum;
using fixture::FilterHost;
using fixture::Image;
using fixture::Integer;

using Code = const char (&)[5];

// Takes the sides as left, top, right, bottom, while Rect16 is filled in the order top, left,
// bottom, right. Right and bottom are exclusive: Rect(5, 9, 290, 266) covers 285 by 257 pixels.
abi::Rect16 Rect(int left, int top, int right, int bottom) {
  return abi::Rect16{static_cast<std::int16_t>(top), static_cast<std::int16_t>(left), static_cast<std::int16_t>(bottom),
                     static_cast<std::int16_t>(right)};
}

// Code binds only to an array of five chars, so the type must be a literal of four characters; a
// pointer has to go through KeysOf.
fixture::Script Keys(Code type, int seed) { return {Enum("MztT", type), Integer("FlRs", seed)}; }

// FnDt has to stay first, because the depth test below stops after the first entry at 16 and 32
// bits.
constexpr const char* kTypeCodes[] = {"FnDt", "MdmD", "GrnD", "CrsD", "ShrL", "MdmL", "LngL", "ShSt", "MdmS", "LngS"};

// Builds the two keys of Keys from a pointer. The four characters are copied into a zeroed array
// of five, which keeps its terminator and has the array type of a literal; the code must hold at
// least four characters.
fixture::Script KeysOf(const char* code, int seed) {
  char key[5] = {};
  std::copy(code, code + 4, key);
  return {fixture::ScriptValue{abi::MakeFourCC("MztT"), abi::MakeFourCC("enum"), abi::MakeFourCC(key),
                               abi::MakeFourCC("MztT")},
          Integer("FlRs", seed)};
}

// A dark pattern value turns only the brightest channel values white, a light one all but the darkest: the table
// is monotone in the channel value, black stays black below pattern 192 and white stays white from 64.
TEST(Mezzotint, ThresholdTableIsMonotoneWithItsLimits) {
  MezzotintTable table;
  ASSERT_TRUE(table.Init(fixture::HostBufferProcs()));
  ASSERT_EQ(table.Allocate(), 0);
  table.Build();
  // Each pattern value p has a row of 256 entries, so the result for channel value v is at p * 256
  // + v.
  const std::uint8_t* t = table.Data();
  for (int p = 0; p < 256; ++p) {
    for (int v = 1; v < 256; ++v) ASSERT_GE(t[p * 256 + v], t[p * 256 + v - 1]) << p << ", " << v;
    EXPECT_EQ(t[p * 256 + 0] != 0, p >= 192) << p;
    EXPECT_EQ(t[p * 256 + 255] == 0, p < 64) << p;
  }
  // The middle pattern value splits the channel range in half: 127 still gives black, 128 gives
  // white.
  EXPECT_EQ(t[128 * 256 + 127], 0);
  EXPECT_EQ(t[128 * 256 + 128], 255);
  table.Free();
}

// On a flat pattern each routine gives one worked value and keeps its valid area.
TEST(Mezzotint, PatternRoutinesOnAFlatPattern) {
  struct Case {
    std::int16_t routine;
    int value;
    int expected;
    int rows, columns;  // that the valid area loses
  };
  // Inputs of 200 and 30 reach the limits. Routine 6 fits a sum of two values less 127: 100 gives
  // 73, while 200 would give 273 and is held at 255.
  const Case cases[] = {
      {1, 100, 100, 2, 2}, {2, 100, 100, 2, 2}, {3, 100, 72, 2, 2},  {3, 200, 255, 2, 2}, {4, 100, 72, 1, 0},
      {5, 100, 18, 1, 1},  {6, 100, 73, 0, 3},  {6, 200, 255, 0, 3}, {7, 100, 65, 4, 4},  {7, 30, 0, 4, 4},
  };
  for (const Case& c : cases) {
    constexpr int kRows = 12, kColumns = 20;
    std::vector<std::uint8_t> pattern(kRows * kColumns, static_cast<std::uint8_t>(c.value));
    std::int32_t rows = kRows, columns = kColumns;
    // The routine works in place and lowers rows and columns, passed by reference, to the area
    // that is still valid; the stride stays kColumns. Routine 5 turns 12 by 20 into 11 by 19.
    MezzotintFilterPattern(c.routine, pattern.data(), rows, columns, kColumns);
    EXPECT_EQ(rows, kRows - c.rows) << c.routine;
    EXPECT_EQ(columns, kColumns - c.columns) << c.routine;
    for (int y = 0; y < rows; ++y) {
      for (int x = 0; x < columns; ++x) ASSERT_EQ(pattern[y * kColumns + x], c.expected) << c.routine << " " << c.value;
    }
  }
  EXPECT_EQ(GetMezzotintTypeParams(5).routine, 0);
  EXPECT_EQ(GetMezzotintTypeParams(13).routine, 0);
  EXPECT_EQ(GetMezzotintTypeParams(8).shift, 5);
}

// One bright value in a flat pattern shows each routine's neighbourhood and weights: every routine reads only at,
// right of and below the value it writes, so the bright value reaches the pixels above and left of it.
TEST(Mezzotint, PatternRoutinesSpreadOneValueOverTheirNeighbourhoods) {
  struct Spread {
    // Places an output relative to the bright pixel. An offset of -1, -1 means that this output
    // reads the input one row down and one column to the right.
    int dy, dx, value;  // from the bright pixel
  };
  struct Case {
    const char* name;
    MezzotintRoutine routine;
    int background, bright, expected;  // the pattern, its bright pixel and the output away from it
    std::vector<Spread> spread;
  };
  // The rise over the background gives the weights. Fine dots turn 160 into 120 once and 10 four
  // times, so 12/16 and four times 1/16: they add up to 1 and leave a flat pattern unchanged.
  // Grainy dots rise by 25 for 100 at eight places, a total weight of 2, and 2 * 100 - 128 is the
  // 72 seen elsewhere.
  const Case cases[] = {
      {"fine dots",
       &MezzotintFineDots,
       0,
       160,
       0,
       {{-1, -1, 120}, {0, -1, 10}, {-1, 0, 10}, {-1, -2, 10}, {-2, -1, 10}}},
      {"medium dots",
       &MezzotintMediumDots,
       0,
       160,
       0,
       {{-1, -1, 80}, {0, -1, 20}, {-1, 0, 20}, {-1, -2, 20}, {-2, -1, 20}}},
      {"grainy dots",
       &MezzotintGrainyDots,
       100,
       200,
       72,
       {{0, 0, 97}, {0, -1, 97}, {0, -2, 97}, {-1, 0, 97}, {-1, -1, 97}, {-1, -2, 97}, {-2, 0, 97}, {-2, -1, 97}}},
      {"short strokes", &MezzotintShortStrokes, 0, 200, 0, {{0, 0, 72}, {-1, 0, 72}}},
      {"long strokes", &MezzotintLongStrokes, 100, 200, 18, {{0, 0, 118}, {0, -1, 118}, {-1, 0, 118}, {-1, -1, 118}}},
      {"lines", &MezzotintLines, 100, 200, 73, {{0, 0, 173}, {0, -1, 173}}},
      {"coarse dots",
       &MezzotintCoarseDots,
       100,
       250,
       65,
       {{-4, -3, 75},
        {-4, -1, 75},
        {-3, -4, 75},
        {-3, -3, 84},
        {-3, -2, 94},
        {-3, -1, 84},
        {-3, 0, 75},
        {-2, -4, 84},
        {-2, -3, 84},
        {-2, -2, 122},
        {-2, -1, 84},
        {-2, 0, 84},
        {-1, -4, 75},
        {-1, -3, 84},
        {-1, -2, 94},
        {-1, -1, 84},
        {-1, 0, 75},
        {0, -3, 75},
        {0, -1, 75}}},
  };
  // Row 5 and column 8 leave room for a reach of 4 up and left, and still lie inside the 8 by 16
  // area that remains after a loss of 4 rows and 4 columns.
  constexpr int kRows = 12, kColumns = 20, kBrightY = 5, kBrightX = 8;
  for (const Case& c : cases) {
    std::vector<std::uint8_t> pattern(kRows * kColumns, static_cast<std::uint8_t>(c.background));
    pattern[kBrightY * kColumns + kBrightX] = static_cast<std::uint8_t>(c.bright);
    std::int32_t rows = kRows, columns = kColumns;
    c.routine(pattern.data(), rows, columns, kColumns);
    // The whole valid area is compared, so a value that spreads further than its list fails just
    // as a wrong weight does.
    for (int y = 0; y < rows; ++y) {
      for (int x = 0; x < columns; ++x) {
        int expected = c.expected;
        for (const Spread& s : c.spread) {
          if (y == kBrightY + s.dy && x == kBrightX + s.dx) expected = s.value;
        }
        ASSERT_EQ(pattern[y * kColumns + x], expected) << c.name << " at " << x << ", " << y;
      }
    }
  }
}

// The noise from a seed: an offset for every row and 8 more, then the strip's bytes, smoothed along the strip by
// the type's shift; pixel (x, y) of the filter rectangle reads the strip at its row's offset plus x.
TEST(Mezzotint, NoiseIsTheSeededStripReadAtEachRowsOffset) {
  constexpr int kWidth = 40, kHeight = 20, kRows = kHeight + 8, kColumns = kWidth + 32;
  // The rectangle starts away from 0, 0 to show that Copy takes image coordinates: the filter's
  // top left pixel must read the first row's offset plus 0.
  const abi::Rect16 filter = Rect(5, 3, 5 + kWidth, 3 + kHeight);
  for (const std::int16_t shift : {0, 3, 5}) {
    MezzotintNoise noise;
    ASSERT_TRUE(noise.Init(fixture::HostBufferProcs()));
    ASSERT_EQ(noise.Allocate(filter), 0);
    noise.Generate(shift, 77);
    std::vector<std::uint8_t> copied(kRows * kColumns);
    noise.Copy(copied.data(), filter.top, filter.left, kRows, kColumns, kColumns);

    // Seeding again with 77 repeats the sequence that Generate drew. The offsets must be drawn
    // before the strip, since every draw advances the same generator.
    Tarvo::os::Srand(77);
    std::vector<int> offsets(kRows);
    for (int& offset : offsets) offset = Tarvo::os::Rand() & 32767;
    // The furthest read is offset 32767 plus column 71, entry 32838 of 32840.
    std::vector<int> strip(kColumns + 32768);
    for (int& value : strip) value = Tarvo::os::Rand() & 255;
    // Each entry mixes with its already smoothed neighbour, so the loop must run forwards. At
    // shift 3 a neighbour of 100 and a byte of 200 give (4 + 700 + 200) >> 3 = 113. Shift 0 ends
    // the loop at once, before 1 << (shift - 1) could be evaluated with -1.
    for (std::size_t i = 1; shift > 0 && i < strip.size(); ++i) {
      strip[i] = ((1 << (shift - 1)) + ((1 << shift) - 1) * strip[i - 1] + strip[i]) >> shift;
    }
    for (int y = 0; y < kRows; ++y) {
      for (int x = 0; x < kColumns; ++x) {
        ASSERT_EQ(copied[y * kColumns + x], strip[offsets[y] + x]) << shift << " at " << x << ", " << y;
      }
    }
    noise.Free();
  }
}

TEST(Mezzotint, EveryChannelBecomesBlackOrWhiteAtEveryDepth) {
  for (const int depth : {8, 16, 32}) {
    for (const int planes : {1, 3, 4}) {
      const Image image = fixture::NoisyImage(300, 270, planes, depth, 3);
      for (const char* code : kTypeCodes) {
        // Counted before the run, so that a buffer left behind by it shows as a difference.
        const std::int64_t buffers = fixture::LiveHostBuffers();
        FilterHost host(image);
        host.filterRect = Rect(5, 9, 290, 266);
        ASSERT_EQ(host.Run(MezzotintMain, KeysOf(code, 17)), 0) << code;
        EXPECT_EQ(fixture::LiveHostBuffers(), buffers);
        // Full scale depends on the depth: 16-bit samples end at 32768, not 65535, and float
        // samples at 1.
        const double white = depth == 8 ? 255 : depth == 16 ? 32768 : 1.0;
        std::int64_t whites = 0;
        for (int y = 0; y < 270; ++y) {
          for (int x = 0; x < 300; ++x) {
            const bool inside = x >= 5 && x < 290 && y >= 9 && y < 266;
            for (int p = 0; p < planes; ++p) {
              const double v = host.result.Get(x, y, p);
              if (!inside) {
                ASSERT_EQ(v, image.Get(x, y, p));
              } else {
                ASSERT_TRUE(v == 0 || v == white) << depth << " " << code << " " << v;
                whites += v == white;
              }
            }
          }
        }
        // A mid-grey picture comes out neither all black nor all white.
        const std::int64_t samples = std::int64_t{285} * 257 * planes;
        // One plane has 285 * 257 = 73245 samples, so more than 7324 and fewer than 65920 of them
        // must be white.
        EXPECT_GT(whites, samples / 10) << depth << " " << code;
        EXPECT_LT(whites, samples * 9 / 10) << depth << " " << code;
        if (depth != 8) break;  // the other depths once, with fine dots
      }
    }
  }
}

TEST(Mezzotint, TheRecordedSeedReplays) {
  auto& h = standin::test::Module();
  const standin::Document image = standin::test::Noise(standin::ImageMode::RGB, 8, 200, 150, 0, 5);
  // A run changes its document in place, so each one starts from its own copy of the image.
  standin::Document first = image;
  const standin::RunResult run = h.Filter("Mezzotint", first, {"MztT=LngL", "FlRs=99"});
  ASSERT_TRUE(run.Ok());
  ASSERT_NE(run.recorded, nullptr);
  ASSERT_EQ(run.recorded->items.size(), 2u);
  const auto* type = run.recorded->Find(standin::FourCCFromText("MztT"));
  const auto* seed = run.recorded->Find(standin::FourCCFromText("FlRs"));
  ASSERT_TRUE(type && seed);
  EXPECT_EQ(std::get<standin::Enumerated>(type->v).value, standin::FourCCFromText("LngL"));
  EXPECT_EQ(std::get<std::int32_t>(seed->v), 99);
  standin::Document again = image;
  ASSERT_TRUE(h.Replay("Mezzotint", again, run.recorded).Ok());
  EXPECT_TRUE(again.planes == first.planes);
  standin::Document other = image;
  // The neighbouring seed has to change the picture; otherwise the match above would also hold for
  // a filter that ignores its seed.
  ASSERT_TRUE(h.Filter("Mezzotint", other, {"MztT=LngL", "FlRs=98"}).Ok());
  EXPECT_FALSE(other.planes == first.planes);
}

TEST(Mezzotint, RefusalsHaveTheirCodes) {
  const Image image = fixture::NoisyImage(200, 150, 3, 8, 5);
  // Each case has its own host, so only one condition is wrong at a time. The image mode has a
  // code of its own, while absent buffers and an abort both end in 1.
  FilterHost indexed(image);
  indexed.imageMode = 2;
  EXPECT_EQ(indexed.Run(MezzotintMain, Keys("FnDt", 1)), -30101);
  FilterHost noBuffers(image);
  noBuffers.offerBuffers = false;
  EXPECT_EQ(noBuffers.Run(MezzotintMain, Keys("FnDt", 1)), 1);
  FilterHost aborted(image);
  aborted.abortAtQuery = 2;
  EXPECT_EQ(aborted.Run(MezzotintMain, Keys("FnDt", 1)), 1);
}

// The dialog picks a type whose noise is smoothed otherwise than the one the first render used: the confirmed
// image is still the one its recorded descriptor gives.
class ChoosingProvider : public Tarvo::DialogProvider {
 public:
  // Installing returns the provider that was active before, and the destructor puts it back, so
  // nested providers must be destroyed in reverse order.
  explicit ChoosingProvider(bool confirm) : confirm_(confirm) { previous_ = Tarvo::InstallDialogProvider(this); }
  ~ChoosingProvider() override { Tarvo::InstallDialogProvider(previous_); }
  bool RunDialog(Tarvo::DialogSession&) override {
    MezzotintEngine& engine = *CurrentMezzotintEngine();
    // Type, shift and routine have to change together: the type is what gets recorded, the other
    // two are what the render is given.
    engine.workingType = 8;  // long lines
    const MezzotintTypeParams type = GetMezzotintTypeParams(engine.workingType);
    engine.shift = type.shift;
    engine.routine = type.routine;
    EXPECT_EQ(MezzotintRenderBand(engine), 0);  // the preview of the new type
    return confirm_;
  }

 private:
  bool confirm_;
  // Kept only to be reinstalled, not owned.
  Tarvo::DialogProvider* previous_;
};

TEST(Mezzotint, AConfirmedDialogGivesTheImageOfItsRecord) {
  // The process id keeps parallel test processes apart, and pointing XDG_CONFIG_HOME there keeps
  // preferences out of the user's own configuration.
  static const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("lumenvale-mezzotint-prefs-" + std::to_string(::getpid()));
  ::setenv("XDG_CONFIG_HOME", root.c_str(), 1);
  const Image image = fixture::NoisyImage(180, 140, 3, 8, 7);
  {
    const auto filter = std::make_unique<PFilterMezzotint>();
    ChoosingProvider provider(true);
    FilterHost confirmed(image);
    // The script asks for FnDt, but the provider switches to LngL while the dialog runs, so the
    // record must name the dialog's type and not the script's.
    ASSERT_EQ(confirmed.Run(MezzotintMain, Keys("FnDt", 4242), 1), 0);
    ASSERT_EQ(confirmed.written.size(), 2u);
    EXPECT_EQ(confirmed.written[0].value, abi::MakeFourCC("LngL"));
    FilterHost replayed(image);
    ASSERT_EQ(replayed.Run(MezzotintMain, confirmed.written), 0);
    EXPECT_TRUE(replayed.result == confirmed.result);
  }
  {
    const auto filter = std::make_unique<PFilterMezzotint>();
    ChoosingProvider provider(false);
    FilterHost cancelled(image);
    EXPECT_EQ(cancelled.Run(MezzotintMain, Keys("FnDt", 4242), 1), 1);
  }
  std::filesystem::remove_all(root);
}

TEST(MezzotintModule, EveryTypeRunsAndTheRecordReplays) {
  LUMENVALE_REQUIRE_PLUGIN("Mezzotint");
  auto& h = standin::test::Module();
  for (const char* type : {"fine", "medium", "grainy", "coarse", "short-lines", "medium-lines", "long-lines",
                           "short-strokes", "medium-strokes", "long-strokes"}) {
    const standin::Document original = standin::test::Noise(standin::ImageMode::CMYK, 8, 300, 280, 0, 4);
    standin::Document doc = original;
    // No seed is passed, so the replay can match only if the record holds the seed that this run
    // used.
    const auto run = h.Filter("Mezzotint", doc, {std::string("MztT=") + type});
    ASSERT_TRUE(run.Ok()) << type << " " << run.result;
    standin::Document again = original;
    ASSERT_TRUE(h.Replay("Mezzotint", again, run.recorded).Ok());
    EXPECT_TRUE(again.planes == doc.planes) << type;
  }
}

}  // namespace
}  // namespace Project

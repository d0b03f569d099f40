#include "filters/wave/wave.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "filters/common/processor_count.h"
#include "filters/fixture/filter_host.h"
#include "filters/fixture/half_selection.h"
#include "support/harness.h"

namespace Project {
namespace {

using fixture::FilterHost;
using fixture::Image;
using fixture::Integer;
using fixture::Script;
using standin::Document;
using standin::ImageMode;
using standin::InterpolationMethod;
using standin::RunOptions;
using standin::test::Coordinates;
using standin::test::Module;
using standin::test::Noise;

fixture::ScriptValue EnumOf(const char (&key)[5], const char* code) {
  char name[5] = {};
  std::memcpy(name, code, 4);
  return fixture::ScriptValue{abi::MakeFourCC(key), abi::MakeFourCC("enum"), abi::MakeFourCC(name),
                              abi::MakeFourCC(key)};
}

Script WaveScript(const char* type, int generators, int wavelength, int amplitude, const char* undefined,
                  std::int32_t seed) {
  return {EnumOf("Wvtp", type),        Integer("NmbG", generators), Integer("WLMn", wavelength),
          Integer("WLMx", wavelength), Integer("AmMn", amplitude),  Integer("AmMx", amplitude),
          Integer("SclH", 100),        Integer("SclV", 100),        EnumOf("UndA", undefined),
          Integer("RndS", seed)};
}

// Runs Wave with equal bounds for wavelength and amplitude and the editor's interpolation set to `method`; the
// host's choice is put back after. The descriptor is made by hand, so that it may hold values that no command line
// would pass.
bool RunWave(Document& doc, const char* type, int generators, int wavelength, int amplitude, const char* undefined,
             std::int32_t seed, InterpolationMethod method, RunOptions options = {}) {
  auto& properties = Module().Editor().properties;
  const InterpolationMethod kept = properties.interpolation;
  properties.interpolation = method;
  auto keys = std::make_shared<standin::Descriptor>();
  auto put = [&](const char* key, std::int32_t value) {
    keys->Put(standin::FourCCFromText(key), standin::Value{value});
  };
  auto putEnum = [&](const char* key, const char* code) {
    const standin::FourCC k = standin::FourCCFromText(key);
    keys->Put(k, standin::Value{standin::Enumerated{k, standin::FourCCFromText(code)}});
  };
  putEnum("Wvtp", type);
  put("NmbG", generators);
  put("WLMn", wavelength);
  put("WLMx", wavelength);
  put("AmMn", amplitude);
  put("AmMx", amplitude);
  put("SclH", 100);
  put("SclV", 100);
  putEnum("UndA", undefined);
  put("RndS", seed);
  const bool ok = Module().Replay("Wave", doc, keys, options).Ok();
  properties.interpolation = kept;
  return ok;
}

bool SamePlanes(const Document& a, const Document& b) {
  for (std::size_t p = 0; p < a.planes.size(); ++p) {
    if (!(a.planes[p] == std::vector<std::uint8_t>(b.planes[p].begin(), b.planes[p].end()))) return false;
  }
  return true;
}

TEST(Wave, DrawsAreTheFixedPointCosineIterated) {
  std::int32_t draw = 12345;
  const std::int32_t expected[] = {1054748208, -1052605485, -99308020, 513201091};
  for (const std::int32_t want : expected) {
    draw = WaveNextDraw(draw);
    EXPECT_EQ(draw, want);
  }
}

// One square generator of wavelength 1 shifts by minus its amplitude everywhere: 32 x 0.78125 = 25 pixels.
TEST(Wave, SquareOfWavelengthOneIsAnExactWrappedShift) {
  for (const int depth : {8, 16, 32}) {
    for (const std::int32_t seed : {1, 12345, -77}) {
      const Document original = Noise(ImageMode::RGB, depth, 300, 260);
      Document doc = original;
      RunOptions options;
      options.rect = standin::Rect{11, 7, 11 + 270, 7 + 240};
      ASSERT_TRUE(RunWave(doc, "WvSq", 1, 1, 32, "WrpA", seed, InterpolationMethod::Bicubic, options));
      for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 270; ++x) {
          const int sy = (y - 25 + 240) % 240, sx = (x - 25 + 270) % 270;
          for (int p = 0; p < 3; ++p) {
            ASSERT_EQ(doc.Get(p, 11 + x, 7 + y), original.Get(p, 11 + sx, 7 + sy)) << depth << " " << x << ", " << y;
          }
        }
      }
    }
  }
}

TEST(Wave, TriangleOfWavelengthOneReturnsTheImage) {
  for (const int depth : {8, 16, 32}) {
    for (const auto method :
         {InterpolationMethod::Nearest, InterpolationMethod::Bilinear, InterpolationMethod::Bicubic}) {
      const Document original = Noise(ImageMode::RGB, depth, 530, 520);
      Document doc = original;
      RunOptions options;
      options.rect = standin::Rect{5, 3, 5 + 521, 3 + 515};
      ASSERT_TRUE(RunWave(doc, "WvTr", 4, 1, 200, "RptE", 99, method, options));
      EXPECT_TRUE(SamePlanes(doc, original)) << depth << " " << static_cast<int>(method);
    }
  }
}

// 999 squares of amplitude 999 sum to about -780000 pixels, far beyond 16.16: with repeat edge pixels every output
// pixel then takes the top-left input pixel, where a 32-bit sum would wrap to arbitrary places.
TEST(Wave, SumsOfManyGeneratorsDoNotOverflow) {
  const Document original = Noise(ImageMode::Grey, 8, 64, 48);
  Document doc = original;
  ASSERT_TRUE(RunWave(doc, "WvSq", 999, 1, 999, "RptE", 5, InterpolationMethod::Nearest));
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) ASSERT_EQ(doc.Get(0, x, y), original.Get(0, 0, 0)) << x << ", " << y;
  }
}

// Short sine wavelengths on a long side: the phase x x pi / wavelength leaves 16.16 past about 10000 pixels.
TEST(Wave, SinePhaseOnLongSidesFollowsTheCosine) {
  constexpr std::int32_t kSeed = 3;
  FilterHost host(Image(12000, 1, 1, 8));
  ASSERT_EQ(host.Begin(WaveMain, WaveScript("WvSn", 1, 1, 10, "RptE", kSeed), 2), 0);
  const WaveEngine& engine = *CurrentWaveEngine();
  ASSERT_EQ(engine.columnShifts.size(), 12001u);
  // Wavelength 1 gives the rate pi (205884 / 65536) and the amplitude 10 pixels, scaled by 0.78125; the column
  // phase is the first draw x 4, masked to 0x3fffc.
  const std::int32_t d1 = WaveNextDraw(kSeed);
  const double phase = static_cast<double>((static_cast<std::uint32_t>(d1) * 4u) & 0x3fffcu) / 65536;
  for (const int x : {0, 7, 9999, 11000, 11001, 11990, 12000}) {
    const double want = 10 * 0.78125 * std::cos(x * (205884.0 / 65536) + phase);
    EXPECT_NEAR(engine.columnShifts[static_cast<std::size_t>(x)] / 65536.0, want, 1e-3) << x;
  }
  EXPECT_EQ(host.Call(WaveMain, 5), 0);
}

TEST(WaveThreads, SameSeedSameImageForAnyWorkerCountAndTheDescriptorReplaysIt) {
  const Image image = fixture::NoisyImage(300, 220, 3, 8);
  auto run = [&](int workers, const Script& script) {
    OverrideProcessorCount(workers);
    FilterHost host(image);
    host.interpolationMethod = 1;
    EXPECT_EQ(host.Run(WaveMain, script), 0);
    OverrideProcessorCount(0);
    return std::pair{host.result, host.written};
  };
  const auto [one, written] = run(1, WaveScript("WvSn", 5, 40, 12, "WrpA", 4242));
  EXPECT_FALSE(one == image);
  EXPECT_TRUE(run(3, WaveScript("WvSn", 5, 40, 12, "WrpA", 4242)).first == one);
  EXPECT_TRUE(run(500, written).first == one);
  EXPECT_FALSE(run(1, WaveScript("WvSn", 5, 40, 12, "WrpA", 4243)).first == one);
  ASSERT_EQ(written.size(), 10u);
  EXPECT_EQ(written[9].key, abi::MakeFourCC("RndS"));
  EXPECT_EQ(written[9].value, 4242);
}

TEST(Wave, KeysArePinnedAndUnknownCodesFallAsWritten) {
  FilterHost host(fixture::NoisyImage(40, 30, 1, 8));
  Script script = WaveScript("Xxxx", 0, 5000, 3, "Xxxx", 1);
  script.push_back(Integer("SclH", 500));
  ASSERT_EQ(host.Run(WaveMain, script), 0);
  WaveParams stored{};
  std::memcpy(&stored, *host.record.parameters, sizeof stored);
  EXPECT_EQ(stored.type, static_cast<std::int16_t>(WaveType::Sine));
  EXPECT_EQ(stored.generators, 1);
  EXPECT_EQ(stored.minimumWavelength, 999);
  EXPECT_EQ(stored.horizontalScale, 100);
  EXPECT_EQ(stored.undefinedAreas, static_cast<std::uint8_t>(UndefinedAreas::WrapAround));
}

TEST(Wave, UnselectedPixelsKeepTheirPlace) {
  FilterHost host(fixture::NoisyImage(120, 90, 3, 8));
  fixture::SelectRightHalf(host);
  ASSERT_EQ(host.Run(WaveMain, WaveScript("WvSn", 3, 30, 9, "WrpA", 8)), 0);
  EXPECT_GT(fixture::ChangesInTheSelectedHalf(host), 500);
}

// Without a window the dialog counts as cancelled: Wave answers 1 and asks for nothing more.
TEST(Wave, CancelledDialogAnswersOneAfterAReducedPreviewRequest) {
  FilterHost host(fixture::NoisyImage(800, 600, 3, 8));
  EXPECT_EQ(host.Run(WaveMain, WaveScript("WvSn", 2, 20, 8, "RptE", 6), 1), 1);
  EXPECT_GE(host.record.outRect.top, host.record.outRect.bottom);
  EXPECT_TRUE(host.result == host.original);
}

TEST(Wave, NewParametersTakeTheirSeedFromTheClockAndShowNoDialogAtPrepare) {
  FilterHost host(fixture::NoisyImage(30, 30, 1, 8));
  fixture::ForgetParameters(WaveMain);
  host.record.descriptorParameters = nullptr;
  host.record.filterRect = abi::Rect16{0, 0, 30, 30};
  host.record.planes = 1;
  host.record.maxSpace = 1 << 30;
  // A dialog cancelled by an earlier run leaves the flag set until a descriptor or finish clears it.
  if (WaveEngine* engine = CurrentWaveEngine()) engine->showDialog = false;
  ASSERT_EQ(host.Call(WaveMain, 2), 0);
  WaveParams made{};
  std::memcpy(&made, *host.record.parameters, sizeof made);
  EXPECT_EQ(made.generators, kWaveDefaultGenerators);
  EXPECT_EQ(made.maximumWavelength, kWaveDefaultMaximumWavelength);
  EXPECT_EQ(made.undefinedAreas, kWaveDefaultUndefinedAreas);
  EXPECT_FALSE(CurrentWaveEngine()->showDialog);
  // (tile rows + 2) x tile width x 8 + 4 x (W + H) + 2008.
  EXPECT_EQ(host.record.bufferSpace, 32 * 30 * 8 + 4 * 60 + 2008);
}

}  // namespace
}  // namespace Project

namespace Project {
namespace {

// Equal wavelengths and amplitudes fix the waves whatever the seed: a triangle of period 20 and half period 10 is
// (5 - |n mod 20 - 10|) / 10, a square is +A for n mod 20 < 10 and -A after, both times the 100 % of 0.78125.
TEST(Wave, TrianglesAndSquaresOfOneWavelengthFollowTheirShape) {
  constexpr int kWidth = 120, kHeight = 90;
  constexpr double kAmplitude = 8 * 0.78125;
  for (const char* type : {"WvTr", "WvSq"}) {
    Document doc = Coordinates(kWidth, kHeight);
    ASSERT_TRUE(RunWave(doc, type, 1, 20, 8, "RptE", 4242, InterpolationMethod::Bilinear));
    const bool triangle = std::strcmp(type, "WvTr") == 0;
    auto wave = [&](int n) {
      return triangle ? kAmplitude * (5 - std::abs(n % 20 - 10)) / 10 : (n % 20 < 10 ? kAmplitude : -kAmplitude);
    };
    double worst = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const double wantX = x + wave(y), wantY = y + wave(x);
        if (wantX < 0 || wantY < 0 || wantX > kWidth - 1 || wantY > kHeight - 1) continue;
        worst = std::max({worst, std::abs(doc.Get(0, x, y) - wantX), std::abs(doc.Get(1, x, y) - wantY)});
      }
    }
    EXPECT_LT(worst, 1e-3) << type;
  }
}

}  // namespace
}  // namespace Project

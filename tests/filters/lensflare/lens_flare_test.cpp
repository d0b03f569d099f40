#include "filters/lensflare/lens_flare.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "filters/common/processor_count.h"
#include "filters/fixture/filter_host.h"
#include "host/engine_services/park_miller.h"
#include "support/harness.h"

namespace Project {
namespace {

using fixture::Enum;
using fixture::FilterHost;
using fixture::Image;
using fixture::Integer;

// Maps a lens number to the enumerated value a script carries. Numbers outside 0..3 yield a code
// that matches no lens, which the pinning test uses as bad input; the same test also uses this
// mapping to check the code written back.
fixture::ScriptValue LensKey(int lens) {
  switch (lens) {
    case 0:
      return Enum("Lns ", "Zm  ");
    case 1:
      return Enum("Lns ", "PnVs");
    case 2:
      return Enum("Lns ", "Nkn ");
    case 3:
      return Enum("Lns ", "Nkn1");
    default:
      return Enum("Lns ", "Bogs");
  }
}

// Takes left, top, right, bottom, while Rect16 is initialised as top, left, bottom, right;
// swapping the two orders would compile unnoticed. Right and bottom are exclusive, and coordinates
// must fit 16 bits.
abi::Rect16 Rect(int left, int top, int right, int bottom) {
  return abi::Rect16{static_cast<std::int16_t>(top), static_cast<std::int16_t>(left), static_cast<std::int16_t>(bottom),
                     static_cast<std::int16_t>(right)};
}

// Carries no centre, so runs with these keys take it from the stored record.
fixture::Script Keys(int brightness, int lens) { return {Integer("Brgh", brightness), LensKey(lens)}; }

// The parameter record the next runs start from (the descriptor keys in a script still override it).
void StoreParameters(const LensFlareParams& params) {
  // The tiny image is never drawn on; the host is only needed so that selector 1 sets up the
  // parameter handle.
  FilterHost host(Image(2, 2, 3, 8));
  host.Call(LensFlareMain, 1);
  ASSERT_TRUE(host.record.parameters && *host.record.parameters);
  std::memcpy(*host.record.parameters, &params, sizeof params);
  // This fixture answers a dialog with a cancel, so the request for one is cleared as well.
  CurrentLensFlareEngine()->showDialog = false;
}

// Builds a new host for each call, so the caller's image stays unchanged for comparison. A failed
// run shows only through result; a caller that passes none sees just the pixels.
Image Flare(const Image& image, abi::Rect16 filter, const fixture::Script& script, std::int16_t* result = nullptr) {
  FilterHost host(image);
  host.filterRect = filter;
  const std::int16_t answer = host.Run(LensFlareMain, script);
  if (result) *result = answer;
  return host.result;
}

TEST(LensFlare, LightensOnlyColourInsideTheRectangleAtEveryDepthAndLens) {
  StoreParameters(LensFlareParams{0.3f, 0.6f, 130, 0});
  // Inset on all four sides, by 7, 5, 13 and 5 pixels, so that a write past any edge lands on a
  // sample the loop compares.
  const abi::Rect16 filter = Rect(7, 5, 127, 95);
  for (const int depth : {8, 16, 32}) {
    const Image image = fixture::NoisyImage(140, 100, 4, depth);
    for (int lens = 0; lens < kLensTypeCount; ++lens) {
      // Starts at a value other than 0, so the check below cannot pass on an answer that was not
      // filled in.
      std::int16_t result = -1;
      const Image out = Flare(image, filter, Keys(130, lens), &result);
      ASSERT_EQ(result, 0) << depth << " " << lens;
      double gained = 0;
      for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 140; ++x) {
          const bool inside = x >= 7 && x < 127 && y >= 5 && y < 95;
          for (int p = 0; p < 4; ++p) {
            const double before = image.Get(x, y, p), after = out.Get(x, y, p);
            if (!inside || p == 3) {
              ASSERT_EQ(after, before) << depth << " " << lens << " at " << x << ", " << y << " plane " << p;
            } else {
              // Light is only added, so no colour sample may fall. Equality is allowed because a
              // sample may already be full or get no light; the sum in gained then proves that
              // something was drawn.
              ASSERT_GE(after, before) << depth << " " << lens << " at " << x << ", " << y << " plane " << p;
              gained += after - before;
            }
          }
        }
      }
      EXPECT_GT(gained, 0) << depth << " " << lens;
    }
  }
}

TEST(LensFlare, TinyRectanglesAreDrawnSafely) {
  StoreParameters(LensFlareParams{0.5f, 0.5f, 300, 0});
  for (const int depth : {8, 16, 32}) {
    for (const auto& [w, h] : {std::pair{1, 1}, std::pair{2, 3}, std::pair{3, 1}, std::pair{1, 2}}) {
      // One pixel of border on each side catches writes outside the rectangle. Inside, the samples
      // need only not darken, since so small an area may receive no visible light.
      const Image image = fixture::NoisyImage(w + 2, h + 2, 3, depth);
      for (int lens = 0; lens < kLensTypeCount; ++lens) {
        std::int16_t result = -1;
        const Image out = Flare(image, Rect(1, 1, 1 + w, 1 + h), Keys(300, lens), &result);
        ASSERT_EQ(result, 0) << depth << " " << w << "x" << h << " " << lens;
        for (int y = 0; y < h + 2; ++y) {
          for (int x = 0; x < w + 2; ++x) {
            const bool inside = x >= 1 && x <= w && y >= 1 && y <= h;
            for (int p = 0; p < 3; ++p) {
              if (inside) {
                ASSERT_GE(out.Get(x, y, p), image.Get(x, y, p));
              } else {
                ASSERT_EQ(out.Get(x, y, p), image.Get(x, y, p));
              }
            }
          }
        }
      }
    }
  }
}

// The 105 mm prime's grainy halo draws one random number a pixel: it takes them in one worker's order.
TEST(LensFlareThreads, SameBytesForAnyWorkerCount) {
  StoreParameters(LensFlareParams{0.35f, 0.45f, 170, 0});
  for (const int depth : {8, 32}) {
    const Image image = fixture::NoisyImage(173, 121, 3, depth);
    for (int lens = 0; lens < kLensTypeCount; ++lens) {
      OverrideProcessorCount(1);
      // The area is 167 x 117 pixels, and neither side divides evenly by 2 or 7, so the workers
      // cannot get equal shares of whole rows or columns.
      const Image single = Flare(image, Rect(3, 2, 170, 119), Keys(170, lens));
      for (const int workers : {2, 7}) {
        OverrideProcessorCount(workers);
        EXPECT_TRUE(Flare(image, Rect(3, 2, 170, 119), Keys(170, lens)) == single)
            << depth << " bits, lens " << lens << ", " << workers << " workers";
      }
      // The override outlasts the run, so it is reset after each lens. The comparison above uses
      // EXPECT, which does not return, so a mismatch still reaches this line.
      OverrideProcessorCount(0);
    }
  }
}

TEST(LensFlare, ScriptKeysArePinnedAndWrittenBack) {
  StoreParameters(kLensFlareDefaults);
  struct Case {
    int brightness;
    int lens;  // 4: a code of no lens
    int keptBrightness;
    int writtenLens;
  };
  // Brightness is pinned to 10..300: 500 becomes 300 and 5 becomes 10. The unknown lens code ends
  // as lens 3, not as the default lens 0.
  for (const Case& c : {Case{500, 1, 300, 1}, Case{5, 2, 10, 2}, Case{120, 0, 120, 0}, Case{100, 4, 100, 3}}) {
    FilterHost host(fixture::NoisyImage(40, 30, 3, 8));
    host.filterRect = Rect(0, 0, 40, 30);
    ASSERT_EQ(host.Run(LensFlareMain, Keys(c.brightness, c.lens)), 0);
    LensFlareParams params{};
    std::memcpy(&params, *host.record.parameters, sizeof params);
    EXPECT_EQ(params.brightness, c.keptBrightness) << c.brightness;
    bool sawBrightness = false, sawLens = false, sawCentre = false;
    for (const auto& entry : host.written) {
      if (entry.key == abi::MakeFourCC("Brgh")) sawBrightness = entry.value == c.keptBrightness;
      if (entry.key == abi::MakeFourCC("Lns ")) {
        // The code and its enumeration type must both match. The centre is only looked for,
        // without a value, because the script did not set one.
        sawLens = entry.value == LensKey(c.writtenLens).value && entry.enumType == abi::MakeFourCC("Lns ");
      }
      if (entry.key == abi::MakeFourCC("FlrC")) sawCentre = true;
    }
    EXPECT_TRUE(sawBrightness && sawLens && sawCentre) << c.lens;
  }
}

TEST(LensFlare, RefusesWhatItCannotDraw) {
  // Grey has no colour to flare.
  FilterHost grey(fixture::NoisyImage(20, 20, 1, 8));
  grey.filterRect = Rect(0, 0, 20, 20);
  EXPECT_EQ(grey.Run(LensFlareMain, Keys(100, 0)), -30101);
  // A refusal must leave the picture as it was. The same host is then reused for the selector
  // check, which needs no successful run before it.
  EXPECT_TRUE(grey.result == grey.original);
  // Any selector beyond finish.
  EXPECT_EQ(grey.Call(LensFlareMain, 6), -30100);
}

TEST(LensFlare, DialogPreviewFitsAndCancelAnswersOne) {
  StoreParameters(kLensFlareDefaults);
  FilterHost host(fixture::NoisyImage(600, 300, 3, 8));
  host.filterRect = Rect(0, 0, 600, 300);
  // Begin returns before selector 4 is called, so what the filter asked for can be read from the
  // record.
  ASSERT_EQ(host.Begin(LensFlareMain, {}, 1), 0);
  // The whole image, reduced by the smallest whole factor that fits 256 x 256.
  EXPECT_EQ(host.record.inputRate, 3 * 65536);
  // The rate is 16.16 fixed point and the rectangle is in reduced pixels: 600 / 2 = 300 is still
  // over 256, 600 / 3 = 200 fits, and the height becomes 300 / 3 = 100.
  EXPECT_EQ(host.record.inRect.right - host.record.inRect.left, 200);
  EXPECT_EQ(host.record.inRect.bottom - host.record.inRect.top, 100);
  // This host shows no dialog: it is cancelled, which this filter answers with 1, and nothing more is asked for.
  EXPECT_EQ(host.Call(LensFlareMain, 4), 1);
  // Equal top and bottom make a rectangle empty, which is how the filter tells the host that it
  // wants no more data.
  EXPECT_EQ(host.record.inRect.bottom, host.record.inRect.top);
  EXPECT_EQ(host.record.outRect.bottom, host.record.outRect.top);
  EXPECT_EQ(host.Call(LensFlareMain, 5), 0);
  EXPECT_FALSE(CurrentLensFlareEngine()->showDialog);
  // Finish must succeed after a cancel too, and leave no workers behind.
  EXPECT_EQ(CurrentLensFlareEngine()->workers, nullptr);
}

TEST(LensFlare, DialogValuesResetAndCommit) {
  FilterHost host(Image(2, 2, 3, 8));
  host.Call(LensFlareMain, 1);  // the engine now works with this host's record
  const LensFlareParams chosen{0.7f, 0.2f, 220, 2};
  std::memcpy(*host.record.parameters, &chosen, sizeof chosen);
  LensFlareEngine& engine = *CurrentLensFlareEngine();
  engine.showDialog = false;
  // With false the working values are loaded from the record; with true they come from the
  // defaults, and the record stays as it is until the commit. Brightness is kept in the engine
  // itself, lens and centre in its target.
  LensFlareResetParams(false);
  EXPECT_EQ(engine.workingBrightness, 220);
  EXPECT_EQ(engine.target.lensType, 2);
  EXPECT_EQ(engine.target.centreX, 0.7f);
  LensFlareResetParams(true);
  EXPECT_EQ(engine.workingBrightness, 100);
  EXPECT_EQ(engine.target.lensType, 0);
  EXPECT_EQ(engine.target.centreY, 0.4f);
  engine.workingBrightness = 180;
  engine.target.lensType = 3;
  engine.target.centreX = 0.9f;
  LensFlareCommitParams();
  LensFlareParams stored{};
  std::memcpy(&stored, *engine.record->parameters, sizeof stored);
  EXPECT_EQ(stored.brightness, 180);
  EXPECT_EQ(stored.lensType, 3);
  EXPECT_EQ(stored.centreX, 0.9f);
  // This value was not edited after the reset, so 0.4 instead of the chosen 0.2 shows that the
  // commit stores the whole working set.
  EXPECT_EQ(stored.centreY, 0.4f);
}

TEST(LensFlare, ProfileLengthFollowsWidthAndBrightness) {
  // The values fit 16 entries per pixel of width up to full brightness, and 10 x width x
  // brightness above it: 10 x 1000 x 3.0 = 30000.
  EXPECT_EQ(LensFlareProfileLength(1000, 1.0f), 16000);
  EXPECT_EQ(LensFlareProfileLength(1000, 0.1f), 16000);
  EXPECT_EQ(LensFlareProfileLength(1000, 1.01f), 10100);  // shorter than at 100 %, as written
  EXPECT_EQ(LensFlareProfileLength(1000, 3.0f), 30000);
}

TEST(LensFlare, AbortStopsTheRecipeWithOne) {
  StoreParameters(LensFlareParams{0.4f, 0.4f, 100, 0});
  for (int lens : {0, 2, 3}) {
    FilterHost host(fixture::NoisyImage(60, 40, 3, 8));
    host.filterRect = Rect(0, 0, 60, 40);
    // The third abort query is answered with a cancel. A count of exactly 3 then shows that the
    // drawing stops there instead of carrying on to its next query.
    host.abortAtQuery = 3;
    EXPECT_EQ(host.Run(LensFlareMain, Keys(100, lens)), 1) << lens;
    EXPECT_EQ(host.abortQueries, 3) << "nothing more is asked after the cancel";
  }
}

TEST(LensFlare, FarOffCentresFromAScriptDrawNothingAndEnd) {
  const Image image = fixture::NoisyImage(50, 40, 3, 16);
  // Even 4e9 is beyond a signed 32-bit integer, so these centres must be ruled out before any
  // conversion to pixel coordinates.
  for (const float far : {1e30f, -1e30f, 4e9f}) {
    for (int lens = 0; lens < kLensTypeCount; ++lens) {
      // The centre goes in through the record, and the empty script below leaves it in force.
      StoreParameters(LensFlareParams{far, -far, 100, static_cast<std::int16_t>(lens)});
      std::int16_t result = -1;
      const Image out = Flare(image, Rect(0, 0, 50, 40), {}, &result);
      EXPECT_EQ(result, 0);
      // Only what lies at K + m V could land inside; with V that large nothing does.
      EXPECT_TRUE(out == image) << far << " " << lens;
    }
  }
}

}  // namespace
}  // namespace Project

namespace Project {
namespace {

// Through the module and the stand-in editor: every key at every depth, centres outside the image, the replay of
// the record byte for byte (the 105 mm prime's grain included) and the host's suites and handles given back.
TEST(LensFlareModule, EveryLensReplaysItsRecordAtEveryDepth) {
  LUMENVALE_REQUIRE_PLUGIN("LensFlare");
  auto& h = standin::test::Module();
  for (const int depth : {8, 16, 32}) {
    const standin::Document original = standin::test::Noise(standin::ImageMode::RGB, depth, 150, 90, 1, 5);
    for (const char* lens : {"zoom", "movie", "35mm", "105mm"}) {
      for (const char* centre : {"0.2,0.7", "-0.4,1.3"}) {
        standin::Document doc = original;
        const auto before = h.Snapshot();
        const auto run = h.Filter("LensFlare", doc,
                                  {"brightness=140", std::string("lens=") + lens, std::string("centre=") + centre});
        ASSERT_TRUE(run.Ok()) << depth << " " << lens << " " << run.result;
        EXPECT_EQ(h.Snapshot(), before) << depth << " " << lens;
        standin::Document again = original;
        // Replays on a fresh copy of the source using only what the first run recorded, so a
        // setting missing from the record would show up as differing samples.
        ASSERT_TRUE(h.Replay("LensFlare", again, run.recorded).Ok());
        std::int64_t brighter = 0;
        for (int p = 0; p < 4; ++p) {
          for (int y = 0; y < 90; ++y) {
            for (int x = 0; x < 150; ++x) {
              ASSERT_EQ(again.Get(p, x, y), doc.Get(p, x, y)) << depth << " " << lens << " " << centre;
              ASSERT_GE(doc.Get(p, x, y), original.Get(p, x, y));
              if (p == 3) {
                ASSERT_EQ(doc.Get(p, x, y), original.Get(p, x, y)) << "the fourth plane stays";
              }
              brighter += doc.Get(p, x, y) > original.Get(p, x, y);
            }
          }
        }
        EXPECT_GT(brighter, 0) << depth << " " << lens << " " << centre;
      }
    }
  }
}

TEST(LensFlareModule, TheSelectionBoundsTheFlare) {
  LUMENVALE_REQUIRE_PLUGIN("LensFlare");
  auto& h = standin::test::Module();
  const standin::Document original = standin::test::Noise(standin::ImageMode::RGB, 16, 120, 80, 0, 9);
  standin::Document doc = original;
  doc.selection = std::vector<std::uint8_t>(120 * 80, 0);
  // Selects columns 0..59 only, so column 60 is the first that must stay exactly as it was.
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 60; ++x) (*doc.selection)[static_cast<std::size_t>(y) * 120 + x] = 255;
  }
  ASSERT_TRUE(h.Filter("LensFlare", doc, {"brightness=150", "lens=35mm", "centre=0.5,0.5"}).Ok());
  std::int64_t changedLeft = 0;
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 120; ++x) {
      for (int p = 0; p < 3; ++p) {
        if (x >= 60) {
          ASSERT_EQ(doc.Get(p, x, y), original.Get(p, x, y)) << x << ", " << y;
        } else {
          changedLeft += doc.Get(p, x, y) != original.Get(p, x, y);
        }
      }
    }
  }
  EXPECT_GT(changedLeft, 1000);
}

TEST(LensFlareModule, OnlyRGBIsOffered) {
  LUMENVALE_REQUIRE_PLUGIN("LensFlare");
  auto& h = standin::test::Module();
  standin::Document grey = standin::test::Noise(standin::ImageMode::Grey, 8, 20, 20);
  // Only the failure matters here; the exact code for a one-plane image is checked on the fixture
  // host above.
  EXPECT_FALSE(h.Filter("LensFlare", grey, {}).Ok());
}

}  // namespace
}  // namespace Project

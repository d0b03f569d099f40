/*
 * Checks the wind filter's three methods in two directions by running it two ways: through the
 * test module on a document with text keys, and by calling WindMain on a fixture host, where the
 * record, the tiles and the written keys can be inspected. Some tests assert properties of the
 * streaks, and one compares the result with Streaked, an independent model of all six routines.
 * The start columns come from a shared random generator, so tests that compare exact bytes seed it
 * with 1 immediately before each run. Processor count, dialog provider and stored parameters are
 * also state outside the host, and tests that change the first two put them back.
 */
#include "filters/wind/wind.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "filters/common/processor_count.h"
#include "filters/fixture/filter_host.h"
#include "filters/wind/p_filter_wind.h"
#include "host/dialogs/dialog_provider.h"
#include "host/engine_services/park_miller.h"
#include "support/harness.h"

namespace Project {
namespace {

using fixture::Enum;
using fixture::FilterHost;
using fixture::Image;

using Code = const char (&)[5];

// Takes the edges in x, y order but fills the record top first. Rect(5, 0, 6, 20) is therefore one
// column wide and 20 rows high.
abi::Rect16 Rect(int left, int top, int right, int bottom) {
  return abi::Rect16{static_cast<std::int16_t>(top), static_cast<std::int16_t>(left), static_cast<std::int16_t>(bottom),
                     static_cast<std::int16_t>(right)};
}

// Code is a reference to an array of five chars, so a literal must have exactly four characters
// plus the terminator. This is why "Wnd " carries a trailing space; "Wnd" would not compile.
fixture::Script Keys(Code method, Code direction) { return {Enum("WndM", method), Enum("Drct", direction)}; }

// Both parts of an entry matter to the tests. The name is searched for its method prefix and its
// "left" ending, and the position in kRoutines gives method index / 2 + 1, with even entries
// blowing left. Reordering or renaming entries changes what those tests expect.
struct Routine {
  const char* name;
  fixture::Script keys;
};

// NOLINTNEXTLINE(cert-err58-cpp)
const Routine kRoutines[] = {
    {"wind left", Keys("Wnd ", "Left")},    {"wind right", Keys("Wnd ", "Rght")},
    {"blast left", Keys("Blst", "Left")},   {"blast right", Keys("Blst", "Rght")},
    {"stagger left", Keys("Stgr", "Left")}, {"stagger right", Keys("Stgr", "Rght")},
};

// Dark rows with one bright pixel each at column 40.
Image Spots(int width, int height, int planes) {
  Image image(width, height, planes, 8);
  for (int y = 0; y < height; ++y) {
    for (int p = 0; p < planes; ++p) image.Set(40, y, p, 200);
  }
  return image;
}

// The routines as the editor names them.
struct Named {
  const char* name;
  const char* method;
  const char* direction;
};
// NOLINTNEXTLINE(cert-err58-cpp)
const Named kNamed[] = {
    {"wind left", "Wnd ", "Left"},   {"wind right", "Wnd ", "Rght"},   {"blast left", "Blst", "Left"},
    {"blast right", "Blst", "Rght"}, {"stagger left", "Stgr", "Left"}, {"stagger right", "Stgr", "Rght"},
};

// Changes doc in place, so callers keep their own copy of the picture to compare with.
bool RunWind(standin::Document& doc, const Named& routine) {
  return standin::test::Module()
      .Filter("Wind", doc, {std::string("WndM=") + routine.method, std::string("Drct=") + routine.direction})
      .Ok();
}

// Equal neighbours give wind and blast no brightness step to start from, while stagger may swap
// them, which changes nothing because the pixels are identical.
TEST(Wind, FlatImagesStayFlat) {
  for (const Named& routine : kNamed) {
    standin::Document flat = standin::MakeDocument(standin::ImageMode::RGB, 8, 70, 20);
    for (auto& plane : flat.planes) std::fill(plane.begin(), plane.end(), std::uint8_t{90});
    standin::Document doc = flat;
    ASSERT_TRUE(RunWind(doc, routine)) << routine.name;
    EXPECT_TRUE(doc.planes == flat.planes) << routine.name;
  }
}

// Brightness only travels with the wind: wind and blast from the left leave everything right of a bright spot
// alone and draw a trail to its left; from the right the other way. Blasts copy, so only the two values remain.
TEST(Wind, TrailsRunOnTheirSideOfABrightSpot) {
  for (const Routine& routine : kRoutines) {
    const std::string name = routine.name;
    // Stagger moves the bright pixel itself, so column 40 need not stay at 200 and there is no
    // fixed spot to measure from.
    if (name.starts_with("stagger")) continue;
    const bool left = name.ends_with("left");
    const bool blast = name.starts_with("blast");
    for (const int planes : {1, 3, 4, 5}) {
      const Image spots = Spots(90, 12, planes);
      FilterHost host(spots);
      ASSERT_EQ(host.Run(WindMain, routine.keys), 0);
      int trail = 0;
      for (int y = 0; y < 12; ++y) {
        ASSERT_EQ(host.result.Get(40, y, 0), 200) << name;
        for (int x = 0; x < 90; ++x) {
          const double v = host.result.Get(x, y, 0);
          const bool upwind = left ? x > 40 : x < 40;
          if (upwind) {
            ASSERT_EQ(v, 0) << name << " planes " << planes << " at " << x << ", " << y;
          }
          // Wind averages instead of copying, so it leaves a fading trail: beside a 200 one run
          // can write 100, 50, 25, 12, 6, 3, 1.
          if (blast) {
            ASSERT_TRUE(v == 0 || v == 200) << name << " at " << x;
          }
          for (int p = 1; p < planes; ++p) ASSERT_EQ(host.result.Get(x, y, p), v);
          // Counts lit pixels on the trail side over all 12 rows. A total above 12 means that the
          // trails average more than one pixel per row.
          trail += !upwind && x != 40 && v != 0;
        }
      }
      EXPECT_GT(trail, 12) << name << " planes " << planes;
    }
  }
}

TEST(Wind, StaggerOnlyPermutesEachRowAndColumnZeroStaysUnderWindLeftAndStaggerRight) {
  const standin::Document image = standin::test::Noise(standin::ImageMode::RGB, 8, 120, 40, 0, 4);
  for (const Named& routine : kNamed) {
    standin::Document doc = image;
    ASSERT_TRUE(RunWind(doc, routine));
    EXPECT_FALSE(doc.planes == image.planes) << routine.name;
    const std::string name = routine.name;
    for (int y = 0; y < 40; ++y) {
      // Under these two routines a run stops before it would write column 0, because the pixel it
      // changes must have x of at least 1.
      if (name == "wind left" || name == "stagger right") {
        for (int p = 0; p < 3; ++p) ASSERT_EQ(doc.Get(p, 0, y), image.Get(p, 0, y)) << name << " row " << y;
      }
      if (!name.starts_with("stagger")) continue;
      // Whole pixels are sorted as triples, not plane by plane, so a stagger that separated the
      // planes of a pixel would fail even if each plane kept its values.
      std::vector<std::array<double, 3>> before, after;
      for (int x = 0; x < 120; ++x) {
        before.push_back({image.Get(0, x, y), image.Get(1, x, y), image.Get(2, x, y)});
        after.push_back({doc.Get(0, x, y), doc.Get(1, x, y), doc.Get(2, x, y)});
      }
      std::sort(before.begin(), before.end());
      std::sort(after.begin(), after.end());
      ASSERT_EQ(before, after) << name << " row " << y;
    }
  }
}

TEST(Wind, NarrowBandsAndUnknownStoredValuesOnlyCopy) {
  const Image image = fixture::NoisyImage(30, 20, 3, 8, 2);
  // Streaked would still swap the two columns of a width 2 band, so this pins a separate lower
  // limit on width in the filter.
  for (const int width : {1, 2}) {
    FilterHost narrow(image);
    narrow.filterRect = Rect(5, 0, 5 + width, 20);
    ASSERT_EQ(narrow.Run(WindMain, Keys("Stgr", "Left")), 0);
    EXPECT_TRUE(narrow.result == image) << width;
  }
  for (const auto& [method, direction] : std::vector<std::pair<int, int>>{{7, 10}, {1, 12}, {0, 11}}) {
    FilterHost host(image);
    ASSERT_EQ(host.Run(WindMain, Keys("Wnd ", "Left")), 0);
    // The first run creates the parameter record, which is then overwritten in place. The next
    // host gets no keys, so the stored values decide, and these pairs must select no routine.
    auto* params = reinterpret_cast<WindParams*>(*host.record.parameters);
    params->method = static_cast<std::int16_t>(method);
    params->direction = static_cast<std::int16_t>(direction);
    FilterHost stored(image);
    ASSERT_EQ(stored.Run(WindMain, {}), 0);
    EXPECT_TRUE(stored.result == image) << method << ", " << direction;
  }
}

TEST(Wind, BandsOf64RowsAbortAndTheRecordedKeys) {
  FilterHost host(fixture::NoisyImage(50, 150, 1, 8));
  ASSERT_EQ(host.Run(WindMain, Keys("Stgr", "Rght")), 0);
  // 150 rows split into 64, 64 and 22, so the tiles run 0 to 64, 64 to 128 and 128 to 150.
  ASSERT_EQ(host.committedTiles.size(), 3u);
  EXPECT_EQ(host.committedTiles[1].top, 64);
  EXPECT_EQ(host.committedTiles[2].bottom, 150);
  ASSERT_EQ(host.written.size(), 2u);
  EXPECT_EQ(host.written[0].value, abi::MakeFourCC("Stgr"));
  EXPECT_EQ(host.written[1].value, abi::MakeFourCC("Rght"));
  const auto* params = reinterpret_cast<const WindParams*>(*host.record.parameters);
  EXPECT_EQ(params->reserved[0], 1);
  EXPECT_EQ(params->reserved[3], 1);

  FilterHost aborted(fixture::NoisyImage(50, 150, 1, 8));
  aborted.abortAtQuery = 2;
  // The same result as a cancelled dialog gives.
  EXPECT_EQ(aborted.Run(WindMain, Keys("Wnd ", "Left")), -128);
  EXPECT_EQ(aborted.Call(WindMain, 6), -30100);
}

// The routines worked out on a plain copy of the picture: the shared generator from 1 fills the start-column table
// with |r| mod w, then every row takes one draw as its first table index and starts w runs from there.
Image Streaked(const Image& image, int method, bool left) {
  const int w = image.width, h = image.height, planes = image.planes;
  std::minstd_rand0 generator(1);
  // The generator yields 1 to 2147483646, so a draw lies between -32767 and 32766 and its absolute
  // value fits as well. From seed 1 the first output is 16807, which gives 16806 - 32767 = -15961;
  // at width 57 the first table entry is 15961 % 57 = 1.
  auto draw = [&] { return static_cast<std::int16_t>((static_cast<std::int64_t>(generator()) - 1) % 65534 - 32767); };
  // One entry for each 16-bit value, so a row's index needs no range check. The table must be
  // filled before any row draws, or every later number shifts.
  std::vector<int> columns(65536);
  for (int& column : columns) column = std::abs(draw()) % w;
  // Runs read and write this same copy, so each one sees what earlier runs in its row left behind.
  // The order of the runs is part of the result.
  Image out = image;
  for (int y = 0; y < h; ++y) {
    auto value = [&](int x, int p) { return static_cast<int>(out.Get(x, y, p)); };
    // Brightness is the plain sum over the planes, without weights.
    auto sum = [&](int x) {
      int total = 0;
      for (int p = 0; p < planes; ++p) total += value(x, p);
      return total;
    };
    auto average = [&](int target, int other) {
      for (int p = 0; p < planes; ++p) {
        const int mean = (value(target, p) + value(other, p)) / 2;  // the engine's mean truncates
        out.Set(target, y, p, mean);
      }
    };
    auto copy = [&](int target, int source) {
      for (int p = 0; p < planes; ++p) out.Set(target, y, p, value(source, p));
    };
    auto swap = [&](int a, int b) {
      for (int p = 0; p < planes; ++p) {
        const int t = value(a, p);
        out.Set(a, y, p, value(b, p));
        out.Set(b, y, p, t);
      }
    };
    // A negative draw wraps into the upper half of the table: -15961 becomes index 49575.
    unsigned j = static_cast<std::uint16_t>(draw());
    for (int k = 0; k < w; ++k, j = (j + 1) % 65536) {
      const int s = columns[j];
      // The routines look at column s + 1, so a start in the last column has no partner. It still
      // uses up its table entry, but no extra draw.
      if (s >= w - 1) continue;
      if (method == 1 && left) {
        for (int x = s; x >= 1 && sum(x + 1) > sum(x); --x) average(x, x + 1);
      } else if (method == 1) {
        for (int x = s; x + 1 <= w - 1 && sum(x + 1) < sum(x); ++x) average(x + 1, x);
      } else if (method == 2 && left) {
        // Blast starts one column further right than wind and makes at most ten copies. It
        // compares the next pixel with the one just written, so one value is carried along until
        // something at least as bright stops it.
        for (int x = s + 1, n = 0; n < 10 && x >= 1 && sum(x - 1) < sum(x); ++n, --x) copy(x - 1, x);
      } else if (method == 2) {
        for (int x = s + 1, n = 0; n < 10 && x + 1 <= w - 1 && sum(x + 1) < sum(x); ++n, ++x) copy(x + 1, x);
      } else if (left) {
        // Carries the pixel at s to the right past neighbours that are as bright or brighter. Sums
        // 5, 9, 7, 3 from column 0 become 9, 7, 5, 3.
        for (int x = s; x + 1 <= w - 1 && sum(x + 1) >= sum(x); ++x) swap(x, x + 1);
      } else {
        // Carries the pixel at s + 1 to the left past neighbours that are as bright or brighter,
        // and ends without touching column 0.
        for (int x = s; x >= 1 && sum(x) >= sum(x + 1); --x) swap(x, x + 1);
      }
    }
  }
  return out;
}

TEST(Wind, EveryRoutineGivesTheRowsWorkedFromItsDraws) {
  const Image image = fixture::NoisyImage(57, 40, 3, 8, 4);
  for (std::size_t r = 0; r < std::size(kRoutines); ++r) {
    // Must match the seed in Streaked and be repeated for each routine, since the previous run has
    // advanced the shared generator.
    ParkMillerSeed(1);
    FilterHost host(image);
    ASSERT_EQ(host.Run(WindMain, kRoutines[r].keys), 0);
    EXPECT_TRUE(host.result == Streaked(image, static_cast<int>(r / 2) + 1, r % 2 == 0)) << kRoutines[r].name;
  }
}

TEST(WindThreads, SameBytesForAnyWorkerCount) {
  const Image image = fixture::NoisyImage(260, 150, 4, 8, 9);
  for (const Routine& routine : kRoutines) {
    auto run = [&](int workers) {
      OverrideProcessorCount(workers);
      ParkMillerSeed(1);
      FilterHost host(image);
      // An inset rectangle of 137 rows gives the workers several bands to share and leaves a
      // border that must come back unchanged.
      host.filterRect = Rect(9, 4, 250, 141);
      EXPECT_EQ(host.Run(WindMain, routine.keys), 0);
      OverrideProcessorCount(0);
      return host.result;
    };
    const Image one = run(1);
    EXPECT_TRUE(run(2) == one) << routine.name;
    EXPECT_TRUE(run(7) == one) << routine.name;
    for (int y = 0; y < 150; ++y) {
      for (int x = 0; x < 260; ++x) {
        if (x >= 9 && x < 250 && y >= 4 && y < 141) continue;
        for (int p = 0; p < 4; ++p) ASSERT_EQ(one.Get(x, y, p), image.Get(x, y, p));
      }
    }
  }
}

// The dialog previews with its own method and direction; OK puts them into the parameter record.
class ChoosingProvider : public Tarvo::DialogProvider {
 public:
  // Installs itself and remembers the provider it replaced, which the destructor puts back.
  // Instances must therefore be destroyed in reverse order of creation.
  explicit ChoosingProvider(bool confirm) : confirm_(confirm) { previous_ = Tarvo::InstallDialogProvider(this); }
  ~ChoosingProvider() override { Tarvo::InstallDialogProvider(previous_); }
  bool RunDialog(Tarvo::DialogSession&) override {
    WindEngine& engine = *CurrentWindEngine();
    engine.method = static_cast<std::int16_t>(WindMethod::Stagger);
    engine.direction = static_cast<std::int16_t>(WindDirection::Right);
    // The preview is prepared after the method and direction are set, and the host is advanced
    // before the rows are copied.
    WindPreparePreview(engine);
    fixture::CurrentHost().Advance();
    WindCopyRows(engine);
    return confirm_;
  }

 private:
  bool confirm_;
  Tarvo::DialogProvider* previous_;
};

TEST(Wind, AConfirmedDialogRecordsItsChoiceAndACancelAsksForNothing) {
  static const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("lumenvale-wind-prefs-" + std::to_string(::getpid()));
  ::setenv("XDG_CONFIG_HOME", root.c_str(), 1);
  const Image image = fixture::NoisyImage(100, 90, 3, 8, 3);
  {
    const auto filter = std::make_unique<PFilterWind>();
    ChoosingProvider provider(true);
    FilterHost confirmed(image);
    // The keys ask for wind left while the dialog picks stagger right, so the written values show
    // which of the two wins.
    ASSERT_EQ(confirmed.Run(WindMain, Keys("Wnd ", "Left"), 1), 0);
    ASSERT_EQ(confirmed.written.size(), 2u);
    EXPECT_EQ(confirmed.written[0].value, abi::MakeFourCC("Stgr"));
    EXPECT_EQ(confirmed.written[1].value, abi::MakeFourCC("Rght"));
    EXPECT_FALSE(confirmed.result == image);
  }
  {
    const auto filter = std::make_unique<PFilterWind>();
    ChoosingProvider provider(false);
    FilterHost cancelled(image);
    EXPECT_EQ(cancelled.Run(WindMain, Keys("Wnd ", "Left"), 1), -128);
    // The provider has already worked a preview by the time it cancels, yet the picture must be
    // unchanged.
    EXPECT_TRUE(cancelled.result == image);
  }
  std::filesystem::remove_all(root);
}

TEST(WindModule, EveryMethodAndDirectionRuns) {
  LUMENVALE_REQUIRE_PLUGIN("Wind");
  auto& h = standin::test::Module();
  for (const char* method : {"WndM=Wnd ", "WndM=Blst", "WndM=Stgr"}) {
    for (const char* direction : {"Drct=Left", "Drct=Rght"}) {
      // 150 rows exceed two bands of 64, so each combination also crosses band borders.
      const standin::Document original = standin::test::Noise(standin::ImageMode::RGB, 8, 200, 150, 0, 7);
      standin::Document doc = original;
      const auto run = h.Filter("Wind", doc, {method, direction});
      ASSERT_TRUE(run.Ok()) << method << " " << run.result;
      EXPECT_FALSE(doc.planes == original.planes) << method << " " << direction;
    }
  }
}

}  // namespace
}  // namespace Project

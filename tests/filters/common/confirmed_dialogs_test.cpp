// Dialogs of the seeded and previewing filters: a confirmed dialog, whatever its preview did, gives the image that
// the descriptor it records gives when played again.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include <memory>
#include "filters/fixture/filter_host.h"

#include "filters/colorhalftone/color_halftone.h"
#include "filters/colorhalftone/p_filter_color_halftone.h"
#include "filters/common/engine_result.h"
#include "filters/common/processor_count.h"
#include "filters/deinterlace/deinterlace.h"
#include "filters/deinterlace/p_filter_deinterlace.h"
#include "filters/displace/displace.h"
#include "filters/displace/p_filter_displace.h"
#include "filters/extrude/extrude.h"
#include "filters/extrude/p_filter_extrude.h"
#include "filters/hsbhsl/hsbhsl.h"
#include "filters/hsbhsl/p_filter_hsbhsl.h"
#include "filters/pointillize/p_filter_pointillize.h"
#include "filters/pointillize/pointillize.h"
#include "filters/smartblur/p_filter_smart_blur.h"
#include "filters/smartblur/smart_blur.h"
#include "filters/tiles/p_filter_tiles.h"
#include "filters/tiles/tiles.h"
#include "host/dialogs/dialog_provider.h"

namespace Project {
namespace {

namespace fs = std::filesystem;
using fixture::Enum;
using fixture::FilterHost;
using fixture::Image;
using fixture::Integer;

// Runs each filter through the host with a scripted provider standing in for the dialog. The
// engine asks for its dialog in the middle of a run; the provider then calls the test's script
// with the filter and the current host, and its answer decides whether the run goes on. Scripts
// edit the engine's values or parameters and may render previews on the very record the run will
// use, so they put its rectangles back. The filter object and the provider must exist before the
// run starts, since the engine reaches them through global state.
constexpr int kPreviewRate = 2;

// Runs what the dialog does while it shows, then answers OK or Cancel.
class ScriptedProvider : public Tarvo::DialogProvider {
 public:
  // Installing returns the provider that was there before; it is kept so that the destructor can
  // put it back. Providers whose lifetimes overlap must therefore end in reverse order, as locals
  // in a scope do.
  ScriptedProvider(std::function<void(PFilter&, FilterHost&)> dialog, bool confirm)
      : dialog_(std::move(dialog)), confirm_(confirm) {
    previous_ = Tarvo::InstallDialogProvider(this);
  }
  ~ScriptedProvider() override { Tarvo::InstallDialogProvider(previous_); }

  bool RunDialog(Tarvo::DialogSession& session) override {
    // The cast is to a reference, so a session whose plug-in is not a PFilter throws instead of
    // handing the script a null pointer.
    dialog_(dynamic_cast<PFilter&>(session.plugin), fixture::CurrentHost());
    ++runs;
    return confirm_;
  }

  // Lets a test tell a dialog that was answered from one that never showed.
  int runs = 0;

 private:
  std::function<void(PFilter&, FilterHost&)> dialog_;
  bool confirm_;
  Tarvo::DialogProvider* previous_;
};

// A reduced preview of the whole filter rectangle, as a zoomed-out dialog shows it; the render runs twice.
void RunReducedPreview(PFilter& filter, FilterHost& host, const std::function<void()>& prepare,
                       const std::function<void()>& render) {
  // Kept because the preview borrows the run's own record; the run goes on with these rectangles
  // after the dialog closes.
  abi::FilterRecord& record = host.record;
  const abi::Rect16 savedIn = record.inRect, savedOut = record.outRect;
  const abi::Rect16 f = record.filterRect;
  record.inputRate = record.maskRate = kPreviewRate * abi::kFixedOne;
  // The near edges round down and the far ones up, so an odd size loses no row or column. {6, 11,
  // 190, 280} becomes {3, 5, 95, 140}; a bottom of 191 would give 96.
  record.outRect =
      abi::Rect16{static_cast<std::int16_t>(f.top / kPreviewRate), static_cast<std::int16_t>(f.left / kPreviewRate),
                  static_cast<std::int16_t>((f.bottom + 1) / kPreviewRate),
                  static_cast<std::int16_t>((f.right + 1) / kPreviewRate)};
  record.inRect = record.outRect;
  // Raised just for the passes and lowered before the dialog is answered, so the run itself does
  // not start in preview mode.
  filter.SetEnginePreviewFlag(true);
  for (int pass = 0; pass < 2; ++pass) {
    prepare();
    // Comes after the rectangles are set and before the render, which works on the buffers this
    // call provides.
    host.Advance();
    render();
  }
  filter.SetEnginePreviewFlag(false);
  record.inRect = savedIn;
  record.outRect = savedOut;
}

// The selector of the engine's latest call, for telling when its dialog shows.
std::int16_t gSelector = 0;

// A template instance is an ordinary function, so it fits where an engine's entry point is
// expected and still knows which engine to call. The selector is stored first because the dialog
// shows inside Main.
template <fixture::EngineMain Main>
void Watched(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
  gSelector = selector;
  Main(selector, record, data, result);
}

// Gives the tests a preferences directory of their own for the life of the suite and holds the
// check that a recorded descriptor replays to the same image.
class ConfirmedDialogs : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id keeps test processes running at the same time out of each other's directory,
    // and the variable turns preferences away from the user's real configuration.
    static const fs::path root = fs::temp_directory_path() / ("lumenvale-dialog-prefs-" + std::to_string(::getpid()));
    ::setenv("XDG_CONFIG_HOME", root.c_str(), 1);
    root_ = root;
  }
  static void TearDownTestSuite() { fs::remove_all(root_); }
  static inline fs::path root_;

  static void ExpectReplayGivesTheSameImage(fixture::EngineMain main, const FilterHost& confirmed) {
    // Starts from the untouched image and the same rectangle, so the recorded descriptor is the
    // one thing carried over from the confirmed run.
    FilterHost replayed(confirmed.original);
    replayed.filterRect = confirmed.filterRect;
    ASSERT_EQ(replayed.Run(main, confirmed.written), 0);
    // Without this, two runs that both changed nothing would pass the comparison below.
    EXPECT_FALSE(replayed.result == replayed.original);
    EXPECT_TRUE(confirmed.result == replayed.result);
  }
};

// The preview scatters points twice before the run does. The replay has no preview, so the images
// agree only if the run starts its random sequence afresh from the recorded seed.
TEST_F(ConfirmedDialogs, PointillizeReseedsAfterItsPreview) {
  PFilterPointillize filter;
  ScriptedProvider provider(
      [](PFilter& plugin, FilterHost& host) {
        // Replaces the 20 from the descriptor, so the 7 written at the end shows that the dialog's
        // value won.
        PointillizeDialogCellSize() = 7;
        RunReducedPreview(
            plugin, host,
            [] {
              PointillizeEngine& engine = *CurrentPointillizeEngine();
              engine.cellSize = PointillizeDialogCellSize();
              // The second pass finds the cells of the first still allocated, so they are released
              // before new ones are prepared.
              PointillizeFreeCells(engine);
              PointillizePrepareCells(engine);
              PointillizeScatterPoints(engine);
            },
            PointillizeRenderPreview);
      },
      true);
  FilterHost confirmed(fixture::NoisyImage(300, 200, 3, 8, 5));
  confirmed.filterRect = abi::Rect16{6, 11, 190, 280};
  ASSERT_EQ(confirmed.Run(PointillizeMain, {Integer("ClSz", 20), Integer("FlRs", 1234)}, 1), 0);
  EXPECT_EQ(provider.runs, 1);
  ASSERT_EQ(confirmed.written.size(), 2u);
  EXPECT_EQ(confirmed.written[0].value, 7);
  // The seed is recorded as it was given, not as the preview's draws left it.
  EXPECT_EQ(confirmed.written[1].value, 1234);
  ExpectReplayGivesTheSameImage(PointillizeMain, confirmed);
}

TEST_F(ConfirmedDialogs, SmartBlurTakesTheEditedValuesAfterItsLivePreview) {
  PFilterSmartBlur filter;
  ScriptedProvider provider(
      [](PFilter&, FilterHost& host) {
        SmartBlurEngine& engine = *CurrentSmartBlurEngine();
        // A radius that 16.16 holds exactly: 4.5 is recorded as 294912, so the replay gets the
        // same value back.
        engine.working.radius = 4.5f;
        engine.working.mode = static_cast<std::int16_t>(SmartBlurMode::OverlayEdge);
        // A 1:1 preview of a corner of the image.
        abi::FilterRecord& record = host.record;
        const abi::Rect16 savedIn = record.inRect, savedOut = record.outRect;
        record.outRect = abi::Rect16{20, 30, 80, 110};
        record.inRect = record.outRect;
        host.Advance();
        // Rows come first, then columns: 80 - 20 = 60 and 110 - 30 = 80, matching the rectangle
        // above.
        SmartBlurProcessRect(engine, 60, 80);
        EXPECT_EQ(engine.result, 0);
        record.inRect = savedIn;
        record.outRect = savedOut;
      },
      true);
  FilterHost confirmed(fixture::NoisyImage(200, 150, 3, 8, 6));
  ASSERT_EQ(confirmed.Run(SmartBlurMain, {}, 1), 0);
  ASSERT_EQ(confirmed.written.size(), 4u);
  EXPECT_EQ(confirmed.written[0].value, static_cast<std::int64_t>(4.5 * 65536));
  EXPECT_EQ(confirmed.written[3].value, abi::MakeFourCC("SBMO"));
  ExpectReplayGivesTheSameImage(SmartBlurMain, confirmed);
}

// The preview keeps its threads from one run to the next: after larger and smaller runs, in other modes and on other
// rectangles, each gives what it gives alone.
TEST_F(ConfirmedDialogs, SmartBlurPreviewsGiveTheSameAfterOtherPreviews) {
  // Renders each preview once with fresh memory, then repeats the series twice without clearing it
  // and compares the bytes. State left over from a preview of another size or mode would show as a
  // difference.
  PFilterSmartBlur filter;
  // A fixed count keeps the test from depending on the machine it runs on.
  OverrideProcessorCount(3);
  ScriptedProvider provider(
      [](PFilter&, FilterHost& host) {
        SmartBlurEngine& engine = *CurrentSmartBlurEngine();
        abi::FilterRecord& record = host.record;
        const abi::Rect16 savedIn = record.inRect, savedOut = record.outRect;
        const auto preview = [&](abi::Rect16 rect, float radius, SmartBlurMode mode) {
          engine.working.radius = radius;
          engine.working.mode = static_cast<std::int16_t>(mode);
          record.outRect = rect;
          record.inRect = rect;
          host.Advance();
          const std::int32_t rows = rect.bottom - rect.top, columns = rect.right - rect.left;
          SmartBlurProcessRect(engine, rows, columns);
          EXPECT_EQ(engine.result, 0);
          std::vector<std::uint8_t> bytes;
          // Copies row by row, three bytes a pixel, because a row of the buffer may be longer than
          // the pixels in it; bytes past the last column are no part of the result. The copy also
          // outlives the next preview, which writes output of its own.
          for (std::int32_t r = 0; r < rows; ++r) {
            const auto* row = static_cast<const std::uint8_t*>(record.outData) + r * record.outRowBytes;
            bytes.insert(bytes.end(), row, row + columns * 3);
          }
          return bytes;
        };
        struct Preview {
          abi::Rect16 rect;
          float radius;
          SmartBlurMode mode;
        };
        // The sizes go up and then down: 60 x 80, 150 x 200 and 7 x 35 rows by columns, each in a
        // different mode.
        const Preview previews[] = {{{20, 30, 80, 110}, 4.5f, SmartBlurMode::OverlayEdge},
                                    {{0, 0, 150, 200}, 9.0f, SmartBlurMode::EdgeOnly},
                                    {{5, 5, 12, 40}, 2.0f, SmartBlurMode::Normal}};
        std::vector<std::vector<std::uint8_t>> alone;
        for (const Preview& p : previews) {
          // Dropping the kept memory makes this result independent of the previews before it.
          engine.previewMemory.reset();
          alone.push_back(preview(p.rect, p.radius, p.mode));
        }
        // The first round starts on memory left by the smallest preview, and the second starts
        // there again, so growing and shrinking are both covered twice.
        for (int round = 0; round < 2; ++round) {
          for (std::size_t i = 0; i < std::size(previews); ++i) {
            const Preview& p = previews[i];
            EXPECT_TRUE(preview(p.rect, p.radius, p.mode) == alone[i]) << "preview " << i << " in round " << round;
          }
        }
        record.inRect = savedIn;
        record.outRect = savedOut;
      },
      true);
  FilterHost confirmed(fixture::NoisyImage(200, 150, 3, 8, 6));
  ASSERT_EQ(confirmed.Run(SmartBlurMain, {}, 1), 0);
  // Ends the override, which is global and would otherwise reach later tests in this process.
  OverrideProcessorCount(0);
}

TEST_F(ConfirmedDialogs, TilesShowsAtStartAndACancelEndsTheRun) {
  PFilterTiles filter;
  {
    ScriptedProvider provider(
        [](PFilter&, FilterHost& host) {
          TilesParams params{};
          // The parameters sit behind a pointer to a pointer. Copying the block out and back
          // changes two fields and keeps the others, among them the offset of 30 from the
          // descriptor.
          std::memcpy(&params, *host.record.parameters, sizeof params);
          params.number = 6;
          params.fill = static_cast<std::int16_t>(TilesFill::Inverse);
          std::memcpy(*host.record.parameters, &params, sizeof params);
        },
        true);
    FilterHost confirmed(fixture::NoisyImage(240, 180, 3, 8, 7));
    ASSERT_EQ(confirmed.Run(TilesMain, {Integer("TlOf", 30)}, 1), 0);
    EXPECT_EQ(provider.runs, 1);
    EXPECT_EQ(confirmed.written[0].value, 6);
    EXPECT_EQ(confirmed.written[2].value, abi::MakeFourCC("FlIn"));
    ExpectReplayGivesTheSameImage(TilesMain, confirmed);
  }
  // The first provider ended with its block, so this one answers the second run.
  ScriptedProvider cancel([](PFilter&, FilterHost&) {}, false);
  FilterHost cancelled(fixture::NoisyImage(40, 30, 3, 8));
  EXPECT_EQ(cancelled.Run(TilesMain, {}, 1), -128);
  EXPECT_TRUE(cancelled.result == cancelled.original);
}

// Each dialog shows once, at prepare (2) or start (3); a cancel ends the run there with its answer and leaves the
// image as it was.
TEST_F(ConfirmedDialogs, DialogsWithoutAPreviewShowAtTheirSelectorAndACancelEndsTheRun) {
  // The expected answer belongs to each case because the engines differ: Displace ends a cancelled
  // run with 1, the others with kResultCancelled.
  struct Case {
    const char* name;
    fixture::EngineMain main;
    std::int16_t selector;
    std::int16_t cancelled;
    // Makes the filter when its case is reached, so one case's filter is gone before the next is
    // made.
    std::function<std::unique_ptr<PFilter>()> make;
  };
  const Case cases[] = {
      {"Extrude", &Watched<ExtrudeMain>, 2, kResultCancelled, [] { return std::make_unique<PFilterExtrude>(); }},
      {"Displace", &Watched<DisplaceMain>, 2, 1, [] { return std::make_unique<PFilterDisplace>(); }},
      {"De-Interlace", &Watched<DeinterlaceMain>, 2, kResultCancelled,
       [] { return std::make_unique<PFilterDeinterlace>(); }},
      {"Color Halftone", &Watched<ColorHalftoneMain>, 2, kResultCancelled,
       [] { return std::make_unique<PFilterColorHalftone>(); }},
      {"Tiles", &Watched<TilesMain>, 3, kResultCancelled, [] { return std::make_unique<PFilterTiles>(); }},
      {"HSB/HSL", &Watched<HsbHslMain>, 3, kResultCancelled, [] { return std::make_unique<PFilterHSBHSL>(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<PFilter> filter = c.make();
    // No case expects selector 0, so a dialog that never shows cannot pass for one that did.
    std::int16_t shownAt = 0;
    // The selector is read while the dialog shows; after the run it would hold whichever call came
    // last.
    ScriptedProvider cancel([&](PFilter&, FilterHost&) { shownAt = gSelector; }, false);
    FilterHost cancelled(fixture::NoisyImage(40, 30, 3, 8));
    EXPECT_EQ(cancelled.Run(c.main, {}, 1), c.cancelled);
    EXPECT_EQ(cancel.runs, 1);
    EXPECT_EQ(shownAt, c.selector);
    EXPECT_TRUE(cancelled.result == cancelled.original);
  }
}

}  // namespace
}  // namespace Project

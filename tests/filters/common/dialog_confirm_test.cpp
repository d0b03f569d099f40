// A confirmed dialog gives the image of the descriptor it records, however the preview left the record.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "filters/fixture/filter_host.h"
#include "filters/pinch/p_filter_pinch.h"
#include "filters/pinch/pinch.h"
#include "filters/polar/p_filter_polar.h"
#include "filters/polar/polar.h"
#include "filters/ripple/p_filter_ripple.h"
#include "filters/ripple/ripple.h"
#include "filters/spherize/p_filter_spherize.h"
#include "filters/spherize/spherize.h"
#include "filters/twirl/p_filter_twirl.h"
#include "filters/twirl/twirl.h"
#include "filters/zigzag/p_filter_zigzag.h"
#include "filters/zigzag/zigzag.h"
#include "host/dialogs/dialog_provider.h"

namespace Project {
namespace {

namespace fs = std::filesystem;
using fixture::Enum;
using fixture::FilterHost;
using fixture::Image;
using fixture::Integer;

// Runs six distortion filters twice each and compares the two images. In the first run
// PreviewingProvider stands in for the dialog: it edits the engine's working values, previews at
// reduced size through the same filter record and answers OK. The second run gets no dialog, only
// the descriptor that the first one wrote. A Dialog row supplies the filter-specific calls, so one
// provider and one loop serve all six. The provider must be installed before the first run, and
// the preferences directory is redirected before any test of the suite starts.
constexpr int kPreviewRate = 2;

struct Dialog {
  const char* name;
  fixture::EngineMain main;
  // Called once for each row, so no filter object carries over from one row to the next.
  std::function<std::unique_ptr<PFilter>()> makeFilter;
  std::function<void()> edit;     // what the user sets in the dialog
  std::function<void()> prepare;  // the dialog's preview preparation
  void (*render)();
  fixture::Script startScript;
  // Wide enough for a plain number such as -321 and for the four-character code that Polar's
  // enumerated key records.
  std::int64_t recorded;  // the first key's value after the dialog
};

// Runs a reduced preview of the whole image, as a zoomed-out dialog does, then answers OK.
class PreviewingProvider : public Tarvo::DialogProvider {
 public:
  // Installs itself for its own lifetime and remembers the provider it displaced, which the
  // destructor puts back. It keeps only a reference to the row, so the row must outlive it.
  explicit PreviewingProvider(const Dialog& dialog) : dialog_(dialog) {
    previous_ = Tarvo::InstallDialogProvider(this);
  }
  ~PreviewingProvider() override { Tarvo::InstallDialogProvider(previous_); }

  // The cast is to a reference, so a session whose plugin is not a PFilter throws std::bad_cast
  // instead of going on with a null pointer.
  bool RunDialog(Tarvo::DialogSession& session) override {
    auto& filter = dynamic_cast<PFilter&>(session.plugin);
    FilterHost& host = fixture::CurrentHost();
    abi::FilterRecord& record = host.record;
    // Only the output rectangle is put back at the end. The rates and the input rectangle stay as
    // the preview set them, and the confirmed run has to cope with that.
    const abi::Rect16 savedOut = record.outRect;
    const abi::Rect16 filterRect = record.filterRect;
    record.inputRate = record.maskRate = kPreviewRate * abi::kFixedOne;
    // Top and left round down, bottom and right round up, so the reduced rectangle covers the
    // whole filter area. For {9, 13, 221, 301} at rate 2 this gives {4, 6, 111, 151}.
    record.outRect = abi::Rect16{static_cast<std::int16_t>(filterRect.top / kPreviewRate),
                                 static_cast<std::int16_t>(filterRect.left / kPreviewRate),
                                 static_cast<std::int16_t>((filterRect.bottom + 1) / kPreviewRate),
                                 static_cast<std::int16_t>((filterRect.right + 1) / kPreviewRate)};
    // The input reaches one row and one column past the output: {4, 6, 112, 152} in the same
    // example.
    record.inRect = record.outRect;
    ++record.inRect.bottom;
    ++record.inRect.right;
    filter.SetEnginePreviewFlag(true);
    dialog_.edit();
    for (int pass = 0; pass < 2; ++pass) {  // preparing twice must do no harm
      dialog_.prepare();
      // The host advances after the rectangles are set and before the render, so the render works
      // on data for the reduced area.
      host.Advance();
      dialog_.render();
    }
    // The flag has to be cleared before returning, or the real run would start with the engine
    // still marked as previewing.
    filter.SetEnginePreviewFlag(false);
    record.outRect = savedOut;
    ++runs;
    return true;
  }

  int runs = 0;

 private:
  const Dialog& dialog_;
  Tarvo::DialogProvider* previous_;
};

class DialogConfirm : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id keeps test programs that run at the same time out of each other's
    // preferences.
    static const fs::path root = fs::temp_directory_path() / ("lumenvale-engine-prefs-" + std::to_string(::getpid()));
    ::setenv("XDG_CONFIG_HOME", root.c_str(), 1);
    root_ = root;
  }
  static void TearDownTestSuite() { fs::remove_all(root_); }
  static inline fs::path root_;
};

TEST_F(DialogConfirm, GivesTheImageOfTheRecordedDescriptor) {
  // Each start script differs from what the edit sets, as 40 against -321 for Twirl, so a run that
  // ignored the dialog would record the wrong value.
  const Dialog dialogs[] = {
      {"Twirl",
       TwirlMain,
       [] { return std::make_unique<PFilterTwirl>(); },
       [] { CurrentTwirlEngine()->working.angle = -321; },
       [] { TwirlPreparePreview(); },
       TwirlRenderPreview,
       {Integer("Angl", 40)},
       -321},
      {"Pinch",
       PinchMain,
       [] { return std::make_unique<PFilterPinch>(); },
       [] { CurrentPinchEngine()->working.amount = 77; },
       [] { PinchPreparePreview(); },
       PinchRenderPreview,
       {Integer("Amnt", 10)},
       77},
      {"Ripple",
       RippleMain,
       [] { return std::make_unique<PFilterRipple>(); },
       [] {
         // Only the amount is compared with the recorded key. The size, changed from the script's
         // large to small, is covered by the image comparison.
         CurrentRippleEngine()->working.amount = 450;
         CurrentRippleEngine()->working.size = static_cast<std::int16_t>(RippleSize::Small);
       },
       [] {
         // Preparation runs twice per dialog, so the previous preview is freed first.
         RippleFreePreview(CurrentRippleEngine());
         RipplePreparePreview(CurrentRippleEngine());
       },
       RippleRenderPreview,
       {Integer("Amnt", 100), Enum("RplS", "Lrg ")},
       450},
      {"Polar",
       PolarMain,
       [] { return std::make_unique<PFilterPolar>(); },
       [] { CurrentPolarEngine()->working.mode = static_cast<std::int16_t>(PolarMode::PolarToRectangular); },
       [] { PolarPreparePreview(CurrentPolarEngine()); },
       PolarRenderPreview,
       {Enum("Cnvr", "RctP")},
       abi::MakeFourCC("PlrR")},
      {"Spherize",
       SpherizeMain,
       [] { return std::make_unique<PFilterSpherize>(); },
       [] {
         SpherizeSaveParams();
         CurrentSpherizeEngine()->working.amount = -64;
         CurrentSpherizeEngine()->working.mode = static_cast<std::int16_t>(SpherizeMode::VerticalOnly);
       },
       [] { SpherizePreparePreview(CurrentSpherizeEngine()); },
       SpherizeRenderPreview,
       {Integer("Amnt", 100), Enum("SphM", "Nrml")},
       -64},
      {"ZigZag",
       ZigzagMain,
       [] { return std::make_unique<PFilterZigzag>(); },
       [] {
         ZigzagSaveParams();
         CurrentZigzagEngine()->working.amount = 55;
         CurrentZigzagEngine()->working.style = static_cast<std::int16_t>(ZigzagStyle::OutFromCentre);
       },
       [] {
         ZigzagFreeTables(CurrentZigzagEngine());
         ZigzagPreparePreview(CurrentZigzagEngine());
       },
       ZigzagRenderPreview,
       {Integer("Amnt", 10), Integer("NmbR", 9), Enum("ZZTy", "PndR")},
       55},
  };
  const Image image = fixture::NoisyImage(310, 230, 3, 8, 11);
  for (const Dialog& dialog : dialogs) {
    const auto filter = dialog.makeFilter();
    PreviewingProvider provider(dialog);
    FilterHost confirmed(image);
    confirmed.filterRect = abi::Rect16{9, 13, 221, 301};
    confirmed.interpolationMethod = 1;
    // The last argument asks for the dialog; the replay below leaves it out.
    ASSERT_EQ(confirmed.Run(dialog.main, dialog.startScript, 1), 0) << dialog.name;
    EXPECT_EQ(provider.runs, 1) << dialog.name;
    ASSERT_FALSE(confirmed.written.empty()) << dialog.name;
    EXPECT_EQ(confirmed.written[0].value, dialog.recorded) << dialog.name;

    // A fresh host with the same image, rectangle and interpolation leaves the parameters' source
    // as the difference between the runs.
    FilterHost replayed(image);
    replayed.filterRect = confirmed.filterRect;
    replayed.interpolationMethod = 1;
    ASSERT_EQ(replayed.Run(dialog.main, confirmed.written), 0) << dialog.name;
    // Without this check, two runs that both did nothing would pass as equal.
    EXPECT_FALSE(replayed.result == image) << dialog.name;
    EXPECT_TRUE(confirmed.result == replayed.result) << dialog.name;
    EXPECT_TRUE(confirmed.written.size() == replayed.written.size()) << dialog.name;
  }
}

}  // namespace
}  // namespace Project

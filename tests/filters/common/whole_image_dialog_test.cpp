// Wave and Shear preview the whole filter rectangle reduced: prepare asks for it, start keeps it, the dialog renders
// it, and after OK the run gives the image of the descriptor it records.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>

#include "filters/fixture/filter_host.h"
#include "filters/shear/p_filter_shear.h"
#include "filters/shear/shear.h"
#include "filters/wave/p_filter_wave.h"
#include "filters/wave/wave.h"
#include "host/dialogs/dialog_provider.h"

namespace Project {
namespace {

namespace fs = std::filesystem;
using fixture::FilterHost;
using fixture::Image;
using fixture::Integer;

constexpr std::int16_t kShowDialog = 1;

// Renders the reduced preview twice, lets the user edit, then answers OK.
class ConfirmingProvider : public Tarvo::DialogProvider {
 public:
  explicit ConfirmingProvider(std::function<void(FilterHost&)> preview) : preview_(std::move(preview)) {
    // Installing hands back the provider that was there, which the destructor puts back. The
    // object's scope is thus the time during which dialogs are answered here, and nested providers
    // must go in reverse order.
    previous_ = Tarvo::InstallDialogProvider(this);
  }
  ~ConfirmingProvider() override { Tarvo::InstallDialogProvider(previous_); }

  // Runs in the middle of the filter's run, on the current host. The rectangle and rate are copied
  // before the callback, so the test can check them after the run has moved on with the record.
  bool RunDialog(Tarvo::DialogSession&) override {
    FilterHost& host = fixture::CurrentHost();
    previewRect = host.record.outRect;
    previewRate = host.record.inputRate;
    preview_(host);
    ++runs;
    return true;
  }

  int runs = 0;
  abi::Rect16 previewRect{};
  abi::Fixed previewRate = 0;

 private:
  std::function<void(FilterHost&)> preview_;
  Tarvo::DialogProvider* previous_;
};

// Preferences go to a directory of this process in the temporary folder, so the tests neither read
// nor change the user's own. It's set up before the first test and removed after the last.
class WholeImageDialog : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    static const fs::path root = fs::temp_directory_path() / ("lumenvale-whole-prefs-" + std::to_string(::getpid()));
    ::setenv("XDG_CONFIG_HOME", root.c_str(), 1);
    root_ = root;
  }
  static void TearDownTestSuite() { fs::remove_all(root_); }
  static inline fs::path root_;
};

TEST_F(WholeImageDialog, WaveConfirmedGivesTheImageOfItsDescriptor) {
  const Image image = fixture::NoisyImage(800, 450, 3, 8, 5);
  PFilterWave filter;
  // The callback stands for the dialog's work. Rendering a second time on the same engine shows
  // that preparing again after a render does no harm.
  ConfirmingProvider provider([](FilterHost& host) {
    WaveEngine* engine = CurrentWaveEngine();
    for (int pass = 0; pass < 2; ++pass) {
      WavePrepareGenerators(engine);
      WaveRenderMap(engine);
    }
    // The dialog writes its values into the parameter record on OK.
    WaveParams params{};
    // parameters is a handle, a pointer to a pointer, so it takes one dereference to reach the
    // bytes. They're copied out, edited and copied back whole, which leaves the other fields as
    // the run set them.
    std::memcpy(&params, *host.record.parameters, sizeof params);
    // The script asked for 7 generators. With 3 chosen here, a run that recorded its starting
    // values instead of the confirmed ones would not replay to the same image.
    params.generators = 3;
    params.type = static_cast<std::int16_t>(WaveType::Triangle);
    std::memcpy(*host.record.parameters, &params, sizeof params);
  });
  FilterHost confirmed(image);
  const fixture::Script start{Integer("NmbG", 7), Integer("RndS", 99)};
  ASSERT_EQ(confirmed.Run(WaveMain, start, kShowDialog), 0);
  ASSERT_EQ(provider.runs, 1);
  // The width needs 800 / 200 = 4 and the height 450 / 150 = 3; the larger factor applies to both
  // sides.
  EXPECT_EQ(provider.previewRate, 4 * abi::kFixedOne);  // 800 x 450 fits 200 x 150 at a quarter
  EXPECT_EQ(provider.previewRect.right - provider.previewRect.left, 200);
  FilterHost replayed(image);
  // This run leaves out the dialog argument, so its values come from the written descriptor.
  ASSERT_EQ(replayed.Run(WaveMain, confirmed.written), 0);
  // Guards the next check: two untouched images would also be equal.
  EXPECT_FALSE(replayed.result == image);
  EXPECT_TRUE(replayed.result == confirmed.result);
}

TEST_F(WholeImageDialog, ShearConfirmedGivesTheImageOfItsDescriptor) {
  const Image image = fixture::NoisyImage(600, 300, 3, 8, 6);
  PFilterShear filter;
  ConfirmingProvider provider([](FilterHost& host) {
    ShearEngine* engine = CurrentShearEngine();
    ShearCurve saved;
    // The curve is saved before the preview is prepared and restored after the render, so the
    // preview can't leave its own curve to the final run.
    ShearSaveCurve(engine, &saved);
    ShearPreparePreview(engine);
    // The tables are freed and allocated again after the preview is prepared and before it's
    // rendered, so the render doesn't use tables from before that step.
    ShearFreeTables(engine);
    ShearAllocTables(engine);
    ShearRenderPreview(engine);
    ShearRestoreCurve(engine, &saved);
    ShearParams params{};
    std::memcpy(&params, *host.record.parameters, sizeof params);
    // The value is 30 in 16.16 fixed point.
    params.horizontal[1] = 30 * 65536;
    std::memcpy(*host.record.parameters, &params, sizeof params);
  });
  FilterHost confirmed(image);
  ASSERT_EQ(confirmed.Run(ShearMain, {}, kShowDialog), 0);
  ASSERT_EQ(provider.runs, 1);
  EXPECT_EQ(provider.previewRate, 2 * abi::kFixedOne);  // 600 x 300 fits 300 x 150 at a half
  FilterHost replayed(image);
  ASSERT_EQ(replayed.Run(ShearMain, confirmed.written), 0);
  EXPECT_FALSE(replayed.result == image);
  EXPECT_TRUE(replayed.result == confirmed.result);
}

}  // namespace
}  // namespace Project

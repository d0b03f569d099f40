// The Lens Flare dialog's reduced preview against a record as the host delivers it at prepare: a 2000 x 1000
// image reduced by 8 to 250 x 125, 16 bits deep, with padded rows. The worked numbers: the preview lies centred in
// the 256 x 256 pane, the default centre (0.4, 0.4) falls on preview pixel (100, 50), a click is measured from the
// inner rectangle, and the precise-centre dialog offers (800, 400).
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <vector>

#include "dialogs/dialog_builders.h"
#include "dialogs/lensflare/flare_input_copy.h"
#include "dialogs/lensflare/flare_preview_geometry.h"
#include "dialogs/lensflare/p_dialog_lens_flare.h"
#include "dialogs/lensflare/p_precise_flare_center_dialog.h"
#include "dialogs/preview/preview_cycle.h"
#include "dialogs/preview_host.h"
#include "filters/common/engine_result.h"
#include "filters/common/engine_slot.h"
#include "filters/common/parameter_handle.h"
#include "filters/common/preview_state.h"
#include "filters/lensflare/lens_flare.h"
#include "framework/controls/group_pane.h"
#include "framework/controls/number_field/number_field.h"
#include "framework/controls/sliders/edit_slider.h"
#include "framework/core/messaging/message.h"
#include "framework/drawing/surface_fixture.h"
#include "framework/views/button_control.h"
#include "framework/views/value_message.h"
#include "framework/views/view_fixture.h"
#include "framework/windows/window_fixture.h"
#include "host/bases/p_filter.h"
#include "os/memory.h"

namespace Project {
namespace {

// The byte pattern below stays under 97, so at 8 and 16 bits no sample byte equals this padding
// value.
constexpr std::uint8_t kPadding = 0xA5;

// The reduced input of a planes-deep image at the depth, rows padded by 10 bytes, and its record.
struct DeliveredInput {
  // Builds three interleaved planes with byte strides taken from the depth. At 16 bits and 250
  // columns a sample is 2 bytes, a column 6 and a row 250 * 6 + 10 = 1510.
  DeliveredInput(std::int16_t depth, std::int32_t width, std::int32_t height) {
    const std::int32_t sampleBytes = depth / 8;
    record.depth = depth;
    record.planes = 3;
    record.inLoPlane = 0;
    record.inHiPlane = 2;
    record.inPlaneBytes = sampleBytes;
    record.inColumnBytes = 3 * sampleBytes;
    record.inRowBytes = width * record.inColumnBytes + 10;
    // The rectangle's order is top, left, bottom, right, so the height comes before the width.
    record.inRect = {0, 0, static_cast<std::int16_t>(height), static_cast<std::int16_t>(width)};
    record.outRect = record.inRect;
    // The whole buffer starts as padding, and the loops below overwrite only the samples, which
    // leaves the last 10 bytes of each row as they are.
    pixels.assign(static_cast<std::size_t>(record.inRowBytes) * height, kPadding);
    for (std::int32_t y = 0; y < height; ++y) {
      for (std::int32_t b = 0; b < width * record.inColumnBytes; ++b) {
        pixels[static_cast<std::size_t>(y) * record.inRowBytes + b] = static_cast<std::uint8_t>((y * 7 + b * 3) % 97);
      }
    }
    // Floats must be numbers the renderer can lighten: a mid grey.
    if (depth == 32) {
      for (std::int32_t y = 0; y < height; ++y) {
        // Padded rows need not start on a float's boundary, so each sample goes in byte by byte.
        std::uint8_t* row = &pixels[static_cast<std::size_t>(y) * record.inRowBytes];
        // The values run from 0.25 to 0.449 and start again after 200 samples.
        for (std::int32_t s = 0; s < width * 3; ++s) {
          const float value = 0.25f + 0.001f * static_cast<float>(s % 200);
          std::memcpy(row + static_cast<std::size_t>(s) * sizeof(float), &value, sizeof(float));
        }
      }
    }
    // The record points into this object's own vector. Resizing the vector, or copying the struct
    // and dropping the first one, would leave that pointer stale.
    record.inData = pixels.data();
    original = pixels;
  }
  abi::FilterRecord record{};
  // The second vector keeps the pixels as delivered, for the tests to compare with after the first
  // has been drawn into.
  std::vector<std::uint8_t> pixels, original;
};

TEST(FlareInputCopy, EveryRowComesBackWholeAtEveryDepthAndThePaddingIsLeftAlone) {
  for (const std::int16_t depth : {8, 16, 32}) {
    DeliveredInput input(depth, 50, 20);
    FlareInputCopy copy;
    ASSERT_TRUE(copy.Take(input.record)) << depth;
    for (std::size_t row = 0; row < 20; ++row) {
      // Only the samples are spoilt, 150, 300 or 600 bytes a row by depth. The comparison below
      // covers the whole buffer, so a sample left at 0xFF and a padding byte changed by Restore
      // both show.
      std::memset(&input.pixels[row * input.record.inRowBytes], 0xFF, 50 * input.record.inColumnBytes);
    }
    copy.Restore(input.record);
    EXPECT_EQ(input.pixels, input.original) << depth << " bits";
  }
}

// Sets up an engine with its record, stored parameters and a delivered input. The engine is
// reached through a global pointer, so it is installed and taken away again around each test.
class LensFlarePreview : public Tarvo::testing::WindowTest {
 protected:
  LensFlarePreview() {
    GetDialogBuilder();
    LinkDialogBuilders();
    // In the order top, left, bottom, right this is an image 2000 wide and 1000 high.
    input_.record.filterRect = {0, 0, 1000, 2000};
    // Brightness 150 and type 2 differ from the defaults, so the tests can tell a reset to the
    // stored values from a return to the defaults.
    CreateParameters(input_.record, LensFlareParams{0.4f, 0.4f, 150, 2});
    engine_.record = &input_.record;
    engine_.showDialog = true;
    CurrentEngine<LensFlareEngine>() = &engine_;
    // The call takes no engine, so the current one must be in place first. It fills the working
    // values that the dialogs start from.
    LensFlareResetParams(false);
  }
  ~LensFlarePreview() override {
    // A test that an assertion ends early may leave a failure armed, so it is disarmed before
    // anything else runs.
    Tarvo::os::FailNextAllocations(0);
    Tarvo::os::DisposeHandle(reinterpret_cast<Tarvo::os::Handle>(input_.record.parameters));
    // The engine is a member and dies with the fixture, so the global pointer must not outlive it.
    CurrentEngine<LensFlareEngine>() = nullptr;
  }

  // This is the image after the reduction by 8: 2000 / 8 by 1000 / 8.
  DeliveredInput input_{16, 250, 125};
  LensFlareEngine engine_;
};

TEST_F(LensFlarePreview, A2000By1000ImageShowsAt250By125AndThePreciseDialogOffers800And400) {
  // What the engine's prepare asks the host for: the whole image reduced by 8.
  abi::Rect16 reduced{};
  Tarvo::os::Fixed rate = 0;
  // 2000 over a side of 256 is 7.8125, and the rate expected is the next whole number, 8, which
  // brings both sides within the pane.
  FitSamplingFactor(input_.record.filterRect, &reduced, &rate, kLensFlarePreviewSide, kLensFlarePreviewSide, 1.0);
  ResetPreviewState();
  EXPECT_EQ(rate, 8 * Tarvo::os::kFixedOne);
  EXPECT_EQ(reduced.right - reduced.left, 250);
  EXPECT_EQ(reduced.bottom - reduced.top, 125);

  PDialogLensFlare dialog(nullptr, engine_);
  dialog.SetUpFlarePreview(false);
  EXPECT_EQ(dialog.GetRendererBlock().width, 250);
  EXPECT_EQ(dialog.GetRendererBlock().height, 125);
  EXPECT_EQ(dialog.GetRendererBlock().depth, 16);
  EXPECT_EQ(dialog.GetRendererBlock().rowStep, input_.record.inRowBytes);
  // The order here is left, top, right, bottom. Half of the odd height 125 is cut to 62, so 66
  // rows lie above the picture and 65 below it.
  EXPECT_EQ(dialog.GetFlareRect(), (Tarvo::CRectL{3, 66, 253, 191}));  // 128 - 125, 128 - 62
  EXPECT_EQ(dialog.GetCentre(), (Tarvo::CPointL{100, 50}));
  EXPECT_EQ(dialog.GetBrightness(), 150);
  EXPECT_EQ(dialog.GetLensType(), 2);

  // The offer is in pixels of the full image: 0.4 * 2000 and 0.4 * 1000. The tolerance is there
  // because 0.4 has no exact float.
  const Tarvo::CPointD offer = dialog.PreciseCentreOffer();
  EXPECT_NEAR(offer.x, 800, 1e-3);
  EXPECT_NEAR(offer.y, 400, 1e-3);
  // 1000 of 2000 is 0.5, which a float holds exactly, and half of the 250 preview columns is 125.
  dialog.SetPreciseCentre(1000, 400);
  EXPECT_EQ(dialog.GetRendererBlock().centreX, 0.5f);
  EXPECT_EQ(dialog.GetCentre().x, 125);
  EXPECT_EQ(engine_.target.centreX, 0.5f) << "the working centre follows";

  // Clicks in points at backing scale 1, measured from the inner rectangle (4, 67, 252, 190).
  const Tarvo::CRectL inner = dialog.GetInnerRect();
  EXPECT_EQ(FlareCentreAt(inner, {4, 67}, 1), (Tarvo::CPointL{0, 0}));
  // 129.9 - 4 = 125.9 and 100.2 - 67 = 33.2, and both are cut down to whole pixels.
  EXPECT_EQ(FlareCentreAt(inner, {129.9, 100.2}, 1), (Tarvo::CPointL{125, 33}));
  // Points outside are held to the preview's own pixels, so the column stops at 249, the last of
  // 250, although the inner rectangle is only 248 wide.
  EXPECT_EQ(FlareCentreAt(inner, {600, -5}, 1), (Tarvo::CPointL{249, 0}));
  // The point is scaled before the rectangle's corner is taken off: 64.6 * 2 - 4 = 125.2 gives
  // 125. The row, 200 * 2 - 67 = 333, is held to 124.
  EXPECT_EQ(FlareCentreAt(inner, {64.6, 200}, 2), (Tarvo::CPointL{125, 124}));
}

TEST_F(LensFlarePreview, ASecondSetUpAtTheSameReductionCopiesTheImageWithoutItsFlare) {
  PDialogLensFlare dialog(nullptr, engine_);
  dialog.SetUpFlarePreview(false);
  dialog.RenderFlare();
  ASSERT_EQ(engine_.result, kResultOk);
  EXPECT_NE(input_.pixels, input_.original) << "the flare is drawn into the input";
  // The second set-up finds the flare still in the input. It has to put the clean pixels back
  // before it copies, or the copy would carry the flare into later renderings.
  dialog.SetUpFlarePreview(true);
  EXPECT_EQ(input_.pixels, input_.original);
  dialog.RenderFlare();
  // The next rendering has to start from the clean copy again to give these same bytes. Drawn over
  // the last result, it would add a second flare.
  const std::vector<std::uint8_t> once = input_.pixels;
  dialog.RenderFlare();
  EXPECT_EQ(input_.pixels, once) << "flares do not pile up";
}

TEST_F(LensFlarePreview, WithoutMemoryForTheCopyNothingIsRenderedAndTheEngineHoldsMinus108) {
  {
    // No input delivered is no shortage of memory.
    input_.record.inData = nullptr;
    PDialogLensFlare idle(nullptr, engine_);
    idle.SetUpFlarePreview(false);
    EXPECT_FALSE(idle.IsOutOfMemory());
    EXPECT_EQ(engine_.result, kResultOk);
    // The pointer is put back for the second half, which needs a delivered input to have something
    // to copy.
    input_.record.inData = input_.pixels.data();
  }
  PDialogLensFlare dialog(nullptr, engine_);
  // The failure is armed just before the set-up and disarmed right after it, so that the drawing
  // further down can allocate.
  Tarvo::os::FailNextAllocations(1);
  dialog.SetUpFlarePreview(false);
  Tarvo::os::FailNextAllocations(0);
  EXPECT_TRUE(dialog.IsOutOfMemory());
  EXPECT_EQ(engine_.result, kResultOutOfMemory);
  // After the failed copy, neither rendering nor a change of zoom may touch the input or clear the
  // error, since there would be no clean pixels to return to.
  dialog.RenderFlare();
  dialog.ZoomChanged();
  EXPECT_EQ(input_.pixels, input_.original);
  EXPECT_EQ(engine_.result, kResultOutOfMemory);

  // The pane shows the text on white instead of the picture.
  Tarvo::testing::ImageContext pane(256, 256);
  // This colour's low byte, 0x99, is not below 0x80, so a pixel left unpainted counts neither as
  // white nor as dark.
  pane.Clear(0x336699);
  ASSERT_TRUE(dialog.DrawFlarePreview(*pane.GetWindowPort(), {3, 66, 253, 191}, {0, 0, 256, 256}));
  int white = 0, dark = 0;
  for (const std::uint32_t pixel : pane.Pixels()) {
    white += pixel == 0xFFFFFF;
    dark += (pixel & 0xFF) < 0x80 && pixel != 0x336699;
  }
  // 65536 * 9 / 10 is 58982, so more than that many pixels must be white. The rest leaves room for
  // the text.
  EXPECT_GT(white, 256 * 256 * 9 / 10);
  EXPECT_GT(dark, 20) << "the text";
}

TEST_F(LensFlarePreview, ThePreciseDialogShowsItsTitleAndTheCentreWithinTheImageAndOKTakesTheTypedValues) {
  PPreciseFlareCenterDialog precise(nullptr);
  // The fields show these values as soon as the layout is loaded, so they are set before it.
  precise.x = 800;
  precise.y = 400;
  // The height comes first: 1000 becomes the limit of Y and 2000 that of X.
  precise.SetLimits(1000, 2000);
  ASSERT_TRUE(precise.LoadLayoutByName(Tarvo::CString(PPreciseFlareCenterDialog::kLayout)));
  EXPECT_EQ(std::string(precise.GetTitle().View()), "Precise Flare Center");
  // The result is null if the id is missing or belongs to another class, so both fields are
  // asserted before their first use.
  auto field = [&](const char* id) {
    return dynamic_cast<Tarvo::CEditNumber*>(precise.FindSubView(Tarvo::CObjID(id), true));
  };
  ASSERT_TRUE(field("PreciseFlareCenter/X") && field("PreciseFlareCenter/Y"));
  EXPECT_EQ(field("PreciseFlareCenter/X")->GetValue(), 800);
  EXPECT_EQ(field("PreciseFlareCenter/X")->GetMaximum(), 2000);
  EXPECT_EQ(field("PreciseFlareCenter/Y")->GetValue(), 400);
  EXPECT_EQ(field("PreciseFlareCenter/Y")->GetMaximum(), 1000);
  EXPECT_EQ(field("PreciseFlareCenter/Y")->GetMinimum(), 0);

  field("PreciseFlareCenter/X")->SetValue(1000);
  // Cancel leaves x at 800 although the field already reads 1000. The field keeps that number, and
  // the OK below, sent to the same dialog, takes it over.
  Tarvo::CCommandMessage cancel(&precise, Tarvo::CObjID("Project/Dialog/CancelButton"));
  EXPECT_TRUE(precise.HandleWindowCommand(cancel));
  EXPECT_FALSE(precise.accepted);
  EXPECT_EQ(precise.x, 800);
  Tarvo::CCommandMessage ok(&precise, Tarvo::CObjID("Project/Dialog/OKButton"));
  EXPECT_TRUE(precise.HandleWindowCommand(ok));
  EXPECT_TRUE(precise.accepted);
  EXPECT_EQ(precise.x, 1000);
  EXPECT_EQ(precise.y, 400);
}

TEST_F(LensFlarePreview, TheControlsEditTheWorkingValuesWhichDefaultResetCancelAndOKTreatAsTheySay) {
  PDialogLensFlare dialog(nullptr, engine_);
  ASSERT_TRUE(dialog.LoadLayoutByName(Tarvo::CString("LensFlare.ora")));
  auto* slider =
      dynamic_cast<Tarvo::CEditSlider*>(dialog.FindSubView(Tarvo::CObjID("Project/Dialog/Brightness"), true));
  auto* group = dynamic_cast<Tarvo::CGroupPane*>(dialog.FindSubView(Tarvo::CObjID("LensFlareFilter/LensGroup"), true));
  ASSERT_TRUE(slider && group);
  // Loading the layout has already put the stored values into the controls. Type 2 selects the
  // radio whose id ends in 35.
  EXPECT_EQ(slider->GetValue(), 150);
  EXPECT_EQ(group->GetSelectedID(), Tarvo::CObjID("LensFlare/Dialog/35"));

  group->Select(
      *dynamic_cast<Tarvo::CButtonControl*>(dialog.FindSubView(Tarvo::CObjID("LensFlare/Dialog/MoviePrime"), true)));
  // The message bears the slider's id, so the dialog takes it for a change of the brightness. It
  // goes straight to the dialog's handler, without passing through the slider.
  Tarvo::CValMsg<Tarvo::CNumber> typed(nullptr, Tarvo::CKeyboardMod(), Tarvo::CSystemTime{},
                                       Tarvo::CObjID("Project/Dialog/Brightness"), Tarvo::kPhaseTyping);
  typed.value = 220;
  typed.oldValue = 150;
  dialog.HandleValue(typed);  // a value being typed counts at once, so OK takes it
  EXPECT_EQ(engine_.target.lensType, 1);
  EXPECT_EQ(engine_.workingBrightness, 220);

  // The defaults must reach the controls as well as the working values. DoReset then goes back to
  // the stored 150 and 2, not to the 220 and 1 entered above.
  dialog.DoDefault();
  EXPECT_EQ(slider->GetValue(), 100);
  EXPECT_EQ(group->GetSelectedID(), Tarvo::CObjID("LensFlare/Dialog/50"));
  EXPECT_EQ(dialog.GetCentre(), (Tarvo::CPointL{100, 50}));
  // The working centre is a pixel divided by the preview's width, here 100 of 250.
  EXPECT_EQ(engine_.target.centreX, 100.0f / 250);
  dialog.DoReset();
  EXPECT_EQ(dialog.GetBrightness(), 150);
  EXPECT_EQ(dialog.GetLensType(), 2);

  // Moving the centre changes only the working values. DoCancel leaves the record at 0.4, but the
  // dialog still holds the new centre, which the OK below goes on to store.
  dialog.SetCentre({30, 120});
  EXPECT_TRUE(dialog.DoCancel());
  const LensFlareParams kept = LoadParameters(input_.record, kLensFlareDefaults);
  EXPECT_EQ(kept.centreX, 0.4f);
  EXPECT_EQ(kept.brightness, 150);
  // OK, then what the dialog's runner stores: the fractions of the renderer's block.
  EXPECT_TRUE(dialog.DoOK());
  LensFlareCommitParams();
  const LensFlareParams stored = LoadParameters(input_.record, kLensFlareDefaults);
  // These are 0.12 and 0.96 of the image. The type is 2 again because DoReset undid the choice of
  // 1.
  EXPECT_EQ(stored.centreX, 30.0f / 250);
  EXPECT_EQ(stored.centreY, 120.0f / 125);
  EXPECT_EQ(stored.lensType, 2);
}

// The filter of the running call, over the small host's record, so that the preview has a display procedure.
class FlareFilter : public PFilter {
 public:
  // Keeps a pointer to the caller's record, so the record must outlive the filter.
  explicit FlareFilter(abi::FilterRecord& record) { record_ = &record; }
  void FilterMain(std::int16_t, abi::FilterRecord*, std::intptr_t*, std::int16_t*) override {}
  void GetPrefsNames(Tarvo::CString&, Tarvo::CString&) override {}
  void GetAboutLines(Tarvo::CString&, Tarvo::CString&, Tarvo::CString&) override {}
};

// Only links the builders. The test makes its own host, record and engine for each case, so
// nothing a case changes in them reaches the next.
class LensFlareSampling : public Tarvo::testing::WindowTest {
 protected:
  LensFlareSampling() {
    GetDialogBuilder();
    LinkDialogBuilders();
  }
};

// A 2000 x 1000 image whose reduction by 8 the dialog asks the host for as it opens, and the host's answer.
TEST_F(LensFlareSampling, WhenTheHostDeliversNoReducedImageNothingIsRenderedOrShownAndTheStoredValuesStillCount) {
  // The host's answer to the request for the reduced image, then what must follow: whether the
  // picture is shown, whether the preview reports a lack of memory, and whether it counts as
  // unavailable.
  struct Case {
    std::optional<abi::HostResult> answer;
    bool shown, message, unavailable;
  };
  // With no answer set, the host delivers. Each of the three codes keeps the picture away, but the
  // flags differ: -108 raises both, -1 only the unavailable one, and -128 neither.
  const Case cases[] = {
      {std::nullopt, true, false, false},
      {-108, false, true, true},
      {-128, false, false, false},
      {-1, false, false, true},
  };
  for (const Case& c : cases) {
    // Used only to label failures. 0 stands for the case without a set answer.
    const int code = c.answer.value_or(0);
    testing::PreviewHost host(2000, 1000, 3, [](std::int32_t x, std::int32_t y, std::int32_t plane) {
      // The value is the same throughout each block of 8 x 8 pixels, so it does not matter which
      // pixel of a block the reduction takes. At x 16, y 8 in plane 1 it is 2 + 1 + 40 = 43.
      return static_cast<std::uint8_t>((x / 8 + y / 8 + plane * 40) & 0x7F);
    });
    FlareFilter filter(host.record);
    ASSERT_TRUE(CreateParameters(host.record, LensFlareParams{0.4f, 0.4f, 150, 2}));
    SetPreviewRecord(&host.record);
    LensFlareEngine engine;
    engine.record = &host.record;
    engine.showDialog = true;
    CurrentEngine<LensFlareEngine>() = &engine;
    LensFlareResetParams(false);
    // Set last, just before the dialog opens, so that it answers the request made as the layout
    // loads.
    host.nextAnswer = c.answer;
    {
      PDialogLensFlare dialog(nullptr, engine);
      ASSERT_TRUE(dialog.LoadLayoutByName(Tarvo::CString("LensFlare.ora"))) << code;
      EXPECT_EQ(host.advances, 1) << code;
      EXPECT_EQ(engine.result, kResultOk) << code << ": the host's answer is the preview's, not the filter's";
      // This flag belongs to the dialog's own copy of the input, while PreviewOutOfMemory reports
      // the host's answer. With -108 only the latter is set.
      EXPECT_FALSE(dialog.IsOutOfMemory()) << code;
      EXPECT_EQ(PreviewOutOfMemory(), c.message) << code;
      EXPECT_EQ(PreviewUnavailable(), c.unavailable) << code;
      auto* slider =
          dynamic_cast<Tarvo::CEditSlider*>(dialog.FindSubView(Tarvo::CObjID("Project/Dialog/Brightness"), true));
      ASSERT_NE(slider, nullptr);
      EXPECT_EQ(slider->GetValue(), 150) << code;
      EXPECT_EQ(dialog.GetLensType(), 2) << code;
      // The centre still falls on the pixel of the 250 x 125 preview when no image has come.
      EXPECT_EQ(dialog.GetCentre(), (Tarvo::CPointL{100, 50})) << code;

      // A change of zoom after a refusal must not bring a picture up either, so it comes before
      // the drawing whose tiles are counted.
      dialog.ZoomChanged();
      Tarvo::testing::SurfaceFixture surface(256, 256);
      dialog.DrawFlarePreview(surface.Port(), {0, 0, 256, 256}, {0, 0, 256, 256});
      EXPECT_EQ(host.tilesShown > 0, c.shown) << code;
      if (c.shown) {
        EXPECT_EQ(host.shownMap.bounds.right - host.shownMap.bounds.left, 250);
        EXPECT_EQ(host.shownMap.bounds.bottom - host.shownMap.bounds.top, 125);
      }
      EXPECT_TRUE(dialog.DoOK()) << code;
      LensFlareCommitParams();
    }
    // Read once the dialog is gone: a missing preview must not keep OK from storing the values.
    const LensFlareParams stored = LoadParameters(host.record, kLensFlareDefaults);
    EXPECT_EQ(stored.brightness, 150) << code;
    EXPECT_EQ(stored.lensType, 2) << code;
    EXPECT_EQ(stored.centreX, 100.0f / 250) << code;
    // The engine dies at the end of this pass, and the preview's flags are shared by all the
    // cases, so both are cleared before the next one.
    CurrentEngine<LensFlareEngine>() = nullptr;
    ResetPreviewState();
  }
}

}  // namespace
}  // namespace Project

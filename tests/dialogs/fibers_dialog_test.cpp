// The Fibers dialog on the offscreen twin, with its layout: the values live in the parameter record only; a drag
// changes them once, at its end; Randomize draws a new seed; Cancel and Reset put back the opening values with
// variance and strength clamped to 1..64; Default sets 16 and 4 and keeps the seed.
#include <gtest/gtest.h>

#include "dialogs/dialog_builders.h"
#include "dialogs/fibers/p_dialog_fibers.h"
#include "dialogs/preview/p_preview_pane.h"
#include "filters/common/engine_slot.h"
#include "filters/common/parameter_handle.h"
#include "filters/fibers/fibers.h"
#include "framework/controls/sliders/edit_slider.h"
#include "framework/core/messaging/message.h"
#include "framework/views/value_message.h"
#include "framework/windows/window_fixture.h"
#include "os/memory.h"

namespace Project {

static bool operator==(const FibersParams& a, const FibersParams& b) {
  return a.variance == b.variance && a.strength == b.strength && a.seed == b.seed;
}
static void PrintTo(const FibersParams& p, std::ostream* out) {
  *out << "{" << p.variance << ", " << p.strength << ", " << p.seed << "}";
}

namespace {

class FibersDialogTest : public Tarvo::testing::WindowTest {
 protected:
  FibersDialogTest() {
    GetDialogBuilder();
    LinkDialogBuilders();
    engine_.record = &record_;
    CurrentEngine<FibersEngine>() = &engine_;
  }
  ~FibersDialogTest() override {
    CurrentEngine<FibersEngine>() = nullptr;
    Tarvo::os::DisposeHandle(reinterpret_cast<Tarvo::os::Handle>(record_.parameters));
  }

  std::unique_ptr<PDialogFibers> Open(const FibersParams& stored) {
    CreateParameters(record_, stored);
    auto dialog = std::make_unique<PDialogFibers>(nullptr, engine_);
    EXPECT_TRUE(dialog->LoadLayoutByName(Tarvo::CString("Fibers.ora")));
    return dialog;
  }
  static void Slide(PDialogFibers& dialog, Tarvo::CObjID id, double from, double to, std::int32_t phase) {
    Tarvo::CValMsg<Tarvo::CNumber> message(nullptr, Tarvo::CKeyboardMod(), Tarvo::CSystemTime{}, id, phase);
    message.value = to;
    message.oldValue = from;
    dialog.HandleValue(message);
  }
  static double Shown(PDialogFibers& dialog, Tarvo::CObjID id) {
    return dynamic_cast<Tarvo::CEditSlider*>(dialog.FindSubView(id, true))->GetValue();
  }
  FibersParams Stored() const { return LoadParameters(record_, kFibersDefaults); }

  abi::FilterRecord record_{};
  FibersEngine engine_;
};

TEST_F(FibersDialogTest, ADragCountsOnceAtItsEndAndTypingAtOnce) {
  auto dialog = Open({20, 8, 99});
  EXPECT_EQ(Shown(*dialog, FibersVarianceId()), 20);
  EXPECT_EQ(Shown(*dialog, FibersStrengthId()), 8);
  Slide(*dialog, FibersVarianceId(), 20, 20, Tarvo::kPhaseTrackBegin);
  Slide(*dialog, FibersVarianceId(), 20, 25, Tarvo::kPhaseTrackChange);
  Slide(*dialog, FibersVarianceId(), 25, 30, Tarvo::kPhaseCommitted);
  EXPECT_EQ(Stored(), (FibersParams{20, 8, 99})) << "the values stand still while the slider is dragged";
  Slide(*dialog, FibersVarianceId(), 20, 31, Tarvo::kPhaseTrackEnd);
  EXPECT_EQ(Stored(), (FibersParams{31, 8, 99}));
  Slide(*dialog, FibersStrengthId(), 8, 12, Tarvo::kPhaseTyping);
  EXPECT_EQ(Stored(), (FibersParams{31, 12, 99}));

  Tarvo::CCommandMessage randomize(dialog.get(), FibersRandomizeId());
  EXPECT_TRUE(dialog->HandleWindowCommand(randomize));
  const std::int32_t seed = Stored().seed;
  dialog->DoDefault();
  EXPECT_EQ(Stored(), (FibersParams{16, 4, seed})) << "Default keeps the seed";
  EXPECT_EQ(Shown(*dialog, FibersVarianceId()), 16);
  dialog->DoReset();
  EXPECT_EQ(Stored(), (FibersParams{20, 8, 99}));
}

TEST_F(FibersDialogTest, CancelClampsTheOpeningValuesToTheDialogsRange) {
  auto dialog = Open({100, 0, 5});
  Slide(*dialog, FibersStrengthId(), 1, 40, Tarvo::kPhaseCommitted);
  dialog->DoCancel();
  EXPECT_EQ(Stored(), (FibersParams{64, 1, 5}));
  EXPECT_TRUE(dialog->IsCancelled());
}

// The fibres are woven row after row from the top of what is rendered, so a strip rendered after a scroll would not
// meet the pixels moved beside it: every scroll redraws the pane whole.
TEST_F(FibersDialogTest, EveryScrollRedrawsThePaneWholeAndTheLayersTransparencyIsNotLaidOverTheFibres) {
  auto dialog = Open({20, 8, 99});
  PPreviewPane* pane = dialog->FindPreviewPane();
  ASSERT_NE(pane, nullptr);
  EXPECT_TRUE(pane->DidScrollHook(0, 8));
  EXPECT_TRUE(pane->DidScrollHook(-8, 0));
  dialog->Initialize();
  EXPECT_FALSE(pane->Cycle().TransparencyKept());
}

}  // namespace
}  // namespace Project

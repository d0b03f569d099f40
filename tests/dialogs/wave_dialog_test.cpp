// The Wave dialog on the offscreen twin over an engine whose record the test holds: each slider and its number field
// stay in step, a range's minimum stays below its maximum, number fields count only when their entry is committed,
// Randomize writes a new seed at once that Cancel takes back, and Default and OK keep the seed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/base/p_dialog.h"
#include "dialogs/dialog_builders.h"
#include "dialogs/layouts/layout_check.h"
#include "dialogs/preview/preview_cycle.h"
#include "dialogs/preview_host.h"
#include "dialogs/wave/p_dialog_wave.h"
#include "dialogs/wave/wave_controls.h"
#include "filters/common/engine_slot.h"
#include "filters/common/parameter_handle.h"
#include "filters/common/preview_state.h"
#include "filters/wave/wave.h"
#include "framework/controls/group_pane.h"
#include "framework/controls/number_field/number_field.h"
#include "framework/core/messaging/message.h"
#include "framework/views/slider_control.h"
#include "framework/views/value_message.h"
#include "framework/windows/window_fixture.h"

namespace Project {
namespace {

constexpr std::int32_t kOpeningSeed = 12345;

class WaveDialog : public Tarvo::testing::WindowTest {
 protected:
  WaveDialog() {
    GetDialogBuilder();
    LinkDialogBuilders();
    // No advance: the engine's tables are drawn for the reduced rectangle, and nothing is rendered.
    host_.record.advanceState = nullptr;
    host_.record.outRect = {0, 0, 100, 150};
    host_.record.inRect = host_.record.outRect;
    SetPreviewRecord(&host_.record);
    engine_.record = &host_.record;
    engine_.showDialog = true;
    CurrentEngine<WaveEngine>() = &engine_;
    WaveParams block = WaveDefaults();
    block.seed = kOpeningSeed;
    EXPECT_TRUE(CreateParameters(host_.record, block));
    dialog_ = std::make_unique<PDialogWave>(nullptr, engine_);
    const std::string text = layout_check::LayoutText("Wave.ora");
    EXPECT_TRUE(dialog_->LoadLayout(text.c_str()));
  }
  ~WaveDialog() override {
    dialog_.reset();
    CurrentEngine<WaveEngine>() = nullptr;
    ResetPreviewState();
  }

  WaveParams Block() const { return LoadParameters(host_.record, WaveDefaults()); }
  Tarvo::CSliderControl& Slider(const char* name) {
    return *FindWaveSlider(*dialog_, Tarvo::CObjID((std::string("Project/Dialog/") + name).c_str()));
  }
  Tarvo::CEditNumber& Field(const char* name) {
    return *FindWaveField(*dialog_, Tarvo::CObjID((std::string("Project/Dialog/") + name + "Edit").c_str()));
  }
  // A number field's message as it reports an entry, in the phase given.
  bool Entry(const char* name, double value, double old, std::int32_t phase) {
    Tarvo::CValMsg<Tarvo::CNumber> message(
        nullptr, {}, 0, Tarvo::CObjID((std::string("Project/Dialog/") + name + "Edit").c_str()), phase);
    message.value = value;
    message.oldValue = message.oldValue2 = old;
    return dialog_->HandleValue(message);
  }

  testing::PreviewHost host_{
      150, 100, 3, [](std::int32_t x, std::int32_t y, std::int32_t) { return static_cast<std::uint8_t>(x + y); }};
  WaveEngine engine_;
  std::unique_ptr<PDialogWave> dialog_;
};

// The window keeps at least the size its layout gives: a smaller size saved by an earlier run comes back at the
// layout's size, and the window refuses to be made smaller, as a user dragging its edge would make it.
TEST_F(WaveDialog, TheWindowNeverGetsSmallerThanItsLayoutNotEvenFromASavedSize) {
  const Tarvo::CPointL laidOut = dialog_->GetContentSize();
  ASSERT_GT(laidOut.x, 400);
  ASSERT_GT(laidOut.y, 300);
  // The placement as an earlier run left it, cut to 354 x 236.
  dialog_->SaveWindowState();
  Tarvo::CWindowState saved;
  dialog_->GetWindowState(saved);
  for (Tarvo::CRectL* rect : {&saved.last, &saved.user}) {
    ASSERT_GT(rect->Width(), 354);
    rect->right = rect->left + 354;
    rect->bottom = rect->top + 236;
  }
  dialog_.reset();
  dialog_ = std::make_unique<PDialogWave>(nullptr, engine_);
  dialog_->SetWindowState(saved);
  ASSERT_TRUE(dialog_->LoadLayout(layout_check::LayoutText("Wave.ora").c_str()));
  EXPECT_EQ(dialog_->GetMinimumSize(), laidOut);
  EXPECT_EQ(dialog_->GetContentSize(), laidOut);
  Tarvo::os::screen::OffscreenWindow& screen = Screen(*dialog_);
  Tarvo::os::screen::Rect smaller = screen.ContentRect();
  smaller.width = 300;
  smaller.height = 200;
  screen.SetContentRect(smaller);
  EXPECT_EQ(screen.ContentRect().width, laidOut.x);
  EXPECT_EQ(screen.ContentRect().height, laidOut.y);
}

TEST_F(WaveDialog, AMinimumMovedTo130PushesTheMaximumTo131) {
  ASSERT_EQ(engine_.working.maximumWavelength, 120);
  Slider("WavelengthMin").SetValueAndNotify(130, false);
  EXPECT_EQ(engine_.working.minimumWavelength, 130);
  EXPECT_EQ(Field("WavelengthMin").GetValue(), 130);
  EXPECT_EQ(engine_.working.maximumWavelength, 131);
  EXPECT_EQ(Slider("WavelengthMax").GetValue(), 131);
  EXPECT_EQ(Field("WavelengthMax").GetValue(), 131);
  // A maximum below the minimum pulls the minimum down; the scales are not coupled.
  Slider("WavelengthMax").SetValueAndNotify(60, false);
  EXPECT_EQ(engine_.working.minimumWavelength, 59);
  EXPECT_EQ(Slider("WavelengthMin").GetValue(), 59);
  Slider("HScale").SetValueAndNotify(7, false);
  EXPECT_EQ(engine_.working.horizontalScale, 7);
  EXPECT_EQ(Field("HScale").GetValue(), 7);
  EXPECT_EQ(engine_.working.verticalScale, 100);
  EXPECT_EQ(Block().minimumWavelength, 10) << "the block changes only on OK";
}

TEST_F(WaveDialog, WithoutTheOtherEndsNumberFieldTheCouplingMovesOnlyTheStoredValue) {
  std::string text = layout_check::LayoutText("Wave.ora");
  const std::size_t at = text.find("CEditNumber(view_id: 'Project/Dialog/WavelengthMaxEdit'");
  ASSERT_NE(at, std::string::npos);
  text.erase(at, text.find('\n', at) - at);
  dialog_ = std::make_unique<PDialogWave>(nullptr, engine_);
  ASSERT_TRUE(dialog_->LoadLayout(text.c_str()));
  ASSERT_EQ(FindWaveField(*dialog_, Tarvo::CObjID("Project/Dialog/WavelengthMaxEdit")), nullptr);
  Slider("WavelengthMin").SetValueAndNotify(130, false);
  EXPECT_EQ(engine_.working.maximumWavelength, 131);
  EXPECT_EQ(Slider("WavelengthMax").GetValue(), 120);
}

TEST_F(WaveDialog, ANumberFieldCountsOnlyWhenItsEntryIsCommitted) {
  ASSERT_EQ(engine_.working.minimumAmplitude, 5);
  EXPECT_FALSE(Entry("AmplitudeMax", 3, 35, Tarvo::kPhaseCommitted));
  EXPECT_FALSE(Entry("AmplitudeMax", 3, 35, Tarvo::kPhaseTyping));
  EXPECT_EQ(engine_.working.maximumAmplitude, 35);
  EXPECT_TRUE(Entry("AmplitudeMax", 3, 3, Tarvo::kPhaseFinished)) << "even with the value it already had";
  EXPECT_EQ(engine_.working.maximumAmplitude, 3);
  EXPECT_EQ(Slider("AmplitudeMax").GetValue(), 3);
  EXPECT_EQ(engine_.working.minimumAmplitude, 2);
  EXPECT_EQ(Slider("AmplitudeMin").GetValue(), 2);
  EXPECT_EQ(Field("AmplitudeMin").GetValue(), 2);
}

TEST_F(WaveDialog, ANumberStillBeingTypedWhenOKIsClickedIsTheValueStored) {
  Tarvo::CEditNumber& field = Field("AmplitudeMax");
  bool focused = false;
  RunSteps({[&] {
              focused = field.BecomeTarget(false);
              field.SetText(Tarvo::CString("47"), false);  // as the editor holds it before the entry is committed
            },
            [&] {
              Tarvo::CCommandMessage ok(dialog_.get(), Tarvo::CObjID("Project/Dialog/OKButton"));
              dialog_->HandleWindowCommand(ok);
            }});
  dialog_->Execute();
  StopSteps();
  ASSERT_TRUE(focused);
  EXPECT_TRUE(dialog_->IsAccepted());
  EXPECT_EQ(Block().maximumAmplitude, 47);
}

TEST_F(WaveDialog, RandomizeWritesTheSeedAtOnceAndCancelTakesItBack) {
  Tarvo::CCommandMessage randomize(dialog_.get(), WaveRandomizeId());
  dialog_->HandleWindowCommand(randomize);
  EXPECT_NE(Block().seed, kOpeningSeed);
  dialog_->DoCancel();
  EXPECT_EQ(Block().seed, kOpeningSeed);
  EXPECT_TRUE(dialog_->IsCancelled());
}

TEST_F(WaveDialog, AGroupMessageNamingNoRadioOfThatGroupGoesOnUnhandled) {
  const struct {
    Tarvo::CObjID from;
    const char* value;
  } cases[] = {
      {WaveTypeGroupId(), "Wave/Dialog/Wraparound"},
      {WaveUndefinedGroupId(), "Wave/Dialog/Square"},
      {WaveTypeGroupId(), "Project/Dialog/Generators"},
      {WaveRandomizeId(), "Wave/Dialog/Square"},
  };
  for (const auto& c : cases) {
    Tarvo::CValMsg<Tarvo::CObjID> message(nullptr, {}, 0, c.from, Tarvo::kPhaseCommitted);
    message.value = Tarvo::CObjID(c.value);
    EXPECT_FALSE(dialog_->HandleValue(message)) << Tarvo::GetNameOfID(c.from).View() << " with " << c.value;
  }
  EXPECT_EQ(engine_.working.type, static_cast<std::int16_t>(WaveType::Sine));
  EXPECT_EQ(engine_.working.undefinedAreas, 1);
}

TEST_F(WaveDialog, DefaultSelectsSineAndRepeatEdgePixelsAndOKKeepsTheSeed) {
  Tarvo::CValMsg<Tarvo::CObjID> square(nullptr, {}, 0, WaveTypeGroupId(), Tarvo::kPhaseCommitted);
  square.value = Tarvo::CObjID("Wave/Dialog/Square");
  EXPECT_TRUE(dialog_->HandleValue(square));
  Tarvo::CValMsg<Tarvo::CObjID> wrap(nullptr, {}, 0, WaveUndefinedGroupId(), Tarvo::kPhaseCommitted);
  wrap.value = Tarvo::CObjID("Wave/Dialog/Wraparound");
  EXPECT_TRUE(dialog_->HandleValue(wrap));
  Slider("VScale").SetValueAndNotify(40, false);
  EXPECT_EQ(engine_.working.type, static_cast<std::int16_t>(WaveType::Square));
  EXPECT_EQ(engine_.working.undefinedAreas, 0);

  Tarvo::CCommandMessage randomize(dialog_.get(), WaveRandomizeId());
  dialog_->HandleWindowCommand(randomize);
  dialog_->DoDefault();
  EXPECT_EQ(engine_.working.type, static_cast<std::int16_t>(WaveType::Sine));
  EXPECT_EQ(engine_.working.undefinedAreas, 1);
  EXPECT_EQ(engine_.working.verticalScale, 100);
  EXPECT_EQ(Slider("VScale").GetValue(), 100);
  EXPECT_EQ(FindWaveGroup(*dialog_, WaveTypeGroupId())->GetSelectedID(), Tarvo::CObjID("Wave/Dialog/Sine"));
  EXPECT_EQ(FindWaveGroup(*dialog_, WaveUndefinedGroupId())->GetSelectedID(),
            Tarvo::CObjID("Wave/Dialog/RepeatEdgePixels"));
  EXPECT_EQ(Block().seed, kOpeningSeed);

  Slider("AmplitudeMin").SetValueAndNotify(9, false);
  dialog_->DoOK();
  const WaveParams block = Block();
  EXPECT_EQ(block.minimumAmplitude, 9);
  EXPECT_EQ(block.type, static_cast<std::int16_t>(WaveType::Sine));
  EXPECT_EQ(block.seed, kOpeningSeed);
}

// The host answers the preview's request for the reduced image with a code and delivers nothing, leaving buffers
// of an earlier delivery in the record: the dialog holds its renders until a delivery. -108 shows the out-of-memory
// text, any other code but -128 makes the preview unavailable, and neither asks again; after a quiet -128 the next
// render (the opening's own) asks again and renders into what the host then delivers.
TEST_F(WaveDialog, AHostThatDeliversNothingGetsNothingRenderedIntoItsBuffers) {
  struct Case {
    abi::HostResult answer;
    bool outOfMemory, unavailable, asksAgain;
  };
  for (const Case& c : {Case{-108, true, true, false}, Case{-128, false, false, true}, Case{-1, false, true, false}}) {
    dialog_.reset();
    ResetPreviewState();
    SetPreviewRecord(&host_.record);
    host_.record.advanceState = host_.Advancer();
    host_.SetFilterRect(0, 0, 800, 600);  // four times the pane each way
    host_.record.inputRate = abi::kFixedOne;
    std::vector<std::uint8_t> earlier(std::size_t{800} * 3 * 600, 0x5A);
    host_.record.inData = host_.record.outData = earlier.data();
    host_.record.inRowBytes = host_.record.outRowBytes = 800 * 3;
    host_.nextAnswer = c.answer;
    host_.answerKeepsBuffers = true;
    const int before = host_.advances;
    dialog_ = std::make_unique<PDialogWave>(nullptr, engine_);
    ASSERT_TRUE(dialog_->LoadLayout(layout_check::LayoutText("Wave.ora").c_str()));
    dialog_->ZoomChanged();
    EXPECT_EQ(host_.advances, before + (c.asksAgain ? 2 : 1)) << c.answer;
    EXPECT_EQ(PreviewOutOfMemory(), c.outOfMemory) << c.answer;
    EXPECT_EQ(PreviewUnavailable(), c.unavailable) << c.answer;
    EXPECT_EQ(dialog_->PreviewDelivered(), c.asksAgain) << c.answer;
    if (c.asksAgain) {
      EXPECT_EQ(host_.record.inputRate, 4 * abi::kFixedOne);
      EXPECT_NE(host_.record.outData, earlier.data());
    }
  }
}

}  // namespace
}  // namespace Project

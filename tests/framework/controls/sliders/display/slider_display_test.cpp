#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display_support.h"
#include "framework/controls/control_builders.h"
#include "framework/controls/display/control_display.h"
#include "framework/controls/sliders/orsel_slider.h"
#include "framework/core/services/service.h"
#include "framework/views/view_builders.h"
#include "framework/views/view_flags.h"
#include "framework/windows/platform_window.h"
#include "framework/windows/window.h"
#include "framework/windows/window_builder.h"
#include "os/event_loop.h"
#include "os/screen/screen.h"
#include "pictures/picture_fixture.h"
#include "slider_recorder.h"

namespace Tarvo {
namespace {

using testing::At;
using testing::WaitFor;

using os::screen::testing::Shell;
using testing::Sent;

class SliderOnDisplay : public testing::ControlDisplayTest {
 protected:
  // A window with a Darkvault slider over 0...100 at (20, 20): its positions 6 to 106 are one value each.
  void Open(const char* title) {
    window = std::make_unique<CWindow>(nullptr, kWin_Document, kWin_CanTarget,
                                       CWindowState(kWinState_Normal, CRectL{200, 200, 400, 300}), 0, false);
    recorder = new testing::ValueRecorder(window.get(), {0, 0, 200, 100});
    slider = new COrselSlider(recorder, {20, 20, 133, 32}, 0, 0, CObjID(41), kSlider_Darkvault, kControlSize_Small,
                              kControlOrient_Horizontal, kTicks_None, 0, 50, 0, 100);
    window->CExecutable::Open();
    window->SetTitle(title);
    // The slider can take the keyboard, through a supervisor that can hold it.
    recorder->SetTargetOptions(true, true, false);
    slider->SetTargetOptions(true, true, false);
    ASSERT_TRUE(ShownAndFocused(title));
  }
  // Until the window manager has mapped, placed and focused the window, its content rectangle is not where the
  // pointer lands.
  bool ShownAndFocused(const std::string& title) {
    Shell("xdotool search --sync --onlyvisible --name '^" + title + "$' windowactivate --sync");
    return WaitFor([&] {
      window->GetContentRect(content);
      return content.Width() == 200 && window->GetNSWindow()->IsKeyWindow() && window->IsViewActive();
    });
  }
  // A point of the slider on the screen.
  std::string OnSlider(std::int32_t x, std::int32_t y) const { return At(content.left + 20 + x, content.top + 20 + y); }

  std::unique_ptr<CWindow> window;
  testing::ValueRecorder* recorder = nullptr;
  COrselSlider* slider = nullptr;
  CRectL content;
};

TEST_F(SliderOnDisplay, AThumbDraggedWithTheMouseReportsEveryPhaseOfTheDrag) {
  ASSERT_TRUE(os::screen::Get().HasDisplay()) << "these tests run under tools/with-display";
  Open("slider drag");
  // The thumb stands at 56; the press lands on it, 4 pixels to its right.
  Shell("xdotool mousemove --sync " + OnSlider(60, 6) + " mousedown 1 mousemove --sync " + OnSlider(70, 6) +
        " mousemove --sync " + OnSlider(80, 7) + " mouseup 1");
  ASSERT_TRUE(WaitFor([&] { return !recorder->sent.empty() && recorder->sent.back().phase == 8; }));
  ASSERT_GE(recorder->sent.size(), 4u);
  EXPECT_EQ(recorder->sent.front(), (Sent{6, 50, 50, 50}));
  for (std::size_t i = 1; i + 2 < recorder->sent.size(); ++i) {
    EXPECT_EQ(recorder->sent[i].phase, 7) << i;
    EXPECT_EQ(recorder->sent[i].oldValue2, 50) << i;
    EXPECT_EQ(recorder->sent[i].oldValue, recorder->sent[i - 1].value) << "each step starts where the last ended";
  }
  EXPECT_EQ(recorder->sent[recorder->sent.size() - 2], (Sent{2, 70, 50, 50}));
  EXPECT_EQ(recorder->sent.back(), (Sent{8, 70, 50, 50}));
  EXPECT_EQ(recorder->sent.back().what, 41u);
  EXPECT_EQ(slider->GetValue(), 70);
}

TEST_F(SliderOnDisplay, ArrowKeysStepAndADoubleClickOnTheThumbRestoresTheDefault) {
  ASSERT_TRUE(os::screen::Get().HasDisplay());
  Open("slider keys");
  slider->SetDefault(20);
  // A click beside the thumb takes the focus and jumps the value to 10; then two steps of 1 to the right.
  Shell("xdotool mousemove --sync " + OnSlider(16, 6) + " click 1");
  ASSERT_TRUE(WaitFor([&] { return slider->GetValue() == 10 && slider->IsTarget(); }))
      << slider->GetValue() << (slider->IsTarget() ? " target" : " not the target");
  Shell("xdotool key Right Right Left Up");
  ASSERT_TRUE(WaitFor([&] { return slider->GetValue() == 12; }));
  recorder->sent.clear();
  // The thumb now stands at 18.
  Shell("xdotool mousemove --sync " + OnSlider(18, 6) + " click --repeat 2 --delay 80 1");
  ASSERT_TRUE(WaitFor([&] { return slider->GetValue() == 20; }));
  ASSERT_FALSE(recorder->sent.empty());
  EXPECT_EQ(recorder->sent.back(), (Sent{5, 20, 12, 12}));
}

}  // namespace
}  // namespace Tarvo

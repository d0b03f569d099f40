/*
 * Opens a pop-up slider on a real display and works it with xdotool in the two ways a user can:
 * one long press dragged into the pop-up, and separate quick clicks on the button. The fixture
 * installs the pop-up input hooks for the length of a test and removes them afterwards. How long
 * the button is held decides the outcome, so the pauses are derived from the double-click
 * interval.
 */
#include <gtest/gtest.h>

#include <string>

#include "display_support.h"
#include "framework/controls/control_builders.h"
#include "framework/controls/display/control_display.h"
#include "framework/controls/sliders/orsel_slider.h"
#include "framework/controls/sliders/popup_slider.h"
#include "framework/core/services/service.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/views/tracker.h"
#include "framework/views/view_builders.h"
#include "framework/windows/platform_window.h"
#include "framework/windows/window.h"
#include "framework/windows/window_builder.h"
#include "framework/windows/window_input_hooks.h"
#include "os/event_loop.h"
#include "os/screen/screen.h"
#include "pictures/picture_fixture.h"
#include "slider_recorder.h"

namespace Tarvo {
namespace {

using testing::At;
using testing::WaitFor;

using os::screen::testing::Shell;

class PopupSliderOnDisplay : public testing::ControlDisplayTest {
 protected:
  PopupSliderOnDisplay() {
    WindowInputHooks hooks;
    InstallPopupHooks(hooks);
    SetWindowInputHooks(hooks);
  }
  // Pop-ups are closed first, while the hooks are still installed. The window is a member and is
  // destroyed after this body has run, so the pane that owns the button still exists at that
  // point.
  ~PopupSliderOnDisplay() override {
    CPopup::CloseAll(false);
    SetWindowInputHooks({});
  }

  std::unique_ptr<CWindow> window;
  CRectL content;
};

TEST_F(PopupSliderOnDisplay, APressDraggedIntoThePopupSliderSetsTheValueAndClosesItOnRelease) {
  ASSERT_TRUE(os::screen::Get().HasDisplay()) << "these tests run under tools/with-display";
  window = std::make_unique<CWindow>(nullptr, kWin_Document, kWin_CanTarget,
                                     CWindowState(kWinState_Normal, CRectL{200, 200, 400, 300}), 0, false);
  auto* recorder = new testing::ValueRecorder(window.get(), {0, 0, 200, 100});
  // The recorder is the parent of the built pane, so the pane's messages arrive there.
  CBuildContext context;
  context.defaultParent = recorder;
  context.currentParent = recorder;
  auto* pane = dynamic_cast<CPopupSlider*>(
      BuildFromLayoutText(context,
                          "CPopupSlider(view_id: 'amount', button_style: kButtonStyle_Bevel, slider_maximum: 100, "
                          "slider_value: 20);"));
  ASSERT_NE(pane, nullptr);
  window->CExecutable::Open();
  window->SetTitle("popup slider");
  window->InitializeTree();
  recorder->SetTargetOptions(true, true, false);
  pane->SetTargetOptions(true, true, false);
  // Until the window manager has mapped, placed and focused the window, its content rectangle is not where the
  // pointer lands.
  Shell("xdotool search --sync --onlyvisible --name '^popup slider$' windowactivate --sync");
  ASSERT_TRUE(WaitFor([&] {
    window->GetContentRect(content);
    return content.Width() == 200 && window->GetNSWindow()->IsKeyWindow() && window->IsViewActive();
  }));
  // Press the button, and with the button held move into the pop-up below it: its slider's positions run from 6
  // to 106 of the slider, which sits 3 from the pop-up's left edge.
  const CRectL button = pane->GetFrame();
  // The recorder starts at (0, 0) of the content, so the pane's frame can be added to the content
  // rectangle directly. The button stays down after this command.
  Shell("xdotool mousemove --sync " + At(content.left + button.left + 5, content.top + button.top + 5) +
        " mousedown 1");
  // There may be no pop-up object before the first press, so the pointer is tested before IsOpen.
  ASSERT_TRUE(WaitFor([&] { return pane->GetPopup() != nullptr && pane->GetPopup()->IsOpen(); }));
  CRectL popup;
  pane->GetPopup()->GetContentRect(popup);
  const std::int32_t y = popup.top + 6 + 6;
  // With one position per value, 3 + 6 + 10 stands for the value 10 and 3 + 6 + 70 for 70. The
  // pause before the release outlasts the double-click interval, which makes this a long press; a
  // quick release would leave the pop-up open, as the second half shows.
  Shell("xdotool mousemove --sync " + At(popup.left + 3 + 6 + 10, y) + " sleep 0.2 mousemove --sync " +
        At(popup.left + 3 + 6 + 70, y) + " sleep " + std::to_string(GetDoubleClickInterval() + 0.1) + " mouseup 1");
  ASSERT_TRUE(WaitFor([&] { return !pane->GetPopup()->IsOpen(); }))
      << "a long press closes the pop-up; the value is " << pane->GetValue();
  EXPECT_EQ(pane->GetValue(), 70);
  ASSERT_FALSE(recorder->sent.empty());
  EXPECT_EQ(recorder->sent.back().value, 70);
  for (const testing::Sent& sent : recorder->sent) EXPECT_EQ(sent.what, static_cast<std::uint32_t>(CObjID("amount")));
  // The release both sets the final value and closes the drag, so phase 8 comes last.
  EXPECT_EQ(recorder->sent.back().phase, 8);

  // A quick click opens the pop-up and leaves it open; a click on the button closes it again.
  const std::string onButton = At(content.left + button.left + 5, content.top + button.top + 5);
  Shell("xdotool mousemove --sync " + onButton + " click 1");
  // Also waits until the first click's tracker is gone, so that the next press starts on its own
  // and is not taken as part of it.
  ASSERT_TRUE(WaitFor([&] { return pane->GetPopup()->IsOpen() && GetCurrentTracker() == nullptr; }));
  // The button state can hold other bits too, so only the showing bit is compared.
  EXPECT_EQ(pane->GetButtonState() & CPopupSlider::kPopupShowing, CPopupSlider::kPopupShowing);
  // The pointer still rests on the button and needs no move. The pause keeps the two clicks from
  // counting as a double click.
  Shell("xdotool sleep " + std::to_string(GetDoubleClickInterval() + 0.1) + " click 1");
  ASSERT_TRUE(WaitFor([&] { return !pane->GetPopup()->IsOpen(); }));
  EXPECT_EQ(pane->GetButtonState() & CPopupSlider::kPopupShowing, 0);
}

}  // namespace
}  // namespace Tarvo

// The native controls on a real display, driven by xdotool: a pop-up chosen with the mouse and with the keyboard,
// a scroll bar's arrows, track and knob, a check box and a radio group; and the contact sheet of every control at
// each brightness level.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "display_support.h"
#include "framework/controls/group_pane.h"
#include "framework/core/process/process.h"
#include "framework/core/services/service.h"
#include "framework/views/value_message.h"
#include "framework/views/view_builders.h"
#include "framework/windows/native/cocoa_scroll_bar.h"
#include "framework/windows/native/push_button.h"
#include "framework/windows/native/radio_popup.h"
#include "framework/windows/native/scroll_bar.h"
#include "framework/windows/native/system_progress.h"
#include "framework/windows/native/toggle_buttons.h"
#include "framework/windows/platform_window.h"
#include "framework/windows/window.h"
#include "framework/windows/window_builder.h"
#include "os/clock.h"
#include "os/event_loop.h"
#include "os/screen/screen.h"

namespace Tarvo {
namespace {

using os::screen::testing::Screenshot;
using os::screen::testing::Shell;
using os::screen::testing::WaitFor;

// The process whose brightness level the sheet steps through.
class LevelProcess : public CProcess {
 public:
  std::int32_t GetBrightnessLevel() const override { return level; }
  std::int32_t level = 2;
};

// Made on the first call and never deleted, so it outlives each fixture. The sheet test is the one
// caller here, and the level it sets stays until it is put back.
LevelProcess& Process() {
  static LevelProcess* process = new LevelProcess;
  return *process;
}

// The numbers are doubles so that whole numbers, button states and selection indexes fit one
// record. Equality compares all four fields exactly.
struct Value {
  std::int32_t phase;
  double value;
  double oldValue;
  double oldValue2;
  friend bool operator==(const Value&, const Value&) = default;
};

using os::screen::testing::RunLoopUntil;

// A document window that records the value messages and commands that climb to it.
class RecorderWindow : public CWindow {
 public:
  RecorderWindow()
      : CWindow(nullptr, kWin_Document, 0, CWindowState(kWinState_Normal, {200, 150, 620, 400}), 0, false) {}
  // Tries the three message types in turn and appends a record in order of arrival, which lets
  // tests look at the front, the back or the whole list. A message of another type leaves no
  // record but is still answered with true.
  bool DoValue(CValueMessage& message) override {
    if (auto* number = dynamic_cast<CValMsg<CNumber>*>(&message)) {
      values.push_back({number->GetPhase(), number->value, number->oldValue, number->oldValue2});
    } else if (auto* button = dynamic_cast<CValMsg<EButtonValue>*>(&message)) {
      values.push_back(
          {button->GetPhase(), double(button->value), double(button->oldValue), double(button->oldValue2)});
    } else if (auto* index = dynamic_cast<CValMsg<unsigned int>*>(&message)) {
      values.push_back({index->GetPhase(), double(index->value), double(index->oldValue), double(index->oldValue2)});
    }
    return true;
  }
  bool HandleWindowCommand(CCommandMessage& message) override {
    commands.push_back(message.GetWhat());
    return true;
  }
  std::vector<Value> values;
  std::vector<std::uint32_t> commands;
};

class NativeOnDisplay : public ::testing::Test {
 protected:
  // The builders are linked before LoadLayout, which needs them to make the controls named in the
  // text. The tests rely on the state left here: entries count from 1, "Low" is selected, and the
  // window is open and drawn.
  NativeOnDisplay() {
    LinkViewTreeBuilders();
    LinkWindowBuilders();
    window->LoadLayout("CWindow(width: 420, height: 250) { CRadioPopup(view_id: 61, width: 140); }");
    popup = dynamic_cast<CRadioPopup*>(window->GetChild(0));
    for (const char* item : {"Low", "Medium", "High"}) popup->AppendTextItem(item, true, false);
    popup->SetSelection(1, true);
    // In the window's content coordinates, so the tests' clicks at (60, 30) and (70, 32) both land
    // on the pop-up.
    popup->SetFrame({20, 20, 160, 42});
    window->CExecutable::Open();
    window->SetTitle("native controls");
    // Read once, after opening; At adds this origin to each point, so the window must stay where
    // it is for the rest of the test.
    window->GetContentRect(content);
    // The search goes by title, so the title has to be set first. Output longer than one character
    // means that a window id came back and not just a line end.
    WaitFor([] { return Shell("xdotool search --onlyvisible --name 'native controls'").size() > 1; });
    Settle();
  }
  // The window goes first by hand: left to its unique_ptr it would be destroyed after this body,
  // when the services are already shut down.
  ~NativeOnDisplay() override {
    window.reset();
    ShutdownServices();
  }

  // The events that xdotool makes wait in the queue until RunFor hands them on.
  void Drive(const std::string& commands) { Shell("xdotool " + commands); }
  // Turns a point in the content into the "x y" words for xdotool, cutting fractions off. With the
  // content at (200, 150), At(60, 30) gives "260 180".
  std::string At(double x, double y) const {
    return std::to_string(static_cast<int>(content.left + x)) + " " + std::to_string(static_cast<int>(content.top + y));
  }
  // Runs the loop until nothing is left to draw, so that layouts and screenshots are current. The
  // outcome is dropped: a view that stays dirty ends the wait without failing the test.
  void Settle() {
    RunLoopUntil([&] { return !window->GetContentView()->NeedsDisplay(); }, 2);
  }

  std::unique_ptr<RecorderWindow> window = std::make_unique<RecorderWindow>();
  CRadioPopup* popup = nullptr;
  CRectL content;
};

TEST_F(NativeOnDisplay, APopupChoosesAnItemWithTheMouseAndWithTheKeyboard) {
  ASSERT_TRUE(os::screen::Get().HasDisplay()) << "these tests run under tools/with-display";
  // Keys once the menu is open: the pop-up shows pressed while its menu runs.
  bool keysSent = false;
  // The timer fires while the menu is up, when the test's own code is held inside RunLoopUntil.
  // The flag lets the keys go out once, however often it fires.
  const auto timer = os::EventLoop::Main().StartRepeatingTimer(0.2, [&] {
    if (keysSent || !popup->GetPopupView()->IsHighlighted()) return;
    keysSent = true;
    // std::system blocks until xdotool ends, so it runs on its own thread and leaves the main loop
    // free to take the keys.
    std::thread([] { std::system("xdotool key --delay 50 Down Down Down Return"); }).detach();
  });
  Drive("mousemove --sync " + At(60, 30) + " click 1");
  ASSERT_TRUE(RunLoopUntil([&] { return !window->values.empty(); }));
  os::EventLoop::Main().StopTimer(timer);
  // A single finished choice: entry 3 is new, and both old values are the entry 1 selected by the
  // fixture.
  EXPECT_EQ(window->values.back(), (Value{2, 3, 1, 1}));
  EXPECT_EQ(popup->GetSelection(), 3u);
  // With the mouse: the first entry lies just below the pop-up, where the menu opens.
  window->values.clear();
  bool clicked = false;
  const auto mouse = os::EventLoop::Main().StartRepeatingTimer(0.2, [&] {
    if (clicked || !popup->GetPopupView()->IsHighlighted()) return;
    clicked = true;
    // 14 below the pop-up's bottom edge at 42, so y is 56. The thread takes its own copy of the
    // text, since it can outlast this callback.
    const std::string target = At(60, 42 + 14);
    std::thread([target] { std::system(("xdotool mousemove --sync " + target + " click 1").c_str()); }).detach();
  });
  // A different point: a synchronous move to where the pointer already is would wait for nothing.
  Drive("mousemove --sync " + At(70, 32) + " click 1");
  ASSERT_TRUE(RunLoopUntil([&] { return !window->values.empty(); }));
  os::EventLoop::Main().StopTimer(mouse);
  EXPECT_EQ(window->values.back(), (Value{2, 1, 3, 3}));
}

TEST_F(NativeOnDisplay, AScrollBarsArrowsTrackAndKnobMoveItsValue) {
  ASSERT_TRUE(os::screen::Get().HasDisplay());
  auto* bar = new CScrollBar(window.get(), {380, 20, 395, 220}, 0, 0, 71, 2, 0, 0, 100, 0);
  bar->Show();
  Settle();
  const CRectD frame = bar->GetScroller()->GetFrame();
  // RectForPart answers in the scroller's own coordinates, so the frame's origin is added to get a
  // point that At can use. The part is measured anew at each call and so follows a knob that has
  // moved.
  const auto middle = [&](CocoaScrollBar::Part part) {
    const CRectD rect = bar->GetScroller()->RectForPart(part);
    return std::pair{frame.left + (rect.left + rect.right) / 2, frame.top + (rect.top + rect.bottom) / 2};
  };
  auto [ax, ay] = middle(CocoaScrollBar::kIncrementLine);
  Drive("mousemove --sync " + At(ax, ay) + " click 1");
  // An arrow press sends several messages, and phase 8 is the last. Waiting for it keeps a late
  // message from landing in the list after the clear below.
  ASSERT_TRUE(RunLoopUntil([&] { return !window->values.empty() && window->values.back().phase == 8; }));
  EXPECT_EQ(bar->GetValue(), 1);
  window->values.clear();
  auto [px, py] = middle(CocoaScrollBar::kIncrementPage);
  Drive("mousemove --sync " + At(px, py) + " click 1");
  ASSERT_TRUE(RunLoopUntil([&] { return !window->values.empty(); }));
  // The whole list is compared, so a second message would fail the test: a track click sends one,
  // here going from 1 to 11, a page of 10.
  EXPECT_EQ(window->values, (std::vector<Value>{{2, 11, 1, 1}}));
  window->values.clear();
  // Back to 0, so that the drag starts with the knob at the top; the parts are measured after the
  // redraw.
  bar->SetValues(0, 0, 100, 0);
  Settle();
  const CRectD slot = bar->GetScroller()->RectForPart(CocoaScrollBar::kKnobSlot);
  const CRectD knob = bar->GetScroller()->RectForPart(CocoaScrollBar::kKnob);
  // How far the knob can travel, which is the slot less the knob itself. With a slot of 160 and a
  // knob of 20 that is 140, and a drag of 70 is half the range, or 50 of 100.
  const double track = (slot.bottom - slot.top) - (knob.bottom - knob.top);
  auto [kx, ky] = middle(CocoaScrollBar::kKnob);
  Drive("mousemove --sync " + At(kx, ky) + " mousedown 1 mousemove --sync " + At(kx, ky + track / 4) +
        " mousemove --sync " + At(kx, ky + track / 2) + " mouseup 1");
  ASSERT_TRUE(RunLoopUntil([&] { return !window->values.empty() && window->values.back().phase == 8; }));
  EXPECT_EQ(window->values.front(), (Value{6, 0, 0, 0}));
  // The move to the half-way point already brought the value to 50, so value and oldValue agree on
  // release, while oldValue2 still holds the 0 from before the drag.
  EXPECT_EQ(window->values.back(), (Value{8, 50, 50, 0}));
  EXPECT_EQ(bar->GetValue(), 50);
}

TEST_F(NativeOnDisplay, ACheckBoxBuiltOnAndARadioGroupAnswerClicks) {
  ASSERT_TRUE(os::screen::Get().HasDisplay());
  new CCheckButton(window.get(), {20, 60, 160, 76}, 0, 0, 81, CFont(), "Preview", kOn, false);
  auto* group = new CGroupPane(window.get(), {20, 90, 200, 160}, 0, 0, 90);
  std::vector<CRadioButton*> radios;
  for (int i = 0; i < 3; ++i) {
    // Frames are relative to the group at (20, 90). The third button spans 45 to 61 there, or 135
    // to 151 in the window, so the click at (38, 143) hits its middle line, 8 in from its left
    // edge.
    radios.push_back(new CRadioButton(group, {10, 5 + 20 * i, 150, 21 + 20 * i}, 0, 0, 91 + i, CFont(), "Mode",
                                      i == 0 ? kOn : kOff, false));
  }
  Settle();
  Drive("mousemove --sync " + At(28, 68) + " click 1");
  ASSERT_TRUE(RunLoopUntil([&] { return !window->values.empty(); }));
  EXPECT_EQ(window->values.front(), (Value{2, 0, 1, 1}));
  Drive("mousemove --sync " + At(38, 143) + " click 1");
  // Waits on the button itself, because the list still holds the check box's message and is not
  // empty.
  ASSERT_TRUE(RunLoopUntil([&] { return radios[2]->IsOn(); }));
  EXPECT_FALSE(radios[0]->IsOn());
  EXPECT_FALSE(radios[1]->IsOn());
}

// One of each control, at brightness levels 0 to 3, side by side; the sheet goes beside the test program for a
// person to look at, and the test checks that the levels really differ.
TEST_F(NativeOnDisplay, EveryControlDrawsAtEachBrightnessLevel) {
  ASSERT_TRUE(os::screen::Get().HasDisplay());
  new CCheckButton(window.get(), {20, 60, 160, 76}, 0, 0, 81, CFont(), "Check box", kOn, false);
  new CCheckButton(window.get(), {180, 60, 320, 76}, 0, 0, 82, CFont(), "Mixed", kNeutral, false);
  auto* group = new CGroupPane(window.get(), {20, 84, 320, 106}, 0, 0, 90);
  new CRadioButton(group, {0, 3, 140, 19}, 0, 0, 91, CFont(), "Radio on", kOn, false);
  new CRadioButton(group, {160, 3, 300, 19}, 0, 0, 92, CFont(), "Radio off", kOff, false);
  new CPushButton(window.get(), {20, 120, 110, 140}, 0, 0, 101, CFont(), "Plain", false, false);
  auto* row = new CPane(window.get(), {120, 108, 380, 152}, 0, 0, 0);
  new CPushButton(row, {10, 12, 100, 32}, 0, 0, 102, CFont(), "OK", true, false);
  new CPushButton(row, {120, 12, 210, 32}, 0, 0, 103, CFont(), "Cancel", false, true);
  auto* disabled = new CCheckButton(window.get(), {20, 160, 160, 176}, 0, 0, 83, CFont(), "Disabled", kOn, false);
  disabled->SetViewEnabled(false);
  auto* horizontal = new CScrollBar(window.get(), {180, 160, 340, 175}, 0, 0, 72, 1, 30, 0, 100, 25);
  auto* vertical = new CScrollBar(window.get(), {380, 20, 395, 220}, 0, 0, 71, 2, 60, 0, 100, 40);
  auto* progress = new CSystemProgress(window.get(), {20, 195, 200, 208}, 0, 0, 0, false);
  progress->SetValue(true, 0.4);
  new CSizeBox(window.get(), {405, 235, 420, 250}, 0, 0, 0, false, true);
  for (CView* view : std::vector<CView*>{horizontal, vertical, progress}) view->Show();
  const int scale = static_cast<int>(window->GetNSWindow()->BackingScale());
  const int width = content.Width() * scale;
  const int height = content.Height() * scale;
  // Four pictures and the three gaps of 8 pixels between them; at scale 1 and a width of 420 that
  // makes 1704. A new image surface starts zeroed, so the gaps stay black.
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 4 * width + 3 * 8, height);
  cairo_t* paint = cairo_create(sheet);
  std::vector<std::uint32_t> faces;
  for (int level = 0; level < 4; ++level) {
    Process().level = level;
    // The level is a plain field and changing it marks nothing for redrawing, so the windows are
    // invalidated by hand before the loop draws them.
    CWindow::InvalidateAllWindows();
    window->Invalidate();
    Settle();
    Shell("true");
    cairo_surface_t* shot = Screenshot();
    // The point (60, 130) lies inside the "Plain" button, whose frame is 20 to 110 by 120 to 140.
    // Screenshots count in device pixels, hence the scale.
    faces.push_back(os::screen::testing::ScreenPixel(shot, (content.left + 60) * scale, (content.top + 130) * scale));
    // Shifts the shot of the whole screen so that the content's corner falls on this level's
    // column; the rectangle then cuts off the rest. At level 1 and a width of 420 the column
    // starts at 428.
    cairo_set_source_surface(paint, shot, -content.left * scale + level * (width + 8), -content.top * scale);
    cairo_rectangle(paint, level * (width + 8), 0, width, height);
    cairo_fill(paint);
    // Drops this function's reference; cairo keeps its own for as long as the shot is the
    // context's source.
    cairo_surface_destroy(shot);
  }
  // The process outlives the test, so its level goes back to the starting value.
  Process().level = 2;
  cairo_destroy(paint);
  const std::string path = "native-controls-" + std::to_string(scale) + "x.png";
  EXPECT_EQ(cairo_surface_write_to_png(sheet, path.c_str()), CAIRO_STATUS_SUCCESS);
  cairo_surface_destroy(sheet);
  EXPECT_NE(faces[0], faces[3]) << "the plain push button's face follows the brightness";
}

}  // namespace
}  // namespace Tarvo

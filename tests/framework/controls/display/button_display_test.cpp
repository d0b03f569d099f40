#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display_support.h"
#include "framework/controls/control_builders.h"
#include "framework/controls/display/control_display.h"
#include "framework/controls/group_pane.h"
#include "framework/controls/static_text.h"
#include "framework/controls/styled_button.h"
#include "framework/core/messaging/message.h"
#include "framework/core/services/service.h"
#include "framework/views/value_message.h"
#include "framework/views/view_builders.h"
#include "framework/windows/platform_window.h"
#include "framework/windows/window.h"
#include "framework/windows/window_builder.h"
#include "os/event_loop.h"
#include "os/screen/screen.h"
#include "pictures/picture_fixture.h"

namespace Tarvo {
namespace {

using testing::At;
using testing::WaitFor;
using testing::Xdo;

using os::screen::testing::Shell;

struct Value {
  std::uint32_t what;
  std::int32_t phase;
  std::int32_t value;
  std::int32_t oldValue;
  std::int32_t oldValue2;
  bool operator==(const Value&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Value& v) {
  return out << "{" << v.what << ", " << v.phase << ", " << v.value << ", " << v.oldValue << ", " << v.oldValue2 << "}";
}

// The window itself records what climbs to it: the buttons sit two plain panes below it, so every message passes
// through supervisors that do not take it.
class RecordingWindow : public CWindow {
 public:
  RecordingWindow()
      : CWindow(nullptr, kWin_Document, kWin_CanTarget, CWindowState(kWinState_Normal, CRectL{200, 200, 520, 420}), 0,
                false) {}
  bool DoCommand(CCommandMessage& message) override {
    commands.push_back(message.GetWhat());
    return true;
  }
  bool DoValue(CValueMessage& message) override {
    if (auto* button = dynamic_cast<CValMsg<EButtonValue>*>(&message)) {
      values.push_back({button->GetWhat(), button->GetPhase(), button->value, button->oldValue, button->oldValue2});
    } else if (auto* selection = dynamic_cast<CValMsg<CObjID>*>(&message)) {
      values.push_back({selection->GetWhat(), selection->GetPhase(), static_cast<std::int32_t>(selection->value),
                        static_cast<std::int32_t>(selection->oldValue),
                        static_cast<std::int32_t>(selection->oldValue2)});
    }
    return true;
  }
  std::vector<std::uint32_t> commands;
  std::vector<Value> values;
};

// A push button that keeps every change of its tracking and pressed flags, so a test can tell what it showed during a
// drag.
class WatchedButton : public CButton {
 public:
  using CButton::CButton;
  void SetState(std::int32_t value, std::int32_t stateFlags, bool redraw) override {
    const std::int32_t shown = stateFlags & (kTracking | kPressed);
    if (shown != (flags.empty() ? 0 : flags.back())) flags.push_back(shown);
    CButton::SetState(value, stateFlags, redraw);
  }
  std::vector<std::int32_t> flags;
};

// What a label's scrub drag drives: it keeps each phase and step.
class ScrubTarget : public CPane {
 public:
  ScrubTarget(CView* supervisor, const CRectL& frame) : CPane(supervisor, frame, 0, 0, CObjID(9)) {}
  bool CanScrub() const override { return true; }
  void Scrub(const CPointD&, std::int32_t phase, double delta) override {
    phases.push_back(phase);
    moved += delta;
  }
  std::vector<std::int32_t> phases;
  double moved = 0;
};

class ButtonsOnDisplay : public testing::ControlDisplayTest {
 protected:
  ~ButtonsOnDisplay() override {
    // A test that stopped with the button held would leave it down for the tests after it.
    if (held) Xdo({"mouseup 1"});
    window.reset();
  }
  // xdotool steps, remembering whether they leave the mouse button down.
  void Drive(const std::vector<std::string>& steps) {
    for (const std::string& step : steps) {
      if (step == "mousedown 1") held = true;
      Xdo({step});
      if (step == "mouseup 1") held = false;
    }
  }

  // A push button, a check box and a group of three radios, each 100 x 20, one under the other.
  void Open(const char* title) {
    window = std::make_unique<RecordingWindow>();
    auto* outer = new CPane(window.get(), CRectL{0, 0, 320, 220}, 0, 0, 0);
    auto* inner = new CPane(outer, CRectL{10, 10, 310, 210}, 0, 0, 0);
    push = new WatchedButton(inner, CRectL{10, 10, 110, 30}, 0, 0, CObjID(11), kButtonStyle_Default, kPushButton, kOff);
    check = new CButton(inner, CRectL{10, 40, 110, 60}, 0, 0, CObjID(12), kButtonStyle_Default, kCheckButton, kOff);
    callToAction =
        new CButton(inner, CRectL{10, 70, 110, 90}, 0, 0, CObjID(13), kButtonStyle_Default, kCTAGroupButton, kOff);
    label = new CStaticText(inner, CRectL{10, 120, 110, 140}, 0, 0, 0, "Amount", CFont(), 0, 0, false, false);
    label->SetScrubID(CObjID(9));
    target = new ScrubTarget(inner, CRectL{10, 150, 110, 170});
    group = new CGroupPane(inner, CRectL{150, 10, 290, 110}, 0, 0, CObjID(50));
    for (std::int32_t i = 0; i < 3; ++i)
      radios.push_back(new CButton(group, CRectL{0, 30 * i, 100, 30 * i + 20}, 0, 0, CObjID(21 + i),
                                   kButtonStyle_Default, kRadioButton, kOff));
    window->CExecutable::Open();
    window->SetTitle(title);
    // Until the window manager has mapped, placed and focused the window, its content rectangle is not where the
    // pointer lands.
    Shell(std::string("xdotool search --sync --onlyvisible --name '^") + title + "$' windowactivate --sync");
    ASSERT_TRUE(WaitFor([&] {
      window->GetContentRect(content);
      return content.Width() == 320 && window->GetNSWindow()->IsKeyWindow();
    }));
  }
  // A screen point inside the inner pane.
  std::string In(std::int32_t x, std::int32_t y) const { return At(content.left + 10 + x, content.top + 10 + y); }
  // Each click lands on a point of its own: a synchronous move to where the pointer already is waits in vain.
  void Click(std::int32_t x, std::int32_t y) { Drive({"mousemove --sync " + In(x, y), "click 1"}); }

  std::unique_ptr<RecordingWindow> window;
  WatchedButton* push = nullptr;
  CButton* check = nullptr;
  CButton* callToAction = nullptr;
  CStaticText* label = nullptr;
  ScrubTarget* target = nullptr;
  CGroupPane* group = nullptr;
  std::vector<CButton*> radios;
  CRectL content;
  bool held = false;
};

TEST_F(ButtonsOnDisplay, EachKindSendsWhatItsModelSaysUpToTheWindow) {
  ASSERT_TRUE(os::screen::Get().HasDisplay()) << "these tests run under tools/with-display";
  Open("button kinds");

  // A push button sends its command and no value.
  Click(50, 20);
  ASSERT_TRUE(WaitFor([&] { return window->commands.size() == 1; }));
  EXPECT_EQ(window->commands[0], 11u);
  EXPECT_TRUE(window->values.empty());

  // A check box turns on, then off, each time committing the new value with the old one twice.
  Click(50, 50);
  ASSERT_TRUE(WaitFor([&] { return window->values.size() == 1; }));
  Click(60, 52);
  ASSERT_TRUE(WaitFor([&] { return window->values.size() == 2; }));
  EXPECT_EQ(window->values[0], (Value{12, kPhaseCommitted, kOn, kOff, kOff}));
  EXPECT_EQ(window->values[1], (Value{12, kPhaseCommitted, kOff, kOn, kOn}));
  EXPECT_EQ(window->commands.size(), 1u) << "a check box sends no command";
  EXPECT_EQ(check->GetValue(), kOff);

  // A call-to-action group button sends nothing: the push button's next command is all that arrives.
  Click(50, 80);
  Click(55, 22);
  ASSERT_TRUE(WaitFor([&] { return window->commands.size() == 2; }));
  EXPECT_EQ(window->commands[1], 11u);
  EXPECT_EQ(window->values.size(), 2u);

  // The first radio chosen when none was on: its command only. The next one: its command and the group's
  // selection, new and old.
  window->values.clear();
  Click(190, 20);
  ASSERT_TRUE(WaitFor([&] { return window->commands.size() == 3; }));
  EXPECT_EQ(window->commands[2], 21u);
  EXPECT_TRUE(window->values.empty());
  Click(190, 80);
  ASSERT_TRUE(WaitFor([&] { return window->commands.size() == 4 && window->values.size() == 1; }));
  EXPECT_EQ(window->commands[3], 23u);
  EXPECT_EQ(window->values[0], (Value{50, kPhaseCommitted, 23, 21, 21}));
  EXPECT_EQ(group->GetSelectedID(), CObjID(23));
  std::int32_t on = 0;
  for (CButton* radio : radios) on += radio->IsOn() ? 1 : 0;
  EXPECT_EQ(on, 1) << "the group keeps one radio on";

  // Choosing the radio that is on again sends its command and no selection.
  Click(200, 82);
  ASSERT_TRUE(WaitFor([&] { return window->commands.size() == 5; }));
  EXPECT_EQ(window->values.size(), 1u);
  EXPECT_TRUE(radios[2]->IsOn());
}

TEST_F(ButtonsOnDisplay, ADragShowsPressedOnlyInsideAndFiresOnlyOnAReleaseInside) {
  ASSERT_TRUE(os::screen::Get().HasDisplay());
  Open("button drag");
  constexpr std::int32_t kHeld = CCustomButton::kTracking | CCustomButton::kPressed;
  constexpr std::int32_t kOutside = CCustomButton::kTracking;
  // Each step waits for the button to show it: motions queued together would be coalesced into the newest one.
  auto step = [&](const std::string& xdotool, std::int32_t shown) {
    Drive({xdotool});
    return WaitFor([&] { return !push->flags.empty() && push->flags.back() == shown; });
  };

  // Out, back in, and released outside: pressed only while inside, and nothing fires.
  Drive({"mousemove --sync " + In(50, 20)});
  ASSERT_TRUE(step("mousedown 1", kHeld));
  ASSERT_TRUE(step("mousemove --sync " + In(250, 190), kOutside));
  ASSERT_TRUE(step("mousemove --sync " + In(60, 22), kHeld));
  ASSERT_TRUE(step("mousemove --sync " + In(250, 180), kOutside));
  ASSERT_TRUE(step("mouseup 1", 0));
  EXPECT_EQ(push->flags, (std::vector<std::int32_t>{kHeld, kOutside, kHeld, kOutside, 0}));
  EXPECT_TRUE(window->commands.empty()) << "released outside: nothing fires";

  // Out and back in, released inside: it fires once.
  push->flags.clear();
  Drive({"mousemove --sync " + In(52, 18)});
  ASSERT_TRUE(step("mousedown 1", kHeld));
  ASSERT_TRUE(step("mousemove --sync " + In(250, 190), kOutside));
  ASSERT_TRUE(step("mousemove --sync " + In(40, 15), kHeld));
  ASSERT_TRUE(step("mouseup 1", 0));
  ASSERT_TRUE(WaitFor([&] { return window->commands.size() == 1; }));
  EXPECT_EQ(window->commands[0], 11u);
  EXPECT_EQ(push->flags, (std::vector<std::int32_t>{kHeld, kOutside, kHeld, 0}));
}

TEST_F(ButtonsOnDisplay, AScrubDragOnALabelDrivesItsTargetInPhasesSixSevenAndEight) {
  ASSERT_TRUE(os::screen::Get().HasDisplay());
  Open("label scrub");
  Drive({"mousemove --sync " + In(40, 130), "mousedown 1"});
  ASSERT_TRUE(WaitFor([&] { return !target->phases.empty(); }));
  Drive({"mousemove --sync " + In(52, 131)});
  ASSERT_TRUE(WaitFor([&] { return target->moved == 12; }));
  Drive({"mousemove --sync " + In(47, 140), "mouseup 1"});
  ASSERT_TRUE(WaitFor([&] { return target->phases.back() == 8; }));
  EXPECT_EQ(target->phases.front(), 6);
  for (std::size_t i = 1; i + 1 < target->phases.size(); ++i) EXPECT_EQ(target->phases[i], 7) << i;
  EXPECT_EQ(target->moved, 7) << "the steps add up to the horizontal distance dragged";
}

}  // namespace
}  // namespace Tarvo

/*
 * Sends pointer, key and wheel input with xdotool and checks the NativeEvents that the main loop's
 * queue yields. The fixture empties the queue, then opens a key window at a known place. A
 * Received drains the queue until enough events of one type have come, and the test then picks the
 * types it wants out of that record. Events of other types stay in the record, so one wait can
 * serve several checks.
 */
#include <gtest/gtest.h>

#include <vector>

#include "display_support.h"
#include "os/event_loop.h"
#include "os/screen/screen.h"

namespace Tarvo::os::screen {
namespace {

using testing::Shell;
using testing::WaitFor;

struct Received {
  std::vector<NativeEvent> events;

  // Takes queued events until one of the type arrives (or the time is up); answers whether it came.
  bool Until(NativeEventType type, int count = 1) {
    return WaitFor([&] {
      while (auto event = EventLoop::Main().TakeEvent(kAnyEventMask, 0)) events.push_back(*event);
      // Counted afresh over the whole record at each poll, so events taken by an earlier call
      // count towards the number too.
      int seen = 0;
      for (const NativeEvent& event : events) seen += event.type == type ? 1 : 0;
      return seen >= count;
    });
  }
  std::vector<NativeEvent> Of(std::initializer_list<NativeEventType> types) const {
    std::vector<NativeEvent> chosen;
    // The events form the outer loop, so the result keeps their order of arrival whatever the
    // order of the types asked for.
    for (const NativeEvent& event : events) {
      for (NativeEventType type : types) {
        if (event.type == type) chosen.push_back(event);
      }
    }
    return chosen;
  }
};

struct DisplayInput : ::testing::Test {
  Screen& screen = Get();
  std::unique_ptr<Window> window;
  Received received;

  void SetUp() override {
    ASSERT_TRUE(screen.HasDisplay()) << "these tests run under tools/with-display";
    // The main loop is shared, so events left in its queue from before would otherwise enter this
    // test's record.
    EventLoop::Main().DiscardEvents();
    window = screen.MakeWindow(WindowOptions{}, nullptr);
    window->SetTitle("input");
    window->SetContentRect(Rect{300, 200, 200, 150});
    window->Show();
    window->Raise();
    ASSERT_TRUE(WaitFor([&] { return window->IsKey(); }));
  }
};

TEST_F(DisplayInput, PressesAndADragReleasedFarOutsideArriveInOrderAtGlobalPoints) {
  // The window covers 300 to 500 across and 200 to 350 down, so both presses fall inside it and
  // the release at 900, 700 far outside.
  Shell("xdotool mousemove 350 250 click 1 mousemove 360 260 mousedown 1 mousemove 900 700 mouseup 1");
  ASSERT_TRUE(received.Until(NativeEventType::kLeftMouseUp, 2));
  const auto clicks =
      received.Of({NativeEventType::kLeftMouseDown, NativeEventType::kLeftMouseUp, NativeEventType::kLeftMouseDragged});
  // The click gives two events and the drag at least three. The number of drag events may vary, so
  // the last drag and the release are found from the end.
  ASSERT_GE(clicks.size(), 5u);
  EXPECT_EQ(clicks[0].type, NativeEventType::kLeftMouseDown);
  EXPECT_EQ((Point{clicks[0].x, clicks[0].y}), (Point{350, 250}));
  EXPECT_EQ(clicks[0].pressure, 1);
  EXPECT_EQ(clicks[1].type, NativeEventType::kLeftMouseUp);
  EXPECT_EQ(clicks[2].type, NativeEventType::kLeftMouseDown);
  EXPECT_EQ((Point{clicks[2].x, clicks[2].y}), (Point{360, 260}));
  const NativeEvent& drag = clicks[clicks.size() - 2];
  EXPECT_EQ(drag.type, NativeEventType::kLeftMouseDragged);
  EXPECT_EQ((Point{drag.x, drag.y}), (Point{900, 700}));
  const NativeEvent& release = clicks.back();
  EXPECT_EQ(release.type, NativeEventType::kLeftMouseUp);
  EXPECT_EQ((Point{release.x, release.y}), (Point{900, 700}));
  EXPECT_EQ(release.window, window->Id()) << "the release outside still comes to the window that was pressed";
  for (size_t i = 1; i < clicks.size(); ++i) EXPECT_GE(clicks[i].timestamp, clicks[i - 1].timestamp);
}

TEST_F(DisplayInput, TypedKeysCarryTheTableCodesCharactersAndModifiers) {
  Shell("xdotool type --delay 20 aB && xdotool key --delay 20 Tab Return Escape Left ctrl+s");
  // Seven presses: a, B, Tab, Return, Escape, Left and s. Shift and Ctrl are not among them, as
  // they come as kFlagsChanged.
  ASSERT_TRUE(received.Until(NativeEventType::kKeyDown, 7));
  const auto keys = received.Of({NativeEventType::kKeyDown});
  struct Expected {
    uint16_t keyCode;
    char16_t character;
    uint32_t modifiers;
  };
  const Expected expected[] = {
      {0, u'a', 0}, {11, u'B', native_modifier::kShift},  {48, 9, 0}, {36, 13, 0}, {53, 27, 0},
      {123, 28, 0}, {1, u's', native_modifier::kCommand},
  };
  ASSERT_GE(keys.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(keys[i].keyCode, expected[i].keyCode) << i;
    EXPECT_EQ(keys[i].character, expected[i].character) << i;
    // The numeric pad bit is masked out, so the check holds whether or not an arrow key sets it.
    EXPECT_EQ(keys[i].modifierFlags & ~native_modifier::kNumericPad, expected[i].modifiers) << i;
    EXPECT_FALSE(keys[i].isRepeat) << i;
  }
  const auto flags = received.Of({NativeEventType::kFlagsChanged});
  // Shift going down and up around the B gives the first two, and changes from Ctrl can only
  // follow them.
  ASSERT_GE(flags.size(), 2u);
  EXPECT_EQ(flags[0].modifierFlags, native_modifier::kShift) << "the state after the shift went down";
  EXPECT_EQ(flags[1].modifierFlags, 0u);
}

TEST_F(DisplayInput, TheWheelTurnsByATenthPerNotchPositiveUpwards) {
  // X reports the wheel as button 4 for up and 5 for down, so this is one notch up and two down.
  Shell("xdotool mousemove 400 300 click 4 click 5 click 5");
  ASSERT_TRUE(received.Until(NativeEventType::kScrollWheel, 3));
  const auto wheel = received.Of({NativeEventType::kScrollWheel});
  ASSERT_EQ(wheel.size(), 3u);
  EXPECT_DOUBLE_EQ(wheel[0].deltaY, 0.1);
  EXPECT_DOUBLE_EQ(wheel[1].deltaY, -0.1);
  EXPECT_EQ((Point{wheel[2].x, wheel[2].y}), (Point{400, 300}));
}

}  // namespace
}  // namespace Tarvo::os::screen

/*
 * Checks the lookup from key identifiers to virtual key codes, the keyboard and mouse polling
 * calls, and the rounding of system times. The lookup is tested twice, with chosen samples and
 * against a table rebuilt in full. The mouse test works on the main event loop, which other tests
 * share, so it empties the queue before and after.
 */
#include "framework/core/messaging/key_table.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/core/geometry/point.h"
#include "framework/core/messaging/keyboard.h"
#include "framework/core/messaging/system_time.h"
#include "os/event_loop.h"
#include "os/native_event.h"

namespace Tarvo {
namespace {

TEST(KeyTable, IdentifiersMapToVirtualKeyCodes) {
  struct Case {
    int identifier;
    unsigned code;
  };
  // 255 stands for no key: identifier 0, gaps such as 5, and values outside the table such as -1
  // and 168 all give it.
  for (const Case c :
       {Case{0, 255}, {5, 255},   {168, 255}, {-1, 255}, {1, 49},   {4, 36},   {10, 0},    {35, 6},    {40, 18},
        {49, 29},     {59, 29},   {60, 50},   {70, 44},  {90, 44},  {99, 53},  {100, 122}, {114, 113}, {130, 114},
        {135, 121},   {140, 123}, {143, 125}, {150, 83}, {158, 92}, {159, 82}, {167, 76}}) {
    EXPECT_EQ(GetKeyCodeForCharIndex(c.identifier), c.code) << c.identifier;
  }
}

// Every identifier, the table built again group by group from the list of keys.
TEST(KeyTable, EveryIdentifierGivesTheCodeOfItsGroup) {
  // Position in this vector is the identifier, so the groups below must be appended in exactly
  // this order; one code too many or too few shifts everything after it.
  std::vector<unsigned> expected(1, 255);  // identifier 0
  const auto group = [&](std::initializer_list<unsigned> codes) { expected.insert(expected.end(), codes); };
  const auto none = [&](int count) { expected.insert(expected.end(), static_cast<std::size_t>(count), 255u); };
  const std::initializer_list<unsigned> digits{18, 19, 20, 21, 23, 22, 26, 28, 25, 29};
  const std::initializer_list<unsigned> punctuation{50, 27, 24, 33, 30, 42, 41, 39, 43, 47, 44};
  group({49, 51, 48, 36});
  none(5);
  group({0, 11, 8, 2, 14, 3, 5, 4, 34, 38, 40, 37, 46, 45, 31, 35, 12, 15, 1, 17, 32, 9, 13, 7, 16, 6});
  none(4);
  // Two runs of identifiers share the digit codes: 40 and 50 both give 18, 49 and 59 both give 29.
  // The punctuation codes are shared in the same way.
  group(digits);
  group(digits);
  group(punctuation);
  none(9);
  group(punctuation);
  none(8);
  group({53});
  group({122, 120, 99, 118, 96, 97, 98, 100, 101, 109, 103, 111, 105, 107, 113});
  none(15);
  group({114, 117, 115, 119, 116, 121});
  none(4);
  group({123, 124, 126, 125});
  none(6);
  group({83, 84, 85, 86, 87, 88, 89, 91, 92});
  group({82, 65, 69, 78, 67, 75, 81, 71, 76});
  ASSERT_EQ(expected.size(), 168u);
  // Starts below zero and runs past 167 so that both ends of the range check are covered.
  for (int identifier = -2; identifier <= 170; ++identifier) {
    const unsigned code = identifier >= 0 && identifier < 168 ? expected[static_cast<std::size_t>(identifier)] : 255u;
    EXPECT_EQ(GetKeyCodeForCharIndex(identifier), code) << identifier;
  }
}

TEST(KeyTable, WithoutAKeyboardNothingIsHeld) {
  // Starts with shift set to show that the call overwrites the old value instead of adding to it.
  CKeyboardMod modifiers(CKeyboardMod::kShift);
  GetModifierState(modifiers);
  EXPECT_EQ(modifiers.Get(), 0u);
  EXPECT_FALSE(IsKeyDown(49));
  // A nonzero start shows that the point is reset to the origin when no event arrives.
  CPointD where{5, 5};
  EXPECT_FALSE(WaitMouseEvent(where, 0));
  EXPECT_EQ(where, (CPointD{0, 0}));
}

TEST(KeyTable, WaitMouseEventTakesOneQueuedDragAndLeavesAReleaseQueued) {
  os::EventLoop& loop = os::EventLoop::Main();
  loop.DiscardEvents();
  os::NativeEvent drag;
  drag.type = os::NativeEventType::kLeftMouseDragged;
  drag.x = 7;
  drag.y = 9;
  os::NativeEvent release = drag;
  release.type = os::NativeEventType::kLeftMouseUp;
  release.x = 11;
  // Two equal drags are posted so that two calls can each take one; the peek after them proves
  // that both have left the queue.
  loop.PostEvent(drag);
  loop.PostEvent(drag);
  loop.PostEvent(release);
  CPointD where;
  WaitMouseEvent(where, 0);
  EXPECT_EQ(where, (CPointD{7, 9}));
  WaitMouseEvent(where, 0);
  EXPECT_EQ(where, (CPointD{7, 9}));
  EXPECT_FALSE(loop.PeekEvent(os::MaskOf(os::NativeEventType::kLeftMouseDragged)).has_value());
  // A release is only looked at: every later call sees it again.
  WaitMouseEvent(where, 0);
  EXPECT_EQ(where, (CPointD{11, 9}));
  WaitMouseEvent(where, 0);
  EXPECT_EQ(where, (CPointD{11, 9}));
  // Two calls have reported the release by now, and it is still queued.
  EXPECT_TRUE(loop.PeekEvent(os::MaskOf(os::NativeEventType::kLeftMouseUp)).has_value());
  loop.DiscardEvents();
}

TEST(SystemTime, TicksAndMillisecondsRoundHalfAwayFromZero) {
  // At 60 ticks a second, 1/120 second is half a tick, which rounds to 1, and its negative to -1.
  // In the same way 12.5 milliseconds become 13.
  EXPECT_EQ(CSystemTime(1.0 / 120).ToTicks(), 1);
  EXPECT_EQ(CSystemTime(-1.0 / 120).ToTicks(), -1);
  EXPECT_EQ(CSystemTime(0.0125).ToMilliseconds(), 13);
  EXPECT_EQ(CSystemTime(2.0).ToTicks(), 120);
  EXPECT_DOUBLE_EQ(GetDoubleClickInterval(), 0.5);
}

}  // namespace
}  // namespace Tarvo

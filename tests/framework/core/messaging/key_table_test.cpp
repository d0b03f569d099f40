#include "framework/core/messaging/key_table.h"

#include <gtest/gtest.h>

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
  for (const Case c :
       {Case{0, 255}, {5, 255},   {168, 255}, {-1, 255}, {1, 49},   {4, 36},   {10, 0},    {35, 6},    {40, 18},
        {49, 29},     {59, 29},   {60, 50},   {70, 44},  {90, 44},  {99, 53},  {100, 122}, {114, 113}, {130, 114},
        {135, 121},   {140, 123}, {143, 125}, {150, 83}, {158, 92}, {159, 82}, {167, 76}}) {
    EXPECT_EQ(GetKeyCodeForCharIndex(c.identifier), c.code) << c.identifier;
  }
}

TEST(KeyTable, WithoutAKeyboardNothingIsHeld) {
  CKeyboardMod modifiers(CKeyboardMod::kShift);
  GetModifierState(modifiers);
  EXPECT_EQ(modifiers.Get(), 0u);
  EXPECT_FALSE(IsKeyDown(49));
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
  EXPECT_TRUE(loop.PeekEvent(os::MaskOf(os::NativeEventType::kLeftMouseUp)).has_value());
  loop.DiscardEvents();
}

TEST(SystemTime, TicksAndMillisecondsRoundHalfAwayFromZero) {
  EXPECT_EQ(CSystemTime(1.0 / 120).ToTicks(), 1);
  EXPECT_EQ(CSystemTime(-1.0 / 120).ToTicks(), -1);
  EXPECT_EQ(CSystemTime(0.0125).ToMilliseconds(), 13);
  EXPECT_EQ(CSystemTime(2.0).ToTicks(), 120);
  EXPECT_DOUBLE_EQ(GetDoubleClickInterval(), 0.5);
}

}  // namespace
}  // namespace Tarvo

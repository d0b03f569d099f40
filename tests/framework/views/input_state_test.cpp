#include <gtest/gtest.h>

#include "framework/core/geometry/point.h"
#include "framework/core/messaging/key_table.h"
#include "framework/core/messaging/keyboard.h"
#include "input_fixture.h"
#include "os/event_loop.h"
#include "os/native_event.h"

namespace Tarvo {
namespace {

using testing::InputRig;

TEST(InputState, ModifiersComeFromTheLeftHandKeysOfTheScreensKeyMap) {
  struct Case {
    unsigned keyCode;
    unsigned modifiers;
  };
  // Command 55, shift 56, caps lock 57, option 58, control 59, the space bar 49; 61 is the right-hand option key.
  const Case cases[] = {{55, CKeyboardMod::kCommand},
                        {56, CKeyboardMod::kShift},
                        {57, CKeyboardMod::kCapsLock},
                        {58, CKeyboardMod::kOption},
                        {59, CKeyboardMod::kControl},
                        {49, CKeyboardMod::kSpace},
                        {61, 0}};
  for (const Case& c : cases) {
    InputRig rig;
    rig.Screen().SetKeyDown(c.keyCode, true);
    CKeyboardMod modifiers;
    GetModifierState(modifiers);
    EXPECT_EQ(modifiers.Get(), c.modifiers) << c.keyCode;
    EXPECT_TRUE(IsKeyDown(c.keyCode)) << c.keyCode;
  }
}

TEST(InputState, CodesBeyondTheKeyMapAreNeverDown) {
  InputRig rig;
  for (unsigned code = 0; code < 128; ++code) rig.Screen().SetKeyDown(code, true);
  EXPECT_TRUE(IsKeyDown(127));
  EXPECT_FALSE(IsKeyDown(128));
  EXPECT_FALSE(IsKeyDown(kNoKeyCode));
  EXPECT_FALSE(IsKeyDown(GetKeyCodeForCharIndex(5)));
}

TEST(InputState, TheMouseAndTheWaitReadTheScreen) {
  InputRig rig;
  rig.Screen().SetPointer({321, 123}, 0x1);
  CPointD where;
  GetGlobalMouse(where);
  EXPECT_EQ(where, (CPointD{321, 123}));
  where = CPointD{};
  EXPECT_TRUE(WaitMouseEvent(where, 0)) << "the left button is held and nothing waits";
  EXPECT_EQ(where, (CPointD{321, 123}));
  // A queued release is looked at, not taken: its place is the answer, and the buttons as they are now.
  rig.Release(10, 10);
  rig.Screen().SetPointer({210, 110}, 0);
  EXPECT_FALSE(WaitMouseEvent(where, 0));
  EXPECT_EQ(where, (CPointD{testing::kContentLeft + 10, testing::kContentTop + 10}));
  EXPECT_EQ(rig.Deliver(), 1);
}

// With nothing to wait for, a held button counts (the middle one too) unless a press or release is pending.
TEST(InputState, AHeldButtonCountsOnlyWhileNoClickWaits) {
  struct Case {
    std::uint32_t buttons;
    bool pending;
    bool held;
  };
  for (const Case& c : {Case{0x4, false, true}, Case{0x4, true, false}, Case{0x2, false, true}, Case{0x1, true, false},
                        Case{0x0, false, false}}) {
    InputRig rig;
    rig.Screen().SetPointer({40, 50}, c.buttons);
    os::EventLoop& loop = os::EventLoop::Main();
    loop.DiscardEvents();
    if (c.pending) {
      os::NativeEvent press;
      press.type = os::NativeEventType::kOtherMouseDown;
      press.x = 5;
      press.y = 6;
      loop.PostEvent(press);
    }
    CPointD where;
    EXPECT_EQ(WaitMouseEvent(where, 0), c.held) << c.buttons << " " << c.pending;
    EXPECT_EQ(where, (CPointD{40, 50})) << "the pointer, not the pending press";
    loop.DiscardEvents();
  }
}

}  // namespace
}  // namespace Tarvo

#include <gtest/gtest.h>

#include "framework/core/geometry/point.h"
#include "framework/core/messaging/key_table.h"
#include "framework/core/messaging/keyboard.h"
#include "input_fixture.h"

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

}  // namespace
}  // namespace Tarvo

/*
 * Sets cursors on an offscreen screen and compares what the screen then shows with what the cursor
 * reports. The shared icon cursors come from accessor functions that return the same object at
 * each call, so they live on from one rig to the next. The wait cursor is checked by pointer
 * against its eight frames, which are shown one by one beforehand to learn their screen cursors.
 */
#include "framework/views/cursors.h"

#include <gtest/gtest.h>

#include "framework/drawing/pictures/picture.h"
#include "input_fixture.h"

namespace Tarvo {
namespace {

using testing::InputRig;

// Sets the monitor's scale and the backing scale together, so that both describe the same screen.
os::screen::OffscreenOptions AtScale(int scale) {
  os::screen::OffscreenOptions options;
  options.monitor.scale = scale;
  options.backingScale = scale;
  return options;
}

struct Shared {
  std::int32_t id;
  CIconCursor* (*cursor)();
};

const Shared kSharedCursors[] = {
    {26002, IconCursor26002}, {26004, IconCursor26004}, {26005, IconCursor26005}, {26006, IconCursor26006},
    {26008, IconCursor26008}, {26009, IconCursor26009}, {26010, IconCursor26010}, {26021, IconCursor26021},
    {26022, IconCursor26022}, {26038, IconCursor26038}, {26039, IconCursor26039}, {26040, IconCursor26040},
    {26041, IconCursor26041}, {26042, IconCursor26042}, {26043, IconCursor26043}, {26044, IconCursor26044},
    {26045, IconCursor26045}, {26046, IconCursor26046}, {26066, IconCursor26066},
};

TEST(Cursors, EveryIconCursorCanBeSetAtOneAndTwoTimesScale) {
  for (const int scale : {1, 2}) {
    // A new screen for each scale, while the cursor objects stay the same: a cursor already shown
    // at 1x has to pick its 2x image on the second round.
    InputRig rig(300, 200, AtScale(scale));
    for (const Shared& shared : kSharedCursors) {
      CIconCursor* cursor = shared.cursor();
      EXPECT_EQ(cursor, shared.cursor()) << shared.id << ": one object for every call";
      ASSERT_FALSE(cursor->IsEmpty()) << shared.id;
      EXPECT_EQ(cursor->CountRepresentations(), 2) << shared.id;
      EXPECT_EQ(cursor->GetSize(), CPicture::LoadById(shared.id).GetSize()) << shared.id;
      EXPECT_EQ(cursor->GetHotSpot(), CPicture::LoadById(shared.id).GetHotSpot()) << shared.id;
      cursor->Set();
      ASSERT_NE(rig.Screen().CurrentCursor(), nullptr) << shared.id;
      EXPECT_EQ(rig.Screen().CurrentCursor(), cursor->GetLastShown()) << shared.id;
      EXPECT_EQ(cursor->GetLastShownScale(), scale) << shared.id;
    }
    // The arrow is the system's, borrowed and shown as the arrow.
    ASSERT_FALSE(IconCursor26000()->IsEmpty());
    EXPECT_TRUE(IconCursor26000()->IsBorrowed());
    IconCursor26000()->Set();
    // Null is how this screen reports the arrow, so the check follows cursors that left it
    // non-null.
    EXPECT_EQ(rig.Screen().CurrentCursor(), nullptr);
  }
}

TEST(Cursors, TheWaitCursorStepsThroughItsEightFramesAndStartsAgain) {
  InputRig rig;
  CIconCursor* const frames[] = {IconCursor26038(), IconCursor26039(), IconCursor26040(), IconCursor26041(),
                                 IconCursor26042(), IconCursor26043(), IconCursor26044(), IconCursor26045()};
  const auto shown = [&rig] { return rig.Screen().CurrentCursor(); };
  // Each frame's own layer cursor, made once for the screen, before the wait cursor shows any of them.
  const os::screen::Cursor* layer[8] = {};
  for (int i = 0; i < 8; ++i) {
    frames[i]->Set();
    layer[i] = shown();
    ASSERT_NE(layer[i], nullptr) << i;
    // Two equal pointers would let the sequence check below pass with the wrong frame.
    for (int j = 0; j < i; ++j) ASSERT_NE(layer[i], layer[j]) << "frames " << j << " and " << i << " look alike";
  }
  // Shows a cursor that is not one of the frames, so that the first Set has something to change.
  IconCursor26002()->Set();
  CWaitCursor wait;
  for (int i = 0; i < 8; ++i) {
    wait.Set();
    EXPECT_EQ(shown(), layer[i]) << "call " << i + 1;
  }
  wait.Set();
  EXPECT_EQ(shown(), layer[0]) << "the ninth call shows the first frame again";
  wait.Set();
  // Reset shows the first frame at once and counts it as shown, so the next Set goes on to the
  // second. A new wait cursor differs: its first Set shows the first frame.
  wait.Reset();
  EXPECT_EQ(shown(), layer[0]);
  wait.Set();
  EXPECT_EQ(shown(), layer[1]);
  // Frames run from 0 to 7. A 9 falls back to frame 0 and is not wrapped round, which would give 9
  // - 8 = 1.
  SetWaitCursorFrame(9);
  EXPECT_EQ(shown(), layer[0]);
  SetWaitCursorFrame(7);
  EXPECT_EQ(shown(), layer[7]);
  SetWaitCursorFrame(3);
  EXPECT_EQ(shown(), layer[3]);
  EXPECT_EQ(GetWaitCursor(), GetWaitCursor());
}

TEST(Cursors, AnIdWithoutAResourceGivesAnEmptyCursorThatLeavesTheCurrentOneShown) {
  InputRig rig;
  CIconCursor missing(26099);
  EXPECT_TRUE(missing.IsEmpty());
  // Puts a known cursor on the screen first, because Set on an empty one must leave it there, and
  // that could not be seen if nothing were shown.
  IconCursor26002()->Set();
  const os::screen::Cursor* before = rig.Screen().CurrentCursor();
  ASSERT_NE(before, nullptr);
  missing.Set();
  EXPECT_EQ(rig.Screen().CurrentCursor(), before);
}

TEST(Cursors, APictureGivesAOneImageCursorWithTheHotSpotAsked) {
  // The screen runs at 2x, but a cursor made from a picture has just one image, so Set has to fall
  // back to 1x.
  InputRig rig(300, 200, AtScale(2));
  const CPicture picture = CPicture::LoadById(26004);
  CIconCursor cursor(picture, 8, 8);
  EXPECT_EQ(cursor.CountRepresentations(), 1);
  EXPECT_EQ(cursor.GetHotSpot(), (CPointL{8, 8}));
  EXPECT_EQ(cursor.GetSize(), picture.GetSize());
  cursor.Set();
  EXPECT_EQ(cursor.GetLastShownScale(), 1) << "only a 1x image to show";
  EXPECT_TRUE(CIconCursor(CPicture(), 0, 0).IsEmpty());
}

}  // namespace
}  // namespace Tarvo

/*
 * Checks how a CScrollPane turns wheel counts and deltas into scroll positions and how it reports
 * a scroll to the views above it. Wheel makes the events, and a Listener placed between root and
 * pane collects the messages. Most panes are locals declared after the root and any listener they
 * hang from, so they are destroyed before those.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/core/messaging/message_kinds.h"
#include "framework/views/mouse_event.h"
#include "framework/views/panes/scroll_pane.h"
#include "framework/views/view_flags.h"
#include "pane_layout.h"

namespace Tarvo {
namespace {

using testing::ImageContext;

// The command key state travels in the spare modifier. The point lies inside the 100 x 100 panes
// that receive the event.
CMouseEvent Wheel(bool commandKey) {
  CKeyboardMod modifiers;
  modifiers.SetSpare(commandKey);
  return CMouseEvent({10, 10}, modifiers, CSystemTime{});
}

// Records the scroll messages that climb from its children.
class Listener : public CPane {
 public:
  explicit Listener(CView* supervisor) : CPane(supervisor, {0, 0, 300, 300}, 0, 0, 0) {}
  // Keeps a copy, because the reference need not outlive the call. It returns true for other kinds
  // of message too, which it does not record.
  bool DoOther(CMessage& message) override {
    if (auto* scroll = dynamic_cast<CScrollMessage*>(&message)) messages.push_back(*scroll);
    return true;
  }
  std::vector<CScrollMessage> messages;
};

TEST(ScrollPane, PageStepIsTheBoundsLessOneLineButNeverBelowALine) {
  struct Case {
    std::int32_t width, height;
    CPointL page;
  };
  // The page is worked out per axis as the size less 16, with 16 as the floor: 100 gives 84, 200
  // gives 184, and 20 would give 4 and so becomes 16.
  const Case cases[] = {{100, 100, {84, 84}}, {20, 20, {16, 16}}, {10, 200, {16, 184}}};
  for (const Case& c : cases) {
    ImageContext root(300, 300);
    CScrollPane pane(&root, {0, 0, c.width, c.height}, 0, Bind::kScrollable, 1000, 1000, 0);
    CPointL line{1, 1};
    CPointL page{10, 10};
    pane.GetScrollSteps(line, page);
    EXPECT_EQ(line, (CPointL{16, 16}));
    EXPECT_EQ(page, c.page) << c.width << " x " << c.height;
  }
}

TEST(ScrollPane, WheelScrollsLinesAndPagesWithTheCommandKey) {
  struct Case {
    bool command;
    std::int32_t axis, count;
    CPointL position;
  };
  // Axis 1 is horizontal, 2 vertical and 3 both. Three lines are 3 * 16 = 48 and three pages 3 *
  // 84 = 252, far from the maximum of 900, so no clamping blurs the result.
  const Case cases[] = {{false, 2, 3, {0, 48}}, {true, 2, 3, {0, 252}}, {false, 1, 2, {32, 0}}, {true, 3, 1, {84, 84}}};
  for (const Case& c : cases) {
    ImageContext root(300, 300);
    CScrollPane pane(&root, {0, 0, 100, 100}, 0, Bind::kScrollable, 1000, 1000, 0);
    EXPECT_TRUE(pane.ScrollWheel(Wheel(c.command), c.axis, c.count));
    EXPECT_EQ(pane.GetScrollPosition(), c.position) << c.command << " " << c.axis << " " << c.count;
  }
}

TEST(ScrollPane, WheelLeavesAContentThatFitsToTheDefaultHandling) {
  ImageContext root(300, 300);
  CScrollPane pane(&root, {0, 0, 100, 100}, 0, Bind::kScrollable, 100, 80, 0);
  EXPECT_FALSE(pane.DoScrollWheel(Wheel(false), 2, 3));
  EXPECT_EQ(pane.GetScrollPosition(), (CPointL{0, 0}));
  // This pane has plenty to scroll, so only the disabled option can make it decline.
  CScrollPane disabled(&root, {0, 0, 100, 100}, ViewOption::kDisabled, Bind::kScrollable, 1000, 1000, 0);
  EXPECT_FALSE(disabled.DoScrollWheel(Wheel(false), 2, 3));
}

TEST(ScrollPane, DeltasScrollAgainstTheirSignAndAZeroDeltaIsHandledInPlace) {
  ImageContext root(300, 300);
  CScrollPane pane(&root, {0, 0, 100, 100}, 0, Bind::kScrollable, 1000, 1000, 0);
  pane.ScrollToPosition({200, 200}, false, false);
  EXPECT_TRUE(pane.DoScrollDelta(Wheel(false), {0, 0}));
  EXPECT_EQ(pane.GetScrollPosition(), (CPointL{200, 200}));
  EXPECT_TRUE(pane.DoScrollDelta(Wheel(false), {0, 2}));
  EXPECT_EQ(pane.GetScrollPosition(), (CPointL{200, 168}));
  // With the command key a delta counts pages: x goes from 200 up by 84, y from 168 down by 84.
  EXPECT_TRUE(pane.DoScrollDelta(Wheel(true), {-1, 1}));
  EXPECT_EQ(pane.GetScrollPosition(), (CPointL{284, 84}));
}

TEST(ScrollPane, ScrollingSendsItsIdTheAmountPositionMaximumAndSizeUpTheChain) {
  ImageContext root(300, 300);
  Listener listener(&root);
  CScrollPane pane(&listener, {0, 0, 100, 80}, 0, Bind::kScrollable, 400, 200, CObjID("Test/Scrolling"));
  // The y of 500 is cut to the maximum, 200 - 80 = 120. The amount sent is what was really
  // scrolled, and from the origin it equals the position.
  pane.ScrollToPosition({30, 500}, true, false);
  ASSERT_EQ(listener.messages.size(), 1u);
  const CScrollMessage& message = listener.messages[0];
  EXPECT_EQ(message.GetSource(), &pane);
  EXPECT_EQ(message.GetWhat(), CObjID("Test/Scrolling"));
  EXPECT_EQ(message.GetPoint(0), (CPointL{30, 120}));
  EXPECT_EQ(message.GetPoint(1), (CPointL{30, 120}));
  EXPECT_EQ(message.GetPoint(2), (CPointL{300, 120}));
  EXPECT_EQ(message.GetPoint(3), (CPointL{100, 80}));
}

TEST(ScrollPane, ALayoutBuildsItByItsClassName) {
  ImageContext root(300, 300);
  auto* pane = testing::BuildInto<CScrollPane>(
      root,
      "CScrollPane(width: 120, height: 90, view_binding: kBind_Scrollable, view_bounds_width: 500, "
      "view_bounds_height: 40);");
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(pane->GetFrame(), (CRectL{0, 0, 120, 90}));
  // The content is 50 shorter than the pane, and the maximum stops at 0 rather than going
  // negative.
  EXPECT_EQ(pane->GetMaxScroll(), (CPointL{380, 0}));
  EXPECT_EQ(pane->FindScroller(true), nullptr);
}

}  // namespace
}  // namespace Tarvo

/*
 * Checks the basic behaviour of panes: invalidation among siblings, borders and the target ring,
 * shortcuts, wheel events and finding the view at a point. The tests build small trees in an image
 * context and read back either its pending region or its pixels. Tests of invalidation first
 * validate the whole root, so that only the change under test is pending. Small subclasses of
 * border, pane and context replace single virtual methods to paint a known colour or record a
 * call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/core/messaging/keyboard_message.h"
#include "framework/drawing/system_port.h"
#include "framework/views/border.h"
#include "framework/views/mouse_event.h"
#include "framework/views/view_fixture.h"

namespace Tarvo {
namespace {

using testing::ColourPane;
using testing::ImageContext;

// A border of a given width all round, painted in one colour.
class RingBorder : public CBorder {
 public:
  explicit RingBorder(std::int32_t width) : width_(width) {}
  void GetFrameRegion(CRegion& region, const CRectL& bounds) const override {
    // The frame grows outwards: a width of 2 around (10, 10, 20, 20) gives (8, 8, 22, 22).
    region = CRectL{bounds.left - width_, bounds.top - width_, bounds.right + width_, bounds.bottom + width_};
  }
  void GetContentRegion(CRegion& region, const CRectL& bounds) const override { region = bounds; }
  void GetBorderRegion(CRegion& region, const CRectL& bounds) const override {
    // Subtracting the content leaves a ring with a hole, so painting the border region cannot
    // cover the content.
    CRegion frame;
    GetFrameRegion(frame, bounds);
    CRegion::Difference(frame, CRegion(bounds), region);
  }
  void Draw(const CUpdateArea& area, const CRectL&) override {
    area.GetPort()->FillRegion(area.Region(), CBrush(0x00FF00, 0));
  }

 private:
  std::int32_t width_;
};

TEST(Pane, WithoutADescriptionItHasNoTipsAndItsFrameSizeAsImage) {
  ImageContext root(100, 100);
  CPane pane(&root, {10, 20, 40, 35}, 0, 0, 0);
  EXPECT_EQ(pane.GetTips(), nullptr);
  // The image rectangle has its origin at the pane's own corner: 40 - 10 = 30 wide and 35 - 20 =
  // 15 high.
  EXPECT_EQ(pane.GetImageRect(), (CRectL{0, 0, 30, 15}));
  EXPECT_EQ(pane.GetSupervisor(), &root);
  EXPECT_EQ(pane.GetContext(), &root);
  EXPECT_TRUE(pane.IsVisible() && pane.IsEnabled() && pane.IsViewActive());
}

TEST(Pane, ASiblingInFrontIsNotRepaintedWhenThePaneBehindIsInvalidated) {
  // The view created first is in front of its later siblings, so the order of these two
  // declarations is part of the test.
  ImageContext root(100, 100);
  CPane front(&root, {0, 0, 50, 50}, 0, 0, 0);
  CPane behind(&root, {25, 25, 75, 75}, 0, 0, 0);
  root.ValidateRegion(CRegion(0, 0, 100, 100));
  behind.Invalidate();
  CRegion expected(25, 25, 75, 75);
  // The overlap from (25, 25) to (50, 50) belongs to the pane in front and must not become
  // pending.
  CRegion::Difference(expected, CRegion(0, 0, 50, 50), expected);
  EXPECT_EQ(root.Pending(), expected);
}

TEST(Pane, ABorderWidensTheFrameAndIsPaintedAroundTheContent) {
  ImageContext root(40, 40);
  root.SetViewBrush(CBrush(0x808080, 0), true);
  ColourPane pane(&root, {10, 10, 20, 20}, 0xFF0000);
  root.ValidateRegion(CRegion(0, 0, 40, 40));
  pane.SetBorder(new RingBorder(2), false);
  // The new border area is invalidated; the content did not change.
  CRegion ring(8, 8, 22, 22);
  CRegion::Difference(ring, CRegion(10, 10, 20, 20), ring);
  EXPECT_EQ(root.Pending(), ring);
  root.Redraw(true);
  EXPECT_EQ(root.Pixel(8, 8), 0x00FF00u);
  EXPECT_EQ(root.Pixel(10, 10), 0xFF0000u);
  // One pixel outside the ring, which starts at 8: the root's own brush still shows there.
  EXPECT_EQ(root.Pixel(7, 7), 0x808080u);
  EXPECT_EQ(pane.FindViewAt({-1, -1}), &pane);  // on the border

  // An equal border: the content regions cancel out, only the border is invalidated.
  root.ValidateRegion(CRegion(0, 0, 40, 40));
  pane.SetBorder(new RingBorder(2), false);
  EXPECT_EQ(root.Pending(), ring);
}

TEST(Pane, TheTargetRingShowsWhileThePaneIsOnDutyInAnActiveWindow) {
  // The maker is set for all panes, not for this root, which is why the test sets it back to null
  // at the end. Left in place, it would give rings to panes in later tests.
  SetTargetRingMaker([]() -> CBorder* { return new RingBorder(3); });
  ImageContext root(100, 100);
  root.SetTargetOptions(true, false, false);
  CPane field(&root, {10, 10, 30, 30}, ViewOption::kBullseye | ViewOption::kTargetRing, 0, 0);
  EXPECT_EQ(field.GetBorder(), nullptr);
  ASSERT_TRUE(field.BecomeTarget(false));
  EXPECT_NE(field.GetBorder(), nullptr);
  // Only the ring goes when the window is deactivated. The pane is still the target, since
  // activating the window brings the ring back without a second BecomeTarget.
  root.Deactivate();
  EXPECT_EQ(field.GetBorder(), nullptr);
  root.Activate();
  EXPECT_NE(field.GetBorder(), nullptr);
  SetTargetRingMaker(nullptr);
}

// Uses wheel events on the vertical axis.
class WheelPane : public CPane {
 public:
  using CPane::CPane;
  bool DoScrollWheel(const CMouseEvent& event, std::int32_t axis, std::int32_t) override {
    // Recorded even when the event is then refused; only axis 2 counts as used.
    seen = event.where;
    return axis == 2;
  }
  CPointD seen{-1, -1};
};

TEST(Pane, RedrawingTheBorderAtOncePaintsOnlyTheBorder) {
  ImageContext root(40, 40);
  ColourPane pane(&root, {10, 10, 20, 20}, 0xFF0000);
  pane.SetBorder(new RingBorder(2), false);
  // Wipes the image after the border was set, so that a coloured pixel below can only come from
  // the redraw under test.
  root.Clear(0x000000);
  pane.RedrawBorder(true);
  EXPECT_EQ(root.Pixel(8, 8), 0x00FF00u);
  // The frame ends at 22, so 21 is the last row and column of the ring at the opposite corner.
  EXPECT_EQ(root.Pixel(21, 21), 0x00FF00u);
  EXPECT_EQ(root.Pixel(10, 10), 0x000000u);
  EXPECT_EQ(root.Pixel(7, 7), 0x000000u);
  // The pixels alone would not show a draw that was clipped away; the counter proves that the
  // content was not drawn at all.
  EXPECT_EQ(pane.draws, 0);
  pane.RedrawFrame(true);
  EXPECT_EQ(root.Pixel(10, 10), 0xFF0000u);
}

// Paints what the window shows behind it, whatever its supervisor paints.
class WindowGlass : public CPane {
 public:
  using CPane::CPane;
  void Draw(const CUpdateArea& area) override { DrawWindowBehind(area); }
};

TEST(Pane, DrawingTheWindowBehindSkipsTheSupervisors) {
  ImageContext root(40, 40);
  root.SetViewBrush(CBrush(0x808080, 0), true);
  ColourPane group(&root, {5, 5, 35, 35}, 0x0000FF);
  WindowGlass glass(&group, {5, 5, 15, 15}, 0, 0, 0);
  CPane plain(&group, {15, 15, 25, 25}, 0, 0, 0);
  root.Redraw(true);
  // The glass covers 10 to 20 in the root, because its offset of 5 adds to the group's. There the
  // root's grey shows in place of the group's blue, while the plain pane next to it, at 20 to 30,
  // lets the blue through.
  EXPECT_EQ(root.Pixel(12, 12), 0x808080u);
  EXPECT_EQ(root.Pixel(22, 22), 0x0000FFu);
  EXPECT_EQ(root.Pixel(32, 32), 0x0000FFu);
}

// Keeps the window's list of panes with shortcuts.
class ShortcutContext : public ImageContext {
 public:
  using ImageContext::ImageContext;
  // Adds without looking for duplicates, so a pane that announced itself twice would be listed
  // twice.
  void AddShortcutPane(CPane* pane) override { panes.push_back(pane); }
  void RemoveShortcutPane(CPane* pane) override { std::erase(panes, pane); }
  std::vector<CPane*> panes;
};

TEST(Pane, AShortcutKeepsThePaneInItsWindowsListUntilItGoes) {
  ShortcutContext root(100, 100);
  auto* pane = new CPane(&root, {0, 0, 10, 10}, 0, 0, 0);
  pane->SetRegistered('k');
  // Setting the shortcut again must not add the pane a second time.
  pane->SetRegistered('k');
  EXPECT_EQ(root.panes, std::vector<CPane*>{pane});
  EXPECT_TRUE(pane->IsRegistered());
  const CKeyboardMessage key(CObjID("Tarvo/Message/KeyChar"), CKeyInfo{}, CKeyboardMod{});
  EXPECT_TRUE(pane->HandleShortcut(key));  // it cannot hold the target: handled without doing anything
  root.SetTargetOptions(true, false, false);
  CPane field(&root, {0, 0, 10, 10}, ViewOption::kBullseye, 0, 0);
  EXPECT_TRUE(field.HandleShortcut(key));
  EXPECT_TRUE(field.IsTarget());
  // A hidden pane refuses the shortcut, even though it took it while visible.
  field.Hide();
  EXPECT_FALSE(field.HandleShortcut(key));
  // Created with new so that it can go before its root does; its destructor has to take it off the
  // list, which would otherwise keep a dangling pointer.
  delete pane;
  EXPECT_TRUE(root.panes.empty());
}

TEST(Pane, WheelEventsClimbToTheFirstAncestorThatUsesThem) {
  ImageContext root(100, 100);
  WheelPane scroller(&root, {10, 10, 90, 90}, 0, 0, 0);
  CPane inner(&scroller, {5, 5, 50, 50}, 0, 0, 0);
  CPane leaf(&inner, {2, 2, 20, 20}, 0, 0, 0);
  EXPECT_TRUE(leaf.ScrollWheel(CMouseEvent({1, 1}, CKeyboardMod(), CSystemTime()), 2, -10));
  // The point is converted at each step up: 1 in the leaf, plus 2 for its place in inner, plus 5
  // for inner's place in the scroller, makes 8.
  EXPECT_EQ(scroller.seen, (CPointD{8, 8}));
  // No ancestor uses axis 1, so the climb ends at the top with false.
  EXPECT_FALSE(leaf.ScrollWheel(CMouseEvent({1, 1}, CKeyboardMod(), CSystemTime()), 1, -10));
}

TEST(Pane, FindViewAtAnswersTheFrontMostVisibleChild) {
  ImageContext root(100, 100);
  CPane back(&root, {0, 0, 50, 50}, 0, 0, 0);
  CPane deep(&back, {10, 10, 20, 20}, 0, 0, 0);
  CPane hidden(&root, {0, 0, 50, 50}, ViewOption::kInvisible, 0, 0);
  // The search goes down as far as it can: this point lies in deep, the next only in back, and the
  // last in no child, so the root answers with itself.
  EXPECT_EQ(root.FindViewAt({15.5, 15.5}), &deep);
  EXPECT_EQ(root.FindViewAt({30, 30}), &back);
  EXPECT_EQ(root.FindViewAt({60, 60}), &root);
}

}  // namespace
}  // namespace Tarvo

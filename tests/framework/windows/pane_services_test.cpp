/*
 * Tests native controls in a live view tree: scroll bars that drive a pane, and a focused button
 * that changes what a space click does. In the scroller fixture, Middle() turns a part of the
 * vertical bar into a window point, and clicks and drags at such points are sent in as mouse
 * input. The pane's position and the bar's value are then compared, from the bar to the pane and
 * from the pane back to the knob.
 */
#include "framework/windows/pane_services.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/layout/build_context.h"
#include "framework/views/panes/scroll_pane.h"
#include "framework/views/panes/scroller.h"
#include "framework/views/panes/zoom_pane.h"
#include "framework/views/tracker.h"
#include "framework/windows/native/cocoa_scroll_bar.h"
#include "framework/windows/native/push_button.h"
#include "framework/windows/native/scroll_bar.h"
#include "native/native_fixture.h"

namespace Tarvo::testing {
namespace {

using Part = CocoaScrollBar::Part;

// A scroller with native bars in the window and a 500 x 400 image in its 185 x 135 pane.
class NativeScrollerTest : public NativeTest {
 protected:
  NativeScrollerTest() { Show(); }
  CScrollBar& Vertical() const { return *dynamic_cast<CScrollBar*>(scroller->GetVerticalBar()); }
  // RectForPart() counts from the bar's own corner, so the bar's frame origin is added to get a
  // point for ClickAt().
  CPointD Middle(Part part) const {
    CocoaScrollBar& native = *Vertical().GetScroller();
    const CRectD rect = native.RectForPart(part);
    const CRectD frame = native.GetFrame();
    return {frame.left + (rect.left + rect.right) / 2, frame.top + (rect.top + rect.bottom) / 2};
  }

  CScroller* scroller = new CScroller(window.get(), {0, 0, 200, 150}, 0, 0, CObjID{}, CScroller::kAllControls, 0,
                                      kScrollbarStyle_Default, {});
  // Declared after the scroller because it needs the scroller's interior rectangle; members are
  // initialised in order of declaration.
  CScrollPane* pane =
      new CScrollPane(scroller, scroller->GetInteriorRect(), 0, Bind::kScrollable, 500, 400, CObjID("Test/Pane"));
};

TEST_F(NativeScrollerTest, TheScrollerHasNativeBarsAndALiveSizeBox) {
  ASSERT_NE(dynamic_cast<CScrollBar*>(scroller->GetHorizontalBar()), nullptr);
  ASSERT_NE(dynamic_cast<CScrollBar*>(scroller->GetVerticalBar()), nullptr);
  auto* box = dynamic_cast<CSizeBox*>(scroller->GetSizeBox());
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->IsLive());
  EXPECT_FALSE(box->IsFiller());
  EXPECT_TRUE(Vertical().IsVertical());
  // The range is what does not fit: 400 high less the 135 visible leaves 265, the number used
  // further down.
  EXPECT_EQ(Vertical().GetMaximum(), 400 - 135);
}

TEST_F(NativeScrollerTest, ArrowPageAreaAndKnobMoveThePane) {
  const CPointD arrow = Middle(Part::kIncrementLine);
  ClickAt(arrow.x, arrow.y);
  EXPECT_EQ(pane->GetScrollPosition(), (CPointL{0, 16}));
  // Looked up again after the first click, because the knob has moved and the page areas with it.
  // The page step of 119 is 16 short of the visible 135, so one line stays in view.
  const CPointD page = Middle(Part::kIncrementPage);
  ClickAt(page.x, page.y);
  EXPECT_EQ(pane->GetScrollPosition(), (CPointL{0, 16 + 119}));

  ClickAt(Middle(Part::kDecrementPage).x, Middle(Part::kDecrementPage).y);
  ClickAt(Middle(Part::kDecrementLine).x, Middle(Part::kDecrementLine).y);
  ASSERT_EQ(pane->GetScrollPosition(), (CPointL{0, 0}));
  CocoaScrollBar& native = *Vertical().GetScroller();
  const CRectD slot = native.RectForPart(Part::kKnobSlot);
  const CRectD knob = native.RectForPart(Part::kKnob);
  // The knob can travel the slot's length less its own. Half of that must scroll half of 265, and
  // the check allows one unit for rounding.
  const double track = (slot.bottom - slot.top) - (knob.bottom - knob.top);
  const CPointD start = Middle(Part::kKnob);
  DragThrough({start, {start.x, start.y + track / 2}});
  EXPECT_LE(std::abs(pane->GetScrollPosition().y - 265 / 2), 1);
  EXPECT_EQ(pane->GetScrollPosition().y, Vertical().GetValue());
}

TEST_F(NativeScrollerTest, ScrollingThePaneMovesTheKnob) {
  pane->ScrollToPosition({0, 265}, true, false);
  EXPECT_EQ(Vertical().GetValue(), 265);
  EXPECT_DOUBLE_EQ(Vertical().GetScroller()->GetKnobPosition(), 1.0);
}

// Counts the plain clicks.
class CountingZoomPane : public CZoomPane {
 public:
  CountingZoomPane(CView* supervisor, CBuildContext& description) : CZoomPane(supervisor, description) {}
  // The base class is not called, so a plain click does nothing but count.
  void ContentClick(const CMouseClick&) override { ++plainClicks; }
  int plainClicks = 0;
};

TEST_F(NativeTest, ASpaceClickPansUnlessAFocusedNativeButtonTakesTheSpaceBar) {
  auto targetWindow = MakeWindow(kWin_Document, kWin_CanTarget);
  targetWindow->CExecutable::Open();
  CBuildContext description;
  description.left = 0;
  description.top = 0;
  description.width = 100;
  description.height = 100;
  auto* zoom = new CountingZoomPane(targetWindow.get(), description);
  auto* button = new CPushButton(targetWindow.get(), {150, 10, 230, 30}, ViewOption::kTarget | ViewOption::kBullseye, 0,
                                 CObjID("Test/Button"), CFont(), CString("OK"), false, false);
  // The same click is used twice, so the button's focus is all that differs between the two
  // results.
  const CMouseClick spaceClick({50, 50}, CKeyboardMod(CKeyboardMod::kSpace), CSystemTime{}, CObjID{}, CObjID{});

  button->InitializeTree();
  ASSERT_TRUE(button->BecomeTarget(false));
  zoom->Click(spaceClick);
  EXPECT_EQ(zoom->plainClicks, 1);
  EXPECT_EQ(GetCurrentTracker(), nullptr);

  button->ResignTarget(true);
  zoom->Click(spaceClick);
  EXPECT_EQ(zoom->plainClicks, 1);
  EXPECT_NE(GetCurrentTracker(), nullptr) << "the pane pans";
  // The current tracker is not tied to this test's objects, so it is ended while the pane it
  // follows still exists.
  AbortCurrentTracker();
}

}  // namespace
}  // namespace Tarvo::testing

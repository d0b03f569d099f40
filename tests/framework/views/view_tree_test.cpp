/*
 * Builds small trees of views under an ImageContext and checks how changes of state travel through
 * them: showing, hiding, enabling, window state, initialization and destruction. HookPane objects
 * in one test write to one shared log, so comparing the log checks the order of hooks across views
 * and also that repeated calls add nothing. A view's own bits, such as shown and enabled, are
 * checked apart from the effective state, which also depends on its supervisors. The views are
 * mostly locals declared after their supervisor, so children are destroyed before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/messaging/message.h"
#include "framework/views/tip.h"
#include "framework/views/view_fixture.h"
#include "framework/views/view_globals.h"

namespace Tarvo {
namespace {

using testing::ColourPane;
using testing::ImageContext;

// Records the hooks that the tree calls.
class HookPane : public CPane {
 public:
  HookPane(CView* supervisor, const CRectL& frame, std::uint32_t options, std::vector<std::string>& log,
           std::string name)
      : CPane(supervisor, frame, options, 0, 0), log_(log), name_(std::move(name)) {}
  void DidShow() override { log_.push_back(name_ + " shown"); }
  void DidHide() override { log_.push_back(name_ + " hidden"); }
  void MouseExited() override { log_.push_back(name_ + " exited"); }
  void Initialize() override { log_.push_back(name_ + " initialized"); }
  void DidMinimize() override { log_.push_back(name_ + " minimized"); }
  void DidMaximize() override { log_.push_back(name_ + " maximized"); }
  void DidRestore() override { log_.push_back(name_ + " restored"); }

 private:
  // Held by reference so that several panes append to one list. The vector must outlive them,
  // which is why the tests declare it before the panes.
  std::vector<std::string>& log_;
  std::string name_;
};

TEST(ViewTree, OptionsBecomeStateBitsWithTheTargetLadder) {
  ImageContext root(100, 100);
  struct Case {
    std::uint32_t options;
    bool target, bullseye, tabStop, shown, ownEnabled;
  };
  // Each step of the ladder includes the ones below it: a tab stop is also a bullseye and a
  // target, and a bullseye is also a target. Views start shown and enabled unless an option says
  // otherwise.
  const Case cases[] = {
      {ViewOption::kNone, false, false, false, true, true},
      {ViewOption::kTarget, true, false, false, true, true},
      {ViewOption::kBullseye, true, true, false, true, true},
      {ViewOption::kTabStop, true, true, true, true, true},
      {ViewOption::kInvisible | ViewOption::kDisabled, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    CPane pane(&root, {0, 0, 10, 10}, c.options, 0, 0);
    EXPECT_EQ(pane.HasTargetOption(), c.target) << c.options;
    EXPECT_EQ(pane.HasBullseyeOption(), c.bullseye) << c.options;
    EXPECT_EQ(pane.HasTabStopOption(), c.tabStop) << c.options;
    EXPECT_EQ(pane.IsShown(), c.shown) << c.options;
    EXPECT_EQ(pane.IsOwnEnabled(), c.ownEnabled) << c.options;
  }
  CPane pane(&root, {0, 0, 10, 10}, 0, 0, 0);
  // Setting the last flag alone must bring the two lower steps with it, as the constructor's
  // options do.
  pane.SetTargetOptions(false, false, true);
  EXPECT_TRUE(pane.HasTargetOption() && pane.HasBullseyeOption() && pane.HasTabStopOption());
  EXPECT_TRUE(pane.IsTabStop());
}

TEST(ViewTree, ChildrenAreOrderedFrontMostFirstAndIndexesAreChecked) {
  ImageContext root(100, 100);
  CPane first(&root, {0, 0, 10, 10}, 0, 0, CObjID(1));
  CPane second(&root, {0, 0, 10, 10}, 0, 0, CObjID(2));
  ASSERT_EQ(root.CountChildren(), 2u);
  EXPECT_EQ(root.GetChild(0), &first);
  EXPECT_EQ(root.IndexOfChild(&second), 1u);
  // A view that is not found, null included, gives the child count and not a negative number.
  // Callers therefore have to compare the index with CountChildren before they use it.
  EXPECT_EQ(root.IndexOfChild(nullptr), 2u);
  CPane stranger(nullptr, {0, 0, 10, 10}, 0, 0, 0);
  EXPECT_EQ(root.IndexOfChild(&stranger), 2u);

  root.RemoveChild(&stranger);  // not a child: nothing happens
  EXPECT_EQ(root.CountChildren(), 2u);
  stranger.SetSupervisor(nullptr);
  // An index past the end appends: with two children, 99 becomes index 2. Index 0 further down
  // puts the view ahead of the others.
  root.AddChild(99, &stranger);
  EXPECT_EQ(root.GetChild(2), &stranger);
  EXPECT_EQ(stranger.GetSupervisor(), &root);
  root.RemoveChild(&stranger);
  root.AddChild(0, &stranger);
  EXPECT_EQ(root.GetChild(0), &stranger);
  root.RemoveChild(&stranger);
}

TEST(ViewTree, SearchesFindViewsByIdInOrder) {
  ImageContext root(100, 100);
  CPane outer(&root, {0, 0, 50, 50}, 0, 0, CObjID(10));
  CPane inner(&outer, {0, 0, 10, 10}, 0, 0, CObjID(20));
  CPane deeper(&inner, {0, 0, 5, 5}, 0, 0, CObjID(30));
  EXPECT_EQ(root.FindSubView(CObjID(10), false), &outer);
  // The flag asks for a deep search. Without it just the direct children are compared, and view 30
  // lies two levels further down.
  EXPECT_EQ(root.FindSubView(CObjID(30), false), nullptr);
  EXPECT_EQ(root.FindSubView(CObjID(30), true), &deeper);
  // The cast takes the CMessenger part of the view, so that both sides compare as the same pointer
  // type.
  EXPECT_EQ(root.FindMessenger(CObjID(20)), static_cast<CMessenger*>(&inner));
  // Searching upwards follows the same rule: without the flag only the direct supervisor, 20, is
  // looked at.
  EXPECT_EQ(deeper.FindSuperView(CObjID(10), false), nullptr);
  EXPECT_EQ(deeper.FindSuperView(CObjID(10), true), &outer);
}

// The first argument of FindTip is the wanted kind and the second the kind to fall back on. A tip
// of the wanted kind wins wherever it stands in the list.
TEST(ViewTree, FindTipPrefersTheKindThenTheOldestFallback) {
  ImageContext root(100, 100);
  CPane pane(&root, {0, 0, 10, 10}, 0, 0, 0);
  pane.AddTip("oldest fallback", 0);
  pane.AddTip("enabled", 1);
  pane.AddTip("newest fallback", 0);
  ASSERT_NE(pane.FindTip(1, 0), nullptr);
  EXPECT_EQ(pane.FindTip(1, 0)->GetKind(), 1);
  CPane only(&root, {0, 0, 10, 10}, 0, 0, 0);
  only.AddTip("old", 0);
  only.AddTip("new", 0);
  ASSERT_NE(only.FindTip(1, 0), nullptr);
  // No tip of kind 1 exists here, so the fallback applies, and among equals the one added first is
  // taken. With neither kind present, as for 3 and 7, the result is null.
  EXPECT_EQ(only.FindTip(1, 0)->GetText(), CString("old"));
  EXPECT_EQ(only.FindTip(3, 7), nullptr);
}

TEST(ViewTree, AnInvisibleViewBecomesVisibleOnceAndInvalidatesItsArea) {
  ImageContext root(100, 100);
  CPane pane(&root, {10, 10, 30, 30}, ViewOption::kInvisible, 0, 0);
  EXPECT_FALSE(pane.IsVisible());
  root.ValidateRegion(CRegion(0, 0, 100, 100));
  pane.Show();
  EXPECT_TRUE(pane.IsVisible());
  EXPECT_EQ(root.Pending(), CRegion(10, 10, 30, 30));
  root.ValidateRegion(CRegion(0, 0, 100, 100));
  // The view is already visible, so a second Show must not cause another repaint.
  pane.Show();
  EXPECT_TRUE(root.Pending().IsEmpty());
}

TEST(ViewTree, HidingASupervisorHidesDescendantsWithoutTouchingTheirShownBits) {
  ImageContext root(100, 100);
  std::vector<std::string> log;
  HookPane outer(&root, {0, 0, 80, 80}, 0, log, "outer");
  HookPane inner(&outer, {10, 10, 20, 20}, 0, log, "inner");
  HookPane hidden(&outer, {30, 30, 40, 40}, ViewOption::kInvisible, log, "hidden");
  outer.Hide();
  EXPECT_FALSE(inner.IsVisible());
  EXPECT_TRUE(inner.IsShown());
  // Hiding reports children before their supervisor and showing does the reverse. The pane named
  // hidden appears in neither log, because its own shown bit is off and its visibility never
  // changes.
  EXPECT_EQ(log, (std::vector<std::string>{"inner hidden", "outer hidden"}));
  log.clear();
  root.ValidateRegion(CRegion(0, 0, 100, 100));
  outer.Show();
  EXPECT_TRUE(inner.IsVisible());
  EXPECT_FALSE(hidden.IsVisible());
  EXPECT_EQ(log, (std::vector<std::string>{"outer shown", "inner shown"}));
  // Only the outer frame is invalidated; the descendants lie inside it.
  EXPECT_EQ(root.Pending(), CRegion(0, 0, 80, 80));
}

// A hidden view must leave the target chain: its area is invalidated while it still counts as visible, and its
// target state follows once it no longer does.
TEST(ViewTree, HidingTheTargetRepaintsItsAreaAndHandsTheTargetUp) {
  ImageContext root(100, 100);
  root.SetTargetOptions(true, false, false);
  ColourPane field(&root, {20, 20, 40, 40}, 0xFF0000, ViewOption::kBullseye);
  // These are assertions because the checks after Hide would pass without proving anything if the
  // field had never been the target.
  ASSERT_TRUE(field.IsLive());
  ASSERT_TRUE(field.BecomeTarget(false));
  ASSERT_TRUE(field.IsTarget());
  root.ValidateRegion(CRegion(0, 0, 100, 100));

  field.Hide();
  EXPECT_FALSE(field.IsLive());
  EXPECT_FALSE(field.IsTarget());
  EXPECT_FALSE(field.IsOnDuty());
  EXPECT_EQ(root.Pending(), CRegion(20, 20, 40, 40));
}

// Disabling the group changes what the field amounts to, not the bit it owns. That is why enabling
// the group is enough to make the field live again. Whether the field also becomes the target
// again is not checked.
TEST(ViewTree, DisablingThroughTheSupervisorKeepsTheOwnBitAndTakesTheViewOffTheChain) {
  ImageContext root(100, 100);
  root.SetTargetOptions(true, false, false);
  CPane group(&root, {0, 0, 50, 50}, ViewOption::kTarget, 0, 0);
  CPane field(&group, {0, 0, 10, 10}, ViewOption::kBullseye, 0, 0);
  ASSERT_TRUE(field.BecomeTarget(false));
  group.Disable();
  EXPECT_TRUE(field.IsOwnEnabled());
  EXPECT_FALSE(field.IsEnabled());
  EXPECT_FALSE(field.IsLive());
  EXPECT_FALSE(field.IsTarget());
  group.Enable();
  EXPECT_TRUE(field.IsLive());
}

TEST(ViewTree, DeactivatingTheHoverViewSendsOneExitAndLeavesNoHoverView) {
  ImageContext root(100, 100);
  std::vector<std::string> log;
  HookPane pane(&root, {0, 0, 10, 10}, 0, log, "pane");
  // Sets the shared hover view directly, in place of a mouse movement. Deactivating the root has
  // to find it among the descendants, send the exit and clear the pointer; the second call then
  // has nothing left to report.
  GetViewGlobals().hoverView = &pane;
  root.Deactivate();
  root.Deactivate();
  EXPECT_EQ(log, (std::vector<std::string>{"pane exited"}));
  EXPECT_EQ(CView::GetHoverView(), nullptr);
  EXPECT_FALSE(pane.IsViewActive());
}

// Minimizing tells the children before the view itself; maximizing and restoring tell the view first.
TEST(ViewTree, WindowStatePassesDownWithItsHooks) {
  ImageContext root(100, 100);
  std::vector<std::string> log;
  HookPane outer(&root, {0, 0, 50, 50}, 0, log, "outer");
  HookPane inner(&outer, {0, 0, 10, 10}, 0, log, "inner");
  outer.SetMinimized();
  EXPECT_TRUE(inner.IsMinimized());
  // Repeating a state must stay silent. The five calls here make three real changes, and with two
  // panes that gives the six entries of the log.
  outer.SetMinimized();
  // Goes straight from minimized to maximized: the new state replaces the old one, with no
  // restored hook in between.
  outer.SetMaximized();
  EXPECT_TRUE(inner.IsMaximized());
  EXPECT_FALSE(inner.IsMinimized());
  outer.SetNormalState();
  EXPECT_TRUE(inner.IsNormalState());
  outer.SetNormalState();
  EXPECT_EQ(log, (std::vector<std::string>{"inner minimized", "outer minimized", "outer maximized", "inner maximized",
                                           "outer restored", "inner restored"}));
}

TEST(ViewTree, InitializeTreeRunsChildrenFirstAndOnce) {
  ImageContext root(100, 100);
  std::vector<std::string> log;
  HookPane outer(&root, {0, 0, 80, 80}, 0, log, "outer");
  HookPane a(&outer, {0, 0, 10, 10}, 0, log, "a");
  HookPane b(&outer, {0, 0, 10, 10}, 0, log, "b");
  root.InitializeTree();
  root.InitializeTree();
  // Children come before their supervisor, and among siblings the one added last comes first. The
  // second call adds nothing, since the tree is already initialized.
  EXPECT_EQ(log, (std::vector<std::string>{"b initialized", "a initialized", "outer initialized"}));
  EXPECT_TRUE(root.IsInitialized());
}

// Receives what climbs the messenger chain from a pane that goes away.
class DisposeListener : public CPane {
 public:
  using CPane::CPane;
  bool DoCommand(CCommandMessage& message) override {
    if (message.GetWhat() == CObjID("Tarvo/Message/DisposePane")) {
      // The message arrives while its source is being destroyed. The cast succeeds only as long as
      // the CPane part still exists; once destruction has gone on to a base class it would give
      // null.
      auto* pane = dynamic_cast<CPane*>(message.GetSource());
      disposed.push_back(pane);
      // Relies on IndexOfChild giving the child count for a view it does not find. The null test
      // comes first so that a failed cast is recorded as not a child.
      stillAChild = pane != nullptr && IndexOfChild(pane) < CountChildren();
    }
    return true;
  }
  // Kept for comparing addresses only; the panes are on their way out when they are recorded, so
  // the pointers must not be followed later.
  std::vector<CPane*> disposed;
  bool stillAChild = false;
};

TEST(ViewTree, DestroyingAPaneTellsTheChainFirstThenLeavesItsSupervisor) {
  ImageContext root(100, 100);
  DisposeListener container(&root, {0, 0, 50, 50}, 0, 0, 0);
  // Made on the heap so that the test picks the moment of destruction, while the container is
  // still alive to receive the message.
  auto* pane = new CPane(&container, {0, 0, 10, 10}, 0, 0, 0);
  delete pane;
  ASSERT_EQ(container.disposed.size(), 1u);
  EXPECT_EQ(container.disposed[0], pane);
  // Recorded during the message, so it shows that the pane was still listed at that point. The
  // count of 0 below shows that it was removed afterwards.
  EXPECT_TRUE(container.stillAChild);
  EXPECT_EQ(container.CountChildren(), 0u);
}

TEST(ViewTree, TabStopsWrapAroundTheWindow) {
  ImageContext root(100, 100);
  root.SetTargetOptions(true, false, false);
  CPane group(&root, {0, 0, 50, 50}, ViewOption::kTarget, 0, 0);
  CPane first(&group, {0, 0, 10, 10}, ViewOption::kTabStop, 0, 0);
  // Disabled, so every search has to pass over it although it has the tab stop option.
  CPane middle(&group, {0, 10, 10, 20}, ViewOption::kTabStop | ViewOption::kDisabled, 0, 0);
  CPane last(&root, {60, 0, 70, 10}, ViewOption::kTabStop, 0, 0);
  // The group is a plain target and no stop itself, so the order is first, last and round again.
  // With two usable stops, going forwards or backwards from first leads to last.
  EXPECT_EQ(first.NextTabStop(nullptr, true), &last);
  EXPECT_EQ(last.NextTabStop(nullptr, true), &first);
  EXPECT_EQ(first.NextTabStop(nullptr, false), &last);
  EXPECT_EQ(root.FirstTabStop(), &first);
  EXPECT_EQ(root.LastTabStop(), &last);
}

}  // namespace
}  // namespace Tarvo

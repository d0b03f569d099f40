/*
 * Drives views with mouse, wheel and key events and compares the order in which their hooks are
 * called with an expected log. Most tests queue native events on an InputRig, move its clock with
 * Advance and dispatch with Deliver; the random click test calls MouseDown and MouseUp itself and
 * checks them against ClickRules, a separate model of click counting. The click record, the tip
 * display and the window-key hook are shared beyond a single test, so tests that depend on them
 * set them up and put them back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "framework/core/messaging/system_time.h"
#include "framework/views/cursors.h"
#include "framework/views/tip.h"
#include "framework/views/view_input.h"
#include "input_fixture.h"

namespace Tarvo {
namespace {

using os::NativeEventType;
using testing::InputRig;

// Modifier bits as native events carry them. The views see CKeyboardMod values instead, which is
// what the checks on received events compare with.
constexpr std::uint32_t kNativeControl = os::native_modifier::kControl;
constexpr std::uint32_t kNativeShift = os::native_modifier::kShift;

// A pane that writes down what reaches it, with where it landed in its own coordinates.
class InputPane : public CPane {
 public:
  // The log is held by reference so that several panes can write to one list and the order between
  // them shows. It must outlive them, which is why the tests declare it before the panes.
  InputPane(CView* supervisor, const CRectL& frame, std::vector<std::string>& log, std::string name,
            std::uint32_t options = 0)
      : CPane(supervisor, frame, options, 0, 0), log_(log), name_(std::move(name)) {}

  void Click(const CMouseClick& click) override { Note("click", click.where); }
  void ContextClick(const CMouseClick& click) override { Note("context click", click.where); }
  void ClickUp(const CMouseClick& click) override { Note("up", click.where); }
  // Returns false, so the press is not used up and a plain click follows: a double click logs
  // "multi 2" and then "click".
  bool MultiClick(const CMouseClick&, std::int32_t count) override {
    log_.push_back(name_ + " multi " + std::to_string(count));
    return false;
  }
  void MouseEntered() override { log_.push_back(name_ + " entered"); }
  void MouseExited() override { log_.push_back(name_ + " exited"); }
  bool DoScrollWheel(const CMouseEvent& event, std::int32_t axis, std::int32_t amount) override {
    // A pane that declines logs nothing and returns false, which lets the event go on to its
    // supervisor.
    if (!takesWheel) return false;
    const CPointD& where = event.where;
    wheelModifiers = event.modifiers;
    log_.push_back(name_ + " wheel " + std::to_string(axis) + " " + std::to_string(amount) + " at " +
                   std::to_string(static_cast<int>(where.x)) + "," + std::to_string(static_cast<int>(where.y)));
    return true;
  }

  bool takesWheel = false;
  CKeyboardMod wheelModifiers;

 private:
  void Note(const char* what, const CPointD& where) {
    // The cast cuts coordinates toward zero, so the log shows whole numbers and would hide a
    // fraction of a point.
    log_.push_back(name_ + " " + what + " " + std::to_string(static_cast<int>(where.x)) + "," +
                   std::to_string(static_cast<int>(where.y)));
  }

  std::vector<std::string>& log_;
  std::string name_;
};

using Log = std::vector<std::string>;

TEST(ViewInput, AClickLandsOnTheFrontMostViewOfANestedTreeInItsOwnCoordinates) {
  InputRig rig;
  Log log;
  // Children made earlier lie in front: `front` gets the press at (45, 45) although `behind`
  // covers that point as well.
  InputPane outer(&rig.root, {10, 10, 160, 160}, log, "outer");
  InputPane front(&outer, {20, 20, 80, 80}, log, "front");
  InputPane behind(&outer, {0, 0, 100, 100}, log, "behind");
  InputPane deaf(&outer, {100, 100, 140, 140}, log, "deaf", ViewOption::kIgnoreMouseEvents);
  InputPane underDeaf(&outer, {90, 90, 150, 150}, log, "under deaf");

  rig.Press(45, 45);    // front at (15, 15)
  rig.Press(15, 15);    // behind at (5, 5): front does not hold it
  rig.Press(125, 125);  // a child that ignores the mouse hides its sibling: the press falls to outer
  rig.Advance(5);
  rig.Press(105, 155);  // under deaf only, at (95, 145) in outer
  rig.Deliver();
  // Each point is the window position less the corners on the way down: for the last press 105 -
  // 10 - 90 = 5 and 155 - 10 - 90 = 55.
  EXPECT_EQ(log, (Log{"front click 15,15", "behind click 5,5", "outer click 115,115", "under deaf click 5,55"}));
}

// A pane that keeps the port clip it was clicked with, in its own coordinates.
class ClipPane : public CPane {
 public:
  ClipPane(CView* supervisor, const CRectL& frame) : CPane(supervisor, frame, 0, 0, 0) {}
  void Click(const CMouseClick&) override {
    // The clip is copied inside the hook, while the click is being handled, because the port's
    // clip may be different once Deliver returns.
    GetPort()->GetClip(clip);
    clicked = true;
  }
  CRegion clip;
  bool clicked = false;
};

TEST(ViewInput, APressThatFallsThroughAChildIgnoringTheMouseLeavesEveryChildOutOfTheParentsClip) {
  InputRig rig;
  Log log;
  ClipPane outer(&rig.root, {10, 10, 160, 160});
  InputPane deaf(&outer, {100, 100, 140, 140}, log, "deaf", ViewOption::kIgnoreMouseEvents);
  InputPane underDeaf(&outer, {90, 90, 150, 150}, log, "under deaf");
  InputPane elsewhere(&outer, {0, 0, 40, 40}, log, "elsewhere");
  rig.Press(125, 125);  // (115, 115) in outer, on the child that ignores the mouse
  rig.Deliver();
  // Asserted first, since an untouched clip would be empty and the three negative checks below
  // would pass without a click.
  ASSERT_TRUE(outer.clicked);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(outer.clip.Contains(CPointL{145, 5})) << "no child covers it";
  EXPECT_FALSE(outer.clip.Contains(CPointL{115, 115})) << "the child that ignores the mouse";
  // (145, 145) lies in the lower sibling but outside the 100..140 square of the child in front, so
  // it shows that the sibling is cut out in its own right.
  EXPECT_FALSE(outer.clip.Contains(CPointL{145, 145})) << "the sibling behind it";
  EXPECT_FALSE(outer.clip.Contains(CPointL{20, 20})) << "a sibling away from the press";
}

// Lives at namespace scope because the lambda given to SetMakeWindowKey captures nothing. The test
// empties it before use.
std::vector<NativeWindow> gMadeKey;

// A target pane in a window of its own.
class WindowedPane : public InputPane {
 public:
  using InputPane::InputPane;
  // The address of a member serves as the window, so each pane has a distinct one and the test can
  // tell which pane asked.
  NativeWindow GetFocusWindow() override { return &window; }
  int window = 0;
};

TEST(ViewInput, AClickOnTheKeyboardTargetAsksForItsWindowToBecomeKey) {
  InputRig rig;
  Log log;
  SetMakeWindowKey([](NativeWindow window) { gMadeKey.push_back(window); });
  gMadeKey.clear();
  WindowedPane target(&rig.root, {0, 0, 50, 50}, log, "target", ViewOption::kTabStop);
  rig.Press(10, 10);
  rig.Deliver();
  EXPECT_TRUE(target.IsTarget());
  EXPECT_TRUE(gMadeKey.empty()) << "becoming the target is the focus step of the first click";
  // Five seconds end the click series, so the second press arrives as a plain click and not as a
  // double click.
  rig.Advance(5);
  rig.Press(10, 10);
  rig.Deliver();
  EXPECT_EQ(gMadeKey, (std::vector<NativeWindow>{&target.window}));
  EXPECT_EQ(log, (Log{"target click 10,10", "target click 10,10"}));
  // Takes the hook out again, so that clicks in later tests do not add to the list.
  SetMakeWindowKey(nullptr);
}

TEST(ViewInput, PressesCloseInTimeAndPlaceCountAsASeries) {
  struct Case {
    const char* name;
    double secondPressDx;
    double secondPressDelay;
    Log expected;
  };
  // Each press is measured from the one before it, not from the first. In the first case the third
  // press comes 0.6 s after the first and still counts as 3. In the other two the second press
  // starts a new series, so the third counts as 2.
  const Case cases[] = {
      {"2 px and 0.3 s apart", 2, 0.3, {"p click 10,10", "p multi 2", "p click 12,10", "p multi 3", "p click 12,10"}},
      {"3 px apart", 3, 0.3, {"p click 10,10", "p click 13,10", "p multi 2", "p click 13,10"}},
      {"0.6 s apart", 2, 0.6, {"p click 10,10", "p click 12,10", "p multi 2", "p click 12,10"}},
  };
  for (const Case& c : cases) {
    InputRig rig;
    Log log;
    InputPane pane(&rig.root, {0, 0, 100, 100}, log, "p");
    rig.Press(10, 10);
    rig.Deliver();
    rig.Advance(c.secondPressDelay);
    rig.Press(10 + c.secondPressDx, 10);
    rig.Deliver();
    rig.Advance(0.3);
    rig.Press(10 + c.secondPressDx, 10);
    rig.Deliver();
    EXPECT_EQ(log, c.expected) << c.name;
  }
}

// The rules of click counting written out from their description, for comparing with the view on random series.
// Buttons are 0 primary, 1 context, 2 tertiary; the multi-click hooks answer from a shared random sequence.
class ClickRules {
 public:
  // Must get the same seed as the panes' generator. The n-th multi-click hook then gets the same
  // answer on both sides, as long as both call the hooks equally often and in the same order.
  ClickRules(double interval, unsigned seed) : interval_(interval), answers_(seed) {}

  void Press(int view, bool onRelease, bool contextClick, int button, bool controlOnly, double x, double y,
             double time) {
    // The change of button comes before the comparison with the record, so a control-click and a
    // press of the context button can belong to one series.
    if (contextClick && button == 0 && controlOnly) button = 1;
    // The distance is tested on each axis by itself and must stay below 3: 2.25 is near, exactly 3
    // is not.
    const bool near =
        last_.view == view && last_.button == button && std::fabs(x - last_.x) < 3 && std::fabs(y - last_.y) < 3;
    if (!near || time - last_.time > interval_) {
      last_ = {view, x, y, time, button, 1};
    } else if (!onRelease) {
      // A view counting on release skips this branch: a near press in time leaves the record as it
      // is, including its time, and is logged as a plain click.
      last_ = {view, x, y, time, button, last_.count + 1};
      // A handled multi-click uses up the press, so no click is logged after it.
      if (Multi(view, button, last_.count)) return;
    }
    log.push_back(Name(view) + " click " + std::to_string(button));
  }

  void Release(int view, bool onRelease, int button, double time) {
    // The button is compared as it came, without the control rule. A control-click recorded as
    // button 1 and released as button 0 therefore clears the record. The release is still logged.
    if (last_.view != view || last_.button != button || time - last_.time > interval_ + (onRelease ? 0.2 : 0)) {
      last_ = {};
    } else if (onRelease) {
      // The press sets the count to 1. The first release makes it 2 and calls nothing; the second
      // makes it 3 and reports the earlier value, 2, as a double click. From then on the time runs
      // from the latest release.
      const int before = last_.count++;
      if (last_.count > 2) {
        last_.time = time;
        if (Multi(view, button, before)) return;
      }
    }
    log.push_back(Name(view) + " up " + std::to_string(button));
  }

  Log log;

 private:
  static std::string Name(int view) { return view == 0 ? "a" : "b"; }
  bool Multi(int view, int button, int count) {
    // One number is drawn per hook call. An extra draw, or one made elsewhere, would shift every
    // later answer against the panes.
    const bool handled = (answers_() & 1) != 0;
    log.push_back(Name(view) + " multi " + std::to_string(button) + " " + std::to_string(count) +
                  (handled ? " handled" : ""));
    return handled;
  }

  struct Record {
    // A view and button of -1 match no real one, so after a reset the next press starts a series
    // and a release finds nothing to continue.
    int view = -1;
    double x = 0, y = 0, time = 0;
    int button = -1;
    int count = 0;
  } last_;
  double interval_;
  std::mt19937 answers_;
};

// A pane that logs every press, release and multi-click hook by button, answering the multi-clicks at random.
class SeriesPane : public CPane {
 public:
  // The generator is shared by reference between the two panes, just as ClickRules has one for
  // both views; a generator for each pane would give other answers.
  SeriesPane(CView* supervisor, const CRectL& frame, std::uint32_t options, Log& log, std::string name,
             std::mt19937& answers)
      : CPane(supervisor, frame, options, 0, 0), log_(log), name_(std::move(name)), answers_(answers) {}
  void Click(const CMouseClick&) override { Note("click 0"); }
  void ContextClick(const CMouseClick&) override { Note("click 1"); }
  void TertiaryClick(const CMouseClick&) override { Note("click 2"); }
  void ClickUp(const CMouseClick&) override { Note("up 0"); }
  void ContextClickUp(const CMouseClick&) override { Note("up 1"); }
  void TertiaryClickUp(const CMouseClick&) override { Note("up 2"); }
  // The button numbers 0, 1 and 2 and the wording must match those of ClickRules, because the logs
  // are compared as text.
  bool MultiClick(const CMouseClick&, std::int32_t count) override { return Multi(0, count); }
  bool ContextMultiClick(const CMouseClick&, std::int32_t count) override { return Multi(1, count); }
  bool TertiaryMultiClick(const CMouseClick&, std::int32_t count) override { return Multi(2, count); }

 private:
  void Note(const char* what) { log_.push_back(name_ + " " + what); }
  bool Multi(int button, std::int32_t count) {
    const bool handled = (answers_() & 1) != 0;
    log_.push_back(name_ + " multi " + std::to_string(button) + " " + std::to_string(count) +
                   (handled ? " handled" : ""));
    return handled;
  }
  Log& log_;
  std::string name_;
  std::mt19937& answers_;
};

TEST(ViewInput, ClickSeriesFollowTheCountingRulesForRandomPressesAndReleases) {
  const FrameworkNames& names = GetFrameworkNames();
  const CObjID buttons[] = {names.primaryButton, names.contextButton, names.tertiaryButton};
  const double interval = GetDoubleClickInterval();
  for (unsigned seed = 1; seed <= 300; ++seed) {
    std::mt19937 random(seed);
    testing::ImageContext root(100, 100);
    Log log;
    std::mt19937 answers(seed * 7);
    std::uint32_t options[2];
    for (std::uint32_t& option : options) {
      // Each pane gets its own mix of the two options, so a series can pass between a view that
      // counts on press and one that counts on release.
      option = (random() & 1 ? ViewOption::kMultiOnMouseUp : 0) | (random() & 1 ? ViewOption::kContextClick : 0);
    }
    SeriesPane a(&root, {0, 0, 50, 50}, options[0], log, "a", answers);
    SeriesPane b(&root, {50, 0, 100, 50}, options[1], log, "b", answers);
    SeriesPane* panes[] = {&a, &b};
    ClickRules rules(interval, seed * 7);
    // The record belongs to the class and not to a view, while the rules start with an empty one.
    // Both must begin each seed from the same state.
    CView::ResetClickRecord();
    // A single step stays within the interval, but several add up. Presses with other events
    // between them can be too late, so both outcomes occur.
    std::uniform_real_distribution<double> delay(0, interval * 0.9);
    double time = 1000;
    for (int step = 0; step < 60; ++step) {
      // Four in five events go to the first view and most use the primary button, so that series
      // become long enough to reach higher counts.
      const int view = random() % 5 == 0 ? 1 : 0;
      const int button = random() % 6 == 0 ? 1 : (random() % 8 == 0 ? 2 : 0);
      const bool control = random() % 4 == 0;
      // Steps of 0.75 give offsets from 0 to 6 and hit a difference of exactly 3, the edge of the
      // distance rule, without rounding.
      const double x = 10 + (random() % 9) * 0.75;
      const double y = 10 + (random() % 9) * 0.75;
      time += delay(random);
      // Presses and releases are drawn independently, so a release may come without a press and
      // several presses may follow one another.
      const bool press = random() % 2 == 0;
      const CMouseClick click({x, y}, CKeyboardMod(control ? CKeyboardMod::kControl : 0), CSystemTime(time),
                              buttons[button], press ? names.mouseDown : names.mouseUp);
      const bool onRelease = (options[view] & ViewOption::kMultiOnMouseUp) != 0;
      if (press) {
        // The click is handed straight to the pane, without a search by position. That is why both
        // views can be given the same range of coordinates.
        panes[view]->MouseDown(click);
        rules.Press(view, onRelease, (options[view] & ViewOption::kContextClick) != 0, button, control, x, y, time);
      } else {
        panes[view]->MouseUp(click);
        rules.Release(view, onRelease, button, time);
      }
      // The whole log is compared after every step, so a failure names the first event where the
      // two part.
      ASSERT_EQ(log, rules.log) << "seed " << seed << " step " << step;
    }
    // Leaves no record behind for panes that are about to be destroyed.
    CView::ResetClickRecord();
  }
}

TEST(ViewInput, APressOnAnotherViewStartsANewSeriesAndAReleaseOnAnotherViewClearsIt) {
  InputRig rig;
  Log log;
  InputPane left(&rig.root, {0, 0, 50, 50}, log, "l");
  InputPane right(&rig.root, {50, 0, 100, 50}, log, "r");
  rig.Press(48, 10);
  rig.Advance(0.1);
  rig.Press(51, 10);  // 3 px: different view anyway
  rig.Deliver();
  EXPECT_EQ(log, (Log{"l click 48,10", "r click 1,10"}));
  log.clear();
  // The record belongs to the right pane, but this release lands on the left one. Without the
  // clearing, the next press, 0.2 s after the last one and in the same place, would report a
  // double click.
  rig.Advance(0.1);
  rig.Release(49, 10);  // on the other view: the record goes
  rig.Advance(0.1);
  rig.Press(51, 10);
  rig.Deliver();
  EXPECT_EQ(log, (Log{"l up 49,10", "r click 1,10"}));
}

TEST(ViewInput, CountingOnReleaseReportsTheSecondReleaseAsADoubleClick) {
  InputRig rig;
  Log log;
  // With this option the second press is a plain click, and "multi 2" comes with the second
  // release, just before its "up".
  InputPane pane(&rig.root, {0, 0, 100, 100}, log, "p", ViewOption::kMultiOnMouseUp);
  rig.Press(10, 10);
  rig.Advance(0.05);
  rig.Release(10, 10);
  rig.Advance(0.1);
  rig.Press(11, 10);
  rig.Advance(0.05);
  rig.Release(11, 10);
  rig.Deliver();
  EXPECT_EQ(log, (Log{"p click 10,10", "p up 10,10", "p click 11,10", "p multi 2", "p up 11,10"}));
  // A release later than the interval plus 0.2 s after the press clears the record.
  log.clear();
  rig.Advance(2);
  rig.Press(10, 10);
  rig.Advance(0.71);
  rig.Release(10, 10);
  // This release makes the clearing visible: had the late one counted, this would be the second
  // and would report "multi 2".
  rig.Advance(0.05);
  rig.Release(10, 10);
  rig.Deliver();
  EXPECT_EQ(log, (Log{"p click 10,10", "p up 10,10", "p up 10,10"}));
}

TEST(ViewInput, ControlClickIsAContextClickAndShowsTheContextCursor) {
  InputRig rig;
  Log log;
  InputPane pane(&rig.root, {0, 0, 100, 100}, log, "p", ViewOption::kContextClick);
  rig.Press(10, 10, NativeEventType::kLeftMouseDown, kNativeControl);
  // Ten points from the first press, so it starts a new series although both arrive as context
  // clicks.
  rig.Press(20, 10, NativeEventType::kRightMouseDown);
  rig.Move(30, 30, kNativeControl);
  rig.Deliver();
  EXPECT_EQ(log, (Log{"p context click 10,10", "p context click 20,10", "p entered"}));
  // The default arrow is reported as null, so without this check two nulls would compare equal
  // below and hide a cursor that was not shown.
  ASSERT_NE(IconCursor26046()->GetLastShown(), nullptr);
  EXPECT_EQ(rig.Screen().CurrentCursor(), IconCursor26046()->GetLastShown());
  rig.Move(30, 31);  // without control: the default arrow
  rig.Deliver();
  EXPECT_EQ(rig.Screen().CurrentCursor(), nullptr);
}

TEST(ViewInput, HoverMovesOnceBetweenAChildAndItsParentAndSkipsDisabledChildren) {
  InputRig rig;
  Log log;
  InputPane parent(&rig.root, {0, 0, 200, 200}, log, "parent");
  InputPane child(&parent, {10, 10, 50, 50}, log, "child");
  InputPane disabled(&parent, {100, 100, 150, 150}, log, "disabled", ViewOption::kDisabled);
  rig.Move(20, 20);
  rig.Move(21, 21);
  rig.Move(70, 70);
  rig.Move(71, 71);
  // The disabled pane is passed over and its supervisor, already under the mouse, gets no second
  // "entered".
  rig.Move(120, 120);
  rig.Deliver();
  EXPECT_EQ(log, (Log{"child entered", "child exited", "parent entered"}));
  EXPECT_EQ(CView::GetHoverView(), &parent);
}

TEST(ViewInput, TheWheelReachesTheViewUnderTheMouseAndBubblesUpFromOneThatDeclines) {
  InputRig rig;
  Log log;
  InputPane outer(&rig.root, {0, 0, 200, 200}, log, "outer");
  InputPane inner(&outer, {50, 50, 100, 100}, log, "inner");
  inner.takesWheel = true;
  rig.Wheel(60, 70, 0, 0.3);  // down three notches: axis 2, amount -3
  rig.Deliver();
  // The same point now goes to the outer pane after the inner one declines, and it is logged as
  // (60, 70), in the outer pane's own coordinates.
  inner.takesWheel = false;
  outer.takesWheel = true;
  rig.Wheel(60, 70, -0.2, 0.1, kNativeShift);  // horizontal is larger: axis 1, amount 2
  rig.Deliver();
  EXPECT_EQ(log, (Log{"inner wheel 2 -3 at 10,20", "outer wheel 1 2 at 60,70"}));
  EXPECT_EQ(outer.wheelModifiers.Get(), CKeyboardMod::kShift) << "the bubbled event keeps its modifiers";
}

TEST(ViewInput, TabAndShiftTabMoveTheKeyboardTargetThroughTheTreeAndWrap) {
  InputRig rig;
  Log log;
  // The group can be a target but is not a tab stop, so Tab passes over it, as it does over
  // `plain`, and moves from the last stop inside the group to one outside it.
  InputPane group(&rig.root, {0, 0, 200, 100}, log, "group", ViewOption::kTarget);
  InputPane first(&group, {0, 0, 50, 20}, log, "first", ViewOption::kTabStop);
  InputPane second(&group, {0, 30, 50, 50}, log, "second", ViewOption::kTabStop);
  InputPane plain(&group, {0, 60, 50, 80}, log, "plain");
  InputPane third(&rig.root, {0, 120, 50, 140}, log, "third", ViewOption::kTabStop);
  // Tab moves on from the present target, so one has to be set before the first key.
  ASSERT_TRUE(first.BecomeTarget(false));

  const auto tab = [&rig](std::uint32_t modifiers) {
    rig.Key(48, u'\t', modifiers);
    rig.Deliver();
  };
  tab(0);
  EXPECT_TRUE(second.IsTarget());
  tab(0);
  EXPECT_TRUE(third.IsTarget());
  tab(0);
  EXPECT_TRUE(first.IsTarget()) << "Tab in the last stop wraps to the first";
  tab(kNativeShift);
  EXPECT_TRUE(third.IsTarget()) << "Shift-Tab in the first stop goes to the last";
  tab(kNativeShift);
  EXPECT_TRUE(second.IsTarget());

  // The same key with the command modifier is not taken as a move between stops: DoKeyboard
  // returns false.
  CKeyboardMessage commandTab(GetFrameworkNames().keyChar, CKeyInfo{48, 9}, CKeyboardMod(CKeyboardMod::kCommand));
  EXPECT_FALSE(second.DoKeyboard(commandTab));
}

}  // namespace
}  // namespace Tarvo

namespace Tarvo {
namespace {

std::vector<std::string> gTipLog;

TEST(ViewInput, TheMouseShowsTheTipOfItsKindOrTheNearestSupervisorsAndHidesItAtTheRoot) {
  // The display has to be in place before the first move, as the expected log begins with the very
  // first calls. The lambdas capture nothing and so write to the list at namespace scope.
  SetTipDisplay(TipDisplay{
      [] { gTipLog.push_back("hide"); },
      [] { gTipLog.push_back("clear status"); },
      nullptr,
      [](CTip* tip) { gTipLog.push_back("show " + std::string(tip->GetText().View())); },
      [](CTip* tip) { gTipLog.push_back("status " + std::string(tip->GetText().View())); },
  });
  {
    InputRig rig;
    Log log;
    InputPane outer(&rig.root, {0, 0, 200, 140}, log, "outer");
    outer.AddTip(CString("outer tip"), CTip::kEnabledTip);
    InputPane enabled(&outer, {10, 10, 50, 50}, log, "enabled");
    // This pane has a status text but no tip, so the two kinds come from different views: "busy"
    // from itself and "outer tip" from its supervisor.
    enabled.AddTip(CString("busy"), CTip::kEnabledStatus);
    InputPane disabled(&outer, {60, 10, 100, 50}, log, "disabled", ViewOption::kDisabled);
    disabled.AddTip(CString("on"), CTip::kEnabledTip);
    // With a tip for each state, the expected "show off" proves that the choice follows the pane's
    // state and not the order of adding.
    disabled.AddTip(CString("off"), CTip::kDisabledTip);
    InputPane bare(&rig.root, {0, 150, 50, 170}, log, "bare");
    // The disabled pane takes no hover, so its own tips are read through ShowTip on it directly.
    rig.Move(20, 20);
    rig.Move(10, 160);
    rig.Deliver();
    disabled.ShowTip(CMouseEvent());
    EXPECT_EQ(gTipLog, (std::vector<std::string>{"hide", "clear status", "status busy", "show outer tip", "hide",
                                                 "clear status", "clear status", "hide", "show off"}));
  }
  // Reset after the inner block, when the rig and the panes are gone, so later tests do not write
  // to this log.
  SetTipDisplay(TipDisplay{});
  gTipLog.clear();
}

}  // namespace
}  // namespace Tarvo

/*
 * Checks the zoom panel and the zoom-and-progress combo without a display, using an offscreen
 * screen and an image context. The fixture hangs a recording pane under the image root and makes
 * it the parent of the views, so commands from the buttons and the menu climb to it. Tests build a
 * panel directly or from layout text, then look at its text, frames, state, recorded commands, the
 * points where menus opened, the area waiting for repainting, or the pixels.
 */
#include "framework/controls/zoom/zoom_panel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "framework/controls/control_builders.h"
#include "framework/controls/icon_button.h"
#include "framework/controls/zoom/zoom_progress_combo.h"
#include "framework/core/messaging/message.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/views/menu.h"
#include "framework/views/menu_text_item.h"
#include "framework/views/mouse_event.h"
#include "framework/views/view_builders.h"
#include "framework/views/view_fixture.h"
#include "framework/views/view_flags.h"
#include "framework/windows/native/system_progress.h"
#include "os/screen/offscreen/offscreen_screen.h"
#include "pictures/picture_fixture.h"

namespace Tarvo {
namespace {

using testing::ImageContext;

constexpr std::uint32_t kFitCommand = 7001;

// The dialog above the panel: it records the commands that reach it and the panel's state at that moment.
class Recorder : public CPane {
 public:
  explicit Recorder(CView* supervisor) : CPane(supervisor, CRectL{0, 0, 300, 100}, 0, 0, 0) {}
  ~Recorder() override { Detach(); }
  bool DoCommand(CCommandMessage& message) override {
    commands.push_back(message.GetWhat());
    // States are kept only while a test has set panel, so states can stay empty as commands grows.
    if (panel != nullptr) states.push_back(panel->GetState());
    return true;
  }
  CZoomPanel* panel = nullptr;
  std::vector<std::uint32_t> commands;
  std::vector<std::uint32_t> states;
};

// A plain press: no modifier keys and time zero, at a point in the clicked view's own coordinates.
CMouseClick Press(const CPointD& where) {
  return CMouseClick(where, CKeyboardMod(), CSystemTime(0), CObjID{}, CObjID{});
}

class ZoomPanelTest : public ::testing::Test {
 protected:
  ZoomPanelTest() {
    testing::Process();
    LinkViewTreeBuilders();
    LinkControlBuilders();
    context_.defaultParent = &recorder_;
    context_.currentParent = &recorder_;
  }
  template <class T>
  T* Build(const char* text) {
    // The cast gives null when the text builds nothing or a view of another type, so callers check
    // the result before using it.
    return dynamic_cast<T*>(BuildFromLayoutText(context_, text));
  }
  // A press and release in the middle of a button, as its tracker sees them.
  static void Push(CIconButton& button) {
    const CRectL bounds = button.GetBounds();
    // Bounds of 0, 0, 19, 18 give the point (9.5, 9), well inside the button.
    const CPointD middle{(bounds.left + bounds.right) / 2.0, (bounds.top + bounds.bottom) / 2.0};
    auto tracker = button.MakeTracker(Press(middle));
    // ASSERT_NE returns from the function it stands in, which is why Push returns void.
    ASSERT_NE(tracker, nullptr);
    tracker->BeginTracking();
    tracker->TrackPoint(middle);
    // False means the press was not cancelled, so the button acts on the release.
    tracker->EndTracking(false);
  }

  // The order of these members matters: the screen must exist before it is installed, and the root
  // before the recorder that hangs from it. They are destroyed in the reverse order.
  os::screen::OffscreenScreen screen_;
  os::screen::ScopedScreen installed_{screen_};
  ImageContext root_{300, 100};
  Recorder recorder_{&root_};
  CBuildContext context_;
};

TEST_F(ZoomPanelTest, TheFieldShowsThePercentageToOneDecimal) {
  CZoomPanel panel(&recorder_, {0, 0, 110, 18}, 0, 0, CObjID{}, false);
  // A new panel stands at zoom 1 before any call of SetZoom.
  EXPECT_EQ(panel.GetZoomText(), CString("100%"));
  // 0.0625 is 6.25%, a tie that rounds up to 6.3%. Whole percentages such as 1600% show no
  // decimal.
  const struct {
    double zoom;
    const char* text;
  } cases[] = {{0.0625, "6.3%"}, {1.0 / 3, "33.3%"}, {16, "1600%"}, {2.0 / 3, "66.7%"}, {0.5, "50%"}};
  for (const auto& c : cases) {
    panel.SetZoom(c.zoom);
    EXPECT_EQ(panel.GetZoomText(), CString(c.text)) << c.zoom;
  }
}

TEST_F(ZoomPanelTest, TheFieldAgreesWithRoundingToATenthOnManyZooms) {
  CZoomPanel panel(&recorder_, {0, 0, 110, 18}, 0, 0, CObjID{}, false);
  // The fixed seed gives the same zooms in every run, so a failure can be repeated.
  std::mt19937 random(99);
  // As powers of two these exponents spread the zooms evenly in ratio from 1/128 to 128.
  std::uniform_real_distribution<double> exponent(-7, 7);
  std::uniform_int_distribution<int> steps(1, 3200);
  for (int i = 0; i < 4000; ++i) {
    // Half of the cases land on or near the thousandths where rounding to a tenth of a percent turns.
    const double zoom = i % 2 == 0 ? std::exp2(exponent(random)) : steps(random) / 2000.0 + 0.0005;
    char want[64];
    // The factor of 10 moves the tenth into the units for std::round: 0.0625 becomes 62.5, then
    // 63, then 6.3. With %.13g trailing zeros vanish, so 50 prints as "50%", and so does the
    // binary error left by the division.
    std::snprintf(want, sizeof want, "%.13g%%", std::round(100 * zoom * 10) / 10);
    panel.SetZoom(zoom);
    ASSERT_EQ(panel.GetZoomText(), CString(want)) << zoom;
  }
}

TEST_F(ZoomPanelTest, MinusAndPlusSendTheirCommands) {
  auto* panel = Build<CZoomPanel>("CZoomPanel(width: 110);");
  ASSERT_NE(panel, nullptr);
  // The text gives only a width, so the height of 18 is the panel's own default.
  EXPECT_EQ(panel->GetFrame(), (CRectL{0, 0, 110, 18}));
  ASSERT_NE(panel->GetMinusButton(), nullptr);
  ASSERT_NE(panel->GetPlusButton(), nullptr);
  EXPECT_EQ(panel->GetMinusButton()->GetFrame(), (CRectL{0, 0, 19, 18}));
  EXPECT_EQ(panel->GetPlusButton()->GetFrame(), (CRectL{19, 0, 38, 18}));
  EXPECT_GT(panel->GetPlusButton()->GetCurrentIcon().GetWidth(), 0) << "the plus picture is loaded";
  Push(*panel->GetMinusButton());
  Push(*panel->GetPlusButton());
  // The list holds the minus command first because that button was pushed first, and nothing else
  // may have been sent.
  EXPECT_EQ(recorder_.commands, (std::vector<std::uint32_t>{ZoomPanelDecButtonID(), ZoomPanelIncButtonID()}));
  // A press on the buttons area lands on the buttons, not on the field.
  EXPECT_EQ(panel->FindViewAt({10, 9}), panel->GetMinusButton());
  // The two buttons end at 38, so 60 belongs to the field, which the panel handles itself.
  EXPECT_EQ(panel->FindViewAt({60, 9}), panel);
}

TEST_F(ZoomPanelTest, AClickOnTheFieldOpensTheZoomMenuShowingTheFieldPressed) {
  CZoomPanel panel(&recorder_, {10, 20, 120, 38}, 0, 0, CObjID{}, false);
  // With the panel known to the recorder, the state is captured while the menu's command is being
  // delivered, when the menu still counts as open.
  recorder_.panel = &panel;
  panel.Click(Press({50, 9}));  // no menu yet: nothing (clicks are in the panel's own coordinates)
  EXPECT_TRUE(screen_.MenuPoints().empty());

  CMenu menu(CMenuID(), MenuFlags::kEnabled);
  new CCommandItem(&menu, "Fit on Screen", kFitCommand, MenuFlags::kDefaultEnabled);
  panel.SetZoomMenu(&menu);
  // The highlight is set beforehand so that the checks below can show it replaced by kMenuOpen
  // during the choice and gone afterwards.
  panel.SetState(CZoomPanel::kHighlight);
  // The choice is scripted ahead of two clicks that must open no menu, so it is still there for
  // the third click to use.
  screen_.ScriptMenuChoice(kFitCommand);
  panel.Click(Press({10, 9}));  // on the minus button's area: not the field
  EXPECT_TRUE(screen_.MenuPoints().empty());
  panel.Disable();
  panel.Click(Press({50, 9}));
  EXPECT_TRUE(screen_.MenuPoints().empty()) << "a disabled panel opens no menu";
  panel.Enable();
  panel.Click(Press({50, 9}));
  ASSERT_EQ(screen_.MenuPoints().size(), 1u);
  // The window's content sits at (200, 100) on the screen, and the menu itself opens 4 below the point it is given.
  EXPECT_EQ(screen_.MenuPoints()[0].x, 200 + 120) << "at the field's right edge";
  EXPECT_EQ(screen_.MenuPoints()[0].y, 100 + 20 + 4) << "and the panel's top";
  EXPECT_EQ(recorder_.commands, (std::vector<std::uint32_t>{kFitCommand}));
  EXPECT_EQ(recorder_.states, (std::vector<std::uint32_t>{CZoomPanel::kMenuOpen}));
  EXPECT_EQ(panel.GetState(), 0u) << "the highlight is cleared when the menu closes";
  recorder_.panel = nullptr;
}

// A menu whose own click hook takes the click.
class ClaimingMenu : public CMenu {
 public:
  ClaimingMenu() : CMenu(CMenuID(), MenuFlags::kEnabled) {}
  // True for any click time, so the click counts as taken by the menu.
  bool RefusesBarClick(CSystemTime) const override { return true; }
};

TEST_F(ZoomPanelTest, AMenuThatClaimsTheClickIsNotPoppedUp) {
  CZoomPanel panel(&recorder_, {10, 20, 120, 38}, 0, 0, CObjID{}, false);
  ClaimingMenu menu;
  // The menu has an enabled entry, so its being empty cannot be the reason that it stays closed.
  new CCommandItem(&menu, "Fit on Screen", kFitCommand, MenuFlags::kDefaultEnabled);
  panel.SetZoomMenu(&menu);
  panel.SetState(CZoomPanel::kHighlight);
  panel.Click(Press({50, 9}));
  EXPECT_TRUE(screen_.MenuPoints().empty());
  // After a menu has really opened and closed the state is 0; here the highlight survives, so the
  // click changed nothing.
  EXPECT_EQ(panel.GetState(), CZoomPanel::kHighlight) << "the field is not drawn pressed";
}

TEST_F(ZoomPanelTest, TheButtonIconsScaleWithTheInterfaceUnlessThePanelIsMarkedNotTo) {
  CZoomPanel panel(&recorder_, {10, 20, 120, 38}, 0, 0, CObjID{}, false);
  // The two panels differ only in their row and in the view option, so the option alone explains
  // the different answers of their buttons.
  CZoomPanel fixed(&recorder_, {10, 40, 120, 58}, ViewOption::kNoScaleUIForFont, 0, CObjID{}, false);
  ASSERT_NE(panel.GetMinusButton(), nullptr);
  ASSERT_NE(fixed.GetPlusButton(), nullptr);
  EXPECT_FALSE(panel.GetMinusButton()->IsNoScaleUIForFont());
  EXPECT_FALSE(panel.GetPlusButton()->IsNoScaleUIForFont());
  EXPECT_TRUE(fixed.GetMinusButton()->IsNoScaleUIForFont());
  EXPECT_TRUE(fixed.GetPlusButton()->IsNoScaleUIForFont());
}

class ScaledProcess : public testing::PictureProcess {
 public:
  // The value is read at each call, so a test can change the scale between two builds.
  double GetInterfaceScale() const override { return scale; }
  double scale = 1.0;
};

// The panel's built-in sizes grow with the interface scale: its height, its buttons and its arrow, and a width the
// layout gives grows to hold them with a field; below 1 the scale counts as 1, and a panel marked not to scale keeps
// the sizes of scale 1.
TEST_F(ZoomPanelTest, TheButtonsTheArrowAndTheHeightGrowWithTheInterfaceScale) {
  // The expected widths below are worked out from this default field width of 30.
  SetZoomPanelDefaultWidth(30);
  ScaledProcess process;
  CProcess* previous = SetProcess(&process);
  // Sizes round to the nearest whole pixel: at 3.7 the height is 18 x 3.7 = 66.6, so 67, and a
  // button is 19 x 3.7 = 70.3, so 70. At scale 2 a given width of 110 is less than the 174 needed
  // and grows to it, while 200 is enough and stays.
  const struct {
    double scale;
    const char* text;
    CPointL size;
    std::int32_t button, arrow;
  } cases[] = {
      {1.0, "CZoomPanel(width: 110);", {110, 18}, 19, 19},
      {0.5, "CZoomPanel(width: 110);", {110, 18}, 19, 19},
      {2.0, "CZoomPanel(width: 110);", {174, 36}, 38, 38},  // 2 x (19 + 19 + 19 + 30) wide
      {2.0, "CZoomPanel(width: 200);", {200, 36}, 38, 38},
      {3.7, "CZoomPanel();", {112, 67}, 70, 70},  // 30 x 3.7 + 1 wide, 18 x 3.7 high
      {2.0, "CZoomPanel(width: 110, view_options: kView_NoScaleUIForFont);", {110, 18}, 19, 19},
  };
  for (const auto& c : cases) {
    // The scale must be in place before the build, because the frames are checked without any
    // later layout step.
    process.scale = c.scale;
    auto* panel = Build<CZoomPanel>(c.text);
    ASSERT_NE(panel, nullptr) << c.text;
    EXPECT_EQ(panel->GetFrame(), (CRectL{0, 0, c.size.x, c.size.y})) << c.scale << " " << c.text;
    ASSERT_NE(panel->GetMinusButton(), nullptr);
    EXPECT_EQ(panel->GetMinusButton()->GetFrame(), (CRectL{0, 0, c.button, c.size.y})) << c.scale << " " << c.text;
    // The plus button starts where the minus button ends, and the text starts where the plus
    // button ends, so the three stay adjacent at any scale.
    EXPECT_EQ(panel->GetPlusButton()->GetFrame(), (CRectL{c.button, 0, 2 * c.button, c.size.y})) << c.scale;
    EXPECT_EQ(panel->GetArrowRect().Width(), c.arrow) << c.scale << " " << c.text;
    EXPECT_EQ(panel->GetTextRect().left, 2 * c.button) << c.scale << " " << c.text;
    delete panel;
  }
  SetProcess(previous);
}

TEST_F(ZoomPanelTest, TheSameZoomAgainInvalidatesNothing) {
  CZoomPanel panel(&recorder_, {0, 0, 110, 18}, 0, 0, CObjID{}, false);
  // Creating the panel may have marked areas for repainting; clearing them first means that
  // Pending shows only what SetZoom adds.
  root_.ValidateRegion(CRegion(0, 0, 300, 100));
  panel.SetZoom(1.0);
  EXPECT_TRUE(root_.Pending().IsEmpty());
  panel.SetZoom(2.0);
  // The left edge of 38 is the two buttons of 19 each, which a new zoom does not touch.
  EXPECT_EQ(root_.Pending(), CRegion(38, 0, 110, 18)) << "the field, right of the buttons";
}

TEST_F(ZoomPanelTest, TheFieldIsDrawnWithItsText) {
  CZoomPanel panel(&recorder_, {0, 0, 110, 18}, 0, 0, CObjID{}, false);
  root_.InvalidateVisible();
  root_.DrawPending();
  // The field between the buttons and the arrow holds dark text on its light fill.
  std::uint32_t darkest = 0xFFFFFF;
  std::uint32_t lightest = 0;
  // The sampled area stays 2 inside the field, x 38 to 91 and y 0 to 18, so a border cannot be
  // taken for text.
  for (std::int32_t y = 2; y < 16; ++y) {
    for (std::int32_t x = 40; x < 89; ++x) {
      const std::uint32_t grey = root_.Pixel(x, y) & 0xFF;
      darkest = std::min(darkest, grey);
      lightest = std::max(lightest, grey);
    }
  }
  EXPECT_GT(lightest - darkest, 0x60u);
  // "100%" sits in the middle of the field: the buttons end at 38, the arrow starts at 91, and the field is inset
  // by 2 on each side, so the text is centred on x 64.5 and y 9.
  const std::uint32_t middle = (darkest + lightest) / 2;
  // The starting values are inside out, so the first dark pixel sets all four edges. The right and
  // bottom edges are exclusive, hence the x + 1 and y + 1 below.
  std::int32_t left = 110, right = 0, top = 18, bottom = 0;
  for (std::int32_t y = 0; y < 18; ++y) {
    for (std::int32_t x = 38; x < 91; ++x) {
      if ((root_.Pixel(x, y) & 0xFF) >= middle) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = std::max(bottom, y + 1);
    }
  }
  // 64.5 is (38 + 91) / 2. The tolerance of 1.5 leaves room for the shapes of the glyphs, which
  // need not fill their box evenly.
  EXPECT_NEAR((left + right) / 2.0, 64.5, 1.5) << left << ".." << right;
  EXPECT_NEAR((top + bottom) / 2.0, 9, 1.5) << top << ".." << bottom;
  panel.Disable();
  // Disabling has to mark the panel for repainting by itself, as the test does not invalidate it
  // again.
  root_.DrawPending();
  std::uint32_t dimmest = 0xFF;
  // The text is the same as before, so the box found above still surrounds it and the darkest
  // pixel in it is ink.
  for (std::int32_t y = top; y < bottom; ++y) {
    for (std::int32_t x = left; x < right; ++x) dimmest = std::min(dimmest, root_.Pixel(x, y) & 0xFF);
  }
  EXPECT_GT(dimmest, darkest) << "a disabled panel draws its text in the dimmer label colour";
}

TEST_F(ZoomPanelTest, LayoutsGiveThePanelAndTheComboTheirDefaultSizes) {
  SetZoomPanelDefaultWidth(30);
  SetZoomComboDefaultWidth(80);
  // A panel without a width is the default of 30 plus 1, and a combo is 80 + 30 + 1 = 111. In a
  // scroll gap the extra 1 is dropped and the height falls from 18 to 15. A width written out with
  // the named constant gets no extra 1 either: 30 and 80 + 30 = 110.
  const struct {
    const char* text;
    CPointL size;
  } cases[] = {
      {"CZoomPanel();", {31, 18}},
      {"CZoomPanel(in_scroll_gap: 1);", {30, 15}},
      {"CZoomProgressCombo();", {111, 18}},
      {"CZoomProgressCombo(in_scroll_gap: 1);", {110, 15}},
      {"CZoomPanel(width: kZoomPanel_DefaultWidth, height: 20);", {30, 20}},
      {"CZoomProgressCombo(width: kZoomCombo_DefaultWidth);", {110, 18}},
  };
  for (const auto& c : cases) {
    CView* view = BuildFromLayoutText(context_, c.text);
    ASSERT_NE(view, nullptr) << c.text;
    EXPECT_EQ(view->GetFrame(), (CRectL{0, 0, c.size.x, c.size.y})) << c.text;
    delete view;
  }
}

TEST_F(ZoomPanelTest, TheComboPutsTheProgressBarBesideThePanel) {
  auto* combo = Build<CZoomProgressCombo>("CZoomProgressCombo();");
  ASSERT_NE(combo, nullptr);
  ASSERT_NE(combo->GetZoomPanel(), nullptr);
  ASSERT_NE(combo->GetProgress(), nullptr);
  EXPECT_EQ(combo->GetZoomPanel()->GetFrame(), (CRectL{0, 0, 31, 18}));
  // The bar begins at 32, one pixel after the panel's right edge at 31, and ends one pixel short
  // of the combo's 111.
  EXPECT_EQ(combo->GetProgress()->GetFrame(), (CRectL{32, 2, 110, 15}));
  EXPECT_EQ(combo->GetBackgroundRect(), (CRectL{0, 0, 111, 18}));
  auto* gap = Build<CZoomProgressCombo>("CZoomProgressCombo(in_scroll_gap: 1);");
  ASSERT_NE(gap, nullptr);
  // In a scroll gap the combo itself is 110 by 15, so its background reaches one pixel past it on
  // the left and at the bottom.
  EXPECT_EQ(gap->GetBackgroundRect(), (CRectL{-1, 0, 110, 16}));
  // The combo hands the flag on to the panel inside it.
  EXPECT_TRUE(gap->GetZoomPanel()->IsInScrollGap());
}

}  // namespace
}  // namespace Tarvo

/*
 * Checks icon choice, size, scaling and pop-up menus of icon buttons. The IconButtons fixture
 * installs a process whose lightness and scale a test can change at will, builds buttons from
 * layout text and restores the earlier process at the end. Menu tests replace the pop-up function
 * with a lambda that records the placement instead of showing a menu. Drawing tests compare whole
 * blocks of pixels before and after a change.
 */
#include "framework/controls/icon_button.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/controls/control_builders.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/views/view_builders.h"
#include "framework/views/view_fixture.h"
#include "framework/views/view_flags.h"
#include "pictures/picture_fixture.h"

namespace Tarvo {
namespace {

using testing::ImageContext;

// Reports lightness and scale from public fields, so a test can alter them between two calls on
// the same button.
class LookProcess : public testing::PictureProcess {
 public:
  float GetInterfaceLightness() const override { return lightness; }
  double GetInterfaceScale() const override { return scale; }
  float lightness = 1.0f;
  double scale = 1.0;
};

class IconButtons : public ::testing::Test {
 protected:
  IconButtons() {
    // The shared test process is requested before the swap; SetProcess hands back the one it
    // replaces, which the destructor puts back.
    testing::Process();
    previous_ = SetProcess(&process_);
    LinkViewTreeBuilders();
    LinkControlBuilders();
    context_.defaultParent = &root_;
    context_.currentParent = &root_;
  }
  ~IconButtons() override {
    // The installed lambdas capture locals of the test by reference, so they must not outlive it.
    // The process is likewise put back before process_ is destroyed.
    SetDropDownMenuPopup(nullptr);
    SetProcess(previous_);
  }
  template <class T>
  T* Build(const char* text) {
    // Gives null both when the build fails and when the view has another type, so one ASSERT_NE
    // covers both.
    return dynamic_cast<T*>(BuildFromLayoutText(context_, text));
  }

  LookProcess process_;
  CProcess* previous_ = nullptr;
  ImageContext root_{200, 100};
  CBuildContext context_;
};

TEST_F(IconButtons, TheDarkIconIsShownOnlyOnADarkInterface) {
  auto* both = Build<CIconButton>("CIconButton(width: 30, height: 30, icon: 'Plus.png', icon_dbg: 'Minus.png');");
  auto* light = Build<CIconButton>("CIconButton(width: 30, height: 30, icon: 'Plus.png');");
  ASSERT_NE(both, nullptr);
  ASSERT_NE(light, nullptr);
  // The getter returns a reference to the chosen set, so comparing addresses tells which icon was
  // picked. The same buttons are asked again after each change of lightness, so the choice has to
  // be made on each call.
  const CPictureSet* bothLight = &both->GetCurrentIcon();
  const CPictureSet* lightOnly = &light->GetCurrentIcon();
  ASSERT_GT(bothLight->GetWidth(), 0);
  process_.lightness = 0.2f;
  EXPECT_NE(&both->GetCurrentIcon(), bothLight) << "the dark icon below 0.47";
  EXPECT_GT(both->GetCurrentIcon().GetWidth(), 0);
  EXPECT_EQ(&light->GetCurrentIcon(), lightOnly) << "no dark icon: the light one at every lightness";
  process_.lightness = 0.5f;
  EXPECT_EQ(&both->GetCurrentIcon(), bothLight);
}

// A picture is drawn at its size times the scale, but never larger than its room: then at the largest size of its
// shape that fits.
TEST(IconPictureSize, APictureTooLargeForItsRoomShrinksToFitKeepingItsShape) {
  // The smaller of the two ratios decides. For 40 x 10 in 20 x 30 they are 0.5 and 3, so the
  // result is 20 x 5. The third room starts at (5, 5) to show that its extent matters and not its
  // origin.
  const struct {
    CPointL size;
    double scale;
    CRectL room;
    CPointL drawn;
  } cases[] = {
      {{17, 17}, 1.0, {0, 0, 19, 18}, {17, 17}},  // fits as it is
      {{17, 17}, 2.0, {0, 0, 19, 18}, {18, 18}},  // 34 x 34 does not: the height decides
      {{10, 20}, 3.0, {5, 5, 24, 23}, {9, 18}},   // 30 x 60: half as wide as tall, 18 high
      {{40, 10}, 1.0, {0, 0, 20, 30}, {20, 5}},   // the width decides
      {{12, 12}, 2.0, {0, 0, 38, 36}, {24, 24}},  // a room made for the scale holds it
      {{12, 12}, 2.0, {0, 0, 0, 18}, {0, 0}},     // no room
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FitPictureSize(c.size, c.scale, c.room), c.drawn)
        << c.size.x << "x" << c.size.y << " at " << c.scale << " in " << c.room.Width() << "x" << c.room.Height();
  }
}

TEST_F(IconButtons, ANoScaleButtonKeepsItsLayoutSize) {
  // The scale is set before building because the layout size is scaled on the way in: 30 becomes
  // 60, while the button with the no-scale option stays at 30.
  process_.scale = 2.0;
  auto* scaled = Build<CIconButton>("CIconButton(width: 30, height: 20, icon: 'Plus.png');");
  auto* fixed =
      Build<CIconButton>("CIconButton(width: 30, height: 20, icon: 'Plus.png', view_options: kView_NoScaleUIForFont);");
  ASSERT_NE(scaled, nullptr);
  ASSERT_NE(fixed, nullptr);
  EXPECT_EQ(scaled->GetFrame().Width(), 60);
  EXPECT_EQ(fixed->GetFrame().Width(), 30);
  EXPECT_EQ(fixed->GetFrame().Height(), 20);
  const CPointL picture = fixed->GetCurrentIcon().GetSize();
  // The minimum size is the picture plus 4 across and 5 down.
  EXPECT_EQ(fixed->GetMinimumSize(), (CPointL{picture.x + 4, picture.y + 5}));
}

TEST_F(IconButtons, ATallDropDownShowsOnlyItsArrow) {
  auto* withIcon = Build<CIconButtonDropDown>("CIconButtonDropDown(width: 20, height: 40, icon: 'Plus.png');");
  ASSERT_NE(withIcon, nullptr);
  root_.DrawPending();
  // The full 20 by 40 area is kept, so an icon drawn anywhere in the button would make the two
  // captures differ.
  std::vector<std::uint32_t> drawn;
  for (std::int32_t y = 0; y < 40; ++y)
    for (std::int32_t x = 0; x < 20; ++x) drawn.push_back(root_.Pixel(x, y));
  withIcon->SetIcon(CPictureSet());
  root_.DrawPending();
  std::vector<std::uint32_t> bare;
  for (std::int32_t y = 0; y < 40; ++y)
    for (std::int32_t x = 0; x < 20; ++x) bare.push_back(root_.Pixel(x, y));
  EXPECT_EQ(drawn, bare);
}

TEST_F(IconButtons, ADropDownPopsItsMenuUpAndWithoutOneIgnoresClicks) {
  auto* button = Build<CIconButtonDropDown>("CIconButtonDropDown(width: 40, height: 20, popup_pos_y: 1);");
  ASSERT_NE(button, nullptr);
  int popups = 0;
  DropDownPlacement seen;
  std::int32_t flagsDuring = 0;
  SetDropDownMenuPopup([&](void*, CMessenger&, const DropDownPlacement& placement) {
    ++popups;
    seen = placement;
    flagsDuring = button->GetStateFlags();
  });
  // No menu has been set yet, so this click must not reach the pop-up function.
  button->Click(CMouseClick({3, 3}, CKeyboardMod(), CSystemTime(), CObjID{}, CObjID{}));
  EXPECT_EQ(popups, 0);
  // Its address serves merely as a non-null menu pointer; the lambda ignores that argument.
  int menu = 0;
  button->SetMenu(&menu);
  // Entering first sets the rollover state, so the final check for zero covers that flag as well
  // as the pressed one.
  button->MouseEntered();
  button->Click(CMouseClick({3, 3}, CKeyboardMod(), CSystemTime(), CObjID{}, CObjID{}));
  EXPECT_EQ(popups, 1);
  // With popup_pos_y at 1 the anchor is the full height down the 40 by 20 button: (0, 20).
  EXPECT_EQ(seen.point, (CPointL{0, 20}));
  EXPECT_EQ(flagsDuring & CCustomButton::kPressed, CCustomButton::kPressed);
  EXPECT_EQ(button->GetStateFlags(), 0) << "pressed and rollover are cleared afterwards";
}

TEST_F(IconButtons, AWideDropDownShiftsItsIconByTheOffset) {
  auto* button = Build<CIconButtonDropDown>("CIconButtonDropDown(width: 60, height: 20, icon: 'Plus.png');");
  ASSERT_NE(button, nullptr);
  const auto capture = [&] {
    root_.DrawPending();
    std::vector<std::uint32_t> pixels;
    for (std::int32_t y = 0; y < 20; ++y)
      for (std::int32_t x = 0; x < 60; ++x) pixels.push_back(root_.Pixel(x, y));
    return pixels;
  };
  const std::vector<std::uint32_t> plain = capture();
  button->SetIconOffset({5, 0});
  const std::vector<std::uint32_t> shifted = capture();
  bool differs = false;
  // Each pixel must reappear 5 columns to the right. The last 12 columns are left out, because the
  // arrow there does not move with the icon.
  for (std::int32_t y = 0; y < 20; ++y)
    for (std::int32_t x = 0; x + 5 < 60 - 12; ++x) {
      EXPECT_EQ(shifted[y * 60 + x + 5], plain[y * 60 + x]) << x << "," << y;
      differs = differs || shifted[y * 60 + x] != plain[y * 60 + x];
    }
  // Without this check, a button that drew no icon at all would pass the shifted comparison.
  EXPECT_TRUE(differs) << "the icon must be visible beside the arrow";
}

// The menu is anchored at its fractions of the button, in window coordinates, with the menu's own
// fractions; a pop-up that fails still leaves the button unpressed and passes the failure on.
TEST_F(IconButtons, TheDropDownAnchorsItsMenuAtItsFractionsAndRecoversFromAFailure) {
  auto* button = Build<CIconButtonDropDown>("CIconButtonDropDown(width: 40, height: 20, menu_pos_x: 1);");
  ASSERT_NE(button, nullptr);
  // Moving the button off the origin makes window coordinates differ from the button's own.
  button->SetFrame({40, 15, 80, 35});
  EXPECT_EQ(button->GetPopupPlacement(button->GetImageRect()).menuX, 1.0);
  button->SetPopupPositions(0.5, 0.25, 1, 0.5);
  int menu = 0;
  button->SetMenu(&menu);
  DropDownPlacement seen;
  bool fail = false;
  SetDropDownMenuPopup([&](void*, CMessenger&, const DropDownPlacement& placement) {
    seen = placement;
    if (fail) throw std::runtime_error("no");
  });
  // The button is 40 by 20 at (40, 15), so the fractions 0.5 and 0.25 add 20 and 5.
  const CPointL expected{40 + 20, 15 + 5};
  button->Click(CMouseClick({3, 3}, CKeyboardMod(), CSystemTime(), CObjID{}, CObjID{}));
  EXPECT_EQ(seen.point, expected);
  EXPECT_EQ(seen.menuX, 1.0);
  EXPECT_EQ(seen.menuY, 0.5);
  // The lambda holds this flag by reference, so the same installed function throws on the next
  // click.
  fail = true;
  button->MouseEntered();
  EXPECT_THROW(button->Click(CMouseClick({3, 3}, CKeyboardMod(), CSystemTime(), CObjID{}, CObjID{})),
               std::runtime_error);
  EXPECT_EQ(button->GetStateFlags(), 0);
}

// A container that lets the icons inside it scale, used to contrast with the plain root.
class ScalingPane : public CPane {
 public:
  using CPane::CPane;
  bool AllowsIconScaling() const override { return true; }
};

TEST_F(IconButtons, AnExplicitButtonScalesOnlyInsideAContainerThatScalesIcons) {
  auto* scaling = new ScalingPane(&root_, {0, 0, 100, 50}, 0, 0, 0);
  // The no-scale option wins over the container's permission: a button inside this pane must not
  // scale.
  auto* fixed = new ScalingPane(&root_, {0, 50, 100, 100}, ViewOption::kNoScaleUIForFont, 0, 0);
  const struct {
    CView* supervisor;
    bool noScale;
  } cases[] = {{&root_, true}, {scaling, false}, {fixed, true}};
  for (const auto& c : cases) {
    // Constructed directly with no options, so the no-scale state read below comes from the
    // container alone.
    auto* button = new CIconButton(c.supervisor, {0, 0, 20, 20}, 0, 0, 0, CPictureSet(), {}, 0, kPushButton, kOff);
    EXPECT_EQ(button->IsNoScaleUIForFont(), c.noScale);
    EXPECT_TRUE(button->AllowsIconScaling()) << "an icon button is itself a container whose icons scale";
  }
}

}  // namespace
}  // namespace Tarvo

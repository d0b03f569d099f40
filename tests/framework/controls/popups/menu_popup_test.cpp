/*
 * Builds pop-up panes from short layout texts inside a real window and checks where their menu
 * opens, what state they show meanwhile and how large they come out. The window twin stands in for
 * the screen: it is told in advance which item gets chosen, runs a hook while the menu is open and
 * records the points at which menus were shown. A chosen item's command travels from the pane to
 * the Holder above it, which keeps the codes for comparison.
 */
#include "framework/controls/popups/menu_popup.h"
#include "framework/controls/popups/well_popup.h"

#include <gtest/gtest.h>

#include "framework/controls/control_builders.h"
#include "framework/core/messaging/message.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/views/menu_text_item.h"
#include "framework/windows/window_fixture.h"
#include "pictures/picture_fixture.h"

namespace Tarvo::testing {
namespace {

constexpr std::uint32_t kBlurItem = 0x426c7572;  // 'Blur'

// The pop-up's supervisor, which hears the chosen item's command.
class Holder : public CPane {
 public:
  Holder(CView* supervisor, const CRectL& frame) : CPane(supervisor, frame, 0, 0, 0) {}
  ~Holder() override { Detach(); }
  bool DoCommand(CCommandMessage& message) override {
    commands.push_back(message.GetWhat());
    return true;
  }
  std::vector<std::uint32_t> commands;
};

// Member order matters here: the holder's initializer uses the window, so the window has to be
// declared first. Panes made through Build are remembered because they are given a pointer to the
// fixture's own menu.
class MenuPopups : public WindowTest {
 protected:
  MenuPopups() {
    LinkControlBuilders();
    // The qualified name calls the CExecutable version directly, bypassing any override in the
    // window's class.
    window->CExecutable::Open();
    window->GetContentRect(content);
    new CCommandItem(&menu, "Blur", kBlurItem, MenuFlags::kDefaultEnabled);
    context.defaultParent = holder;
    context.currentParent = holder;
  }
  // The destructor body runs before the members are destroyed, so the panes let go of the menu
  // while it still exists.
  ~MenuPopups() override { SetMenus(nullptr); }

  template <class T>
  T* Build(const char* text) {
    T* pane = dynamic_cast<T*>(BuildFromLayoutText(context, text));
    // T has to convert to CMenuPopup for this list. A text that yields another type gives null and
    // is not recorded.
    if (pane != nullptr) built.push_back(pane);
    return pane;
  }
  void SetMenus(CMenu* to) {
    for (CMenuPopup* pane : built) pane->SetMenu(to);
  }
  void Click(CView& pane) {
    CMouseClick click;
    click.where = {2, 2};
    pane.Click(click);
  }

  std::unique_ptr<CWindow> window = MakeWindow(kWin_Document, kWin_CanTarget, CWindowState(1, {300, 200}, {50, 50}));
  Holder* holder = new Holder(window.get(), {20, 30, 220, 130});
  CMenu menu{CMenuID(0x706f7075), 0};
  CBuildContext context;
  CRectL content;
  std::vector<CMenuPopup*> built;
};

// The cases cover the default position, which is the bottom left corner, then the top right corner
// and the middle of the bottom edge. For the last one, a width of 50 times 0.5 gives 25, and a
// height of 20 times 1 gives 20, plus the 4 that the menu adds.
TEST_F(MenuPopups, TheMenuOpensAtTheFractionsOfThePaneAndItsChoiceReachesThePanesSupervisors) {
  struct Case {
    const char* layout;
    CPointD where;  // from the pane's top left
  };
  // The menu's top goes 4 lower than the point it is given.
  const Case cases[] = {
      {"CMenuPopup(width: 50, height: 20);", {0, 20 + 4}},
      {"CMenuPopup(width: 50, height: 20, popup_pos_x: 1, popup_pos_y: 0);", {50, 0 + 4}},
      {"CMenuPopup(width: 50, height: 20, popup_pos_x: '0.5', popup_pos_y: 1);", {25, 20 + 4}},
  };
  for (const Case& c : cases) {
    CMenuPopup* pane = Build<CMenuPopup>(c.layout);
    ASSERT_NE(pane, nullptr) << c.layout;
    pane->SetMenu(&menu);
    std::uint32_t during = 0;
    // The state has to be read from inside the hook, because by the time Click returns the flags
    // are cleared again. The hook refers to locals of this pass, so it is replaced on the next
    // pass and emptied after the loop.
    twin_.SetWhileModal([&] { pane->GetPopupState(during); });
    twin_.ScriptMenuChoice(kBlurItem);
    pane->SetPopupState(CMenuPopup::kHover);
    Click(*pane);
    ASSERT_FALSE(twin_.MenuPoints().empty());
    const CRectL frame = pane->GetFrame();
    // The expected point adds up the window content's origin, the holder's offset of (20, 30), the
    // pane's frame and the case's own offset. Points pile up over the cases, so the latest one is
    // compared.
    EXPECT_EQ(twin_.MenuPoints().back(),
              (os::screen::Point{content.left + 20 + frame.left + c.where.x, content.top + 30 + frame.top + c.where.y}))
        << c.layout;
    EXPECT_EQ(during, CMenuPopup::kPressed | CMenuPopup::kHover);
    std::uint32_t after = 0;
    pane->GetPopupState(after);
    EXPECT_EQ(after, 0u) << "pressed and hover are both clear once the menu closed";
  }
  EXPECT_EQ(holder->commands, (std::vector<std::uint32_t>{kBlurItem, kBlurItem, kBlurItem}));
  twin_.SetWhileModal({});
}

// The first click meets a pane with no menu, the second a disabled pane that has one. The single
// check at the end covers both, as either would have left a point behind.
TEST_F(MenuPopups, WithoutAMenuOrWhenDisabledAClickShowsNothing) {
  CMenuPopup* pane = Build<CMenuPopup>("CMenuPopup(width: 40, height: 20);");
  ASSERT_NE(pane, nullptr);
  Click(*pane);
  pane->SetMenu(&menu);
  pane->SetViewEnabled(false);
  Click(*pane);
  EXPECT_TRUE(twin_.MenuPoints().empty());
}

TEST_F(MenuPopups, AFlyoutTakesItsArrowsSizeForEachKindAndCushions) {
  struct Case {
    const char* layout;
    CPointL size;
  };
  // Size 1 gives 14 by 7, while size 2 and no size at all both give 18 by 13. A given width
  // replaces that side alone, so 30 goes with the arrow's height of 7.
  const Case cases[] = {
      {"CFlyoutPopup(control_size: 1);", {14, 7}},
      {"CFlyoutPopup();", {18, 13}},
      {"CFlyoutPopup(control_size: 2);", {18, 13}},
      {"CFlyoutPopup(control_size: 1, width: 30);", {30, 7}},
  };
  for (const Case& c : cases) {
    CFlyoutPopup* pane = Build<CFlyoutPopup>(c.layout);
    ASSERT_NE(pane, nullptr) << c.layout;
    const CRectL frame = pane->GetFrame();
    EXPECT_EQ((CPointL{frame.Width(), frame.Height()}), c.size) << c.layout;
  }
}

// A process whose host draws its interface at twice the size.
class DoubleScaleProcess : public PictureProcess {
 public:
  double GetInterfaceScale() const override { return 2; }
};

TEST_F(MenuPopups, AtTwiceTheInterfaceScaleAFlyoutDoublesItsArrowsSizeAndAGivenSize) {
  Process();
  DoubleScaleProcess scaled;
  // The scaled process is in place before the panes are built, and the earlier one returns after
  // the last case.
  CProcess* previous = SetProcess(&scaled);
  struct Case {
    const char* layout;
    CPointL size;
  };
  // Both the arrow's size and explicit sizes double: 14 by 7 becomes 28 by 14, and 21 by 10
  // becomes 42 by 20. With kView_NoScaleUIForFont the pane keeps 30 by 7.
  const Case cases[] = {
      {"CFlyoutPopup(control_size: 1);", {28, 14}},
      {"CFlyoutPopup(control_size: 1, width: 30);", {60, 14}},
      {"CFlyoutPopup(width: 21, height: 10);", {42, 20}},
      {"CFlyoutPopup(control_size: 1, width: 30, view_options: kView_NoScaleUIForFont);", {30, 7}},
  };
  for (const Case& c : cases) {
    CFlyoutPopup* pane = Build<CFlyoutPopup>(c.layout);
    ASSERT_NE(pane, nullptr) << c.layout;
    const CRectL frame = pane->GetFrame();
    EXPECT_EQ((CPointL{frame.Width(), frame.Height()}), c.size) << c.layout;
  }
  SetProcess(previous);
}

TEST_F(MenuPopups, TheMenuPointIsTruncatedAfterTheFractionIsAdded) {
  CMenuPopup* pane = Build<CMenuPopup>("CMenuPopup(width: 50, height: 20);");
  // The well is built without the Build helper, so it does not join the list of panes that are
  // given menus.
  auto* well = dynamic_cast<CWellPopup*>(BuildFromLayoutText(context, "CWellPopup(width: 50, height: 20);"));
  ASSERT_NE(pane, nullptr);
  ASSERT_NE(well, nullptr);
  // 10 + 5 x -0.5 = 7.5 and 4 + 5 x 0.3 = 5.5: the point is (7, 5), not 10 + (-2) = 8.
  const CRectL rect{10, 4, 15, 9};
  pane->SetPopupPositions(-0.5, 0.3, 0.25, 0.75);
  well->SetPopupPositions(-0.5, 0.3, 0.25, 0.75);
  // Pass 0 asks the menu pane and pass 1 the well, and both have to give the same answers. The
  // pass number is printed when the point differs.
  for (int i = 0; i < 2; ++i) {
    CPointL point;
    double menuX = 0;
    double menuY = 0;
    i == 0 ? pane->GetPopupPoint(rect, point, menuX, menuY) : well->GetPopupPoint(rect, point, menuX, menuY);
    EXPECT_EQ(point, (CPointL{7, 5})) << i;
    // The second pair of positions comes back unchanged and plays no part in the point. Both
    // values are exact in binary, so comparing doubles for equality is sound.
    EXPECT_EQ(menuX, 0.25);
    EXPECT_EQ(menuY, 0.75);
  }
}

}  // namespace
}  // namespace Tarvo::testing

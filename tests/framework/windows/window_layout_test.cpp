/*
 * Turns layout text into windows along two paths and reads the result back. BuildFromLayoutText
 * creates a new window from the text, while LoadLayout and BuildWindowFromLayoutText put the
 * text's views into a window that already exists. The checks cover kind, features, size, title and
 * child count, and also what the window and the build context hold after a text that breaks off.
 */
#include <gtest/gtest.h>

#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/windows/window_layout.h"
#include "window_fixture.h"

namespace Tarvo::testing {
namespace {

using WindowLayout = WindowTest;

TEST_F(WindowLayout, AWindowBuiltFromALayoutIsADocumentWindowWithItsKeysAndNaturalSize) {
  CBuildContext context;
  CView* built = BuildFromLayoutText(context,
                                     "CWindow(width: 300, height: 200, window_slop_x: 70000, window_can_close: true, "
                                     "window_title: 'Twirl') { CPane(width: 40, height: 20); }");
  ASSERT_NE(built, nullptr);
  // The build hands back a plain view pointer, so it is cast to CContext to reach AsWindow. The
  // unique_ptr then takes ownership and destroys the window when the test ends.
  std::unique_ptr<CWindow> window(static_cast<CContext*>(built)->AsWindow());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetKind(), kWin_Document);
  EXPECT_EQ(window->GetFeatures().Get(), static_cast<std::uint32_t>(kWin_CanClose));
  CWindowState state;
  window->GetWindowState(state);
  // 70000 - 65536 = 4464.
  EXPECT_EQ(state.slop.x, 4464) << "the slop keeps its low 16 bits";
  EXPECT_EQ(state.size, (CPointL{300, 200}));
  ASSERT_NE(window->GetNSWindow(), nullptr);
  EXPECT_FALSE(window->GetNSWindow()->IsPanel());
  EXPECT_TRUE(window->GetNSWindow()->GetStyle().titled);
  EXPECT_EQ(window->GetContentSize(), (CPointL{300, 200}));
  EXPECT_EQ(window->GetTitle().ToNative(), "Twirl");
  EXPECT_EQ(window->CountChildren(), 1u);
}

TEST_F(WindowLayout, LoadingIntoAWindowBuildsItsViewsOnlyBeforeItHasAPlatformWindow) {
  auto window = MakeWindow(kWin_Document, 0);
  EXPECT_TRUE(window->LoadLayout("CWindow(width: 120, height: 80) { CPane(width: 40, height: 20); }"));
  EXPECT_EQ(window->CountChildren(), 1u);
  EXPECT_TRUE(Screen(*window).IsVisible());
  // Hiding keeps the platform window, so the second load still succeeds but adds no second pane:
  // the count stays 1 instead of becoming 2.
  window->Hide();
  EXPECT_TRUE(window->LoadLayout("CWindow(width: 120, height: 80) { CPane(width: 40, height: 20); }"));
  EXPECT_EQ(window->CountChildren(), 1u) << "a window that has its platform window builds nothing";
}

// The layout's size fills in only a width or height that the window's own state leaves at 0: a default state
// asks for the whole usable area, 1000 x 800 less the slop of 2 on each side, as the outer frame.
TEST_F(WindowLayout, ALoadedLayoutSizesTheWindowOnlyWhereItsStateLeavesTheSizeOpen) {
  const char* text = "CWindow(width: 150, height: 90) { CPane(width: 40, height: 20); }";
  struct Case {
    CWindowState state;
    CPointL content;  // without the title bar's height for a whole-area height
    // True where the height comes from a share of the area. Such a height is an outer one, so the
    // title bar still has to come off.
    bool fullHeight;
  };
  // With the slop, 1000 x 800 leaves 996 x 796. In the last case the open width takes the layout's
  // 150, and the height of -50 means half of 796, which is 398.
  const Case cases[] = {
      {CWindowState(), {996, 796}, true},
      {CWindowState(0, CPointL{0, 0}, CPointL{0, 0}), {150, 90}, false},
      {CWindowState(0, CPointL{300, 0}, CPointL{0, 0}), {300, 90}, false},
      {CWindowState(0, CPointL{0, -50}, CPointL{0, 0}), {150, 398}, true},
  };
  for (const Case& c : cases) {
    auto window = MakeWindow(kWin_Document, 0, c.state);
    ASSERT_TRUE(window->LoadLayout(text));
    CRectL insets;
    window->GetFrameInsets(insets);
    // The top inset is negative, so the difference is the full border height: with a 24 high title
    // bar, 0 - (-24) = 24, and the first case expects 796 - 24 = 772.
    const std::int32_t border = insets.bottom - insets.top;
    EXPECT_EQ(window->GetContentSize(), (CPointL{c.content.x, c.fullHeight ? c.content.y - border : c.content.y}))
        << c.state.size.x << " x " << c.state.size.y;
  }
}

TEST_F(WindowLayout, BuildingIntoAWindowClearsTheContextAlsoWhenTheTextFails) {
  auto window = MakeWindow(kWin_Document, 0);
  CBuildContext context;
  EXPECT_THROW(BuildWindowFromLayoutText(context, "CWindow(width: 120, height: ", *window), std::exception);
  // The context outlives the call that threw, so pointers set for the build must be gone from it
  // by then.
  EXPECT_EQ(context.targetWindow, nullptr);
  EXPECT_EQ(context.owner, nullptr);
  EXPECT_EQ(context.rootWindow, nullptr);
  EXPECT_EQ(context.currentParent, nullptr);
  EXPECT_EQ(context.generator, nullptr);
}

TEST_F(WindowLayout, ATextWhoseTopViewIsAPaneLeavesTheWindowEmpty) {
  auto window = MakeWindow(kWin_Document, 0);
  CBuildContext context;
  // This text is valid and nothing is thrown, but its pane is not adopted as a child of the
  // window.
  BuildWindowFromLayoutText(context, "CPane(width: 40, height: 20);", *window);
  EXPECT_EQ(window->CountChildren(), 0u);
  EXPECT_EQ(context.targetWindow, nullptr);
}

TEST_F(WindowLayout, FeatureWordsComeFirstAndTheBooleanKeysThenSetOrClearTheirBits) {
  CBuildContext context;
  CView* built = BuildFromLayoutText(context,
                                     "CWindow(width: 100, height: 60, window_style: 3, window_features: 67, "
                                     "window_can_close: false, window_can_tabstop: true, view_id: 'Tests/Dialog') {}");
  ASSERT_NE(built, nullptr);
  std::unique_ptr<CWindow> window(static_cast<CContext*>(built)->AsWindow());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetKind(), kWin_Dialog);
  // 67 is 0x43. Clearing close leaves 0x42, and tab stop brings in 0x380, which together give
  // 0x3c2.
  EXPECT_EQ(window->GetFeatures().Get(), 0x3c2u) << "67 is close, move and collapse; close cleared, tab stop added";
  EXPECT_EQ(window->GetID(), CObjID("Tests/Dialog"));
}

TEST_F(WindowLayout, ALayoutThatFailsToBuildLeavesTheWindowUnopenedAndPassesTheErrorOn) {
  auto window = MakeWindow(kWin_Document, 0);
  EXPECT_THROW(window->LoadLayout("CWindow(width: 120, height: "), std::exception);
  EXPECT_EQ(window->GetNSWindow(), nullptr);
  EXPECT_FALSE(window->IsOpen());
}

}  // namespace
}  // namespace Tarvo::testing

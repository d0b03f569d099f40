#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "framework/views/panes/scale_pane.h"
#include "pane_layout.h"

namespace Tarvo {
namespace {

using testing::BuildInto;
using testing::ImageContext;

// Counts the hook after every scaling.
class CountingScalePane : public CScalePane {
 public:
  using CScalePane::CScalePane;
  void ScaleChanged() override { ++changes; }
  int changes = 0;
};

[[maybe_unused]] CPaneBuilder<CountingScalePane, CPaneBuilder<CPane>> gCountingBuilder("TestCountingScalePane");

std::string Layout(const char* className, std::int32_t width, std::int32_t height, const std::string& more) {
  return std::string(className) + "(width: " + std::to_string(width) + ", height: " + std::to_string(height) +
         ", view_binding: kBind_Scrollable" + more + ");";
}

TEST(ScalePane, FittingTakesTheTighterAxisInsideTheCushion) {
  struct Case {
    std::int32_t width, height;
    double scale;
    CRectL image;
  };
  // 300 x 200 less 10 a side is 280 x 180; 560 x 360 at the height's 0.5 is 280 wide, which fits. At 290 the room
  // is 270 wide, so the width decides.
  const Case cases[] = {{300, 200, 0.5, {0, 0, 280, 180}}, {290, 200, 270.0 / 560, {0, 0, 270, 174}}};
  for (const Case& c : cases) {
    ImageContext root(400, 300);
    auto* pane = BuildInto<CScalePane>(
        root, Layout("CScalePane", c.width, c.height,
                     ", view_bounds_width: 560, view_bounds_height: 360, fit_in_view: 1, fit_in_view_cushion: 10")
                  .c_str());
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->IsFitting());
    EXPECT_DOUBLE_EQ(pane->GetScale().x, c.scale);
    EXPECT_DOUBLE_EQ(pane->GetScale().y, c.scale);
    EXPECT_EQ(pane->GetImageRect(), c.image);
  }
}

TEST(ScalePane, AFittingPaneRefitsWhenItsFrameChanges) {
  ImageContext root(400, 300);
  auto* pane = BuildInto<CScalePane>(
      root,
      Layout("CScalePane", 300, 200, ", view_bounds_width: 560, view_bounds_height: 360, fit_in_view: 1").c_str());
  ASSERT_NE(pane, nullptr);
  EXPECT_DOUBLE_EQ(pane->GetScale().x, 300.0 / 560);  // 560 x 360 at 200 / 360 would be 311 wide
  pane->SetFrame({0, 0, 600, 180});
  EXPECT_DOUBLE_EQ(pane->GetScale().x, 180.0 / 360);
  pane->SetScale({2, 2});
  EXPECT_FALSE(pane->IsFitting());
  pane->SetFrame({0, 0, 100, 100});
  EXPECT_DOUBLE_EQ(pane->GetScale().x, 2);
}

TEST(ScalePane, FittingWithoutAnImageOrWithoutRoomKeepsTheScale) {
  struct Case {
    const char* more;
    std::int32_t width;
  };
  const Case cases[] = {
      {", view_bounds_width: 0, view_bounds_height: 0, scale: 2, fit_in_view: 1", 300},
      {", view_bounds_width: 560, view_bounds_height: 0, scale: 2, fit_in_view: 1", 300},
      {", view_bounds_width: 560, view_bounds_height: 360, scale: 2, fit_in_view: 1, fit_in_view_cushion: 100", 200},
  };
  for (const Case& c : cases) {
    ImageContext root(400, 300);
    auto* pane = BuildInto<CScalePane>(root, Layout("CScalePane", c.width, 200, c.more).c_str());
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->GetScale(), (CPointD{2, 2})) << c.more;
    pane->FitScale(false);
    EXPECT_EQ(pane->GetScale(), (CPointD{2, 2})) << c.more;
    EXPECT_TRUE(std::isfinite(pane->GetEffectiveScale().x));
  }
  EXPECT_EQ(ComputeFitScale({0, 0, 20, 20}, {0, 0, 0, 0}, {72, 72}, {72, 72}, 0), 0);
  EXPECT_EQ(ComputeFitScale({0, 0, 20, 20}, {0, 0, 5, 5}, {72, 72}, {72, 72}, 10), 0);
  EXPECT_DOUBLE_EQ(ComputeFitScale({0, 0, 300, 200}, {0, 0, 560, 360}, {72, 72}, {72, 72}, 10), 0.5);
}

TEST(ScalePane, TheEffectiveScaleIsTheScaleTimesLocalOverBaseResolution) {
  ImageContext root(400, 300);
  auto* pane = BuildInto<CScalePane>(
      root, Layout("CScalePane", 100, 100,
                   ", view_bounds_width: 100, view_bounds_height: 50, base_resolution: 72, local_resolution: 144")
                .c_str());
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(pane->GetEffectiveScale(), (CPointD{2, 2}));
  EXPECT_EQ(pane->GetImageRect(), (CRectL{0, 0, 200, 100}));
  EXPECT_EQ(pane->GetBaseRect(), (CRectL{0, 0, 100, 50}));
  EXPECT_DOUBLE_EQ(ScaleForWidth(*pane, 400), 2);
  EXPECT_DOUBLE_EQ(ScaleForHeight(*pane, 400), 4);
  EXPECT_DOUBLE_EQ(FitScaleMin(*pane, 400), 2);
  EXPECT_DOUBLE_EQ(FitScaleMax(*pane, 400), 4);
  EXPECT_DOUBLE_EQ(ScaleForWidth(*pane, 0), 1);
}

TEST(ScalePane, AnUnchangedScaleOnlyCallsTheHook) {
  ImageContext root(400, 300);
  auto* pane = BuildInto<CountingScalePane>(
      root, Layout("TestCountingScalePane", 100, 100, ", view_bounds_width: 400, view_bounds_height: 400").c_str());
  ASSERT_NE(pane, nullptr);
  pane->ScrollToPosition({50, 70}, false, false);
  pane->SetScale({1, 1});
  EXPECT_EQ(pane->changes, 1);
  EXPECT_EQ(pane->GetScrollPosition(), (CPointL{50, 70}));
  pane->SetScale({0, -1});
  EXPECT_EQ(pane->changes, 2);
  EXPECT_EQ(pane->GetScale(), (CPointD{1, 1}));
}

TEST(ScalePane, ScalingKeepsThePointUnderTheCentreOrPutsTheAnchorThere) {
  ImageContext root(400, 300);
  auto* pane = BuildInto<CScalePane>(
      root, Layout("CScalePane", 100, 100, ", view_bounds_width: 400, view_bounds_height: 400").c_str());
  ASSERT_NE(pane, nullptr);
  pane->ScrollToPosition({100, 50}, false, false);  // the centre shows base point (150, 100)
  pane->SetScale({2, 2});
  EXPECT_EQ(pane->GetImageRect(), (CRectL{0, 0, 800, 800}));
  EXPECT_EQ(pane->GetScrollPosition(), (CPointL{250, 150}));  // (300, 200) in view units, at the centre
  const CPointD anchor{10, 390};
  const CPointD half{0.5, 0.5};
  pane->SetScaling(nullptr, &half, nullptr, nullptr, &anchor, 0, 0, false);
  EXPECT_EQ(pane->GetImageRect(), (CRectL{0, 0, 200, 200}));
  EXPECT_EQ(pane->GetScrollPosition(), (CPointL{5, 100}));  // (5, 195) at the top left, clamped to the maximum
}

TEST(ScalePane, FitScaleWithoutEnlargingLeavesASmallImageAtItsScale) {
  ImageContext root(400, 300);
  auto* pane = BuildInto<CScalePane>(
      root, Layout("CScalePane", 200, 200, ", view_bounds_width: 50, view_bounds_height: 40").c_str());
  ASSERT_NE(pane, nullptr);
  pane->FitScale(true);
  EXPECT_EQ(pane->GetScale(), (CPointD{1, 1}));
  pane->FitScale(false);
  EXPECT_EQ(pane->GetScale(), (CPointD{4, 4}));
  pane->SetScale({0.25, 0.25});
  pane->FitScale(true);
  EXPECT_EQ(pane->GetScale(), (CPointD{1, 1}));
}

TEST(ScalePane, AViewRectangleMapsToTheBasePartItShowsClampedToTheImage) {
  ImageContext root(400, 300);
  auto* pane = BuildInto<CScalePane>(
      root, Layout("CScalePane", 100, 100, ", view_bounds_width: 100, view_bounds_height: 100, scale: 2").c_str());
  ASSERT_NE(pane, nullptr);
  CRectL image;
  CRectL covered;
  pane->ViewRectToImage({11, 20, 51, 41}, image, covered);
  EXPECT_EQ(image, (CRectL{4, 9, 26, 21}));
  EXPECT_EQ(covered, (CRectL{8, 18, 52, 42}));
  pane->ViewRectToImage({150, 0, 200, 200}, image, covered);
  EXPECT_EQ(image, (CRectL{74, 0, 100, 100}));
  EXPECT_EQ(covered, (CRectL{148, 0, 200, 200}));
  CPointL point{7, 9};
  ViewToImagePoint(*pane, point, [](double v) { return std::ceil(v); });
  EXPECT_EQ(point, (CPointL{4, 5}));
}

TEST(ScalePane, OnAnAxisThatDoesNotScrollTheBaseFollowsTheImage) {
  ImageContext root(400, 300);
  auto* pane = BuildInto<CScalePane>(
      root,
      "CScalePane(width: 100, height: 60, view_binding: kBind_XScrollable, view_bounds_width: 300, "
      "view_bounds_height: 900, scale: 2);");
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(pane->GetImageRect().Width(), 600);
  EXPECT_EQ(pane->GetBaseRect().left, 0);
  EXPECT_EQ(pane->GetBaseRect().right, 300);
  EXPECT_EQ(pane->GetScale().y, 1);
  pane->SetFrame({0, 0, 100, 80});
  EXPECT_EQ(pane->GetBaseRect().top, pane->GetImageRect().top);
  EXPECT_EQ(pane->GetBaseRect().bottom, pane->GetImageRect().bottom);
  pane->SetScale({3, 3});
  EXPECT_EQ(pane->GetScale(), (CPointD{3, 1}));
}

}  // namespace
}  // namespace Tarvo

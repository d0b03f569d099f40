/*
 * Checks how a CScalePane scales, fits, scrolls and maps its image. The pane tests compose layout
 * text, mostly with Layout, and pass it to BuildInto, which hands back a raw pointer into an
 * ImageContext root; the root owns the pane, so it must outlive that pointer's use. The early
 * tests compare against numbers worked out by hand. The last two draw random inputs from fixed
 * seeds and recompute the expected results, so a change of rounding, clamping or step order in the
 * pane has to be matched in those models.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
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

// Nothing refers to this object again; the layout text reaches it by the string alone, which must
// equal the class name given to Layout.
[[maybe_unused]] CPaneBuilder<CountingScalePane, CPaneBuilder<CPane>> gCountingBuilder("TestCountingScalePane");

// The text in more lands right behind the binding, so it must be empty or start with a comma.
// Callers take c_str() of the returned temporary, which stays valid until the BuildInto call it is
// passed to has finished.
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
    // BuildInto only records a failed expectation and may return null, so the test has to stop
    // here before it uses the pointer.
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->IsFitting());
    EXPECT_DOUBLE_EQ(pane->GetScale().x, c.scale);
    EXPECT_DOUBLE_EQ(pane->GetScale().y, c.scale);
    // The sizes are rounded to whole units: in the second case 360 * 270 / 560 is 173.57, hence
    // 174.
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
  // Setting a scale by hand ends the fitting, so the frame change that follows must leave the 2
  // alone.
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
  // No image at all, an image without height, and a cushion that uses up the room, since 200 less
  // 100 a side is 0.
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
  // The free function reports 0 where no fit exists, while the pane above keeps its 2. Here the
  // source is empty; in the next call a margin of 10 a side leaves nothing of 20.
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
  // At scale 1 the resolutions already make the image 200 x 100, so 400 / 200 gives 2 and 400 /
  // 100 gives 4. FitScaleMin and FitScaleMax pick the smaller and the larger of the two.
  EXPECT_DOUBLE_EQ(ScaleForWidth(*pane, 400), 2);
  EXPECT_DOUBLE_EQ(ScaleForHeight(*pane, 400), 4);
  EXPECT_DOUBLE_EQ(FitScaleMin(*pane, 400), 2);
  EXPECT_DOUBLE_EQ(FitScaleMax(*pane, 400), 4);
  // A width of 0 gives 1 instead of the 0 that the division would give.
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
  // Zero and negative factors are not taken over, yet the hook still runs.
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
  // In base units: at 0.5 it becomes (5, 195). The image is then 200 x 200 in a 100 x 100 frame,
  // so neither axis can scroll past 100.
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
  // The limit is 1, not the scale the pane happens to have, so a pane at 0.25 does grow.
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
  // Halved and floored, the rectangle is (5, 10, 25, 20); one unit is added on each side, and the
  // covered part is that result doubled.
  pane->ViewRectToImage({11, 20, 51, 41}, image, covered);
  EXPECT_EQ(image, (CRectL{4, 9, 26, 21}));
  EXPECT_EQ(covered, (CRectL{8, 18, 52, 42}));
  pane->ViewRectToImage({150, 0, 200, 200}, image, covered);
  EXPECT_EQ(image, (CRectL{74, 0, 100, 100}));
  EXPECT_EQ(covered, (CRectL{148, 0, 200, 200}));
  // Wholly beside the image: an empty part at its edge, not one outside it.
  pane->ViewRectToImage({-40, 0, -10, 50}, image, covered);
  EXPECT_EQ(image, (CRectL{0, 0, 0, 26}));
  EXPECT_EQ(covered, (CRectL{0, 0, 0, 52}));
  CPointL point{7, 9};
  // The point is changed in place and the caller picks the rounding: 3.5 and 4.5 go up to 4 and 5.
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
  // The layout asks for 2, but an axis without scrolling stays at 1.
  EXPECT_EQ(pane->GetScale().y, 1);
  pane->SetFrame({0, 0, 100, 80});
  EXPECT_EQ(pane->GetBaseRect().top, pane->GetImageRect().top);
  EXPECT_EQ(pane->GetBaseRect().bottom, pane->GetImageRect().bottom);
  pane->SetScale({3, 3});
  EXPECT_EQ(pane->GetScale(), (CPointD{3, 1}));
}

// The image size, the scale conversions, the fitting and the rectangle mapping, worked out from the base and image
// rectangles and compared over random panes.
TEST(ScalePane, ScalingFittingAndMappingAgreeWithAWorkedModel) {
  std::mt19937 random(7132);
  const int resolutions[] = {72, 96, 144, 300, 50};
  // Maps a coordinate linearly from one span to another and rounds down. std::floor matters left
  // of the span: -0.5 must become -1, while a plain cast would give 0. An empty source span gets
  // the factor 0, so everything lands on toLeft.
  auto floorMap = [](double v, double fromLeft, double fromWidth, double toLeft, double toWidth) {
    const double factor = fromWidth == 0 ? 0 : toWidth / fromWidth;
    return static_cast<std::int32_t>(std::floor((v - fromLeft) * factor + toLeft));
  };
  for (int round = 0; round < 1500; ++round) {
    const std::int32_t bw = 1 + static_cast<std::int32_t>(random() % 1500);
    const std::int32_t bh = 1 + static_cast<std::int32_t>(random() % 1500);
    const double scale = std::uniform_real_distribution<double>(0.05, 4)(random);
    const int baseX = resolutions[random() % 5], baseY = resolutions[random() % 5];
    const int localX = resolutions[random() % 5], localY = resolutions[random() % 5];
    const bool fit = random() % 3 == 0;
    // At most 19 a side out of at least 60 leaves 22 or more, so a requested fit is possible in
    // all rounds.
    const std::int32_t cushion = static_cast<std::int32_t>(random() % 20);
    const std::int32_t width = 60 + static_cast<std::int32_t>(random() % 300);
    const std::int32_t height = 60 + static_cast<std::int32_t>(random() % 200);
    char more[400];
    std::snprintf(more, sizeof more,
                  ", view_bounds_width: %d, view_bounds_height: %d, scale: '%.9f', base_resolution_x: %d, "
                  "base_resolution_y: %d, local_resolution_x: %d, local_resolution_y: %d, fit_in_view_cushion: %d%s",
                  bw, bh, scale, baseX, baseY, localX, localY, cushion, fit ? ", fit_in_view: 1" : "");
    ImageContext root(400, 300);
    auto* pane = BuildInto<CScalePane>(root, Layout("CScalePane", width, height, more).c_str());
    ASSERT_NE(pane, nullptr) << more;
    // The pane reads the scale from the text, rounded to nine decimals. That can differ from the
    // drawn value by far more than the 1e-12 tolerance, so the model reads the same digits back
    // from behind the quote.
    const double written = std::stod(std::string(std::strchr(more, '\'') + 1));
    double sx = written, sy = written;
    if (fit) {
      const double W = width - 2.0 * cushion, H = height - 2.0 * cushion;
      // The width the image would have if its height filled H, with both resolutions counted in.
      // It is rounded before the comparison, so near ties go to the height: with W at 100, a width
      // of 100.4 becomes 100 and the height decides.
      const double w = std::round(double(localX) * baseY * bw / (double(baseX) * localY * bh) * H);
      sx = sy = W < w ? baseX * W / (localX * double(bw)) : baseY * H / (localY * double(bh));
    }
    ASSERT_NEAR(pane->GetScale().x, sx, 1e-12 * sx) << more;
    ASSERT_NEAR(pane->GetScale().y, sy, 1e-12 * sy) << more;
    const CPointD effective{double(localX) / baseX * sx, double(localY) / baseY * sy};
    ASSERT_NEAR(pane->GetEffectiveScale().x, effective.x, 1e-12 * effective.x) << more;
    const CRectL I = pane->GetImageRect();
    const CRectL B = pane->GetBaseRect();
    ASSERT_EQ(B, (CRectL{0, 0, bw, bh})) << more;
    ASSERT_EQ(I.right - I.left, static_cast<std::int32_t>(std::round(bw * effective.x))) << more;
    ASSERT_EQ(I.bottom - I.top, static_cast<std::int32_t>(std::round(bh * effective.y))) << more;
    const std::int32_t n = 1 + static_cast<std::int32_t>(random() % 5000);
    const double forWidth = n / (double(localX) / baseX * bw), forHeight = n / (double(localY) / baseY * bh);
    ASSERT_DOUBLE_EQ(ScaleForWidth(*pane, n), forWidth) << more;
    ASSERT_DOUBLE_EQ(ScaleForHeight(*pane, n), forHeight) << more;
    ASSERT_DOUBLE_EQ(FitScaleMin(*pane, n), std::min(forWidth, forHeight));
    ASSERT_DOUBLE_EQ(FitScaleMax(*pane, n), std::max(forWidth, forHeight));
    // The mapping works from the rounded image size, not from bw * effective.x. A tiny image can
    // round to 0 here, which floorMap covers.
    const double iw = I.right - I.left, ih = I.bottom - I.top;
    for (int probe = 0; probe < 5; ++probe) {
      // Draws from 30 before the span to 30 past it, so probes also fall outside the image. The 61
      // keeps the modulus above zero for an empty span.
      auto coordinate = [&](std::int32_t from, std::int32_t to) {
        return from - 30 + static_cast<std::int32_t>(random() % static_cast<unsigned>(to - from + 61));
      };
      std::int32_t l = coordinate(I.left, I.right), r = coordinate(I.left, I.right);
      std::int32_t t = coordinate(I.top, I.bottom), b = coordinate(I.top, I.bottom);
      if (l > r) std::swap(l, r);
      if (t > b) std::swap(t, b);
      CRectL image, covered;
      pane->ViewRectToImage({l, t, r, b}, image, covered);
      // Each edge is mapped and moved out by one before it is clamped; clamping first would leave
      // edges one unit outside the image.
      CRectL expected{floorMap(l, I.left, iw, B.left, bw) - 1, floorMap(t, I.top, ih, B.top, bh) - 1,
                      floorMap(r, I.left, iw, B.left, bw) + 1, floorMap(b, I.top, ih, B.top, bh) + 1};
      expected = {std::clamp(expected.left, B.left, B.right), std::clamp(expected.top, B.top, B.bottom),
                  std::clamp(expected.right, B.left, B.right), std::clamp(expected.bottom, B.top, B.bottom)};
      ASSERT_EQ(image, expected) << more << " view " << l << "," << t << "," << r << "," << b;
      // The covered part is mapped back from the clamped image part, not from the probe, so it can
      // be larger than the probe.
      ASSERT_EQ(
          covered,
          (CRectL{floorMap(expected.left, B.left, bw, I.left, iw), floorMap(expected.top, B.top, bh, I.top, ih),
                  floorMap(expected.right, B.left, bw, I.left, iw), floorMap(expected.bottom, B.top, bh, I.top, ih)}))
          << more;
    }
  }
}

TEST(ScalePane, TheFreeFitScaleAgreesWithAWorkedModel) {
  std::mt19937 random(2608);
  for (int round = 0; round < 5000; ++round) {
    const std::int32_t margin = static_cast<std::int32_t>(random() % 30);
    // Twice the margin plus at least 1 keeps the room positive, so the result 0 for an impossible
    // fit cannot come up. The braces also fix the order of the two draws, left to right.
    const CRectL target{0, 0, 2 * margin + 1 + static_cast<std::int32_t>(random() % 800),
                        2 * margin + 1 + static_cast<std::int32_t>(random() % 800)};
    const CRectD source{0, 0, 0.5 + random() % 3000, 0.5 + random() % 3000};
    const CPointD base{double(36 + random() % 300), double(36 + random() % 300)};
    const CPointD local{double(36 + random() % 300), double(36 + random() % 300)};
    const double W = target.right - 2.0 * margin, H = target.bottom - 2.0 * margin;
    const double w = std::round(local.x * base.y * source.right / (base.x * local.y * source.bottom) * H);
    const double expected = W < w ? W * base.x / (source.right * local.x) : H * base.y / (source.bottom * local.y);
    ASSERT_DOUBLE_EQ(ComputeFitScale(target, source, base, local, margin), expected) << round;
  }
}

}  // namespace
}  // namespace Tarvo

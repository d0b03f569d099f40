// The Radial Blur dialog's picture: the strokes of the spin and the zoom on their grid, with expected points from
// the closed forms (a point rotated by amount / 2 and amount / 4 "degrees" of 57 to the radian, or scaled by
// 1 -/+ amount / 400), and the frame that stays on the picture's edge when only part of it is drawn again.
#include "dialogs/radialblur/radial_blur_pattern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "dialogs/dialog_builders.h"
#include "dialogs/preview/p_static_view.h"
#include "framework/core/geometry/region.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/views/update_area.h"
#include "framework/views/view_builders.h"
#include "framework/views/view_fixture.h"

namespace Project {
namespace {

using Tarvo::CPointL;

constexpr std::int16_t kSpin = 0, kZoom = 1;
constexpr std::size_t kStrokes = 4 * 15 * 8;
// The first placement of the grid point (r, d): offsets 0, 32, 64, 96 outside, radii 8..120 inside.
constexpr std::size_t At(std::int32_t r, std::int32_t d) { return (d / 32 * 15 + (r / 8 - 1)) * 8; }

TEST(RadialBlurPattern, AtAmountZeroEveryStrokeCollapsesOntoItsGridPoint) {
  for (const std::int16_t method : {kSpin, kZoom}) {
    const auto strokes = RadialBlurPatternStrokes(method, 0, 64, 64);
    ASSERT_EQ(strokes.size(), kStrokes) << method;
    for (const auto& stroke : strokes) {
      ASSERT_EQ(stroke.size(), method == kSpin ? 5u : 2u);
      for (const CPointL& p : stroke) EXPECT_EQ(p, stroke.front());
    }
    // The eight placements of (r, d) = (16, 32) round the centre (64, 64).
    const CPointL expected[] = {{80, 96}, {48, 96}, {48, 32}, {80, 32}, {96, 80}, {32, 80}, {32, 48}, {96, 48}};
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(strokes[At(16, 32) + i].front(), expected[i]) << method << " " << i;
  }
}

TEST(RadialBlurPattern, SpinArcsAndZoomStrokesFollowTheirClosedForms) {
  struct Case {
    std::int16_t method;
    std::int32_t r, d;
    std::vector<CPointL> stroke;  // about the centre (0, 0)
  };
  const Case cases[] = {
      // floor(r cos t - d sin t), floor(d cos t + r sin t) for t = 50/57, 25/57, -25/57, -50/57
      {kSpin, 120, 0, {{76, 92}, {108, 50}, {120, 0}, {108, -51}, {76, -93}}},
      {kSpin, 64, 32, {{16, 69}, {44, 56}, {64, 32}, {71, 1}, {65, -29}}},
      // (r, d) x 0.75 to (r, d) x 1.25
      {kZoom, 8, 0, {{6, 0}, {10, 0}}},
      {kZoom, 120, 96, {{90, 72}, {150, 120}}},
  };
  for (const Case& c : cases) {
    const auto strokes = RadialBlurPatternStrokes(c.method, 100, 0, 0);
    ASSERT_EQ(strokes.size(), kStrokes);
    EXPECT_EQ(strokes[At(c.r, c.d)], c.stroke) << c.method << " at " << c.r << ", " << c.d;
    // The mirrored placement: (-x, y).
    const auto& mirrored = strokes[At(c.r, c.d) + 1];
    for (std::size_t i = 0; i < c.stroke.size(); ++i) EXPECT_EQ(mirrored[i], (CPointL{-c.stroke[i].x, c.stroke[i].y}));
  }
  EXPECT_TRUE(RadialBlurPatternStrokes(2, 100, 64, 64).empty());
}

// Every stroke at every amount against the real numbers: spin turns (r, d) by +-amount / 2 and +-amount / 4 over 57,
// zoom scales it by 1 -+ amount / 400, and each placement mirrors or swaps the result round the centre; the
// fixed-point arithmetic may land one unit off its real value's floor.
TEST(RadialBlurPattern, EveryStrokeAtEveryAmountLiesWithinAUnitOfItsRealPoints) {
  const auto place = [](double x, double y, int placement) -> std::pair<double, double> {
    const double sx = placement == 1 || placement == 2 || placement == 5 || placement == 6 ? -1 : 1;
    const double sy = placement == 2 || placement == 3 || placement == 6 || placement == 7 ? -1 : 1;
    return placement < 4 ? std::pair{sx * x, sy * y} : std::pair{sx * y, sy * x};
  };
  for (const std::int16_t method : {kSpin, kZoom}) {
    for (std::int32_t amount = 0; amount <= 100; ++amount) {
      const auto strokes = RadialBlurPatternStrokes(method, amount, 64, 64);
      ASSERT_EQ(strokes.size(), kStrokes);
      for (std::int32_t d = 0; d <= 96; d += 32) {
        for (std::int32_t r = 8; r <= 120; r += 8) {
          std::vector<std::pair<double, double>> real;
          if (method == kSpin) {
            for (const double turn : {0.5, 0.25, 0.0, -0.25, -0.5}) {
              const double t = turn * amount / 57;
              real.emplace_back(r * std::cos(t) - d * std::sin(t), d * std::cos(t) + r * std::sin(t));
            }
          } else {
            for (const double scale : {1 - amount / 400.0, 1 + amount / 400.0}) real.emplace_back(r * scale, d * scale);
          }
          for (int placement = 0; placement < 8; ++placement) {
            const auto& stroke = strokes[At(r, d) + static_cast<std::size_t>(placement)];
            ASSERT_EQ(stroke.size(), real.size());
            for (std::size_t i = 0; i < real.size(); ++i) {
              const auto [x, y] = place(std::floor(real[i].first), std::floor(real[i].second), placement);
              ASSERT_NEAR(stroke[i].x, 64 + x, 1) << method << " amount " << amount << " at " << r << ", " << d;
              ASSERT_NEAR(stroke[i].y, 64 + y, 1) << method << " amount " << amount << " at " << r << ", " << d;
            }
          }
        }
      }
    }
  }
}

TEST(RadialBlurPattern, APartialRedrawKeepsTheFrameOnThePicturesEdge) {
  Tarvo::LinkViewTreeBuilders();
  LinkDialogBuilders();
  Tarvo::testing::ImageContext root(140, 140);
  Tarvo::CBuildContext context;
  context.defaultParent = &root;
  context.currentParent = &root;
  auto* view = dynamic_cast<PStaticView*>(Tarvo::BuildFromLayoutText(context, "PStaticView(width: 128, height: 128);"));
  ASSERT_NE(view, nullptr);
  // A method without strokes: only the frame and the centre mark at (64, 64).
  SetStaticViewCallbacks(
      *view,
      [view](PDialog*, const Tarvo::CUpdateArea& area) {
        DrawRadialBlurPattern(*area.GetPort(), view->GetImageRect(), area.Region().GetBounds(), {2, 10, 64, 64});
      },
      nullptr, nullptr);
  root.DrawPending();
  const Tarvo::CRectL image = view->GetImageRect();
  ASSERT_EQ(image.Width(), 128);
  view->InvalidateRegion(
      Tarvo::CRegion(Tarvo::CRectL{image.left + 20, image.top + 20, image.left + 60, image.top + 60}));
  root.DrawPending();
  for (std::int32_t i = 20; i < 60; ++i) {
    EXPECT_EQ(root.Pixel(image.left + 20, image.top + i), 0xFFFFFFu) << i;
    EXPECT_EQ(root.Pixel(image.left + i, image.top + 20), 0xFFFFFFu) << i;
    EXPECT_EQ(root.Pixel(image.left + 59, image.top + i), 0xFFFFFFu) << i;
  }
  EXPECT_EQ(root.Pixel(image.left, image.top + 40), 0u);
  EXPECT_EQ(root.Pixel(image.right - 1, image.top + 40), 0u);
  EXPECT_EQ(root.Pixel(image.left + 64, image.top + 63), 0u);  // the centre mark
  root.DeleteChildren();
}

}  // namespace
}  // namespace Project

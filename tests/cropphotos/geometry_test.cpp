// The geometry of the fit and the refinement: segments, the rectangle fit, the seed fill, region growth, the skew
// estimate and the box fit, and the image reads they stand on.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "cropphotos/channel_port_image.h"
#include "cropphotos/fitting.h"
#include "cropphotos/refinement.h"
#include "memory_ports.h"

namespace cropphotos_test {
namespace {

using cp::IntRect;
using cp::PhotoQuad;
using cp::Point2D;
using cp::Status;

// Straight-line distance, used below both to measure sides and to check that two corners coincide.
double Distance(const Point2D& a, const Point2D& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// IntRect lists top, left, bottom, right, so the port holds one row with x from 10 to 12, and each
// eight-pixel read starting at x = 6 covers x 6 to 13.
TEST(ImageReads, EdgeModesFillWhatLiesOutsideThePort) {
  MemoryHost host;
  auto image = host.Image(1, IntRect{0, 10, 1, 13}, [](int, int x, int) { return std::uint8_t(x); });  // 10 11 12
  std::uint8_t block[8] = {};
  // Mirror: one left of the data takes one right of its first column, two left two right; beyond the data, 0.
  ASSERT_EQ(image->ReadChannel(0, IntRect{0, 0, 1, 8}, 6, 0, block, 8, 1, 0, 0), Status::Ok);
  EXPECT_EQ((std::vector<int>(block, block + 8)), (std::vector<int>{0, 0, 12, 11, 10, 11, 12, 11}));
  // Mode 2 fills with the last argument, cut to eight bits: 300 - 256 = 44.
  ASSERT_EQ(image->ReadChannel(0, IntRect{0, 0, 1, 8}, 6, 0, block, 8, 1, 2, 300), Status::Ok);
  EXPECT_EQ((std::vector<int>(block, block + 8)), (std::vector<int>{44, 44, 44, 44, 10, 11, 12, 44}));
  // Mode 1 repeats the nearest edge sample however far out the pixel lies, so x = 6 still gets 10.
  ASSERT_EQ(image->ReadChannel(0, IntRect{0, 0, 1, 8}, 6, 0, block, 8, 1, 1, 0), Status::Ok);
  EXPECT_EQ((std::vector<int>(block, block + 8)), (std::vector<int>{10, 10, 10, 10, 10, 11, 12, 12}));
  // Mirrored in both directions: rows above and below take the rows across the edge, corners both at once.
  auto square = host.Image(1, IntRect{0, 10, 2, 13}, [](int, int x, int y) { return std::uint8_t(10 * y + x - 10); });
  // The read starts at x = 9, y = -1. Its first pixel mirrors to x = 11, y = 1, which holds 10 * 1
  // + 11 - 10 = 11.
  std::uint8_t grid[4 * 5] = {};
  ASSERT_EQ(square->ReadChannel(0, IntRect{0, 0, 4, 5}, 9, -1, grid, 5, 4, 0, 0), Status::Ok);
  EXPECT_EQ((std::vector<int>(grid, grid + 20)),
            (std::vector<int>{11, 10, 11, 12, 11, 1, 0, 1, 2, 1, 11, 10, 11, 12, 11, 1, 0, 1, 2, 1}));
  // A read that misses the port altogether is refused rather than filled, here x 20 to 23 against
  // data ending at 12.
  EXPECT_EQ(image->ReadChannel(0, IntRect{0, 0, 1, 4}, 20, 0, block, 8, 1, 0, 0), Status::BadRequest);
  // A row stride of 4 cannot hold the eight pixels asked for, so the call must fail before rows
  // overlap.
  EXPECT_EQ(image->ReadChannel(0, IntRect{0, 0, 1, 8}, 6, 0, block, 4, 1, 0, 0), Status::BadRequest);

  // The count is shared by the whole process and the two images above still hold ports, so only
  // differences from this value mean anything.
  const std::int64_t before = MemoryHost::LivePorts();
  lumenvale_abi::ChannelPort wide = host.WidePort(IntRect{0, 0, 4, 4}, [](int, int) { return std::uint16_t(0); });
  delete new cp::CP8BitImage(&wide, 1);
  EXPECT_EQ(MemoryHost::LivePorts(), before + 1) << "a wrapping image disposes of no port";
  delete new cp::CP8BitImage(3, IntRect{0, 0, 4, 4});
  EXPECT_EQ(MemoryHost::LivePorts(), before + 1) << "an owning image disposes of every port it made";
}

// An empty operand must not stretch a union, and two empty operands, one flat and one inverted,
// give the all-zero rectangle rather than keep either origin.
TEST(IntRects, UnionAndIntersection) {
  const IntRect a{0, 0, 10, 10}, empty{5, 5, 5, 9};
  const IntRect u = cp::UnionIntRect(empty, a);
  EXPECT_EQ(u.right, 10);
  const IntRect none = cp::UnionIntRect(empty, IntRect{3, 3, 1, 1});
  EXPECT_EQ(none.top + none.left + none.bottom + none.right, 0);
  IntRect out;
  EXPECT_FALSE(cp::IntersectIntRect(a, IntRect{20, 20, 30, 30}, out));
  // Sizes of an inverted rectangle are 0, its origin stays.
  std::int32_t left = 0, top = 0, width = 0, height = 0;
  cp::GetIntRectOriginAndSize(IntRect{4, 7, 2, 19}, left, top, width, height);
  EXPECT_EQ((std::vector<std::int32_t>{left, top, width, height}), (std::vector<std::int32_t>{7, 4, 12, 0}));
  EXPECT_EQ(cp::IntRectArea(IntRect{4, 7, 2, 19}), 0.0);
}

TEST(Segments, ClipAndSum) {
  cp::Segment out;
  // The segment enters the window halfway along, at (0, 0). The second one rises only to y = -1,
  // so it never meets the window and the call returns false.
  ASSERT_TRUE(cp::ClipSegment(out, cp::Segment{{-5, -5}, {5, 5}}, 0, 0, 10, 10));
  EXPECT_NEAR(out.start.x, 0, 1e-12);
  EXPECT_NEAR(out.start.y, 0, 1e-12);
  EXPECT_FALSE(cp::ClipSegment(out, cp::Segment{{0, -5}, {10, -1}}, 0, 0, 10, 10));

  std::vector<std::uint8_t> pixels(10 * 10);
  // Each pixel holds its own index, 10 * y + x, so a sum tells exactly which pixels were visited.
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = std::uint8_t(i);
  double sum = 0;
  std::int32_t count = 0;
  // The walk runs right to left and counts both end pixels: x 5 down to 2 on row 3 is four pixels.
  cp::SumAlongSegment(pixels.data(), 0, 0, 10, 10, 10, cp::Segment{{5, 3}, {2, 3}}, sum, count);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(sum, 32 + 33 + 34 + 35);
  // Equal ends still visit one pixel. The count of 1 after the earlier 4 also shows that the
  // outputs are set afresh on each call, not added to.
  cp::SumAlongSegment(pixels.data(), 0, 0, 10, 10, 10, cp::Segment{{4, 4}, {4, 4}}, sum, count);
  EXPECT_EQ(count, 1);
  // A diagonal walk stops on the end pixel's row however the exact line runs.
  cp::SumAlongSegment(pixels.data(), 0, 0, 10, 10, 10, cp::Segment{{0.4, 0.6}, {9.4, 7.4}}, sum, count);
  // The longer axis sets the number of steps: x runs from pixel 0 to pixel 9, which makes ten.
  EXPECT_EQ(count, 10);
  cp::SumAlongSegment(pixels.data(), 2, 2, 3, 3, 10, cp::Segment{{0, 0}, {4, 4}}, sum, count);
  EXPECT_EQ(count, 0) << "a start outside the window visits nothing";
}

// Takes four corners in outline order. The copy writes as many as the list holds, so the list must
// not be longer than the corner array.
PhotoQuad Quad(std::initializer_list<Point2D> corners) {
  PhotoQuad q;
  std::copy(corners.begin(), corners.end(), q.corner);
  return q;
}

TEST(RectifyQuad, RectanglesParallelogramsAndDegenerateInput) {
  // The sides (100, 17) and (-17, 100) are perpendicular and equally long, so this is already a
  // rectangle and must come back unchanged with a ratio of 1.
  const PhotoQuad turned = Quad({{10, 5}, {110, 22}, {93, 122}, {-7, 105}});
  PhotoQuad out;
  EXPECT_NEAR(cp::RectifyQuad(turned, out, 0.98), 1.0, 1e-9);
  for (int i = 0; i < 4; ++i) EXPECT_LT(Distance(out.corner[i], turned.corner[i]), 1e-9);

  // Leaning by 10 degrees over a height of 50: the inscribed rectangle is shorter by the lean.
  const double lean = 50 * std::tan(10 * M_PI / 180);
  const PhotoQuad parallelogram = Quad({{lean, 0}, {200 + lean, 0}, {200, 50}, {0, 50}});
  // The lean is about 8.8, so the ratio is about 191.2 / 200 = 0.956. That passes the limit of
  // 0.9, and the inscribed rectangle is returned.
  const double ratio = cp::RectifyQuad(parallelogram, out, 0.9);
  EXPECT_NEAR(ratio, (200 - lean) / 200, 1e-9);
  EXPECT_NEAR(Distance(out.corner[0], out.corner[1]), 200 - lean, 1e-9);
  EXPECT_NEAR(Distance(out.corner[1], out.corner[2]), 50, 1e-9);
  // The same 0.956 falls short of 0.99, so the result switches to the enclosing rectangle, about
  // 208.8 wide, which loses none of the shape.
  cp::RectifyQuad(parallelogram, out, 0.99);
  EXPECT_NEAR(Distance(out.corner[0], out.corner[1]), 200 + lean, 1e-9) << "the enclosing rectangle";
  EXPECT_NEAR(out.corner[0].x, 0, 1e-9);
  EXPECT_NEAR(out.corner[2].y, 50, 1e-9);

  // Two sides cross, so no particular rectangle is expected, only a ratio that is not negative and
  // corners free of NaN and infinity.
  const PhotoQuad crossed = Quad({{0, 0}, {100, 100}, {100, 0}, {0, 100}});
  EXPECT_GE(cp::RectifyQuad(crossed, out, 0.5), 0.0);
  for (const Point2D& p : out.corner) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));

  // With no area, a ratio of areas would be 0 / 0. The expected answer is 1 with all corners left
  // in place.
  const PhotoQuad point = Quad({{7, 7}, {7, 7}, {7, 7}, {7, 7}});
  EXPECT_EQ(cp::RectifyQuad(point, out, 0.98), 1.0);
  for (const Point2D& p : out.corner) EXPECT_EQ(Distance(p, {7, 7}), 0.0);
}

// A picture of '#' and '.' for the fills.
struct Picture {
  // Indexed as rows[y][x] without a bounds check, so a fill window must stay inside the picture.
  std::vector<std::string> rows;
  std::set<std::pair<int, int>> filled;
  bool Set(int x, int y) const { return rows[std::size_t(y)][std::size_t(x)] == '#'; }
};

// Window bounds are inclusive and run left, top, right, bottom. Filled pixels stay in the picture,
// so a second call on the same picture adds to the first result.
std::set<std::pair<int, int>> Fill(Picture& picture, int x, int y, cp::FillWindow window) {
  // The lambdas capture nothing; the picture reaches them through the void pointer passed to
  // SeedFill.
  const cp::SeedFillCallbacks callbacks{
      [](std::int32_t x, std::int32_t y, void* d) -> std::int32_t { return static_cast<Picture*>(d)->Set(x, y); },
      [](std::int32_t value, std::int32_t x, std::int32_t y, std::int32_t, void* d) {
        // A pixel already filled must be turned down, or the fill would keep finding the same
        // pixels again.
        return value != 0 && !static_cast<Picture*>(d)->filled.count({x, y});
      },
      [](std::int32_t x, std::int32_t y, void* d) {
        static_cast<Picture*>(d)->filled.insert({x, y});
      }};
  EXPECT_EQ(cp::SeedFill(x, y, window, callbacks, &picture), Status::Ok);
  return picture.filled;
}

TEST(SeedFill, FillsFourConnectedShapes) {
  Picture u{{"#...#.#", "#...#..", "#.#.#.#", "#####..", ".......", "#......"}, {}};
  // Seeded at the top of the left arm: the right arm is reached through the bottom, the inner stub too.
  const auto filled = Fill(u, 0, 0, {0, 0, 6, 5});
  // The connected shape has 2 + 2 + 3 + 5 pixels in its four rows. The right-hand column and the
  // last row hold set pixels that do not touch it.
  EXPECT_EQ(filled.size(), 12u);
  EXPECT_TRUE(filled.count({4, 0}) && filled.count({2, 2}));
  EXPECT_FALSE(filled.count({6, 0}) || filled.count({6, 2}) || filled.count({0, 5}));

  Picture diagonal{{"#.", ".#"}, {}};
  // The two pixels share only a corner, which does not connect them.
  EXPECT_EQ(Fill(diagonal, 0, 0, {0, 0, 1, 1}).size(), 1u);
  Picture lone{{"...", ".#.", "..."}, {}};
  EXPECT_EQ(Fill(lone, 1, 1, {0, 0, 2, 2}).size(), 1u);
  Picture lastLine{{"###", "###"}, {}};
  EXPECT_EQ(Fill(lastLine, 1, 1, {0, 0, 2, 1}).size(), 6u);
  Picture window{{"###", "###"}, {}};
  EXPECT_EQ(Fill(window, 1, 1, {1, 1, 1, 1}).size(), 1u);
  // The one pixel counted here is left from the fill on the line before; this call adds none.
  EXPECT_EQ(Fill(window, 0, 0, {1, 1, 2, 1}).size(), 1u) << "a seed outside the window fills nothing";
  // A gap at the end of the segment's span must still be tested (skip runs up to its last pixel).
  Picture gap{{"##.#", "#..#", "####"}, {}};
  EXPECT_EQ(Fill(gap, 0, 0, {0, 0, 3, 2}).size(), 9u);
}

TEST(RegionGrowth, MarksRegionsAcrossTiles) {
  MemoryHost host;
  const IntRect rect{0, 0, 30, 30};
  // A U whose arms lie in different tiles and join in a third, and a block touching it only diagonally.
  auto inU = [](int x, int y) { return (y >= 2 && y < 26 && (x == 3 || x == 20)) || (y == 25 && x >= 3 && x <= 20); };
  // The pixel at (21, 26) meets the U only at the corner of (20, 25). Its different value, 50,
  // would show in the marks if growth crossed diagonally.
  auto candidates = host.Image(1, rect, [&](int, int x, int y) -> std::uint8_t {
    if (inU(x, y)) return 40;
    return x == 21 && y == 26 ? 50 : 0;
  });
  auto marks = host.Image(1, rect);
  cp::PixelBlock* candidateBlock = host.Block(12, 12, 8);
  cp::PixelBlock* markBlock = host.Block(12, 12, 8);
  IntRect box;
  ASSERT_EQ(cp::GrowRegion(*candidates, *candidateBlock, 3, 2, rect, *marks, *markBlock, 8, 8, nullptr, box),
            Status::Ok);
  // The box is half-open: the largest marked x and y are 20 and 25, so right and bottom are 21 and
  // 26.
  EXPECT_EQ(box.left, 3);
  EXPECT_EQ(box.top, 2);
  EXPECT_EQ(box.right, 21);
  EXPECT_EQ(box.bottom, 26);
  // Marks carry the candidate's own value, 40, and everything outside the U must still be 0.
  const auto marked = ReadAll(*marks, 0);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) ASSERT_EQ(marked[std::size_t(y * 30 + x)], inU(x, y) ? 40 : 0) << x << "," << y;
  // The marks of the first run are kept on purpose. Starting on one is no error: the status is Ok
  // and the box is empty.
  ASSERT_EQ(cp::GrowRegion(*candidates, *candidateBlock, 3, 2, rect, *marks, *markBlock, 8, 8, nullptr, box),
            Status::Ok);
  EXPECT_TRUE(cp::IsIntRectEmpty(box)) << "a marked start is skipped";
  // A start at x = 40 lies outside the 30-pixel rectangle and is likewise answered with Ok and an
  // empty box.
  ASSERT_EQ(cp::GrowRegion(*candidates, *candidateBlock, 40, 2, rect, *marks, *markBlock, 8, 8, nullptr, box),
            Status::Ok);
  EXPECT_TRUE(cp::IsIntRectEmpty(box));
}

// Points on the outline of a rectangle turned by `degrees`, in outline order.
void Outline(double degrees, double width, double height, cp::PointArray& xs, cp::PointArray& ys) {
  // The turn is about (0, 0). The shift by 300 afterwards keeps all angles used below within the
  // 800 by 800 bounds of the fit.
  const double a = degrees * M_PI / 180, c = std::cos(a), s = std::sin(a);
  const Point2D corners[] = {{0, 0}, {0, height}, {width, height}, {width, 0}};
  for (int side = 0; side < 4; ++side) {
    const Point2D& p = corners[side];
    const Point2D& q = corners[(side + 1) % 4];
    const double length = Distance(p, q);
    // Points lie one unit apart, and a side leaves out its end because the next side starts there,
    // so no corner is added twice.
    for (int i = 0; i < length; ++i) {
      const double x = p.x + (q.x - p.x) * i / length, y = p.y + (q.y - p.y) * i / length;
      xs.push_back(300 + x * c - y * s);
      ys.push_back(300 + x * s + y * c);
    }
  }
}

TEST(QuadFit, SkewOfATurnedOutlineAndItsBox) {
  // The estimate has the opposite sign to the turn: an outline turned by 30 must give about -30.
  // 44 comes close to 45, where either pair of sides is equally near to level.
  for (const double degrees : {30.0, -12.0, 0.0, 44.0}) {
    cp::PointArray xs, ys;
    Outline(degrees, 240, 160, xs, ys);
    double skew = 0;
    ASSERT_TRUE(cp::EstimateSkewAngle(xs, ys, 180, skew));
    EXPECT_NEAR(skew, -degrees, 0.3) << degrees;
    PhotoQuad quad;
    ASSERT_EQ(cp::FitRotatedBox(xs, ys, 180, IntRect{0, 0, 800, 800}, quad, cp::MakeBoxFitParams(160, 100)),
              Status::Ok);
    // The fitted sides lie on the outline: 240 by 160.
    EXPECT_NEAR(Distance(quad.corner[0], quad.corner[1]), 240, 2.5) << degrees;
    EXPECT_NEAR(Distance(quad.corner[1], quad.corner[2]), 160, 2.5) << degrees;
  }
  // Five points are too few for an estimate, which is reported by false and not by an angle of 0.
  cp::PointArray few{1, 2, 3, 4, 5}, fewY{1, 2, 3, 4, 5};
  double skew = 0;
  EXPECT_FALSE(cp::EstimateSkewAngle(few, fewY, 180, skew));
}

TEST(BoxFit, SmoothingAndExtents) {
  std::vector<std::int32_t> values{1, 2, 3, 4, 5};
  ASSERT_TRUE(cp::BoxSmooth(values, 3));
  // The result holds sums, not averages, and the ends keep their values. Sums must use the
  // original neighbours: 2 + 3 + 4 = 9, whereas reusing the new 6 would give 13.
  EXPECT_EQ(values, (std::vector<std::int32_t>{1, 6, 9, 12, 5}));
  std::vector<std::int32_t> shortOne{1, 2};
  EXPECT_FALSE(cp::BoxSmooth(shortOne, 3));

  // Two vertical lines 200 apart with points spread between them: both edges found.
  cp::PointArray xs;
  // Each line gets 100 points, against two at every even x between them, so the edges stand out as
  // peaks over a low, even background.
  for (int i = 0; i < 100; ++i) xs.push_back(50), xs.push_back(250);
  for (int x = 50; x <= 250; x += 2) xs.push_back(x), xs.push_back(x);
  cp::Extent extent;
  ASSERT_TRUE(cp::EstimateExtent(xs, cp::MakeBoxFitParams(100, 100), extent));
  EXPECT_TRUE(extent.lowFound && extent.highFound);
  EXPECT_EQ(extent.lowEdge, 50);
  EXPECT_EQ(extent.highEdge, 250);
  // Points with no spread at all must still succeed, with both edges on the one value.
  cp::PointArray same(30, 7.0);
  ASSERT_TRUE(cp::EstimateExtent(same, cp::MakeBoxFitParams(100, 100), extent));
  EXPECT_EQ(extent.lowEdge, 7.0);
  EXPECT_EQ(extent.highEdge, 7.0);
}

TEST(Refinement, AcceptanceAndClamping) {
  cp::ScaleParams params = cp::MakeScaleParams(1000, 1000, 100);
  // The four cases pin both limits as inclusive: sides of 50 and 500 pass, 49 and 501 do not.
  EXPECT_TRUE(cp::IsQuadAcceptable(Quad({{0, 0}, {50, 0}, {50, 50}, {0, 50}}), params));
  EXPECT_FALSE(cp::IsQuadAcceptable(Quad({{0, 0}, {49, 0}, {49, 50}, {0, 50}}), params));
  EXPECT_TRUE(cp::IsQuadAcceptable(Quad({{0, 0}, {500, 0}, {500, 50}, {0, 50}}), params));
  EXPECT_FALSE(cp::IsQuadAcceptable(Quad({{0, 0}, {501, 0}, {501, 50}, {0, 50}}), params));

  // One degree off level and a pixel out: an axis-aligned box inside; three degrees: untouched.
  const auto turned = [](double degrees) {
    const double a = degrees * M_PI / 180;
    PhotoQuad q = Quad({{0, 0}, {200, 0}, {200, 100}, {0, 100}});
    for (Point2D& p : q.corner)
      p = {10 + p.x * std::cos(a) - p.y * std::sin(a), -1 + p.x * std::sin(a) + p.y * std::cos(a)};
    return q;
  };
  // The shift puts the first corner at y = -1, above the rectangle. At 1 degree, under the limit
  // of 2.0, the quad is both levelled and moved inside.
  PhotoQuad slight = turned(1.0);
  cp::ClampQuadToRect(slight, IntRect{0, 0, 300, 300}, 2.0);
  for (const Point2D& p : slight.corner) EXPECT_GE(p.y, 0.0);
  EXPECT_EQ(slight.corner[0].y, slight.corner[1].y);
  PhotoQuad tilted = turned(3.0);
  const PhotoQuad before = tilted;
  cp::ClampQuadToRect(tilted, IntRect{0, 0, 300, 300}, 2.0);
  // Past the limit nothing is changed, not even the first corner, which still lies at y = -1.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Distance(tilted.corner[i], before.corner[i]), 0.0);
}

}  // namespace
}  // namespace cropphotos_test

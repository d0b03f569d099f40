// The port's rectangles, lines, bevels and nine-part frames against a model of pixels worked from their rules:
// a fill covers [left, right) x [top, bottom), a unit frame its border pixels, a line both of its ends; bands
// and parts paint in their order; the origin moves port points, the clip stays where it was on the surface.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "surface_fixture.h"

namespace Tarvo::testing {
namespace {

// Model sizes its buffer and SurfacePixels reads the surface by these two, so the fixture has to
// be built with the same size.
constexpr int kWidth = 40;
constexpr int kHeight = 30;
// Pixels that nothing paints are compared too, so this has to equal the colour a new fixture
// surface starts with.
constexpr std::uint32_t kBackground = 0xFFFFFFFF;

// Surface pixels as the model paints them.
class Model {
 public:
  // The origin is in port points but the clip is in surface pixels, so a later origin does not
  // move the clip. An empty clip lets nothing be painted.
  Model(CPointL origin, CRectL clip) : origin_(origin), clip_(clip), pixels_(kWidth * kHeight, kBackground) {}

  // A port rectangle, normalised as a fill of an inverted rectangle is.
  void Fill(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom, RGBColor color) {
    // Edges 12 and 5 cover columns 5 to 11, the same as 5 and 12. Equal edges cover nothing.
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    for (std::int32_t y = top; y < bottom; ++y)
      for (std::int32_t x = left; x < right; ++x) Paint(x, y, color);
  }
  void Fill(const CRectL& r, RGBColor color) { Fill(r.left, r.top, r.right, r.bottom, color); }
  // The four bands lie inside the rectangle and share corner pixels, which is harmless as they
  // have one colour. An empty rectangle would still get bands one pixel wide, so callers must not
  // pass one.
  void Frame(const CRectL& r, RGBColor color) {
    Fill(r.left, r.top, r.right, r.top + 1, color);
    Fill(r.left, r.bottom - 1, r.right, r.bottom, color);
    Fill(r.left, r.top, r.left + 1, r.bottom, color);
    Fill(r.right - 1, r.top, r.right, r.bottom, color);
  }
  const std::vector<std::uint32_t>& Pixels() const { return pixels_; }

 private:
  void Paint(std::int32_t x, std::int32_t y, RGBColor color) {
    // Port point minus origin gives the surface pixel: with origin (5, 5), port point (7, 6) lands
    // on (2, 1).
    const std::int32_t sx = x - origin_.x;
    const std::int32_t sy = y - origin_.y;
    if (sx < clip_.left || sx >= clip_.right || sy < clip_.top || sy >= clip_.bottom) return;
    // The clip may reach beyond the surface, so this second test is what keeps the index below
    // inside pixels_.
    if (sx < 0 || sx >= kWidth || sy < 0 || sy >= kHeight) return;
    // RGBColor carries no alpha here, while the surface's pixels are compared as opaque words with
    // 0xFF on top. A later paint simply replaces an earlier one.
    pixels_[static_cast<std::size_t>(sy * kWidth + sx)] = 0xFF000000 | color;
  }

  CPointL origin_;
  CRectL clip_;
  std::vector<std::uint32_t> pixels_;
};

// Reads row by row from the top, the order of the model's index sy * kWidth + sx, so the two
// vectors can be compared directly.
std::vector<std::uint32_t> SurfacePixels(SurfaceFixture& fixture) {
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) pixels.push_back(fixture.Pixel(x, y));
  return pixels;
}

class Random {
 public:
  explicit Random(unsigned seed) : engine_(seed) {}
  // Both bounds can come up, so Between(0, 4) has five results; low must not exceed high.
  std::int32_t Between(std::int32_t low, std::int32_t high) {
    return std::uniform_int_distribution<std::int32_t>(low, high)(engine_);
  }
  // Clearing the lowest bit of each channel caps it at 0xFE, so no drawn colour equals the white
  // background and a painted pixel cannot pass for an untouched one.
  RGBColor Color() { return static_cast<RGBColor>(Between(0, 0xFFFFFF)) & 0xFEFEFE; }
  // The corner lies in [low, high] and each side is 0 to 20 long, so empty rectangles and ones
  // reaching off the surface both occur.
  CRectL Rect(std::int32_t low, std::int32_t high) {
    const std::int32_t left = Between(low, high);
    const std::int32_t top = Between(low, high);
    return CRectL{left, top, left + Between(0, 20), top + Between(0, 20)};
  }

 private:
  std::mt19937 engine_;
};

// One random drawing on the port and the same on the model.
using Step = std::function<void(Random&, CSurfacePort&, Model&)>;

// The list is built on the first call and reused. The steps capture nothing: each draws its values
// from the Random it is given and hands the same ones to port and model, which keeps the two
// comparable.
const std::vector<std::pair<const char*, Step>>& Steps() {
  static const std::vector<std::pair<const char*, Step>> steps{
      {"fill",
       [](Random& random, CSurfacePort& port, Model& model) {
         CRectL rect = random.Rect(-5, 40);
         // One rectangle in five has its left and right swapped, to exercise the normalising in
         // Fill.
         if (random.Between(0, 4) == 0) std::swap(rect.left, rect.right);
         const RGBColor color = random.Color();
         port.FillRect(rect, CBrush(color, 0));
         model.Fill(rect, color);
       }},
      {"frame, with or without a fill",
       [](Random& random, CSurfacePort& port, Model& model) {
         const CRectL rect = random.Rect(-5, 40);
         // Skipped for port and model alike, so both stay equal. Model::Frame would paint beside a
         // rectangle with no width.
         if (rect.Width() < 2 || rect.Height() < 2) return;
         const RGBColor fill = random.Color();
         const RGBColor frame = random.Color();
         if (random.Between(0, 1) == 0) {
           port.FrameRect(rect, CPen(frame, 1, 1, 0));
         } else {
           port.PaintRect(rect, CBrush(fill, 0), CPen(frame, 1, 1, 0));
           model.Fill(rect, fill);
         }
         // Comes after the fill, so the border pixels end in the frame's colour.
         model.Frame(rect, frame);
       }},
      {"line",
       [](Random& random, CSurfacePort& port, Model& model) {
         const std::int32_t a = random.Between(-5, 45);
         const std::int32_t b = random.Between(-5, 45);
         const std::int32_t at = random.Between(-5, 35);
         const RGBColor color = random.Color();
         const bool horizontal = random.Between(0, 1) == 0;
         // LineTo and the DrawLine below take no pen, so they draw with the one set here.
         port.SetPen(CPen(color, 1, 1, 0), false);
         // A wrapped coordinate is the same as its 16-bit value.
         const std::int32_t wrap = random.Between(0, 1) * 65536;
         if (horizontal) {
           port.MoveTo(a + wrap, at);
           port.LineTo(b, at);
           // Fill stops before its right edge but a line paints both ends, hence the + 1: a = 7
           // and b = 3 fill columns 3 to 7. The model gets a without the wrap.
           model.Fill(std::min(a, b), at, std::max(a, b) + 1, at + 1, color);
         } else {
           port.DrawLine(at, a, at, b + wrap);
           model.Fill(at, std::min(a, b), at + 1, std::max(a, b) + 1, color);
         }
       }},
      {"bevel",
       [](Random& random, CSurfacePort& port, Model& model) {
         const CRectL rect = random.Rect(-5, 30);
         // These are band widths for left, top, right and bottom, not a position. Bands are not
         // cut to the rectangle: a left band of 4 in a rectangle 1 wide is expected to cover 3
         // columns beyond it.
         const CRectL widths{random.Between(0, 4), random.Between(0, 4), random.Between(0, 4), random.Between(0, 4)};
         const RGBColor colors[4] = {random.Color(), random.Color(), random.Color(), random.Color()};
         const CBrush brushes[4] = {CBrush(colors[0], 0), CBrush(colors[1], 0), CBrush(colors[2], 0),
                                    CBrush(colors[3], 0)};
         // A band is left out, by a null brush, one time in four.
         const bool given[4] = {random.Between(0, 3) > 0, random.Between(0, 3) > 0, random.Between(0, 3) > 0,
                                random.Between(0, 3) > 0};
         const auto brush = [&](int i) { return given[i] ? &brushes[i] : nullptr; };
         const bool raised = random.Between(0, 1) == 1;
         port.DrawBevel(rect, widths, brush(0), brush(1), brush(2), brush(3), raised);
         // The index follows the brush arguments: left, top, right, bottom. Each band runs the
         // full length of its side, so neighbours overlap in the corners and the painting order
         // decides the colour there.
         const CRectL bands[4] = {{rect.left, rect.top, rect.left + widths.left, rect.bottom},
                                  {rect.left, rect.top, rect.right, rect.top + widths.top},
                                  {rect.right - widths.right, rect.top, rect.right, rect.bottom},
                                  {rect.left, rect.bottom - widths.bottom, rect.right, rect.bottom}};
         // Sunken: top, left, bottom, right; raised: bottom, right, top, left.
         const int order[2][4] = {{1, 0, 3, 2}, {3, 2, 1, 0}};
         // Later bands win: raised ends with left, which therefore owns both left corners unless
         // its brush is missing or its width is 0.
         for (int i : order[raised ? 1 : 0])
           if (given[i]) model.Fill(bands[i], colors[i]);
       }},
      {"nine part",
       [](Random& random, CSurfacePort& port, Model& model) {
         const CRectL rect = random.Rect(-5, 30);
         const CRectL sizes{random.Between(0, 5), random.Between(0, 5), random.Between(0, 5), random.Between(0, 5)};
         RGBColor colors[8];
         CBrush brushes[8];
         const CBrush* given[8];
         for (int i = 0; i < 8; ++i) {
           colors[i] = random.Color();
           brushes[i] = CBrush(colors[i], 0);
           given[i] = random.Between(0, 3) > 0 ? &brushes[i] : nullptr;
         }
         port.DrawNinePart(rect, sizes, given);
         const std::int32_t l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
         // Large sizes can cross the inner edges. With a width of 4 and 3 on both sides, il is l +
         // 3 and ir is l + 1; Fill swaps them, so the middle parts are expected on columns l + 1
         // and l + 2.
         const std::int32_t il = l + sizes.left, it = t + sizes.top, ir = r - sizes.right, ib = b - sizes.bottom;
         // Starts at the left edge and goes clockwise from the top-left corner. The order matters
         // when parts overlap in a small rectangle, as the later one stays visible.
         const CRectL parts[8] = {{l, it, il, ib}, {l, t, il, it}, {il, t, ir, it}, {ir, t, r, it},
                                  {ir, it, r, ib}, {ir, ib, r, b}, {il, ib, ir, b}, {l, ib, il, b}};
         for (int i = 0; i < 8; ++i)
           if (given[i] != nullptr) model.Fill(parts[i], colors[i]);
       }},
      {"ring",
       [](Random& random, CSurfacePort& port, Model& model) {
         const CRectL rect = random.Rect(-5, 30);
         const CRectL insets{random.Between(0, 4), random.Between(0, 4), random.Between(0, 4), random.Between(0, 4)};
         const RGBColor color = random.Color();
         port.FillRing(rect, insets, CBrush(color, 0));
         // If the insets meet or cross, no pixel can be inside, so the test below accepts every
         // pixel and the ring fills the whole rectangle.
         const CRectL inner{rect.left + insets.left, rect.top + insets.top, rect.right - insets.right,
                            rect.bottom - insets.bottom};
         for (std::int32_t y = rect.top; y < rect.bottom; ++y)
           for (std::int32_t x = rect.left; x < rect.right; ++x)
             if (x < inner.left || x >= inner.right || y < inner.top || y >= inner.bottom)
               model.Fill(x, y, x + 1, y + 1, color);
       }},
  };
  return steps;
}

TEST(PortModel, ShapesUnderRandomOriginsAndClipsPaintWhatTheRulesSay) {
  // A fixed seed repeats the same rounds on each run, so the round number in a failure message is
  // enough to find the case again.
  Random random(20261230);
  for (int round = 0; round < 3000; ++round) {
    SurfaceFixture fixture(kWidth, kHeight);
    CSurfacePort& port = fixture.Port();
    // The clip is set at origin (0, 0), then the origin moves: the clip stays on the same surface pixels.
    const CRectL clip = random.Between(0, 5) == 0 ? CRectL{0, 0, kWidth, kHeight} : random.Rect(-3, 30);
    port.SetClip(CRegion(clip));
    const CPointL origin{random.Between(-10, 10), random.Between(-10, 10)};
    port.SetOrigin(origin);
    // The clip needs no conversion: it was set while the origin was (0, 0), where port points and
    // surface pixels are the same.
    Model model(origin, clip);
    const std::size_t which = static_cast<std::size_t>(random.Between(0, static_cast<int>(Steps().size()) - 1));
    // One kind of step runs three times on the same surface, so later drawings overlap earlier
    // ones and a failure names a single kind.
    for (int step = 0; step < 3; ++step) Steps()[which].second(random, port, model);
    ASSERT_EQ(SurfacePixels(fixture), model.Pixels()) << Steps()[which].first << ", round " << round;
  }
}

}  // namespace
}  // namespace Tarvo::testing

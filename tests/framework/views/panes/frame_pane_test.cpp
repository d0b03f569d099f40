/*
 * Checks the geometry of a pane with a frame: the band along each side, the rectangle its line is
 * drawn in, the interior, and inserts that sit on a band and interrupt the line. The look that
 * supplies line widths is replaced by test classes through SetFrameLook, a global setting that has
 * to be taken back before the look is destroyed. Fixed cases give readable numbers, and a seeded
 * random test recomputes the same rules for 3000 panes. Others cover the sizes and margins that
 * layouts give, and the pixels around an insert's children.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "framework/drawing/brush.h"
#include "framework/drawing/system_port.h"
#include "framework/layout/build_context.h"
#include "framework/views/panes/frame_insert.h"
#include "framework/views/panes/frame_pane.h"
#include "pane_layout.h"

namespace Tarvo {
namespace {

using testing::BuildInto;
using testing::ColourPane;
using testing::ImageContext;

constexpr std::int32_t kHairline = 11;
constexpr std::int32_t kThick = 20;
constexpr std::int32_t kFilled = 2;
constexpr std::uint32_t kLineColour = 0xFF0000;
constexpr std::uint32_t kFillColour = 0x00FF00;

// Kind 11 has one-pixel lines, kind 20 three-pixel ones, kind 2 a fill of its own. Each draws a line along the top
// of its outer rectangle and records where it was asked to draw.
class TestLook : public CFrameLook {
 public:
  // The rectangle type serves as four separate widths here: left, top, right and bottom. Kinds not
  // named have no lines.
  CRectL GetBorderWidths(std::int32_t kind) const override {
    if (kind == kHairline || kind == kFilled) return {1, 1, 1, 1};
    if (kind == kThick) return {3, 3, 3, 3};
    return {};
  }
  bool GetFill(std::int32_t kind, CBrush& brush) const override {
    if (kind != kFilled) return false;
    brush = CBrush(kFillColour, 0);
    return true;
  }
  void Draw(CSystemPort& port, const CRectL& outer, std::int32_t) const override {
    drawn.push_back(outer);
    port.FillRect({outer.left, outer.top, outer.right, outer.top + 1}, CBrush(kLineColour, 0));
  }
  // Mutable because Draw is const in the interface but has to record its calls.
  mutable std::vector<CRectL> drawn;
};

class FramePaneTest : public ::testing::Test {
 protected:
  void SetUp() override { SetFrameLook(&look_); }
  // Runs before look_ is destroyed, so the global setting never points to a look that is gone.
  void TearDown() override { SetFrameLook(nullptr); }
  TestLook look_;
};

TEST_F(FramePaneTest, TheGraphicSitsInTheMiddleOfItsBandAndTheInteriorInsideTheBand) {
  struct Case {
    std::int32_t kind, size;
    CRectL outer, interior;
  };
  // The space the line leaves in its band is split in half, with an odd pixel going outside. Size
  // 4 with a line of 1 leaves 3, so the line starts at 2 and the interior at 4. Size 1 with a line
  // of 3 is raised to 3, which leaves nothing outside the line.
  const Case cases[] = {
      {0, 10, {5, 5, 95, 55}, {10, 10, 90, 50}},  // no lines: nothing is drawn, the interior is inset by 10
      {kHairline, 4, {2, 2, 98, 58}, {4, 4, 96, 56}},
      {kThick, 1, {0, 0, 100, 60}, {3, 3, 97, 57}},  // the size is raised to the lines' width
  };
  for (const Case& c : cases) {
    ImageContext root(200, 200);
    CFramePane pane(&root, {0, 0, 100, 60}, 0, 0, 0, c.kind);
    pane.SetFrameSize({c.size, c.size, c.size, c.size});
    EXPECT_EQ(pane.GetFrameOuterRect(), c.outer) << c.kind;
    EXPECT_EQ(pane.GetInteriorRect(), c.interior) << c.kind;
    // The strip for an insert spans the whole side of the pane, corners included, and reaches
    // inwards as far as the interior.
    EXPECT_EQ(pane.GetInteriorRect(CFramePane::kInteriorInsertTop), (CRectL{0, 0, 100, c.interior.top}));
    EXPECT_EQ(pane.GetInteriorRect(CFramePane::kInteriorInsertRight), (CRectL{c.interior.right, 0, 100, 60}));
    // The look is shared by all cases and only appends, so the record has to be emptied before
    // each drawing.
    look_.drawn.clear();
    pane.InvalidateVisible();
    root.DrawPending();
    EXPECT_EQ(look_.drawn, c.kind == 0 ? std::vector<CRectL>{} : std::vector<CRectL>{c.outer}) << c.kind;
  }
}

// Kinds 1 to 7 with border widths of 0 to 3 pixels, drawn at random per side.
class SidedLook : public CFrameLook {
 public:
  explicit SidedLook(std::mt19937& random) {
    // Values in braces are evaluated from left to right, so the seed fixes which side gets which
    // width.
    for (CRectL& width : widths_) width = {Pick(random), Pick(random), Pick(random), Pick(random)};
  }
  CRectL GetBorderWidths(std::int32_t kind) const override {
    // The array starts with kind 1. Kind 0 and those above 7 have no lines.
    return kind >= 1 && kind <= kKinds ? widths_[kind - 1] : CRectL{};
  }
  bool GetFill(std::int32_t, CBrush&) const override { return false; }
  void Draw(CSystemPort&, const CRectL&, std::int32_t) const override {}
  static constexpr std::int32_t kKinds = 7;

 private:
  static std::int32_t Pick(std::mt19937& random) { return static_cast<std::int32_t>(random() % 4); }
  CRectL widths_[kKinds];
};

TEST(FramePaneGeometry, BandsOuterRectangleInteriorAndInsertsFollowTheRulesSideBySide) {
  std::mt19937 random(3);
  SidedLook look(random);
  SetFrameLook(&look);
  // A failing ASSERT returns from the test at once, and this guard resets the look on that path
  // too. It is declared after look and so runs before look is destroyed. Its pointer only has to
  // be non-null for the deleter to be called.
  const std::unique_ptr<void, void (*)(void*)> restore(&look, [](void*) { SetFrameLook(nullptr); });
  auto upTo = [&random](std::uint32_t limit) { return static_cast<std::int32_t>(random() % limit); };
  // Halves with an odd pixel rounded up: 3 gives 1 + 1 = 2, and 4 gives 2.
  auto halfUp = [](std::int32_t extra) { return extra / 2 + extra % 2; };  // extra is never negative
  for (int trial = 0; trial < 3000; ++trial) {
    ImageContext root(300, 300);
    const std::int32_t kind = upTo(SidedLook::kKinds + 1);
    // The sides are at least 40 long and a band is at most 11 wide, so at least 18 pixels remain
    // and the interior never turns inside out.
    CFramePane pane(&root, {0, 0, 40 + upTo(100), 40 + upTo(100)}, 0, 0, 0, kind);
    const CRectL size{upTo(12), upTo(12), upTo(12), upTo(12)};
    pane.SetFrameSize(size);
    const CRectL image = pane.GetImageRect();
    const CRectL width = look.GetBorderWidths(kind);
    // A band is never narrower than its line: size 1 with a line of 3 gives 3. This is also what
    // keeps the differences passed to halfUp from being negative.
    const CRectL band{std::max(size.left, width.left), std::max(size.top, width.top), std::max(size.right, width.right),
                      std::max(size.bottom, width.bottom)};
    // Left and top move inwards by adding, right and bottom by subtracting, with the same
    // rounding; the spare pixel is therefore outside the line on each side.
    const CRectL outer{image.left + halfUp(band.left - width.left), image.top + halfUp(band.top - width.top),
                       image.right - halfUp(band.right - width.right),
                       image.bottom - halfUp(band.bottom - width.bottom)};
    const CRectL inside{image.left + band.left, image.top + band.top, image.right - band.right,
                        image.bottom - band.bottom};
    CRectL reported;
    pane.GetFrameBand(reported);
    ASSERT_EQ(reported, band) << "trial " << trial;
    ASSERT_EQ(pane.GetFrameOuterRect(), outer) << "trial " << trial;
    ASSERT_EQ(pane.GetInteriorRect(CFramePane::kInteriorFrame), inside) << "trial " << trial;
    ASSERT_EQ(pane.GetInteriorRect(CFramePane::kInteriorInsertTop),
              (CRectL{image.left, image.top, image.right, inside.top}));
    ASSERT_EQ(pane.GetInteriorRect(CFramePane::kInteriorInsertLeft),
              (CRectL{image.left, image.top, inside.left, image.bottom}));
    ASSERT_EQ(pane.GetInteriorRect(CFramePane::kInteriorInsertBottom),
              (CRectL{image.left, inside.bottom, image.right, image.bottom}));
    ASSERT_EQ(pane.GetInteriorRect(CFramePane::kInteriorInsertRight),
              (CRectL{inside.right, image.top, image.right, image.bottom}));

    // An insert widens only the band of its own side, to its width on the left and right, its height above and
    // below.
    const auto side = static_cast<CFrameInsert::Side>(upTo(4));
    // Runs from 0 to 19 while sizes stop at 11, so the insert is sometimes smaller and sometimes
    // larger than the band it sits on.
    const std::int32_t insertWidth = upTo(20);
    const std::int32_t insertHeight = upTo(20);
    CFrameInsert insert(&pane, {0, 0, insertWidth, insertHeight}, 0, 0, 0, side);
    // Starts from the size as set, not from the band: GetFrameSize does not raise a size to the
    // line width. A size of 1 with a line of 3 is reported as 1 here and as 3 by GetFrameBand.
    CRectL widened = size;
    if (side == CFrameInsert::Side::kLeft) widened.left = std::max(size.left, insertWidth);
    if (side == CFrameInsert::Side::kTop) widened.top = std::max(size.top, insertHeight);
    if (side == CFrameInsert::Side::kRight) widened.right = std::max(size.right, insertWidth);
    if (side == CFrameInsert::Side::kBottom) widened.bottom = std::max(size.bottom, insertHeight);
    CRectL now;
    pane.GetFrameSize(now);
    ASSERT_EQ(now, widened) << "trial " << trial;
  }
}

TEST_F(FramePaneTest, AKindWithAFillOfItsOwnGivesItAsTheBrush) {
  ImageContext root(200, 200);
  CFramePane filled(&root, {0, 0, 100, 60}, 0, 0, 0, kFilled);
  // Preset to something other than zero, so that the check proves GetBrush writes the origin.
  CPointL origin{7, 7};
  EXPECT_EQ(filled.GetBrush(&origin).GetColour(), kFillColour);
  EXPECT_EQ(origin, (CPointL{0, 0}));
  CFramePane plain(&root, {0, 0, 100, 60}, 0, 0, 0, kHairline);
  EXPECT_NE(plain.GetBrush(nullptr).GetColour(), kFillColour);
}

TEST_F(FramePaneTest, ALayoutGivesAnUnsizedFramePaneItsBandsAndMargins) {
  ImageContext root(200, 200);
  auto* pane = BuildInto<CFramePane>(root, "CFramePane(frame_size: 5) { CPane(width: 30, height: 20); }");
  ASSERT_NE(pane, nullptr);
  // The bands add to the child on both sides: 5 + 30 + 5 = 40 wide and 5 + 20 + 5 = 30 high. The
  // child moves in to (5, 5).
  EXPECT_EQ(pane->GetFrame(), (CRectL{0, 0, 40, 30}));
  ASSERT_EQ(pane->CountChildren(), 1u);
  EXPECT_EQ(pane->GetChild(0)->GetFrame(), (CRectL{5, 5, 35, 25}));
  // The more specific setting wins: 2 applies to all sides, 4 replaces it on the left and right,
  // and 6 then replaces the 4 on the right alone.
  auto* sided = BuildInto<CFramePane>(root, "CFramePane(frame_size: 2, frame_size_x: 4, frame_size_right: 6);");
  ASSERT_NE(sided, nullptr);
  CRectL size;
  sided->GetFrameSize(size);
  EXPECT_EQ(size, (CRectL{4, 2, 6, 2}));
}

// The frame's builders, the scroller's and the tabbed frame's take the same rule for margins the layout leaves out.
TEST(FramePaneGeometry, UnsetMarginsTakeTheSidesExceptOnAnAxisWhoseMarginIsGiven) {
  constexpr std::int32_t kOut = CBuildContext::kNotGiven;
  struct Case {
    const char* given;
    // A pointer to the one field that a case sets; null leaves all margins not given.
    std::int32_t CBuildContext::*field;
    CRectL expected;  // left, top, right, bottom margins afterwards
  } cases[] = {
      {"nothing", nullptr, {1, 2, 3, 4}},
      {"margin", &CBuildContext::margin, {kOut, kOut, kOut, kOut}},
      {"margin_width", &CBuildContext::marginWidth, {kOut, 2, kOut, 4}},
      {"margin_height", &CBuildContext::marginHeight, {1, kOut, 3, kOut}},
      {"margin_left", &CBuildContext::marginLeft, {7, 2, 3, 4}},
      {"margin_bottom", &CBuildContext::marginBottom, {1, 2, 3, 7}},
  };
  for (const Case& c : cases) {
    CBuildContext context;
    if (c.field != nullptr) context.*c.field = 7;
    // The four sides differ, so a value that ended up on the wrong side would show.
    TakeUnsetMargins(context, CRectL{1, 2, 3, 4});
    EXPECT_EQ((CRectL{context.marginLeft, context.marginTop, context.marginRight, context.marginBottom}), c.expected)
        << c.given;
  }
}

TEST_F(FramePaneTest, AnInsertWidensTheBandItSitsOn) {
  struct Case {
    std::int32_t height, band;
  };
  // A higher insert stretches the band to its own height, from 10 to 18. One of 8 fits, and the
  // band stays at 10.
  const Case cases[] = {{18, 18}, {8, 10}};
  for (const Case& c : cases) {
    ImageContext root(200, 200);
    CFramePane group(&root, {0, 0, 100, 60}, 0, 0, 0, kHairline);
    group.SetFrameSize({10, 10, 10, 10});
    CFrameInsert insert(&group, {10, 0, 60, c.height}, 0, 0, 0, CFrameInsert::Side::kTop);
    CRectL band;
    group.GetFrameBand(band);
    EXPECT_EQ(band.top, c.band) << c.height;
    EXPECT_EQ(band.left, 10);
  }
}

TEST_F(FramePaneTest, AnInsertCutsTheFrameLineAroundItsChildrenWhereTheyAre) {
  ImageContext root(200, 200);
  CFramePane group(&root, {0, 0, 100, 60}, 0, 0, 0, kHairline);
  // A line of 1 in a band of 10 leaves 9 pixels, 5 of them outside the line.
  group.SetFrameSize({10, 10, 10, 10});  // the line lies at y = 5
  CFrameInsert insert(&group, {10, 0, 60, 10}, 0, 0, 0, CFrameInsert::Side::kTop);
  ColourPane box(&insert, {10, 0, 20, 10}, 0x0000FF);  // x 20 to 30 in the group
  CRegion own;
  CRegion near;
  insert.GetDrawRegions(own, near);
  // In the insert's own coordinates the box runs from 10 to 20, and the cut adds 2 pixels on the
  // left and right but none above or below. In the group, 10 further right, the gap is 18 to 32.
  EXPECT_EQ(near, CRegion(8, 0, 22, 10));
  root.InvalidateVisible();
  root.DrawPending();
  // Read far outside the group, where only the root has painted.
  const std::uint32_t background = root.Pixel(150, 150);
  ASSERT_NE(background, kLineColour);
  struct Probe {
    std::int32_t x;
    std::uint32_t colour;
  };
  // The probes lie on both sides of each edge: 17 is the last pixel of the line and 18 the first
  // of the gap, then 31 is the last of the gap and 32 the line again. At 12 the insert lies over
  // the line but has no child there, so the line shows through.
  const Probe probes[] = {{5, kLineColour}, {12, kLineColour}, {17, kLineColour}, {18, background},
                          {25, 0x0000FF},   {31, background},  {32, kLineColour}, {65, kLineColour}};
  for (const Probe& probe : probes) EXPECT_EQ(root.Pixel(probe.x, 5), probe.colour) << probe.x;
}

}  // namespace
}  // namespace Tarvo

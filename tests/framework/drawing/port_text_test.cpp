/*
 * Checks how a port measures, truncates and draws text, taking the text layout library's own
 * measurements as the reference. Widths, sizes and font metrics are compared with those fractional
 * values rounded up to whole pixels. Truncation is tried on fixed cases and then against a second
 * search written in the test, which measures with the port itself so that only the choice of the
 * cut is compared. The drawing tests paint through a port over an image surface and judge the
 * result by the pixels found there afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "os/screen/text_layout.h"
#include "surface_fixture.h"

namespace Tarvo::testing {
namespace {

// Rounds up, so a fractional width still fits in the whole pixels reported: 41.2 gives 42, while
// an exact 41.0 stays 41.
std::int32_t MeasuredWidth(const CFont& font, const char* text) {
  return static_cast<std::int32_t>(std::ceil(os::screen::MeasureText(font.GetNativeFont(), text).width));
}

TEST(PortText, WidthsAndSizesAreTheFontsRoundedUp) {
  SurfaceFixture fixture;
  CSurfacePort& port = fixture.Port();
  const CFont font(SystemFontKind{0}, 0);
  EXPECT_EQ(port.TextWidth("Radius", font, 0), MeasuredWidth(font, "Radius"));
  EXPECT_EQ(port.TextWidth("", font, 0), 0);
  CPointL size;
  port.TextSize(size, "Radius", font, 0, 0);
  const os::screen::TextExtent extent = os::screen::MeasureText(font.GetNativeFont(), "Radius");
  EXPECT_EQ(size, (CPointL{static_cast<std::int32_t>(std::ceil(extent.width)),
                           static_cast<std::int32_t>(std::ceil(extent.height))}));

  const char* paragraph = "Every pixel of the preview follows the slider while the mouse is down.";
  // With wrapping on, the fourth argument is the width to wrap at, and the size that comes back is
  // that of the wrapped block, not of one long line.
  port.TextSize(size, paragraph, font, 100, kTextWrap);
  const os::screen::TextExtent wrapped = os::screen::MeasureWrappedText(font.GetNativeFont(), paragraph, 100);
  EXPECT_EQ(size.x, static_cast<std::int32_t>(std::ceil(wrapped.width)));
  EXPECT_EQ(size.y, static_cast<std::int32_t>(std::ceil(wrapped.height)));
  EXPECT_LE(size.x, 100);
  // extent.height is the height of a single line, so this asks for more than three lines' worth of
  // text.
  EXPECT_GT(size.y, 3 * extent.height);
}

TEST(PortText, MetricsAreTheFontsRoundedUp) {
  SurfaceFixture fixture;
  const CFont font(SystemFontKind{0}, 0);
  const os::screen::FontMetrics native = font.GetNativeFont().GetMetrics();
  CFontMetrics metrics;
  fixture.Port().GetFontMetrics(font, metrics);
  EXPECT_EQ(metrics, (CFontMetrics{static_cast<std::int32_t>(std::ceil(native.ascent)),
                                   static_cast<std::int32_t>(std::ceil(native.descent)),
                                   static_cast<std::int32_t>(std::ceil(native.leading)),
                                   static_cast<std::int32_t>(std::ceil(native.maxAdvance))}));
}

TEST(PortText, TruncationKeepsTheLargestPartThatFits) {
  SurfaceFixture fixture;
  CSurfacePort& port = fixture.Port();
  const CFont font(SystemFontKind{0}, 0);
  // TruncateText takes no font argument and measures with the port's current font, so the font has
  // to be set before the calls below.
  port.SetFont(font, false);
  const CString text("Displacement");

  CString unchanged = text;
  // One pixel is far too narrow for the text, which shows that the mode alone decides here:
  // without truncation the width is ignored.
  port.TruncateText(unchanged, 1, kNoTruncation, 0);
  EXPECT_EQ(unchanged, text);

  // A text that fits in width - 2 stays, even when it would not fit with an ellipsis.
  CString fits = text;
  port.TruncateText(fits, MeasuredWidth(font, "Displacement") + 2, kTruncateEnd, 0);
  EXPECT_EQ(fits, text);

  CString nothing = text;
  // Width 2 leaves a limit of max(2 - 2, 1) = 1 pixel. No shortened form fits in that, and the
  // result is empty rather than a bare ellipsis.
  port.TruncateText(nothing, 2, kTruncateEnd, 0);
  EXPECT_TRUE(nothing.IsEmpty());

  struct Case {
    std::int32_t mode;
    const char* kept;  // the expected result when exactly this much fits
  };
  // Each result keeps six of the twelve letters. The middle mode splits them three and three
  // around the ellipsis, and the other two keep all six on one side.
  const Case cases[] = {{kTruncateEnd, "Displa..."}, {kTruncateStart, "...cement"}, {kTruncateMiddle, "Dis...ent"}};
  for (const Case& c : cases) {
    CString shortened = text;
    port.TruncateText(shortened, MeasuredWidth(font, c.kept) + 2, c.mode, 0);
    EXPECT_EQ(shortened, c.kept) << c.mode;
  }
  // At every width the result fits in width - 2.
  for (const std::int32_t mode : {kTruncateStart, kTruncateMiddle, kTruncateEnd}) {
    // Runs from 3 to 87 in steps of 7, so it begins where the limit is a single pixel and the text
    // has to vanish.
    for (std::int32_t width = 3; width < 90; width += 7) {
      CString shortened = text;
      port.TruncateText(shortened, width, mode, 0);
      EXPECT_LE(port.TextWidth(shortened, 0), std::max(width - 2, 1)) << mode << " " << width;
    }
  }
}

// The halving search worked from its rules, over random texts of one- and two-byte characters, and the port's
// own widths as the measure.
TEST(PortText, TruncationFollowsTheHalvingSearchAtEveryWidth) {
  SurfaceFixture fixture;
  CSurfacePort& port = fixture.Port();
  const CFont font(SystemFontKind{0}, 0);
  port.SetFont(font, false);
  // Each entry is one character, whatever its byte count. Cutting between entries therefore cannot
  // split a two-byte character, which cutting the joined string by bytes could.
  const std::vector<std::string> letters{"a", "W", "i", " ", "\xC3\xA9", "\xC3\x9F", "m", "1", "."};
  const std::string ellipsis = "...";
  const auto Utf8 = [](const std::string& text) {
    CString string;
    string.SetUtf8(text.c_str());
    return string;
  };
  // Takes the half-open range [from, to), so equal bounds give an empty string.
  const auto join = [](const std::vector<std::string>& chars, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t i = from; i < to; ++i) text += chars[i];
    return text;
  };
  // The fixed seed repeats the same sequence on each run with the same standard library, so a
  // failing round can be reproduced.
  std::mt19937 random(7114);
  for (int round = 0; round < 1500; ++round) {
    std::vector<std::string> chars(std::uniform_int_distribution<std::size_t>(0, 24)(random));
    for (std::string& c : chars) c = letters[std::uniform_int_distribution<std::size_t>(0, letters.size() - 1)(random)];
    const std::string text = join(chars, 0, chars.size());
    // Reaches below 2 on purpose: for -3 to 3 the limit is held at 1.
    const std::int32_t width = std::uniform_int_distribution<std::int32_t>(-3, 160)(random);
    // 0 leaves the text alone, 3 cuts the end and 1 the start. The values 2, 4 and 5 all take the
    // middle branch below.
    const std::int32_t mode = std::uniform_int_distribution<std::int32_t>(0, 5)(random);

    std::string expected = text;
    const std::int32_t limit = std::max(width - 2, 1);
    // The whole text is measured first, without an ellipsis; a text exactly as wide as the limit
    // is kept.
    if (mode != 0 && port.TextWidth(Utf8(text), 0) > limit) {
      const std::size_t n = chars.size();
      // Step becomes the largest power of two below n: 8 for n = 12, 4 for n = 8. It stays 1 for n
      // of 0 or 1.
      std::size_t step = 1;
      while (2 * step < n) step *= 2;
      std::size_t best = 0;
      // Cleared before the search, so the expectation stays empty when no candidate fits.
      expected.clear();
      for (; step >= 1; step /= 2) {
        const std::size_t m = best + step;
        // Keeping n or more characters would be the whole text, already found too wide. Only this
        // step is skipped: with n = 12 and best = 8, step 4 is passed over and step 2 then tries
        // 10.
        if (m >= n) continue;
        std::string candidate;
        if (mode == 3) {
          candidate = join(chars, 0, m) + ellipsis;
        } else if (mode == 1) {
          candidate = ellipsis + join(chars, n - m, n);
        } else {
          // An odd count gives the extra character to the front: m = 5 keeps three at the start
          // and two at the end.
          candidate = join(chars, 0, (m + 1) / 2) + ellipsis + join(chars, n - m / 2, n);
        }
        // best grows only on a fit, and a refused step is not tried again. The result thus depends
        // on the order of the steps as well as on the widths.
        if (port.TextWidth(Utf8(candidate), 0) <= limit) {
          expected = candidate;
          best = m;
        }
      }
    }
    CString shortened = Utf8(text);
    port.TruncateText(shortened, width, mode, 0);
    ASSERT_EQ(std::string(shortened.View()), expected) << text << " at " << width << " in mode " << mode;
  }
}

TEST(PortText, DrawTextPlacesTheBaselineAndKeepsTheFont) {
  SurfaceFixture fixture(80, 60);
  CSurfacePort& port = fixture.Port();
  const CFont font(SystemFontKind{0}, 0);
  port.DrawText("H", CPointL{10, 30}, font, 0, 3, 0);
  // Compares the shared record, not just equal font values: the port now holds the very font it
  // was given for drawing.
  EXPECT_TRUE(port.GetFont().SharesRecordWith(font));
  // The starting values lie outside the 80 by 60 surface, so the first ink pixel replaces them,
  // and a drawing without ink fails the checks below.
  int inkTop = 1000;
  int inkBottom = -1;
  int inkLeft = 1000;
  for (const auto& [x, y] : fixture.Changed()) {
    inkTop = std::min(inkTop, y);
    inkBottom = std::max(inkBottom, y);
    inkLeft = std::min(inkLeft, x);
  }
  // "H" stands on the baseline: its ink ends on the row above y.
  EXPECT_EQ(inkBottom, 29);
  // 30 - inkTop is the ink height in rows, as the lowest ink row is 29. It is compared with a
  // share of the ascent, with 2.5 rows of tolerance.
  EXPECT_NEAR(30 - inkTop, font.GetNativeFont().GetMetrics().ascent * 0.73, 2.5);
  EXPECT_GE(inkLeft, 10);
  EXPECT_LE(inkLeft, 12);
}

TEST(PortText, APortWithoutAContextTakesTheFontAndTheBackBrush) {
  // Gives bounds and a frame but a null context, so the draw calls have nothing to paint on and
  // only the state they leave in the port can be checked.
  struct Detached : CSystemPort {
    cairo_t* GetGraphicsContext() override { return nullptr; }
    void GetPortBounds(CRectL& out) override { out = CRectL{0, 0, 10, 10}; }
    void GetPortFrame(CRectL& out) override { out = CRectL{0, 0, 10, 10}; }
  } port;
  const CFont first(SystemFontKind{1}, 0);
  port.DrawText("Gain", CPointL{2, 2}, first, 0, 0, 0);
  EXPECT_TRUE(port.GetFont().SharesRecordWith(first));
  // A different font for each call, so that each check proves the latest call replaced the font of
  // the one before.
  const CFont second(SystemFontKind{4}, 0);
  port.DrawTextInRect("Gain", CRectL{0, 0, 10, 10}, second, 0, 0, 0);
  EXPECT_TRUE(port.GetFont().SharesRecordWith(second));
  const CFont third(SystemFontKind{2}, 0);
  const CBrush back(0x336699, 0);
  port.DrawTextBox("Gain", CRectL{0, 0, 10, 10}, third, back, 1, 0);
  EXPECT_TRUE(port.GetFont().SharesRecordWith(third));
  EXPECT_EQ(port.GetBackBrush().GetColour(), 0x336699u);
}

TEST(PortText, OpaqueTextFillsTheBoxesOfItsLinesOnly) {
  // Differs from both white and the green brush, so a probed pixel tells whether it was filled and
  // by what.
  constexpr std::uint32_t kGrey = 0xFF808080;
  SurfaceFixture fixture(80, 40);
  fixture.Clear(kGrey);
  CSurfacePort& port = fixture.Port();
  const CFont opaque(SystemFontKind{0}, kOpaqueTextMode);
  const double lineHeight = os::screen::MeasureText(opaque.GetNativeFont(), "Hi").height;
  // Keeps the last probe on the surface: a line height below 30 puts it at row 32 at most, out of
  // 40.
  ASSERT_LT(lineHeight, 30);
  port.DrawTextBox("Hi", CRectL{0, 0, 80, 40}, opaque, CBrush(0x00FF00, 0), 1, 0);
  // White behind the line above the ink; the rest of the box, beside and below the line, as it was.
  EXPECT_EQ(fixture.Pixel(0, 1), 0xFFFFFFFFu);
  EXPECT_EQ(fixture.Pixel(70, 5), kGrey);
  EXPECT_EQ(fixture.Pixel(5, static_cast<int>(lineHeight) + 3), kGrey);
}

TEST(PortText, ColourFollowsTheFlagsAndAnEmptyRectDrawsNothing) {
  SurfaceFixture fixture(80, 30);
  CSurfacePort& port = fixture.Port();
  CFont red(SystemFontKind{0}, 0);
  red.SetColour(0xFF0000);
  port.SetBrush(CBrush(0x0000FF, 0), false);

  // Left and right are both 10, so the rectangle has height but no width.
  port.DrawTextInRect("Gain", CRectL{10, 10, 10, 30}, red, 0, 0, 0);
  EXPECT_TRUE(fixture.Changed().empty());

  port.DrawTextInRect("IIII", CRectL{0, 0, 40, 30}, red, 0, 0, 0);
  // The flag makes the port's blue brush replace the font's own red; the call before it, without
  // the flag, keeps the red.
  port.DrawTextInRect("IIII", CRectL{40, 0, 80, 30}, red, 0, 0, kTextBrushColor);
  // Text over white in pure red keeps red at full and green equal to blue; in pure blue the other way round.
  bool inkLeft = false;
  bool inkRight = false;
  for (const auto& [x, y] : fixture.Changed()) {
    const std::uint32_t pixel = fixture.Pixel(x, y);
    const std::uint32_t r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
    if (x < 40) {
      EXPECT_EQ(r, 0xFFu);
      EXPECT_EQ(g, b);
      // Below 0x80 means more than half covered by ink, so a faint antialiased edge alone does not
      // count as text.
      inkLeft = inkLeft || g < 0x80;
    } else {
      EXPECT_EQ(b, 0xFFu);
      EXPECT_EQ(r, g);
      inkRight = inkRight || r < 0x80;
    }
  }
  EXPECT_TRUE(inkLeft);
  EXPECT_TRUE(inkRight);
}

TEST(PortText, ATextBoxWrapsInsideItsRectangle) {
  SurfaceFixture fixture(120, 80);
  CSurfacePort& port = fixture.Port();
  port.DrawTextBox("Seven wizards quietly box the jumping frogs near the riverbank.", CRectL{10, 10, 70, 60},
                   CFont(SystemFontKind{0}, 0), 1, 0);
  int rows = 0;
  int lastRow = -1;
  for (const auto& [x, y] : fixture.Changed()) {
    EXPECT_TRUE(x >= 10 && x < 70 && y >= 10 && y < 60) << x << "," << y;
    if (y != lastRow) ++rows;
    lastRow = y;
  }
  EXPECT_GT(rows, 20) << "more than one line of text";
}

}  // namespace
}  // namespace Tarvo::testing
